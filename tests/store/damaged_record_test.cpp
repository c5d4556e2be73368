// A start that finds the record of a change damaged: torn (never wholly
// written, so never applied) it is dropped and the change said undone; whole
// but unreadable it is refused and kept. Each outcome checked whole: what
// the start says, and every file of the league after it.
#include <gtest/gtest.h>

#include <map>

#include "change_record.h"
#include "roster_fixture.h"
#include "store/change.h"
#include "store/recovery.h"
#include "write_stops.h"

namespace {

using Files = std::map<std::string, std::string>;

// A league that has never made a change: its first record is begun aside.
std::unique_ptr<RosterRun> Bare() { return std::make_unique<RosterRun>(); }

// A league whose last change left its record kept for the next, saying
// nothing is pending: the trade's record is written over it in place.
std::unique_ptr<RosterRun> Fresh() {
  auto r = Bare();
  Change change(r->league, "Player Trades");
  LogTransaction(change, "Team B traded Moved");
  change.Commit();
  return r;
}

// A league whose trade was stopped at `stop`, and its files before the trade.
struct StoppedTrade {
  explicit StoppedTrade(int stop, std::unique_ptr<RosterRun> (*make)() = Fresh)
      : league(make()), before(FilesBelow(league->dir.path())) {
    StopAtWrite(league->host.drives, stop, [&] { SmallTradeChange(*league); });
  }
  std::unique_ptr<RosterRun> league;
  Files before;
};

// Everything a start says of a change, in one line.
std::string Said(const Recovery& r) {
  static const char* outcomes[] = {"nothing", "finished", "undone", "failed", "refused"};
  static const char* refusals[] = {"leads outside", "not a file", "unreadable"};
  std::string said = std::string(outcomes[r.outcome]) + " \"" + r.operation + "\" error " + std::to_string(r.error);
  if (r.outcome == Recovery::kRefused) said += std::string(" ") + refusals[r.refusal] + " " + r.record;
  return said;
}

// The record a stopped trade leaves whole, split at its checksum line, and
// the write at which the trade is stopped so.
struct Record {
  Record() : stop(StopsOf<RosterRun>(Fresh, SmallTradeChange).recordWhole) {
    StoppedTrade s(stop);
    whole = s.league->Bytes(kJournalName);
    const size_t end = whole.rfind("END ");
    magic = whole.substr(0, whole.find('\n') + 1);
    body = whole.substr(magic.size(), end - magic.size());
  }
  int stop;
  std::string whole, magic, body;
  // The body with its first `from` replaced, checksummed as the program does.
  std::string Rewritten(const std::string& from, const std::string& to) const {
    std::string b = body;
    b.replace(b.find(from), from.size(), to);
    return ChangeRecord(magic, b);
  }
};

TEST(DamagedRecord, ATornRecordIsDroppedAndTheChangeSaidUndone) {
  const Record r;
  ASSERT_EQ(ChangeRecord(r.magic, r.body), r.whole);
  std::string flipped = r.whole;
  flipped[r.magic.size() + r.body.size() / 2] ^= 0x20;
  std::string wrongSum = r.whole;
  wrongSum[wrongSum.size() - 2] = wrongSum[wrongSum.size() - 2] == '0' ? '1' : '0';
  // Cut to nothing it says that nothing is pending, as a change done leaves
  // it: a change whose record never came to be touched no league file.
  const std::string undone = "undone \"Player Trades\" error 0", nothing = "nothing \"\" error 0";
  const struct {
    const char* name;
    std::string record;
    std::string said;
  } cases[] = {
      {"empty", "", nothing},
      {"cut in the middle", r.whole.substr(0, r.whole.size() / 2), undone},
      {"cut before its checksum", r.whole.substr(0, r.whole.rfind("END ")), undone},
      {"without its last line end", r.whole.substr(0, r.whole.size() - 1), undone},
      {"a byte changed", flipped, undone},
      {"a wrong checksum", wrongSum, undone},
  };
  for (const auto& c : cases) {
    StoppedTrade s(r.stop);
    RosterRun& l = *s.league;
    std::ofstream(l.dir / kJournalName, std::ios::binary | std::ios::trunc) << c.record;
    EXPECT_EQ(Said(RecoverLeague(l.host.drives, "C:\\")), c.said) << c.name;
    EXPECT_EQ(FilesBelow(l.dir.path()), s.before) << c.name;
    EXPECT_FALSE(ChangeLeftUnfinished(l.dir.path())) << c.name;
    EXPECT_EQ(Said(RecoverLeague(l.host.drives, "C:\\")), "nothing \"\" error 0") << c.name;
  }
  // Torn as a stop leaves the league's first record: begun aside, never put
  // in its place.
  const auto begunAside = [&r](RosterRun& l) {
    const std::string aside = kJournalName + std::string("~");
    return std::filesystem::exists(l.dir / aside) && l.Bytes(aside).rfind(r.magic, 0) == 0;
  };
  StoppedTrade aside(FirstStopFinding<RosterRun>(Bare, SmallTradeChange, begunAside), Bare);
  RosterRun& l = *aside.league;
  ASSERT_FALSE(std::filesystem::exists(l.dir / kJournalName));
  EXPECT_EQ(Said(RecoverLeague(l.host.drives, "C:\\")), "undone \"Player Trades\" error 0");
  EXPECT_EQ(FilesBelow(l.dir.path()), aside.before);
}

TEST(DamagedRecord, AWholeRecordThatCannotBeReadIsRefusedAndKept) {
  const Record r;
  const struct {
    const char* name;
    std::string record;
  } cases[] = {
      {"a newer release's", ChangeRecord("BRANTOR CHANGE 3\n", r.body)},
      {"one entry more than it holds", r.Rewritten("Player Trades\n3\n", "Player Trades\n4\n")},
      {"a name of the wrong length", r.Rewritten(" 9 ", " 10 ")},
      {"an unknown entry", r.Rewritten("W home", "Z home")},
      {"something after its entries", ChangeRecord(r.magic, r.body + "more\n")},
  };
  for (const auto& c : cases) {
    StoppedTrade s(r.stop);
    RosterRun& l = *s.league;
    std::ofstream(l.dir / kJournalName, std::ios::binary | std::ios::trunc) << c.record;
    const Files stopped = FilesBelow(l.dir.path());
    // What it names is not taken on its word, and no marker beside it names
    // the operation: the record itself said the change was begun.
    const std::string said = "refused \"\" error 0 unreadable " + std::string(kJournalName);
    EXPECT_EQ(Said(RecoverLeague(l.host.drives, "C:\\")), said) << c.name;
    EXPECT_EQ(FilesBelow(l.dir.path()), stopped) << c.name;
    EXPECT_TRUE(ChangeLeftUnfinished(l.dir.path())) << c.name;
    // Refused again at every start, until it is put right by hand.
    EXPECT_EQ(Said(RecoverLeague(l.host.drives, "C:\\")), said) << c.name;
    EXPECT_EQ(FilesBelow(l.dir.path()), stopped) << c.name;
  }
}

}  // namespace
