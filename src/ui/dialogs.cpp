/*
 * Asks two-way questions and shows messages that wait for a key. Verify and Choose draw their own
 * background and then leave the keys to SelectLoop, which changes `choice` in place and returns on
 * Enter with its key box still open; the CloseAllWindows call after it clears that box. The
 * refusals all end in MessageUntilKey, which closes only its own window.
 */
#include "ui/dialogs.h"

#include "platform/colors.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// The selector loop both dialogs share: a one-line key box at the column of
// the current answer; F1 shows `helpTopic`, and `afterHelp` gives the
// selector's style once help has been shown.
template <typename Place>
void SelectLoop(Ui& ui, int& choice, WindowSpec selector, Place place, int helpTopic, const WindowSpec& afterHelp) {
  for (;;) {
    std::string label;
    // `place` gives the column and fills in the label, so each pass opens the box afresh for the
    // current choice.
    int col = place(choice, label);
    int k = Windows(ui, selector.At(selector.top, col), {label});
    if (k == key::kEnter) return;
    if (k == key::kRight) {
      CloseWindow(ui);
      // Both arrows wrap: 1 becomes 2 and 2 becomes 1, so with two options they do the same.
      choice = choice % 2 + 1;
    } else if (k == key::kLeft) {
      CloseWindow(ui);
      choice = choice == 1 ? 2 : 1;
    } else if (k == key::kF1) {
      CallHelp(ui, helpTopic);
      CloseWindow(ui);
      selector = afterHelp;
    } else {
      CloseWindow(ui);
    }
  }
}

}  // namespace

void Verify(Ui& ui, int r, int c, const std::string& first, const std::string& second, int& choice, int helpTopic) {
  using namespace color;
  const ModuleScope scope(ui, "Verify");
  FlushKeyboard(ui);
  // SelectLoop expects 1 or 2; a 0 would be placed as NO.
  if (choice == 0) choice = 1;
  Windows(ui, MessageStyle().At(r, c).WithFrameColors(kBlack, kGreen).WithTextColors(kBlack, kGreen),
          {CenterText(first, 21), CenterText(second, 21), std::string(21, ' '), "     YES      NO     ",
           std::string(21, ' ')});
  const WindowSpec selector = KeyStyle().At(r + 3, c).WithFrameColors(kWhite, kGreen).WithTextColors(kWhite, kGreen);
  // Help shows in the key style's own colours, and the selector keeps them
  // for the rest of the question.
  SelectLoop(
      ui, choice, selector,
      [c](int x, std::string& label) {
        // The boxes lie over the words in the fourth message line, so its spacing and the offsets
        // 4 and 13 have to change together.
        label = x == 1 ? " YES " : " NO ";
        return x == 1 ? c + 4 : c + 13;
      },
      helpTopic, KeyStyle().At(r + 3, c));
  CloseAllWindows(ui);
}

void Choose(Ui& ui, const std::string& prompt, const std::string& first, const std::string& second, int& choice,
            int helpTopic) {
  using namespace color;
  const ModuleScope scope(ui, "Choose");
  SetColor(ui, kWhite, kGreen);
  DrawBox(ui, 10, 28, 16, 52);
  PrintAt(ui, 11, 29, CenterText(prompt, 23));
  PrintAt(ui, 13, 29, CenterText(first, 11) + " " + CenterText(second, 10));
  const WindowSpec selector = KeyStyle().At(12, 30).WithFrameColors(kWhite, kBlack).WithTextColors(kYellow, kBlack);
  SelectLoop(
      ui, choice, selector,
      [&](int x, std::string& label) {
        label = CenterText(x == 1 ? first : second, 7);
        return x == 1 ? 30 : 41;
      },
      helpTopic, selector);
  // Takes away the key box only as a window; the question itself was drawn with DrawBox and
  // PrintAt.
  CloseAllWindows(ui);
}

void Refuse(Ui& ui, int row, int col, const std::vector<std::string>& lines, int helpTopic) {
  PlayTune(ui.host, 1);
  MessageUntilKey(ui, row, col, lines, helpTopic);
}

void RefuseName(Ui& ui, int row, int col, bool empty) {
  if (empty)
    Refuse(ui, row, col, {" A Name Is Needed Here ", "  Please Type A Name   "});
  else
    Refuse(ui, row, col, {" \"open\" Marks An Empty Place ", "  Please Choose Another Name  "});
}

void MessageUntilKey(Ui& ui, int row, int col, const std::vector<std::string>& lines, int helpTopic) {
  Windows(ui, MessageStyle().At(row, col), lines);
  // The key is used up here whatever it is. Help comes up while the message is still open, and one
  // return from it ends the message too.
  if (WaitKey(ui) == key::kF1 && helpTopic != 0) CallHelp(ui, helpTopic);
  CloseWindow(ui);
}
