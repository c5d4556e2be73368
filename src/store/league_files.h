// The league's records read and written as values, the roster-file
// helpers, the money and the transactions log.
#pragma once
#include <cstdint>
#include <string>

#include "store/league.h"

constexpr int kTeamSlots = 15;
constexpr int kHeaderRecord = 16;
constexpr int kRosterRows = 30;
constexpr int kReleasedPitchersRow = 31;
constexpr int kReleasedBattersRow = 32;

TeamRecord ReadTeam(League& league, int slot);
void WriteTeam(League& league, int slot, const TeamRecord& team);
LeagueHeader ReadHeader(League& league);
void WriteHeader(League& league, const LeagueHeader& header);
// A row of a team's roster file; the file becomes the open roster file.
PlayerRecord ReadPlayer(League& league, int team, int row);
void WritePlayer(League& league, int team, int row, const PlayerRecord& player);

std::string TeamFileName(int team);
// Makes `team`'s roster file the open one (created when missing).
void OpenTeamFile(League& league, int team);
void CloseTeamFile(League& league);
int CountRosterPlayers(League& league, int team);
// The first empty row 1-30 of a team's roster, 0 when it is full.
int FirstOpenRow(League& league, int team);

// An empty row's header and statistics.
void ClearPlayerHeader(PlayerRecord& player);
void ClearPlayerStats(PlayerRecord& player);
PlayerRecord EmptyRow();
// Rows 1-30 empty, 31 "Released Pitchers" (11), 32 "Released Batters" (26).
void WriteNewRoster(League& league, int team);
// The values of a free team slot.
TeamRecord FreeSlot(float spendingLimit);

// A fee charged to `team`: its Funds go down (unless `fromFunds` is false,
// as for a release fee), its AmountDue and the league's PrizeFund go up;
// both records are written at once.
void ChargeFee(League& league, int team, double fee, bool fromFunds = true);
// AmountDue (a number as text) raised by `amount`.
void AddToAmountDue(std::string& amountDue, double amount);

// Appends one line to the transactions log.
void LogTransaction(League& league, const std::string& line);
// Month and day of a date text, "MM-DD", as the log lines end.
std::string ShortDate(const std::string& date);

// The selected team's name, empty when none is selected.
std::string SelectedTeamName(const League& league);
