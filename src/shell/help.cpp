#include "shell/help.h"

#include <vector>

#include "platform/files.h"
#include "platform/sound.h"
#include "run.h"
#include "store/records.h"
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

bool DataEntryTopic(int topic) { return (topic >= 1 && topic <= 4) || topic == 81; }

std::string ReadTopic(Run& run) {
  RecordFile file(run.drives, run.HelpFilePath, kTopicLength, false);
  // A topic beyond the end of the file reads as zeros: it has no text yet.
  if (file.Length() < static_cast<int64_t>(run.HelpTopic) * kTopicLength)
    return "No help is available for this item.";
  std::string text = file.Read(run.HelpTopic);
  file.Close();
  for (char& c : text)
    if (c == '\0') c = ' ';
  return Stripped(text);
}

std::vector<std::string> DataEntryLines(const std::string& t) {
  size_t point = t.find('.');
  std::string first = point == std::string::npos ? "" : t.substr(0, point + 1);
  std::string rest = point == std::string::npos ? t : t.substr(point + 1);
  std::vector<std::string> lines = {first, CenterText("*** EDITING KEYS ***", 59)};
  for (const char* line : kEditingKeys) lines.push_back(line);
  lines.push_back(rest);
  return lines;
}

std::vector<std::string> GeneralLines(Run& run, std::string t) {
  if (run.HelpTopic >= 29 && run.HelpTopic <= 34) {
    if (run.CurrentTeam > 0)
      t += " Currently selected team is " + run.TeamNames[run.CurrentTeam];
    else
      t += " There is no team currently selected. You must select a team before choosing this option";
  }
  if (run.HelpTopic == 16 && run.Player.Position > 0 && run.Player.Position < 12) {
    t += "     Separate paritial innings pitched from full innings pitched with a decimal point.";
    t += "For example 162 1/3 innings would be entered as 162.1 and 51 2/3 innings would be entered as 51.2";
  }
  std::vector<std::string> lines;
  if (t.size() <= 50) return {" " + t + " "};
  // At most 200 lines, as many as the list holds.
  while (!t.empty() && lines.size() < 200) {
    std::string rest;
    SplitLine(t, rest, 50);
    lines.push_back(t);
    t = rest;
  }
  return lines;
}

}  // namespace

void ShowHelp(Run& run) {
  if (run.HelpAvailable != 1 || run.HelpTopic == 0) {
    PlayTune(run, 1);
    return;
  }
  WindowSpec& style = run.KeyStyle;
  style.kind = 1;
  style.frame = 2;
  style.frameFg = 0, style.frameBg = 3;
  style.textFg = 15, style.textBg = 3;
  style.highlightFg = 0, style.highlightBg = 0;
  style.topTitleFg = 0, style.topTitleBg = 3;
  style.bottomTitleFg = 0, style.bottomTitleBg = 3;
  std::string text = ReadTopic(run);
  std::vector<std::string> lines;
  if (DataEntryTopic(run.HelpTopic)) {
    lines = DataEntryLines(text);
    style.top = 11;
  } else {
    lines = GeneralLines(run, text);
    style.top = static_cast<int16_t>(22 - static_cast<int>(lines.size()));
    if (style.top < 1) style.top = 1;  // a text too long for the screen starts at the top
  }
  style.left = 8;
  Windows(run, style, lines, " Brantor Help ", " Press Any Key ");
  CloseWindow(run);
  ResetWindowStyles(run);
}
