// Taking a change back: the plan of an undo (or of a redo of an undo),
// checked against the files as they are now, and its application as one
// change of its own, itself an entry of the history.
#pragma once
#include <string>
#include <vector>

#include "store/history_entry.h"
#include "store/league.h"

// What an undo would do: the entry it takes back, the reason it cannot
// (empty when it can), and what it restores in words.
struct UndoPlan {
  const HistoryEntry* entry = nullptr;
  // A redo's: the change it makes again (the one the undo took back).
  const HistoryEntry* remade = nullptr;
  std::string refusal;
  std::vector<std::string> words;
  // False when older entries than those given could change the plan (the
  // target lies further back, or a redo's change does).
  bool decided = true;
  // The entry's files it restores: a work file the program has removed
  // since (at its end) is scratch, and stays removed.
  std::vector<const HistoryFile*> files;
};
// The newest change not yet undone (`redo` false), or the newest undo not
// yet redone, checked against the files as they are now. `history` may be
// the newest entries alone: `decided` says when that was not enough.
UndoPlan PlanUndo(const League& league, const std::vector<HistoryEntry>& history, bool redo);
// Restores the plan's entry as one change of its own, itself an entry.
void ApplyUndo(League& league, const UndoPlan& plan);
