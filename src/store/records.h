// The records of the league files, packed and unpacked byte by byte
// (little-endian integers, IEEE floats, fixed-width CP437 text fields).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "values/innings.h"

// The configuration file brntr.cfg: one record of 54 bytes.
struct LeagueConfig {
  static constexpr int kSize = 54;
  int16_t DraftLeague = 0;  // 1 draft league, 0 auction league
  std::string DataPath;     // 30
  float SpendingLimit = 0;
  float TradeFee = 0;
  float FreeAgentFee = 0;
  float RosterMoveFee = 0;
  int16_t ContractYears = 0;
  // The season whose kept salaries the draft has charged (and whose option
  // years it has marked); 0 before the first draft and after a close-out.
  // Bytes 50-51 were reserved, always 0, so an older file reads as "not yet".
  int16_t KeptSalariesSeason = 0;
  int16_t ExpansionDay = 400;  // 400: no September roster expansion
};

// The record files' shape: mgmt.dat's team slots and its header record, a
// roster's rows and its two rows of released players.
constexpr int kTeamSlots = 15;
constexpr int kHeaderRecord = 16;
constexpr int kRosterRows = 30;
constexpr int kReleasedPitchersRow = 31;
constexpr int kReleasedBattersRow = 32;

// The name of a free team slot and of an empty roster row.
constexpr const char* kOpenName = "open";
// True for a name that the league files read as a free slot or an empty
// row: "open", trailing blanks aside.
bool ReadsAsEmpty(const std::string& name);

// The data path a configuration file's bytes name, cut and in capitals as
// the run uses it; empty for none (a short file reads as zero-filled).
std::string ConfiguredDataPath(const std::string& configBytes);

// A team slot of mgmt.dat, records 1-15 (80 bytes).
struct TeamRecord {
  static constexpr int kSize = 80;
  std::string TeamName;   // 30; "open" in a free slot
  std::string OwnerName;  // 30; "none" in a free slot
  double Funds = 0;
  float Place = 0;
  std::string AmountDue;  // 8, a number as text
};

// Record 16 of mgmt.dat, the same 80-byte layout.
struct LeagueHeader {
  static constexpr int kSize = 80;
  std::string LeagueName;        // 30
  std::string CommissionerName;  // 30
  double PrizeFund = 0;
  float DraftHeld = 0;
  std::string LeagueState;  // 8
};

// The statistics beyond the six slots that a scoring of the league's own
// may need, kept beside the roster rows in extstats.dat. As with the six,
// what a slot means depends on the player's role.
constexpr int kExtraSlots = 8;
using ExtraSlots = std::array<int16_t, kExtraSlots>;
namespace extra {
// A batter's extra slots.
constexpr int kRuns = 0, kDoubles = 1, kTriples = 2, kWalks = 3, kHitByPitch = 4, kSacrificeFlies = 5,
              kCaughtStealing = 6, kStrikeouts = 7;
// A pitcher's.
constexpr int kLosses = 0, kHolds = 1, kStrikeoutsPitched = 2;
}  // namespace extra

// The statistics slots of a roster row, as totals, bench or active part:
// the six of the row itself and the extra ones beside it. What a slot
// means depends on the player's role.
struct StatLine {
  int16_t s1 = 0, s2 = 0;
  float s3 = 0;  // innings in thirds for a pitcher, home runs for a batter
  int16_t s4 = 0, s5 = 0, s6 = 0;
  ExtraSlots extra{};

  // A pitcher's slots.
  int16_t Wins() const { return s1; }
  int16_t Saves() const { return s2; }
  Innings InningsPitched() const { return Innings::Of(s3); }
  int16_t HitsAllowed() const { return s4; }
  int16_t EarnedRuns() const { return s5; }
  int16_t Walks() const { return s6; }
  // A batter's slots.
  int16_t AtBats() const { return s1; }
  int16_t Hits() const { return s2; }
  float HomeRuns() const { return s3; }
  int16_t RunsBattedIn() const { return s4; }
  int16_t StolenBases() const { return s5; }
  int16_t Extra(int slot) const { return extra[static_cast<size_t>(slot)]; }

  bool operator==(const StatLine&) const = default;
};

// A roster row of team<n>.dat (110 bytes); rows 31 and 32 keep the
// statistics of released pitchers and batters.
struct PlayerRecord {
  static constexpr int kSize = 110;
  std::string PlayerName;  // 20; "open" in an empty row
  int16_t Stat1Total = 0, Stat2Total = 0;
  float Stat3Total = 0;
  int16_t Stat4Total = 0, Stat5Total = 0, Stat6Total = 0;
  int16_t Stat1Bench = 0, Stat2Bench = 0;
  float Stat3Bench = 0;
  int16_t Stat4Bench = 0, Stat5Bench = 0, Stat6Bench = 0;
  int16_t ContractThrough = 0;
  int16_t Guaranteed = 0;
  float Salary = 0;
  int16_t Position = 0;
  int16_t MlTeam = 0;
  std::string Acquired;  // 50
  // Not in the row's 110 bytes: the extra statistics kept for the row in
  // extstats.dat, when the league keeps them, and the player's id from the
  // downloads kept in ids.dat (empty for none).
  ExtraSlots ExtraTotal{}, ExtraBench{};
  std::string Id;
};

// A row of extstats.dat (52 bytes): the extra statistics of roster row r
// of team t in record (t - 1) x 32 + r, under the name the row holds, so
// that a file that no longer matches the rosters is seen.
struct ExtraStatsRecord {
  static constexpr int kSize = 52;
  std::string PlayerName;  // 20
  ExtraSlots Total{}, Bench{};
};

// standing.tmp, standing.dat and Draft.Dat (6 bytes).
struct StandingRecord {
  static constexpr int kSize = 6;
  int16_t Team = 0;
  float Score = 0;
};

std::string Pack(const LeagueConfig& r);
std::string Pack(const TeamRecord& r);
std::string Pack(const LeagueHeader& r);
std::string Pack(const PlayerRecord& r);
std::string Pack(const StandingRecord& r);
std::string Pack(const ExtraStatsRecord& r);

// Unpacking reads any bytes: a short record counts as zero-filled.
void Unpack(std::string_view bytes, LeagueConfig& r);
void Unpack(std::string_view bytes, TeamRecord& r);
void Unpack(std::string_view bytes, LeagueHeader& r);
void Unpack(std::string_view bytes, PlayerRecord& r);
void Unpack(std::string_view bytes, StandingRecord& r);
void Unpack(std::string_view bytes, ExtraStatsRecord& r);

// The record a packed text holds.
template <typename Record>
Record Unpacked(std::string_view bytes) {
  Record r;
  Unpack(bytes, r);
  return r;
}

// A roster row's statistics slots.
StatLine Totals(const PlayerRecord& p);
StatLine Bench(const PlayerRecord& p);
void SetTotals(PlayerRecord& p, const StatLine& totals);
void SetBench(PlayerRecord& p, const StatLine& bench);
// What counts for the team: total minus bench, slot by slot; the innings of
// a pitcher's row are subtracted in thirds.
StatLine Active(const PlayerRecord& p);
// Two lines added slot by slot: slot 3 as innings (in thirds) for a
// pitcher's, as a plain sum for a batter's.
StatLine Sum(const StatLine& a, const StatLine& b, bool pitcher);

// The position codes: the pitchers' 1-11 and the batters' 12-26, each
// kind's reserve last; an empty row holds 0.
constexpr int kPitcherReserve = 11;
constexpr int kBatterReserve = 26;

// True for the position codes of pitchers (1-11) and of the reserves.
inline bool IsPitcher(int position) { return position > 0 && position <= kPitcherReserve; }
inline bool IsReserve(int position) { return position == kPitcherReserve || position == kBatterReserve; }
inline bool IsPositionCode(int position) { return position > 0 && position <= kBatterReserve; }
// The pitchers' side of a roster, where the standings count a row and the
// print-out lists it: a pitcher, or a row without a position (an empty
// row's 0, a damaged one).
inline bool OnPitchersSide(int position) { return position <= 0 || IsPitcher(position); }
// The reserve of a position's side, where a player of its kind waits.
inline int ReserveOf(int position) { return OnPitchersSide(position) ? kPitcherReserve : kBatterReserve; }
