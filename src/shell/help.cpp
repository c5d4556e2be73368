/*
 * Shows one topic of the help file in a window, then puts the screen back. The topic number picks
 * a fixed-length record, whose text is laid out in one of two ways: data-entry topics are set
 * around a list of editing keys, the rest are broken into lines of up to 50 characters, some with
 * words added about the selected team or innings. Both layouts are cut to fit the screen.
 */
#include "shell/help.h"

#include <algorithm>
#include <vector>

#include "platform/colors.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "ui/help_topics.h"
#include "ui/screen_frame.h"
#include "ui/split_line.h"
#include "ui/window.h"

namespace {

constexpr int kTopicLength = 700;

const char* const kEditingKeys[] = {
    "   <ENTER>      finished - move to next data field",
    "   <CTRL>^Y     delete line",
    "   <CTRL>^Q-Y   delete to end of line",
    "   <HOME>       move to beginning of line",
    "   <END>        move to end of line",
    "   <DOWN ARROW> move to next data field",
    "   <UP ARROW>   move to previous data field ",
    "   <CTRL>^<RIGHT ARROW>  move to beginning of next word",
    "   <INSERT>     toggle insert/overwrite mode",
};

// Tests a range of topic numbers, so the topics from kNames to kPurchasePrice must stay
// consecutive; kNotes lies apart and is named by itself.
bool DataEntryTopic(int topic) {
  return (topic >= topic::kNames && topic <= topic::kPurchasePrice) || topic == topic::kNotes;
}

std::string ReadTopic(Ui& ui, int topic) {
  // Topics count from 1 and each needs its whole record: topic 3 needs a file of at least 3 * 700
  // = 2100 bytes, and with 2000 it counts as missing.
  RecordFile file(ui.host.drives, ui.HelpFilePath, kTopicLength, RecordFile::kFail);
  // A topic beyond the end of the file reads as zeros: it has no text yet.
  if (file.Length() < static_cast<int64_t>(topic) * kTopicLength) return "No help is available for this item.";
  std::string text = file.Read(topic);
  file.Close();
  for (char& c : text)
    if (c == '\0') c = ' ';
  return Stripped(text);
}

// The most the two layouts can show: the editing-keys page is 69 columns
// wide, the general one 21 lines high (its bottom stays on row 23). A help
// file that holds more (an older or altered one) is cut to the screen.
constexpr size_t kDataEntryWidth = 69;
constexpr size_t kGeneralLines = 21;

std::vector<std::string> DataEntryLines(const std::string& t) {
  // The text up to and including the first full stop goes above the keys, the remainder below
  // them. Without a full stop the top line is empty and everything goes below. Neither part is
  // wrapped, so what exceeds the width is lost.
  size_t point = t.find('.');
  std::string first = point == std::string::npos ? "" : t.substr(0, point + 1);
  std::string rest = point == std::string::npos ? t : t.substr(point + 1);
  first = first.substr(0, kDataEntryWidth);
  rest = rest.substr(0, kDataEntryWidth);
  std::vector<std::string> lines = {first, CenterText("*** EDITING KEYS ***", 59)};
  for (const char* line : kEditingKeys) lines.push_back(line);
  lines.push_back(rest);
  return lines;
}

std::vector<std::string> GeneralLines(const Ui& ui, int topic, const std::string& selectedTeam, std::string t) {
  if (topic >= topic::kFirstTeamOption && topic <= topic::kLastTeamOption) {
    if (!selectedTeam.empty())
      t += " Currently selected team is " + selectedTeam;
    else
      t += " There is no team currently selected. You must select a team before choosing this option";
  }
  if (topic == topic::kStatEntry && ui.HelpForPitcher) {
    t += "     Separate paritial innings pitched from full innings pitched with a decimal point.";
    t += "For example 162 1/3 innings would be entered as 162.1 and 51 2/3 innings would be entered as 51.2";
  }
  std::vector<std::string> lines;
  if (t.size() <= 50) return {" " + t + " "};
  // Each pass keeps the head of the text in t and carries the remainder over in rest.
  while (!t.empty() && lines.size() < kGeneralLines) {
    std::string rest;
    SplitLine(t, rest, 50);
    lines.push_back(t);
    t = rest;
  }
  return lines;
}

}  // namespace

void ShowHelp(Ui& ui, int topic, const std::string& selectedTeam) {
  if (!ui.HelpAvailable || topic == 0) {
    PlayTune(ui.host, 1);
    return;
  }
  using namespace color;
  WindowSpec style =
      KeyStyle().WithFrame(FrameType::Double).WithFrameColors(kBlack, kCyan).WithTextColors(kWhite, kCyan);
  style.highlight = {kBlack, kBlack};
  style.topTitle = style.bottomTitle = {kBlack, kCyan};
  std::string text = ReadTopic(ui, topic);
  std::vector<std::string> lines;
  int top;
  if (DataEntryTopic(topic)) {
    lines = DataEntryLines(text);
    top = 11;
  } else {
    lines = GeneralLines(ui, topic, selectedTeam, text);
    // The window grows upwards from a fixed bottom: 5 lines give top 17, text on rows 18-22 and
    // the frame on 23. More than 21 lines would give a top below 1.
    top = 22 - static_cast<int>(lines.size());
  }
  Windows(ui, style.At(top, 8), lines, " Brantor Help ", " Press Any Key ");
  CloseWindow(ui);
}
