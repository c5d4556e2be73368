/*
 * Runs the standings calculation on the screen, from the refusals to the recorded result. The
 * figures come from ComputeStandings and the storing is left to RecordStandings, so the code here
 * decides only the order of steps and the look of the windows. Nothing is recorded until the user
 * has gone through the category windows.
 */
#include "stats/standings_screens.h"

#include <ctime>
#include <random>

#include "platform/colors.h"
#include "platform/text.h"
#include "rules/standings_ranking.h"
#include "rules/standings_record.h"
#include "rules/standings_report.h"
#include "stats/run_refusals.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// When scored is false, the heading line stays empty and PlaceLine leaves the points out, so both
// must get the same flag.
void ShowCategory(Ui& ui, const Category& c, bool scored, const League& league) {
  ClearScreen(ui);
  std::vector<std::string> lines = {CenterText(c.title, 49), scored ? std::string(45, ' ') + "Points" : ""};
  for (const Place& p : c.places) lines.push_back(PlaceLine(p, league, scored));
  using namespace color;
  Windows(ui,
          MessageStyle()
              .At(4, 10)
              .WithFrameColors(kYellow, kBlue)
              .WithTextColors(kWhite, kBlue)
              .WithBottomTitleColors(kYellow, kBlue),
          lines, "", " Press Any Key ");
  WaitKey(ui);
}

void ProgressScreen(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 14, 60);
  PrintAt(ui, 11, 21, CenterText("Calculating League Standings", 39));
  PrintAt(ui, 12, 21, CenterText("Please Stand By", 39));
  ShowNow(ui);
}

// The diamond that moves while the rosters are read.
void Progress(Ui& ui, std::minstd_rand& random) {
  // The whole five-cell strip is redrawn, which removes the mark from its former cell.
  std::string marks(5, ' ');
  marks[std::uniform_int_distribution<int>(0, 4)(random)] = '\x04';
  PrintAt(ui, 13, 38, marks);
}

}  // namespace

bool CalculateStandings(Ui& ui, League& league) {
  const ModuleScope scope(ui, "League Standings");
  // Both refusals come before the progress screen and the change, so returning false leaves the
  // standings as they were.
  if (RefusedWhileUpdateStopped(ui, league, 21, " Before Beginning Standings Calculation ")) return false;
  // Standings without a team, or with a roster made up, would be wrong.
  if (RefusedWhileRosterMissing(ui, league, "Is Missing: No Standings Were Calculated", topic::kUpdateStopped))
    return false;
  ProgressScreen(ui);
  std::minstd_rand random(static_cast<unsigned>(std::time(nullptr)));
  for (int t = 1; t <= league.TeamCount; ++t) Progress(ui, random);
  const Standings s = ComputeStandings(league);
  // A category without a rule is shown without points.
  for (const Category& c : s.categories) ShowCategory(ui, c, c.rule != nullptr, league);

  // RecordStandings writes through this change, and Commit must follow it to complete the
  // recording.
  Change change(league, "League Standings");
  RecordStandings(change, s, ui.today);
  change.Commit();
  return true;
}
