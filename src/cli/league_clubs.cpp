/*
 * Lists the league's club table, or replaces the original table with today's. The move first
 * settles whether it may happen at all, then archives the season and writes the new table inside
 * one Change, and reports only after the commit. A copy of the old table, taken before the write,
 * is what the report compares with the new one.
 */
#include "cli/league_clubs.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/fault_words.h"
#include "platform/faults.h"
#include "platform/visible_text.h"
#include "store/change.h"
#include "store/club_table.h"
#include "store/league_files.h"
#include "store/season_archive.h"

namespace {

constexpr const char* kModule = "Clubs Today";
constexpr MajorLeague kLeagues[] = {MajorLeague::kAmerican, MajorLeague::kNational};

// A club as the verb names it; the club file is the user's to edit.
std::string Named(const ClubTable& clubs, int code) {
  // The name is turned from CP437 into UTF-8 before Visible sees it.
  return Visible(Cp437ToUtf8(clubs.FullName(code))) + " (" + std::to_string(code) + ")";
}

std::string LeagueOf(MajorLeague league) { return std::string(LeagueWord(league)) + " League"; }

// Tells three cases apart: the original table, one equal to today's, and any other. The refusal in
// MoveToTodaysClubs uses the same words as the listing.
std::string TableKind(const ClubTable& clubs) {
  if (clubs.IsOriginal()) return "the original table of 26 clubs (the league has no CLUBS.DAT)";
  if (clubs == ClubTable::Today()) return "today's table of 30 clubs (CLUBS.DAT)";
  return "a table of its own of " + std::to_string(clubs.LastCode()) + " clubs (CLUBS.DAT)";
}

// Lines under a title; nothing when there are none.
void Section(std::ostream& out, const std::string& title, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  out << title << "\n";
  for (const std::string& line : lines) out << "  " << line << "\n";
}

// What moving from `from` to `to` changes, club by club.
void SayWhatChanged(std::ostream& out, const ClubTable& from, const ClubTable& to) {
  std::vector<std::string> moved, renamed, added;
  // Walks the codes of the new table, since a club is the same club when its code is the same. A
  // code the old table lacks has nothing to be compared with, so it is listed as added and
  // skipped.
  for (int code = 1; code <= to.LastCode(); ++code) {
    const Club& now = to.At(code);
    if (!from.Has(code)) {
      added.push_back(Named(to, code) + ", " + LeagueOf(now.league));
      continue;
    }
    // A club can be in both lists: under its new name where it changed league, under its old one
    // where it was renamed.
    if (from.At(code).league != now.league) moved.push_back(Named(to, code) + ": to the " + LeagueOf(now.league));
    if (from.FullName(code) != to.FullName(code))
      renamed.push_back(Named(from, code) + ": now " + Visible(Cp437ToUtf8(to.FullName(code))));
  }
  Section(out, "Changed league:", moved);
  Section(out, "Renamed:", renamed);
  Section(out, "Added:", added);
}

}  // namespace

void ListClubs(VerbLeague& verb, std::ostream& out) {
  const ClubTable& clubs = verb.league.clubs;
  out << "The league's clubs: " << TableKind(clubs) << "\n";
  for (MajorLeague league : kLeagues) {
    out << LeagueOf(league) << "\n";
    // A code below 10 gets one more space, so the names line up: "   9  " and "  10  " are both
    // six characters wide.
    for (int code : clubs.Codes(league))
      out << (code < 10 ? "   " : "  ") << code << "  " << Visible(Cp437ToUtf8(clubs.FullName(code))) << "\n";
  }
  if (clubs.IsOriginal()) out << "(brantor clubs today moves the league to today's 30 clubs)\n";
}

int MoveToTodaysClubs(VerbLeague& verb, std::ostream& out) {
  League& league = verb.league;
  const ClubTable& today = ClubTable::Today();
  // Asked before the test for the original table, so that repeating the move ends with status 0
  // and not with an error.
  if (league.clubs == today) {
    out << "The league has today's 30 clubs already; nothing was written.\n";
    return 0;
  }
  // A table made by hand is the commissioner's own: today's would undo it.
  if (!league.clubs.IsOriginal())
    throw VerbError{"the league's club table is " + TableKind(league.clubs) +
                    ", neither the original nor today's; it is left as it is"};
  const std::string why = WhyNotNow(league, "the clubs are moved");
  if (!why.empty()) throw VerbError{why + "; nothing was written"};

  // A copy and not a reference: SayWhatChanged needs the old names and leagues after the new table
  // has been written.
  const ClubTable before = league.clubs;
  std::string archive;
  // Holds a failed archive's fault until the Change is gone; the VerbError is thrown from it after
  // the block.
  std::optional<RuntimeFault> unarchived;
  {
    Change change(league, kModule);
    try {
      // Archiving comes before WriteClubTable, so the copy kept is of the league with its old
      // clubs. Only a fault from this step is caught; one from the write or the commit goes on to
      // the caller.
      archive = ArchiveSeason(change, verb.today.CurrentYear);
    } catch (const RuntimeFault& fault) {
      unarchived = fault;
    }
    // A refusal leaves the change's scope normally: dropped, it takes back
    // its word that it was begun.
    if (!unarchived) {
      WriteClubTable(change, today);
      change.Commit();
    }
  }
  if (unarchived)
    throw VerbError{"the league could not be archived (" + FaultText(*unarchived) +
                    "); the clubs were not moved and nothing was written"};

  // Reached only after the commit, so these lines never announce a move that was dropped.
  out << "The league as it was is kept in " << Visible(verb.drives.HostPath(archive)) << ".\n";
  out << "The league has today's 30 clubs now (CLUBS.DAT); every player keeps his club.\n";
  SayWhatChanged(out, before, today);
  return 0;
}
