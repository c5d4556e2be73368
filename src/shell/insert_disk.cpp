/*
 * Draws a red box with the caller's message and waits for a key. Any key but ESC returns, and the
 * caller then looks for its files again.
 */
#include "shell/insert_disk.h"

#include "platform/colors.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "store/data_path.h"
#include "ui/help_topics.h"
#include "ui/screen_frame.h"

void InsertDiskPrompt(Ui& ui, League& league, const std::string& message, const std::string& startDrive) {
  SetColor(ui, color::kYellow, color::kRed);
  DrawBox(ui, 10, 20, 14, 60);
  PrintAt(ui, 11, 21, CenterText(message, 39));
  PrintAt(ui, 12, 21, CenterText("Insert Correct Disk and Press Any Key", 39));
  PrintAt(ui, 13, 21, CenterText("or Press <ESC> to exit program", 39));
  if (WaitKeyAfterHelp(ui, topic::kLeagueFilesMissing) != key::kEsc) return;
  // The start-up drive is selected before the throw, since nothing after it runs here.
  SelectDrive(league.drives, startDrive);
  throw ProgramEnd{};
}
