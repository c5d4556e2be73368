#include "ui/dialogs.h"

#include "run.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// The selector loop both dialogs share: a one-line key box at the column of
// the current answer; `restyle` sets the selector's style up again after help.
template <typename Place, typename Restyle>
void SelectLoop(Run& run, int& choice, Place place, Restyle restyle) {
  for (;;) {
    std::string label;
    run.KeyStyle.left = static_cast<int16_t>(place(choice, label));
    Windows(run, run.KeyStyle, {label});
    int k = run.KeyStyle.result;
    if (k == key::kEnter) return;
    if (k == key::kRight) {
      CloseWindow(run);
      choice = choice % 2 + 1;
    } else if (k == key::kLeft) {
      CloseWindow(run);
      choice = choice == 1 ? 2 : 1;
    } else if (k == key::kF1) {
      CallHelp(run);
      CloseWindow(run);
      restyle();
    } else {
      CloseWindow(run);
    }
  }
}

}  // namespace

void Verify(Run& run, int r, int c, const std::string& first, const std::string& second, int& choice) {
  run.ModuleName = "Verify";
  FlushKeyboard(run);
  if (choice == 0) choice = 1;
  run.MessageStyle.frameFg = 0, run.MessageStyle.frameBg = 2;
  run.MessageStyle.textFg = 0, run.MessageStyle.textBg = 2;
  run.KeyStyle.frameFg = 15, run.KeyStyle.frameBg = 2;
  run.KeyStyle.textFg = 15, run.KeyStyle.textBg = 2;
  run.MessageStyle.top = static_cast<int16_t>(r);
  run.MessageStyle.left = static_cast<int16_t>(c);
  Windows(run, run.MessageStyle,
          {CenterText(first, 21), CenterText(second, 21), std::string(21, ' '), "     YES      NO     ",
           std::string(21, ' ')});
  auto restyle = [&run, r] { run.KeyStyle.top = static_cast<int16_t>(r + 3); };
  restyle();
  SelectLoop(run, choice,
             [c](int x, std::string& label) {
               label = x == 1 ? " YES " : " NO ";
               return x == 1 ? c + 4 : c + 13;
             },
             restyle);
  CloseAllWindows(run);
  ResetWindowStyles(run);
}

void Choose(Run& run, const std::string& prompt, const std::string& first, const std::string& second,
            int& choice) {
  run.ModuleName = "Choose";
  SetColor(run, 15, 2);
  DrawBox(run, 10, 28, 16, 52);
  PrintAt(run, 11, 29, CenterText(prompt, 23));
  PrintAt(run, 13, 29, CenterText(first, 11) + " " + CenterText(second, 10));
  auto restyle = [&run] {
    run.KeyStyle.frameFg = 15, run.KeyStyle.frameBg = 0;
    run.KeyStyle.textFg = 14, run.KeyStyle.textBg = 0;
    run.KeyStyle.top = 12;
  };
  restyle();
  SelectLoop(run, choice,
             [&](int x, std::string& label) {
               label = CenterText(x == 1 ? first : second, 7);
               return x == 1 ? 30 : 41;
             },
             restyle);
  CloseAllWindows(run);
}

void MessageUntilKey(Run& run, int row, int col, const std::vector<std::string>& lines, int helpTopic) {
  run.MessageStyle.top = static_cast<int16_t>(row);
  run.MessageStyle.left = static_cast<int16_t>(col);
  std::vector<std::string> copy = lines;
  Windows(run, run.MessageStyle, copy);
  if (WaitKey(run) == key::kF1 && helpTopic != 0) {
    run.HelpTopic = static_cast<int16_t>(helpTopic);
    CallHelp(run);
  }
  CloseWindow(run);
}
