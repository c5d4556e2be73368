// The league's records and text files read and written as values, the
// roster-file helpers, the money and the transactions log. Every write takes
// the change it goes into (store/change.h); every read sees it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/change.h"
#include "store/league.h"
#include "store/league_names.h"
#include "store/league_state.h"
#include "store/transactions_heading.h"
#include "values/money.h"

// A slot past the end of mgmt.dat reads as a free slot and the header as an
// idle one; a row past the end of a roster file reads as an empty row.
TeamRecord ReadTeam(const League& league, int slot);
void WriteTeam(Change& change, int slot, const TeamRecord& team);
LeagueHeader ReadHeader(const League& league);
void WriteHeader(Change& change, const LeagueHeader& header);
// The state the league's header holds says that a stat update is stopped.
bool StatUpdateStopped(const League& league);
// The state written to the league's header as its own change, named
// `operation`.
void MarkLeagueState(League& league, const LeagueState& state, const char* operation);
// A row of a team's roster file; RuntimeFault 53 when the file is missing.
// When the league keeps extra statistics, the row's are read and written
// with it.
PlayerRecord ReadPlayer(const League& league, int team, int row);
// Rows `first` to `last` of a team's roster, read as ReadPlayer reads one.
std::vector<PlayerRecord> ReadRosterRows(const League& league, int team, int first, int last);
// The pairs of ids.dat (none without it) by team and row, through the
// change under way; PlayerIdError for a file that breaks a rule. ReadPlayer
// gives a row its id, WritePlayer keeps the row's pair as the record has it.
const std::map<std::pair<int, int>, IdPair>& PlayerIdsByRow(const League& league);
void WritePlayer(Change& change, int team, int row, const PlayerRecord& player);

// Whether the league keeps extra statistics beside its rosters
// (extstats.dat), and the record there of a team's row.
bool ExtraStatsKept(const League& league);
int ExtraStatsNumber(int team, int row);
ExtraStatsRecord ReadExtraStats(const League& league, int team, int row);
// extstats.dat made anew for the rosters as they stand: each row's name and
// no statistics. The scoring removes it (RemoveLeagueFile) when it needs none.
void KeepExtraStats(Change& change);
// What makes extstats.dat no file of these rosters (a row it has no record
// of, or one under another name), empty when it matches them or is not kept.
std::string ExtraStatsMismatch(const League& league);
// A team's roster file, with its extra statistics, in the place of
// another's; and removed, its extra statistics cleared.
void CopyRoster(Change& change, int from, int to);
void RemoveRoster(Change& change, int team);
// The configuration in brntr.cfg in the league home.
void WriteConfig(Change& change, const LeagueConfig& config);

bool TeamFileExists(const League& league, int team);
// The first team whose roster file is missing; 0 when every team has its own.
int MissingRosterTeam(const League& league);
int CountRosterPlayers(const League& league, int team);
// The first empty row 1-30 of a team's roster, 0 when it is full.
int FirstOpenRow(const League& league, int team);

// An empty row's header and statistics.
void ClearPlayerHeader(PlayerRecord& player);
void ClearPlayerStats(PlayerRecord& player);
PlayerRecord EmptyRow();
// Rows 1-30 empty, 31 "Released Pitchers" (11), 32 "Released Batters" (26).
void WriteNewRoster(Change& change, int team);
// The values of a free team slot.
TeamRecord FreeSlot(float spendingLimit);

// A fee charged to `team`: its Funds go down (kept, for a release fee), its
// AmountDue and the league's PrizeFund go up, all to the cent.
enum class FeeFunds { kLowered, kKept };
void ChargeFee(Change& change, int team, Cents fee, FeeFunds funds = FeeFunds::kLowered);
// What releasing a player under a guaranteed contract costs in `year`:
// the seasons left times his salary; a contract already run out costs
// nothing (never a refund).
Cents ReleaseFee(const PlayerRecord& player, int year);
// What a team owes, and setting it.
Cents AmountDueOf(const TeamRecord& team);
void SetAmountDue(TeamRecord& team, Cents amount);

// The 6-byte record files (standing.tmp, standing.dat, Draft.Dat): every
// record of the file, and the file made of exactly these records.
std::vector<StandingRecord> ReadStandingFile(const League& league, const std::string& name);
void WriteStandingFile(Change& change, const std::string& name, const std::vector<StandingRecord>& records);

// Text files of the data directory, through the change under way.
bool LeagueFileExists(const League& league, const std::string& name);
std::vector<std::string> ReadLeagueLines(const League& league, const std::string& name);
void WriteLeagueLines(Change& change, const std::string& name, const std::vector<std::string>& lines);
void AppendLeagueLine(Change& change, const std::string& name, const std::string& line);
void RemoveLeagueFile(Change& change, const std::string& name);
// A league file's bytes as they stand, through the change under way; false
// when there is no such file.
bool ReadLeagueBytes(const League& league, const std::string& name, std::string& bytes);
void WriteLeagueBytes(Change& change, const std::string& name, const std::string& bytes);
// `to` becomes a copy of `from` (the whole file).
void CopyLeagueFile(Change& change, const std::string& from, const std::string& to);

// Appends one line to the transactions log. A log that is missing, empty
// or without its heading gets the heading first.
void LogTransaction(Change& change, const std::string& line);

// The selected team's name, empty when none is selected.
std::string SelectedTeamName(const League& league);
// A name in the league home (where brntr.cfg lies).
std::string InLeagueHome(const League& league, const std::string& name);

// The configuration of the league whose home is the current directory, as
// the run uses it: an amount that is no number (a damaged file) counts as
// none, so that no screen waits for an answer that can never be right.
// True when brntr.cfg has the length of an obsolete release's.
bool ObsoleteConfiguration(const League& league);
void LoadConfiguration(League& league);
// The installed teams: the slots up to the first free one.
void LoadTeamList(League& league);
// The league's clubs from clubs.dat in the data directory, the original
// table when there is none. Throws ClubFileError for a file that breaks
// the club file's rules; the league's table is then unchanged.
void LoadClubTable(League& league);
// Keeps `table` as the league's clubs, in the change under way: the
// original table is the absence of the file.
void WriteClubTable(Change& change, const ClubTable& table);
