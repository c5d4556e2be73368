// An operation taken back from the history of changes and made again: undone,
// every file of the league is as before it, and made again, as after it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "roster_fixture.h"
#include "store/change_history.h"
#include "store/undo.h"

// Every file below the league home but the history's own, the printer's
// spool (a print-out is never taken back) and the record of a change kept
// empty for the next (nothing pending).
inline std::map<std::string, std::string> LeagueTree(const RosterRun& r) {
  std::map<std::string, std::string> tree = r.Tree();
  auto aside = [](const std::pair<const std::string, std::string>& file) {
    return file.first.rfind(std::string(kHistoryFolder) + "/", 0) == 0 || file.first == "brntr.prn" ||
           (file.first == "brntr.jnl" && file.second.empty());
  };
  for (auto it = tree.begin(); it != tree.end();) it = aside(*it) ? tree.erase(it) : std::next(it);
  return tree;
}

// Takes back the next change (or with `redo` makes the last undone one
// again); the refusal, empty when it was done.
inline std::string UndoNext(League& league, bool redo = false) {
  const std::vector<HistoryEntry> history = ReadChanges(league);
  const UndoPlan plan = PlanUndo(league, history, redo);
  if (plan.refusal.empty()) ApplyUndo(league, plan);
  return plan.refusal;
}

// Every line of the newest entry's words, one text.
inline std::string NewestWords(const League& league) {
  const std::vector<HistoryEntry> history = ReadChanges(league);
  std::string words;
  if (!history.empty())
    for (const std::string& w : history.front().words) words += w + "\n";
  return words;
}

// `operation` changes the league as one entry whose words hold `words`;
// undone, the league is as before; made again, as after.
inline void ExpectUndoneAndRedone(RosterRun& r, const std::function<void()>& operation, const std::string& words) {
  const size_t entries = ReadChanges(r.league).size();
  const auto before = LeagueTree(r);
  operation();
  const auto after = LeagueTree(r);
  ASSERT_NE(after, before) << "the operation changed nothing";
  ASSERT_EQ(ReadChanges(r.league).size(), entries + 1) << "the operation is one entry";
  EXPECT_NE(NewestWords(r.league).find(words), std::string::npos) << NewestWords(r.league);
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(LeagueTree(r), before);
  EXPECT_EQ(UndoNext(r.league, true), "");
  EXPECT_EQ(LeagueTree(r), after);
}
