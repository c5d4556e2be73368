// A change is all or nothing: failed or killed at any write, the league is,
// at the next start, exactly as before the operation or exactly as after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "platform/faults.h"
#include "platform/keys.h"
#include "roster/trades.h"
#include "roster_fixture.h"
#include "season/league_editor.h"
#include "season/player_draft.h"
#include "shell/startup.h"
#include "store/change.h"
#include "store/recovery.h"
#include "undo_check.h"
#include "write_stops.h"

namespace {

using namespace key;

// Every file below a folder, by its path relative to it.
using Tree = std::map<std::string, std::string>;

Tree TreeOf(const std::string& root) { return FolderTree(root); }

// One operation on a fresh league: `make` builds the fixture with its keys
// typed, `run` does the operation.
template <typename Fixture>
struct Operation {
  std::function<std::unique_ptr<Fixture>()> make;
  std::function<void(Fixture&)> run;
};

template <typename Fixture>
void RunToTheEnd(Fixture& f, const Operation<Fixture>& op) {
  try {
    op.run(f);
  } catch (const KeysExhausted&) {
  }
}

// Fails (or kills) the operation at its 1st, 2nd, ... write until it gets
// through without reaching the chosen one, and each time checks what the
// next start finds.
template <typename Fixture>
void EveryWrite(const Operation<Fixture>& op, bool kill) {
  Tree before, after;
  {
    auto f = op.make();
    before = TreeOf(f->dir.path());
    RunToTheEnd(*f, op);
    after = TreeOf(f->dir.path());
  }
  ASSERT_NE(before, after) << "the operation changed nothing";
  int finished = 0, undone = 0;
  for (int n = 1; n < 1000; ++n) {
    auto f = op.make();
    FileFaults faults;
    faults.failAt = n;
    faults.kill = kill;
    faults.error = ENOSPC;
    f->host.drives.faults = &faults;
    bool stopped = false;
    try {
      op.run(*f);
    } catch (const SimulatedKill&) {
      stopped = true;
    } catch (const RuntimeFault& fault) {
      stopped = true;
      EXPECT_EQ(fault.code, 61) << n;
      EXPECT_FALSE(fault.module.empty()) << "the report names no operation at write " << n;
    } catch (const KeysExhausted&) {
    }
    f->host.drives.faults = nullptr;
    if (!stopped) {
      EXPECT_LT(faults.count, n);
      EXPECT_EQ(TreeOf(f->dir.path()), after);
      break;
    }
    Recovery r = RecoverLeague(f->host.drives, "C:\\");
    Tree now = TreeOf(f->dir.path());
    if (now == after) {
      // Finished now, or already whole when it stopped (its last syncs).
      ++finished;
      EXPECT_TRUE(r.outcome == Recovery::kFinished || r.outcome == Recovery::kNothing) << "write " << n;
    } else {
      ++undone;
      EXPECT_EQ(now, before) << "neither before nor after at write " << n;
      EXPECT_NE(r.outcome, Recovery::kFinished) << n;
      EXPECT_NE(r.outcome, Recovery::kFailed) << n;
    }
    EXPECT_TRUE(NothingPending(now)) << n;
  }
  EXPECT_GT(finished, 0);
  EXPECT_GT(undone, 0);
}

// A trade of three players between teams 1 and 2, the fees paid by team B.
struct TradeLeague : RosterRun {
  TradeLeague() {
    Player arm("Arm A", 3);
    arm.totals = {5, 1, 50.1f, 40, 20, 15};
    arm.bench = {1, 0, 10.2f, 8, 4, 3};
    Put(1, 1, arm);
    Put(1, 2, Player("Bat A", 21));
    Put(2, 1, Player("Bat B", 14));
    console.Type({kEnter, kDown, kEnter, kEsc, kEnter});  // team A marks rows 1 and 2
    console.Type({kDown, kEnter});                        // team B
    console.Type({kEnter, kEsc, kEnter});                 // team B marks row 1
    console.Type(kCtrlY), console.TypeText("15"), console.Type({kEnter, kEnter});
  }
};

const Operation<TradeLeague> kTrade{[] { return std::make_unique<TradeLeague>(); },
                                    [](TradeLeague& t) { PlayerTrades(t.ui, t.league, 1); }};

TEST(EveryWrite, ATradeFailedAtAnyWrite) { EveryWrite(kTrade, false); }
TEST(EveryWrite, ATradeKilledAtAnyWrite) { EveryWrite(kTrade, true); }

// The trade taken back from the history, and made again: each is one change.
struct UndoneTrade : TradeLeague {
  UndoneTrade() { PlayerTrades(ui, league, 1); }
};
struct RedoneTrade : UndoneTrade {
  RedoneTrade() { EXPECT_EQ(UndoNext(league), ""); }
};

const Operation<UndoneTrade> kUndo{[] { return std::make_unique<UndoneTrade>(); },
                                   [](UndoneTrade& t) { EXPECT_EQ(UndoNext(t.league), ""); }};
const Operation<RedoneTrade> kRedo{[] { return std::make_unique<RedoneTrade>(); },
                                   [](RedoneTrade& t) { EXPECT_EQ(UndoNext(t.league, true), ""); }};

TEST(EveryWrite, AnUndoFailedAtAnyWrite) { EveryWrite(kUndo, false); }
TEST(EveryWrite, AnUndoKilledAtAnyWrite) { EveryWrite(kUndo, true); }
TEST(EveryWrite, ARedoKilledAtAnyWrite) { EveryWrite(kRedo, true); }

// The same trade in a league whose last change kept its record, as every
// change after a league's first finds it: the trade's record is written over
// it in place.
struct KeptRecordLeague : TradeLeague {
  KeptRecordLeague() {
    Change change(league, "Player Edit");
    LogTransaction(change, "Team A signed Bat A");
    change.Commit();
  }
};

const Operation<KeptRecordLeague> kTradeAfterAChange{[] { return std::make_unique<KeptRecordLeague>(); },
                                                     [](KeptRecordLeague& t) { PlayerTrades(t.ui, t.league, 1); }};

TEST(EveryWrite, ATradeAfterAChangeFailedAtAnyWrite) { EveryWrite(kTradeAfterAChange, false); }
TEST(EveryWrite, ATradeAfterAChangeKilledAtAnyWrite) { EveryWrite(kTradeAfterAChange, true); }

// "Delete a Team": team 2 of 4, the teams behind moving down.
struct DeletionLeague : RosterRun {
  DeletionLeague() {
    for (int t = 1; t <= 4; ++t) Put(t, 1, Player("Roster of " + std::to_string(t), 3));
    console.Type({kDown, kDown, kEnter, kDown, kEnter, kLeft, kEnter});
  }
};

const Operation<DeletionLeague> kDeletion{[] { return std::make_unique<DeletionLeague>(); },
                                          [](DeletionLeague& d) { LeagueEditor(d.ui, d.league, 1); }};

TEST(EveryWrite, ADeletionFailedAtAnyWrite) { EveryWrite(kDeletion, false); }
TEST(EveryWrite, ADeletionKilledAtAnyWrite) { EveryWrite(kDeletion, true); }

// An auction purchase that moves the position's holder to the reserve:
// the move, the price, the new row and the held draft are one pick.
struct AuctionLeague : RosterRun {
  AuctionLeague() {
    Player starter("Starter One", 1);
    starter.contractThrough = 1996;
    Put(1, 1, starter);
    console.Type({kEnter, kEnter});
    console.TypeText("Kirby Puckett"), console.Type(kEnter);
    console.TypeText("5"), console.Type({kEnter, kEnter, kEnter, kEnter});
  }
};

const Operation<AuctionLeague> kPick{[] { return std::make_unique<AuctionLeague>(); },
                                     [](AuctionLeague& a) { PlayerDraft(a.ui, a.league); }};

TEST(EveryWrite, AnAuctionPickFailedAtAnyWrite) { EveryWrite(kPick, false); }
TEST(EveryWrite, AnAuctionPickKilledAtAnyWrite) { EveryWrite(kPick, true); }

// The installation of a league of three teams, through start-up, up to the
// window that says it is complete.
struct NewLeague : TestRun {
  NewLeague() {
    std::ofstream(dir / "brntr.hlp") << std::string(700 * 95, ' ');
    // ... Auction, today's clubs, 5 x 5 and its points, the form notice
    console.Type({'x', kEnter, 'i', 'g', kEnter, kEnter, kEnter, kEnter, 'g'});
    console.TypeText("Harbor League"), console.Type(kEnter);
    console.TypeText("Lee"), console.Type(kEnter);
    console.TypeText("3"), console.Type(kEnter);
    for (int i = 0; i < 6; ++i) console.Type(kEnter);
    console.Type({kEnter, kEnter, 'g'});  // YES, no expansion, the team notice
    for (const char* team : {"Hawks", "Owls", "Gulls"}) {
      console.TypeText(team), console.Type(kEnter);
      console.TypeText("Owner"), console.Type({kEnter, kEnter});
    }
  }
};

const Operation<NewLeague> kInstallation{[] { return std::make_unique<NewLeague>(); },
                                         [](NewLeague& n) { StartupOutcome(n.program); }};

TEST(EveryWrite, AnInstallationFailedAtAnyWrite) { EveryWrite(kInstallation, false); }
TEST(EveryWrite, AnInstallationKilledAtAnyWrite) { EveryWrite(kInstallation, true); }

}  // namespace
