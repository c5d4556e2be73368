#include "stats/stat_input.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "rules/extra_stats.h"
#include "rules/stat_totals.h"
#include "store/position_table.h"
#include "ui/field_editor.h"

namespace {

using namespace key;

struct InputRun : RosterRun {
  StatsArray stats{0, 12, 3, 162.1f, 150, 60, 45, 0};
  PlayerRecord player;
  // The entry screen for Abbott of team A, then his totals stored as the callers store them.
  void Enter(int position) {
    StatInput(ui, "Team A", "Abbott", position, league.clubs.FullName(3), stats);
    StoreTotals(player, stats);
  }
};

void Text(InputRun& r, const char* text) { r.console.TypeText(text); }

TEST(StatInput, ScreenForAPitcher) {
  InputRun r;
  r.WatchHelp();
  r.console.Type({'x', kF1});
  EXPECT_THROW(r.Enter(3), KeysExhausted);
  EXPECT_EQ(r.Text(7, 21, 39), CenterText(std::string("CALIFORNIA ANGELS"), 39));
  EXPECT_EQ(r.Text(8, 21, 39), CenterText(std::string("Abbott"), 39));
  EXPECT_EQ(r.Text(17, 21, 39), CenterText(std::string("Starter\xFF"), 39));
  EXPECT_EQ(r.Text(18, 21, 39), CenterText(std::string("TEAM A"), 39));
  EXPECT_EQ(r.Text(9, 20, 41), "\xC7" + std::string(39, '\xC4') + "\xB6");
  EXPECT_EQ(r.Text(12, 22, 21), "Innings Pitched (IP):");  // the field covers the last blank
  EXPECT_EQ(r.Text(12, 43, 5), "162.1");
  EXPECT_EQ(r.Text(15, 22, 21), "Base on Balls (BB)  :");
  EXPECT_EQ(r.helpShown, std::vector<int>{16});
}

TEST(StatInput, EnteredTotalsAreStored) {
  InputRun r;
  r.console.Type(kCtrlY), Text(r, "14"), r.console.Type(kEnter);
  r.console.Type({kEnter, kCtrlY}), Text(r, "170.2"), r.console.Type(kEnter);
  r.console.Type({kEnter, kEnter, kCtrlY, kEnter, kEnter});  // walks emptied: 0; then YES
  r.Enter(3);
  EXPECT_EQ(r.stats[1], 14);
  EXPECT_FLOAT_EQ(r.stats[3], 170.2f);
  EXPECT_EQ(r.stats[6], 0);
  EXPECT_EQ(r.player.Stat1Total, 14);
  EXPECT_FLOAT_EQ(r.player.Stat3Total, 170.2f);
  EXPECT_EQ(r.player.Stat4Total, 150);
  EXPECT_EQ(r.player.Stat6Total, 0);
}

// The totals stand filled: what is typed replaces them (9 over 12 is 9).
TEST(StatInput, TypingATotalReplacesTheOneShown) {
  InputRun r;
  Text(r, "9"), r.console.Type({kEnter, kEnter});
  Text(r, "99.2"), r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Enter(3);
  EXPECT_EQ(r.stats[1], 9);
  EXPECT_FLOAT_EQ(r.stats[3], 99.2f);
  EXPECT_EQ(r.stats[4], 150);
}

TEST(StatInput, ThirdsAboveTwoAndSlashesAreRefused) {
  for (const char* bad : {"162.3", "141.5", "9 1/3", "1/3"}) {
    InputRun r;
    r.console.Type({kEnter, kEnter, kCtrlY});
    Text(r, bad);
    r.console.Type(kEnter);
    EXPECT_THROW(r.Enter(3), KeysExhausted);
    EXPECT_TRUE(r.Shows("Partial innings pitched are separated")) << bad;
    EXPECT_TRUE(r.Shows(" Press Any Key ")) << bad;
    EXPECT_EQ(r.Text(14, 40, 1), "\xD5");
  }
  // After the key the field holds the opening value again and is edited anew.
  InputRun r;
  r.console.Type({kEnter, kEnter, kCtrlY});
  Text(r, "9.3");
  r.console.Type({kEnter, 'k', kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Enter(3);
  EXPECT_FLOAT_EQ(r.stats[3], 162.1f);
}

TEST(StatInput, BatterHomeRunsHaveNoThirdsTest) {
  InputRun r;
  r.stats = {0, 100, 30, 4, 20, 2, 0, 0};
  r.console.Type({kEnter, kEnter, kCtrlY});
  Text(r, "5.5");
  r.console.Type({kEnter, kEnter, kEnter, kEnter});
  r.Enter(21);
  EXPECT_FLOAT_EQ(r.stats[3], 5.5f);
  EXPECT_FLOAT_EQ(r.player.Stat3Total, 5.5f);
}

TEST(StatInput, MovesEscapeAndNo) {
  InputRun r;
  // Up on field 1 stays; Esc restores the field and goes to field 1; NO keeps edits.
  r.console.Type({kUp, kCtrlY});
  Text(r, "20");
  r.console.Type({kDown, kCtrlY});
  Text(r, "9");
  r.console.Type({kEsc});                                            // saves back to 3, to field 1
  r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});  // through the six fields
  r.console.Type({kRight, kEnter});                                  // NO: drawn again, edits kept
  r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Enter(3);
  EXPECT_EQ(r.stats[1], 20);
  EXPECT_EQ(r.stats[2], 3);
}

// The screen of a league whose scoring needs extra statistics: Abbott of
// team A as a pitcher (code 3) or a batter (code 21).
struct ExtrasRun : InputRun {
  explicit ExtrasRun(const Scoring& s = FiveByFive()) : scoring(s) {
    stats[ExtraEntry(extra::kStrikeoutsPitched)] = 170;
    stats[ExtraEntry(extra::kLosses)] = 9;  // not asked in 5 x 5
  }
  Scoring scoring;
  void Enter(int position) {
    StatInput(ui, "Team A", "Abbott", position, league.clubs.FullName(3), stats, scoring);
    StoreTotals(player, stats);
  }
  void Batter() {
    stats = {0, 100, 30, 4, 20, 2, 7, 0};
    stats[ExtraEntry(extra::kRuns)] = 50;
    stats[ExtraEntry(extra::kDoubles)] = 12;  // not asked in 5 x 5
  }
};

// The rows of the box from `top`, as the screen shows them: its frame, the
// club and the name, the fields with their labels, the position and the team.
std::vector<std::string> BoxRows(const std::vector<std::pair<std::string, std::string>>& fields, int position) {
  const std::string left(19, ' ');
  auto inside = [&](const std::string& text) { return left + "\xBA" + text + "\xBA"; };
  const std::string divider = left + "\xC7" + std::string(39, '\xC4') + "\xB6";
  std::vector<std::string> rows = {left + "\xC9" + std::string(39, '\xCD') + "\xBB",
                                   inside(CenterText(std::string("CALIFORNIA ANGELS"), 39)),
                                   inside(CenterText(std::string("Abbott"), 39)), divider};
  for (const auto& [label, value] : fields)
    rows.push_back(inside(" " + label.substr(0, 21) + FieldAsLeft(value, 5) + std::string(12, ' ')));
  for (size_t k = fields.size(); k < 6; ++k) rows.push_back(inside(std::string(39, ' ')));
  rows.push_back(divider);
  rows.push_back(inside(CenterText(PositionLongName(position), 39)));
  rows.push_back(inside(CenterText(std::string("TEAM A"), 39)));
  rows.push_back(left + "\xC8" + std::string(39, '\xCD') + "\xBC");
  return rows;
}

void ExpectRows(const InputRun& r, int top, const std::vector<std::string>& rows) {
  for (size_t k = 0; k < rows.size(); ++k)
    EXPECT_EQ(r.Text(top + static_cast<int>(k), 1, 80), FieldText(rows[k], 80)) << "row " << top + k;
}

// A pitcher is asked his strikeouts after the six, a batter his runs after
// the five: the box grows up by the pitcher's seventh row, and a batter's
// sixth takes the row a pitcher's walks have.
TEST(StatInputWithExtras, FiveByFiveAsksKOfAPitcherAndROfABatter) {
  ExtrasRun pitcher;
  EXPECT_THROW(pitcher.Enter(3), KeysExhausted);
  ExpectRows(pitcher, 5,
             BoxRows({{"Games Won (W)       : ", "12"},
                      {"Games Saved (SV)    : ", "3"},
                      {"Innings Pitched (IP): ", "162.1"},
                      {"Hits Allowed (H)    : ", "150"},
                      {"Earned Runs (ER)    : ", "60"},
                      {"Base on Balls (BB)  : ", "45"},
                      {"Strikeouts (K)      : ", "170"}},
                     3));
  EXPECT_EQ(pitcher.TestRun::Row(4), "");
  EXPECT_EQ(pitcher.TestRun::Row(20), "");
  ExtrasRun batter;
  batter.Batter();
  EXPECT_THROW(batter.Enter(21), KeysExhausted);
  ExpectRows(batter, 6,
             BoxRows({{"At Bats (AB)        : ", "100"},
                      {"Hits (H)            : ", "30"},
                      {"Home Runs (HR)      : ", "4"},
                      {"Runs Batted In (RBI): ", "20"},
                      {"Stolen Bases (SB)   : ", "2"},
                      {"Runs Scored (R)     : ", "50"}},
                     21));
  EXPECT_EQ(batter.TestRun::Row(5), "");
}

TEST(StatInputWithExtras, TheExtrasTypedAreStoredRoundedLikeTheCounts) {
  ExtrasRun pitcher;
  pitcher.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY});
  Text(pitcher, "181");
  pitcher.console.Type({kEnter, kEnter});  // on to the question; YES
  pitcher.Enter(3);
  EXPECT_EQ(pitcher.stats[ExtraEntry(extra::kStrikeoutsPitched)], 181);
  EXPECT_EQ(pitcher.player.ExtraTotal[extra::kStrikeoutsPitched], 181);
  EXPECT_EQ(pitcher.stats[ExtraEntry(extra::kLosses)], 9);  // not asked: kept
  EXPECT_EQ(pitcher.player.ExtraTotal[extra::kLosses], 9);
  EXPECT_FLOAT_EQ(pitcher.player.Stat3Total, 162.1f);
  ExtrasRun batter;
  batter.Batter();
  batter.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY});
  Text(batter, "55.6");
  batter.console.Type({kEnter, kEnter});
  batter.Enter(21);
  EXPECT_EQ(batter.player.ExtraTotal[extra::kRuns], 56);
  EXPECT_EQ(batter.player.ExtraTotal[extra::kDoubles], 12);
  EXPECT_EQ(batter.stats[6], 7);  // a batter's sixth slot keeps its value
  EXPECT_EQ(batter.player.Stat1Total, 100);
}

// Up on field 1 stays there, Esc restores the field and goes back to field
// 1, moving on from the last extra asks the question, and NO keeps every
// edit, extras included.
TEST(StatInputWithExtras, TheKeysAsOnTheOriginalScreen) {
  ExtrasRun r;
  r.console.Type({kUp, kCtrlY});
  Text(r, "20");
  r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY});
  Text(r, "99");
  r.console.Type(kEsc);  // K back to 170, to field 1
  for (int i = 0; i < 6; ++i) r.console.Type(kEnter);
  r.console.Type(kCtrlY);
  Text(r, "175");
  r.console.Type({kEnter, kRight, kEnter});  // the question; NO: drawn again
  for (int i = 0; i < 7; ++i) r.console.Type(kEnter);
  EXPECT_THROW(r.Enter(3), KeysExhausted);  // at the question again
  EXPECT_EQ(r.Text(16, 54, 1), "\xD5");
  EXPECT_EQ(r.Text(15, 43, 5), "175  ");
  EXPECT_EQ(r.Text(9, 43, 5), "20   ");
  ExtrasRun done;
  done.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY});
  Text(done, "99");
  done.console.Type({kEsc, kUp});
  for (int i = 0; i < 7; ++i) done.console.Type(kEnter);
  done.console.Type(kEnter);
  done.Enter(3);
  EXPECT_EQ(done.player.ExtraTotal[extra::kStrikeoutsPitched], 170);
}

// Every extra of a side: the box grows up to row 3 and then down, within
// the screen; "Is Data Correct?" stands on the lower divider (at the
// lowest where its window still ends on the screen), right of the fields.
TEST(StatInputWithExtras, EveryExtraFitsTheScreenAndTheQuestionCoversNoField) {
  struct Case {
    int position, top, fields, question;
  };
  for (const Case& c : {Case{3, 3, 9, 16}, Case{21, 3, 13, 19}}) {
    ExtrasRun r(EveryExtra());
    if (c.position == 21) r.Batter();
    for (int slot = 0; slot < kExtraSlots; ++slot) r.stats[ExtraEntry(slot)] = static_cast<float>(20 + slot);
    for (int i = 0; i < c.fields; ++i) r.console.Type(kEnter);
    EXPECT_THROW(r.Enter(c.position), KeysExhausted);
    const int bottom = c.top + c.fields + 7;
    EXPECT_EQ(r.Text(c.top, 20, 1), "\xC9") << c.position;
    EXPECT_EQ(r.Text(bottom, 20, 1), "\xC8") << c.position;
    EXPECT_EQ(r.Text(c.top + 1, 21, 39), CenterText(std::string("CALIFORNIA ANGELS"), 39));
    EXPECT_EQ(r.Text(bottom - 1, 21, 33), CenterText(std::string("TEAM A"), 39).substr(0, 33));  // the question beside
    EXPECT_EQ(r.Text(bottom - 3, 20, 1), "\xC7");
    std::vector<const ExtraStatRule*> extras =
        ExtraStatsNeeded(r.scoring, c.position == 3 ? StatSide::kPitching : StatSide::kBatting);
    ASSERT_EQ(static_cast<int>(extras.size()), c.fields - (c.position == 3 ? 6 : 5));
    for (size_t k = 0; k < extras.size(); ++k) {
      const int row = c.top + 4 + c.fields - static_cast<int>(extras.size()) + static_cast<int>(k);
      EXPECT_EQ(r.Text(row, 22, 21), std::string(extras[k]->label).substr(0, 21)) << row;
      EXPECT_EQ(r.Text(row, 43, 5), FieldAsLeft(std::to_string(20 + extras[k]->slot), 5)) << row;
    }
    EXPECT_EQ(r.Text(c.question, 54, 1), "\xD5") << c.position;
    EXPECT_TRUE(r.Shows("Is Data Correct?"));
  }
}

// A league whose scoring needs extras of the other side only shows a
// player the original screen, every cell of it.
TEST(StatInputWithExtras, NoneOfHisSideGivesTheOriginalScreen) {
  for (auto [position, list] : {std::pair{3, "W,SV,ERA,WHIP,AVG,HR,R,RBI,SB"}, {21, "W,SV,K,ERA,WHIP,AVG,HR,RBI,SB"}}) {
    InputRun original;
    ExtrasRun own(OwnScoring(list));
    for (InputRun* r : {&original, static_cast<InputRun*>(&own)}) {
      r->console.Type({kEnter, kEnter, kEnter, kEnter, kEnter});
      if (position == 3) r->console.Type(kEnter);
    }
    EXPECT_THROW(original.Enter(position), KeysExhausted);
    EXPECT_THROW(own.Enter(position), KeysExhausted);
    EXPECT_EQ(own.host.screen.VisiblePage(), original.host.screen.VisiblePage()) << list;
  }
}

}  // namespace
