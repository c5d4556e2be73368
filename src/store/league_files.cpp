/*
 * Reads and writes the league's files as fixed-length records, lines or whole byte strings, always
 * with regard to the change under way. Reads look for the change's image of a file first and go to
 * the disk only when there is none, so an operation sees its own writes before they are committed.
 * Writes go into those images through TouchFile. A player is spread over three files: his roster
 * row, his id in ids.dat and, where the league keeps them, his extra statistics. ReadRosterRows
 * joins the three and WritePlayer splits them again, while copying or removing a roster has to
 * carry all of them along.
 */
#include "store/league_files.h"

#include <cassert>
#include <cmath>

#include "platform/faults.h"
#include "platform/text.h"
#include "store/change.h"
#include "store/league_state.h"
#include "values/numbers.h"

namespace {

// A league file opened as the run may: a missing one is RuntimeFault 53.
RecordFile Opened(const League& league, const std::string& name, int length) {
  return league.readOnly ? RecordFile::ForReading(league.drives, name, length)
                         : RecordFile(league.drives, name, length, RecordFile::kFail);
}

// What a league file's reader takes in one read: every record of a roster
// (3,520 bytes), of mgmt.dat and of extstats.dat (24,960 bytes); a record
// past it is read alone.
constexpr size_t kReaderHead = 32768;

// Where the records of a league file are read from: the change's image of
// it, or the file through its kept reader. Found once for many records.
struct RecordSource {
  // SourceOf sets exactly one of the two. `kept` points at a reader inside the league, so the
  // source holds only until SourceOf turns that reader to another file.
  const FileImage* image = nullptr;
  KeptReader* kept = nullptr;
};

RecordSource SourceOf(const League& league, const std::string& name, int length) {
  std::string host = league.drives.HostPath(name);
  if (const FileImage* image = PendingImage(league, host)) return {image, nullptr};
  // The extra statistics have their own reader because ReadRosterRows holds both sources at once;
  // with one reader the second would replace the first.
  KeptReader& kept = SameIgnoringCase(name, kExtraStatsFile) ? league.extraReader : league.reader;
  // The reader is used again only for the same file at the same record length and in the same
  // drives' epoch; a new epoch means the bytes read before may be out of date.
  if (kept.path != host || !kept.file.IsOpen() || kept.file.RecordLength() != length ||
      kept.epoch != league.drives.Epoch()) {
    // If the open throws, nothing below has run, so path, head and epoch still describe the file
    // read before.
    kept.file = Opened(league, name, length);
    kept.path = host;
    kept.head = kept.file.Head(kReaderHead);
    kept.epoch = league.drives.Epoch();
  }
  return {nullptr, &kept};
}

// Record `n` from its source, in the bytes it is read from or else in
// `read`; empty, `present` false, when it does not lie wholly within the file.
std::string_view RecordFrom(const RecordSource& source, int length, int64_t n, std::string& read, bool& present) {
  // Records count from 1. With a length of 100, record 3 takes bytes 200 to 299 and is present
  // only when there are at least 300 bytes. The view points into the bytes passed in and lives no
  // longer than they do.
  auto within = [&](const std::string& bytes) {
    const size_t at = static_cast<size_t>(n - 1) * static_cast<size_t>(length);
    present = bytes.size() >= at + static_cast<size_t>(length);
    return present ? std::string_view(bytes).substr(at, static_cast<size_t>(length)) : std::string_view();
  };
  if (source.image) {
    present = false;
    return source.image->exists ? within(source.image->content) : std::string_view();
  }
  if (n < 1) throw RuntimeFault{fault::kBadRecordNumber};
  const KeptReader& kept = *source.kept;
  // A head shorter than kReaderHead is the whole file, so it also answers for records past the
  // end. In a longer file the record must end within the head: at a length of 100, record 327 ends
  // at 32,700 and comes from the head, while record 328 ends at 32,800 and is read alone.
  if (kept.head.size() < kReaderHead || static_cast<size_t>(n) * static_cast<size_t>(length) <= kReaderHead)
    return within(kept.head);
  present = kept.file.ReadWhole(n, read);
  return present ? std::string_view(read) : std::string_view();
}

// A record of a league file, through the change under way.
std::string RecordAt(const League& league, const std::string& name, int length, int64_t n, bool& present) {
  // The view may point into this local buffer or into the kept reader, so the record is copied
  // before it is returned.
  std::string read;
  return std::string(RecordFrom(SourceOf(league, name, length), length, n, read, present));
}

// Writes one record into the change's image, filling any gap before it with zero bytes. With a
// length of 100, writing record 3 into an image of 100 bytes makes it 300 long, and record 2 is
// all zeros.
void PutRecord(Change& change, const std::string& name, int length, int64_t n, const std::string& bytes) {
  FileImage& image = TouchFile(change, name);
  size_t at = static_cast<size_t>(n - 1) * static_cast<size_t>(length);
  // A file that does not exist in the change starts empty; no earlier content may show through
  // around the new record.
  if (!image.exists) image.content.clear();
  if (image.content.size() < at + static_cast<size_t>(length))
    image.content.resize(at + static_cast<size_t>(length), '\0');
  // Padded or cut to exactly one record, so that the replacement cannot move the records after it.
  std::string whole = bytes;
  whole.resize(static_cast<size_t>(length), '\0');
  image.content.replace(at, static_cast<size_t>(length), whole);
  image.exists = true;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

LeagueHeader IdleHeader() {
  LeagueHeader h;
  SetLeagueState(h, LeagueState::Idle());
  return h;
}

// Stands in for the two rows past the roster proper, which hold the sums of released players under
// a fixed name; a row other than kReleasedPitchersRow is taken as the batters'.
PlayerRecord ReleasedRow(int row) {
  PlayerRecord p = EmptyRow();
  p.PlayerName = row == kReleasedPitchersRow ? "Released Pitchers" : "Released Batters";
  p.Position = static_cast<int16_t>(row == kReleasedPitchersRow ? kPitcherReserve : kBatterReserve);
  return p;
}

}  // namespace

// A slot past the end of mgmt.dat reads as a free one, so callers need no case of their own for a
// short file. A file missing from the disk still raises the fault.
TeamRecord ReadTeam(const League& league, int slot) {
  bool present;
  std::string bytes = RecordAt(league, "mgmt.dat", TeamRecord::kSize, slot, present);
  return present ? Unpacked<TeamRecord>(bytes) : FreeSlot(league.Config.SpendingLimit);
}

void WriteTeam(Change& change, int slot, const TeamRecord& team) {
  PutRecord(change, "mgmt.dat", TeamRecord::kSize, slot, Pack(team));
}

LeagueHeader ReadHeader(const League& league) {
  bool present;
  std::string bytes = RecordAt(league, "mgmt.dat", LeagueHeader::kSize, kHeaderRecord, present);
  return present ? Unpacked<LeagueHeader>(bytes) : IdleHeader();
}

void WriteHeader(Change& change, const LeagueHeader& header) {
  PutRecord(change, "mgmt.dat", LeagueHeader::kSize, kHeaderRecord, Pack(header));
}

// The teams' rows lie one after another, kReleasedBattersRow to a team: team 1 row 1 is record 1,
// team 2 row 1 is record kReleasedBattersRow + 1. A row above that limit would land in the next
// team's records.
int ExtraStatsNumber(int team, int row) { return (team - 1) * kReleasedBattersRow + row; }

// The change's image decides first, so a file begun or removed by the operation counts at once.
// Otherwise the disk is asked once in each drives' epoch and the answer kept.
bool ExtraStatsKept(const League& league) {
  if (const FileImage* image = PendingImage(league, league.drives.HostPath(kExtraStatsFile))) return image->exists;
  if (league.extrasEpoch != league.drives.Epoch()) {
    league.extrasKept = FileExists(league.drives, kExtraStatsFile);
    league.extrasEpoch = league.drives.Epoch();
  }
  return league.extrasKept;
}

ExtraStatsRecord ReadExtraStats(const League& league, int team, int row) {
  bool present;
  const std::string bytes =
      RecordAt(league, kExtraStatsFile, ExtraStatsRecord::kSize, ExtraStatsNumber(team, row), present);
  return present ? Unpacked<ExtraStatsRecord>(bytes) : ExtraStatsRecord{};
}

// A row from the sources of its roster file and of the extra statistics
// (none when the league keeps none).
PlayerRecord PlayerFrom(const RecordSource& roster, const RecordSource* extras, int team, int row) {
  bool present;
  std::string read;
  std::string_view bytes = RecordFrom(roster, PlayerRecord::kSize, row, read, present);
  // A record the file does not hold becomes an open row within the roster, or a released row past
  // it.
  PlayerRecord p = present ? Unpacked<PlayerRecord>(bytes) : row <= kRosterRows ? EmptyRow() : ReleasedRow(row);
  if (extras) {
    // `read` and `bytes` can be used again here because the roster record has already been
    // unpacked into `p`.
    bytes = RecordFrom(*extras, ExtraStatsRecord::kSize, ExtraStatsNumber(team, row), read, present);
    const ExtraStatsRecord extra = present ? Unpacked<ExtraStatsRecord>(bytes) : ExtraStatsRecord{};
    p.ExtraTotal = extra.Total;
    p.ExtraBench = extra.Bench;
  }
  return p;
}

// Goes through ReadRosterRows so that a single row is joined with its id and extra statistics in
// the same way as a whole roster.
PlayerRecord ReadPlayer(const League& league, int team, int row) {
  return ReadRosterRows(league, team, row, row).front();
}

// Finds the sources and the ids once and then reads all the rows from them. Rows run from `first`
// to `last` inclusive; the result is empty when `first` is the greater.
std::vector<PlayerRecord> ReadRosterRows(const League& league, int team, int first, int last) {
  const RecordSource roster = SourceOf(league, TeamFileName(team), PlayerRecord::kSize);
  RecordSource extras;
  const bool kept = ExtraStatsKept(league);
  if (kept) extras = SourceOf(league, kExtraStatsFile, ExtraStatsRecord::kSize);
  // PlayerIdsByRow reads ids.dat whole through ReadLeagueBytes, not through SourceOf, so the
  // roster source found above stays valid.
  const auto& ids = PlayerIdsByRow(league);
  std::vector<PlayerRecord> rows;
  for (int row = first; row <= last; ++row) {
    rows.push_back(PlayerFrom(roster, kept ? &extras : nullptr, team, row));
    if (auto it = ids.find({team, row}); it != ids.end()) rows.back().Id = it->second.id;
  }
  return rows;
}

// Gives the pairs by team and row, parsed again only when their source has changed. The reference
// is to the league's own map, which a later call may refill.
const std::map<std::pair<int, int>, IdPair>& PlayerIdsByRow(const League& league) {
  const FileImage* image = PendingImage(league, league.drives.HostPath(kPlayerIdsFile));
  if (image) {
    const std::string bytes = image->exists ? image->content : std::string();
    // An image can change many times within one epoch, so its bytes are compared. The idsFromImage
    // flag keeps a map read from a change from being served once that change is gone.
    if (league.idsRead && league.idsFromImage && league.idsBytes == bytes) return league.idsByRow;
    league.idsBytes = bytes;
  } else {
    if (league.idsRead && !league.idsFromImage && league.idsEpoch == league.drives.Epoch()) return league.idsByRow;
    // A missing ids.dat is an ordinary case and gives an empty map.
    if (!ReadLeagueBytes(league, kPlayerIdsFile, league.idsBytes)) league.idsBytes.clear();
    league.idsEpoch = league.drives.Epoch();
  }
  league.idsFromImage = image != nullptr;
  // If IdPairsOf throws on damaged bytes, the flag stays false and the next call parses again, not
  // returning an empty map as if it were the file's.
  league.idsRead = false;  // until the bytes are read whole
  league.idsByRow.clear();
  if (!league.idsBytes.empty())
    for (IdPair& p : IdPairsOf(league.idsBytes, kPlayerIdsFile)) league.idsByRow[{p.team, p.row}] = std::move(p);
  league.idsRead = true;
  return league.idsByRow;
}

namespace {

// The row's pair as `player` leaves it: his id with his name, none without
// one; the id taken from any row that held it before (the man moved).
void KeepPlayerId(Change& change, int team, int row, const PlayerRecord& player) {
  League& league = change.league();
  const auto& ids = PlayerIdsByRow(league);
  const auto at = ids.find({team, row});
  const std::string name = Trimmed(player.PlayerName);
  // Nothing is written when the row has no id and no pair, or when its pair already has this id
  // and name, so ordinary edits of a player leave ids.dat out of the change.
  if (player.Id.empty() ? at == ids.end() : at != ids.end() && at->second.id == player.Id && at->second.name == name)
    return;
  std::vector<IdPair> pairs;
  // Drops this row's old pair and any other pair with the same id. When the man of team 1 row 5 is
  // written to team 2 row 3, the pair for 1/5 goes and one for 2/3 is added; clearing 1/5
  // afterwards finds nothing left to do.
  for (const auto& [key, pair] : ids)
    if (key != std::pair{team, row} && pair.id != player.Id) pairs.push_back(pair);
  if (!player.Id.empty()) pairs.push_back({team, row, player.Id, name});
  // With no pairs left the file is removed, not written empty.
  if (pairs.empty())
    RemoveLeagueFile(change, kPlayerIdsFile);
  else
    WriteLeagueBytes(change, kPlayerIdsFile, IdPairsText(pairs));
}

}  // namespace

void WritePlayer(Change& change, int team, int row, const PlayerRecord& player) {
  // A row holds a code of the position table, or 0 when it is empty.
  assert(player.Position >= 0 && player.Position <= kBatterReserve);
  assert(team >= 1 && team <= kTeamSlots && row >= 1 && row <= kReleasedBattersRow);
  // The row, its id and its extra statistics are written together, so callers should use this and
  // not PutRecord for a player.
  PutRecord(change, TeamFileName(team), PlayerRecord::kSize, row, Pack(player));
  // Released rows stand for no one man and carry no id.
  if (row <= kRosterRows) KeepPlayerId(change, team, row, player);
  // The name is stored with the statistics so that ExtraStatsMismatch can tell whether both files
  // still speak of the same man.
  if (ExtraStatsKept(change.league()))
    PutRecord(change, kExtraStatsFile, ExtraStatsRecord::kSize, ExtraStatsNumber(team, row),
              Pack(ExtraStatsRecord{player.PlayerName, player.ExtraTotal, player.ExtraBench}));
}

// The configuration lies in the start directory while the data directory is the current one, hence
// the full name.
void WriteConfig(Change& change, const LeagueConfig& config) {
  PutRecord(change, InLeagueHome(change.league(), "brntr.cfg"), LeagueConfig::kSize, 1, Pack(config));
}

bool TeamFileExists(const League& league, int team) { return LeagueFileExists(league, TeamFileName(team)); }

// Returns the lowest team number without a roster file, or 0 when all are there. It relies on
// TeamCount, so LoadTeamList comes first.
int MissingRosterTeam(const League& league) {
  // Asked before a run over the whole league: the folder as it is now.
  league.drives.ForgetNames();
  for (int t = 1; t <= league.TeamCount; ++t)
    if (!TeamFileExists(league, t)) return t;
  return 0;
}

// Counts the rows up to kRosterRows whose name does not read as empty; the released rows after
// them are left out.
int CountRosterPlayers(const League& league, int team) {
  int count = 0;
  for (int r = 1; r <= kRosterRows; ++r)
    if (!ReadsAsEmpty(ReadPlayer(league, team, r).PlayerName)) ++count;
  return count;
}

// Returns 0 when the roster is full, which is no valid row; check it before writing.
int FirstOpenRow(const League& league, int team) {
  for (int r = 1; r <= kRosterRows; ++r)
    if (ReadsAsEmpty(ReadPlayer(league, team, r).PlayerName)) return r;
  return 0;
}

// Leaves the statistics alone. Clearing the id matters: when the row is written, KeepPlayerId then
// drops its pair from ids.dat.
void ClearPlayerHeader(PlayerRecord& p) {
  p.PlayerName = kOpenName;
  p.ContractThrough = 0;
  p.Guaranteed = 0;
  p.Salary = 0;
  p.Position = 0;
  p.MlTeam = 0;
  p.Acquired = "";
  p.Id.clear();
}

void ClearPlayerStats(PlayerRecord& p) {
  SetTotals(p, StatLine{});
  SetBench(p, StatLine{});
}

PlayerRecord EmptyRow() {
  PlayerRecord p;
  ClearPlayerHeader(p);
  ClearPlayerStats(p);
  return p;
}

// Writes all rows through WritePlayer, so ids and extra statistics left by an earlier holder of
// the team number are cleared too.
void WriteNewRoster(Change& change, int team) {
  FileImage& image = TouchFile(change, TeamFileName(team));
  image.content.clear();  // whatever stood there before, a new file
  for (int row = 1; row <= kReleasedBattersRow; ++row)
    WritePlayer(change, team, row, row <= kRosterRows ? EmptyRow() : ReleasedRow(row));
}

TeamRecord FreeSlot(float spendingLimit) {
  TeamRecord t;
  t.TeamName = kOpenName;
  t.OwnerName = "none";
  // By way of cents, so the funds start as a whole number of cents.
  t.Funds = ToDollars(ToCents(spendingLimit));
  t.Place = 0;
  t.AmountDue = "00 00 00";
  return t;
}

// The salary for each year left after `year`, never below zero. A salary of 2.50 with two years
// left costs 5.00; a contract that ended the year before would give -2.50 and costs nothing.
Cents ReleaseFee(const PlayerRecord& p, int year) {
  return std::max(Cents{}, ToCents(p.Salary) * (p.ContractThrough - year));
}

Cents AmountDueOf(const TeamRecord& team) { return CentsFromText(team.AmountDue); }

void SetAmountDue(TeamRecord& team, Cents amount) { team.AmountDue = MoneyField(amount, 8); }

void ChargeFee(Change& change, int team, Cents fee, FeeFunds funds) {
  TeamRecord t = ReadTeam(change.league(), team);
  if (funds == FeeFunds::kLowered) t.Funds = ToDollars(ToCents(t.Funds) - fee);
  SetAmountDue(t, AmountDueOf(t) + fee);
  WriteTeam(change, team, t);
  // Read after the team is written: both lie in mgmt.dat, and reading through the change lets
  // several fees in one operation add up.
  LeagueHeader h = ReadHeader(change.league());
  h.PrizeFund = ToDollars(ToCents(h.PrizeFund) + fee);
  WriteHeader(change, h);
}

// Reads up to the first record that is not wholly there, so a partial one at the end is ignored. A
// file missing from the disk raises the fault; one the change has removed gives an empty list.
std::vector<StandingRecord> ReadStandingFile(const League& league, const std::string& name) {
  std::vector<StandingRecord> records;
  for (int n = 1;; ++n) {
    bool present;
    std::string bytes = RecordAt(league, name, StandingRecord::kSize, n, present);
    if (!present) return records;
    records.push_back(Unpacked<StandingRecord>(bytes));
  }
}

void WriteStandingFile(Change& change, const std::string& name, const std::vector<StandingRecord>& records) {
  FileImage& image = TouchFile(change, name);
  image.content.clear();
  for (const StandingRecord& r : records) image.content += Pack(r);
  // Even with no records the file exists afterwards, empty.
  image.exists = true;
}

// A name that cannot be resolved to a host path counts as a missing file, not as an error.
bool LeagueFileExists(const League& league, const std::string& name) {
  std::string host;
  bool parentExists;
  if (!league.drives.Resolve(name, host, parentExists)) return false;
  if (const FileImage* image = PendingImage(league, host)) return image->exists;
  return FileExists(league.drives, name);
}

std::vector<std::string> ReadLeagueLines(const League& league, const std::string& name) {
  if (const FileImage* image = PendingImage(league, league.drives.HostPath(name))) {
    // A file the operation has removed is reported as not found even while it still lies on the
    // disk.
    if (!image->exists) throw RuntimeFault{fault::kFileNotFound};
    return SplitLines(image->content);
  }
  return ReadTextFile(league.drives, name);
}

// On false, `bytes` is not sure to be emptied (an unresolved name leaves it as it was), so callers
// must go by the result.
bool ReadLeagueBytes(const League& league, const std::string& name, std::string& bytes) {
  std::string host;
  bool parentExists;
  if (!league.drives.Resolve(name, host, parentExists)) return false;
  if (const FileImage* image = PendingImage(league, host)) {
    bytes = image->exists ? image->content : std::string();
    return image->exists;
  }
  return FileExists(league.drives, name) && hostfile::Read(host, bytes);
}

void WriteLeagueBytes(Change& change, const std::string& name, const std::string& bytes) {
  FileImage& image = TouchFile(change, name);
  image.content = bytes;
  image.exists = true;
}

void WriteLeagueLines(Change& change, const std::string& name, const std::vector<std::string>& lines) {
  FileImage& image = TouchFile(change, name);
  image.content = Joined(lines);
  image.exists = true;
}

void AppendLeagueLine(Change& change, const std::string& name, const std::string& line) {
  FileImage& image = TouchFile(change, name);
  if (!image.exists) image.content.clear();
  image.content += line + "\r\n";
  image.exists = true;
}

// Only marks the image as gone; the file on the disk stays until the commit.
void RemoveLeagueFile(Change& change, const std::string& name) {
  FileImage& image = TouchFile(change, name);
  image.exists = false;
  image.content.clear();
}

void CopyLeagueFile(Change& change, const std::string& from, const std::string& to) {
  FileImage& source = TouchFile(change, from);
  // Content and existence are copied together: a source that does not exist makes the target not
  // exist either, whatever it held before.
  std::string content = source.content;
  bool exists = source.exists;
  FileImage& target = TouchFile(change, to);
  target.content = content;
  target.exists = exists;
}

namespace {

// The pairs of ids.dat with team `from`'s taken as `to`'s (none when `to`
// is 0), `to`'s own before gone.
void RenumberPlayerIds(Change& change, int from, int to) {
  // Moves the pairs and does not double them, since an id belongs to one row. From team 3 to team
  // 2, the pairs of team 2 are dropped and those of team 3 become team 2's; with `to` 0, team 3's
  // are dropped. `from` and `to` must differ.
  const auto& ids = PlayerIdsByRow(change.league());
  std::vector<IdPair> pairs;
  bool changed = false;
  for (const auto& [key, pair] : ids) {
    if (pair.team == to) {
      changed = true;
      continue;
    }
    pairs.push_back(pair);
    if (pair.team != from) continue;
    changed = true;
    if (to == 0)
      pairs.pop_back();
    else
      pairs.back().team = to;
  }
  if (!changed) return;
  if (pairs.empty())
    RemoveLeagueFile(change, kPlayerIdsFile);
  else
    WriteLeagueBytes(change, kPlayerIdsFile, IdPairsText(pairs));
}

}  // namespace

// The roster file and extra statistics are copied, but the ids move to `to`, so `from` keeps its
// rows without ids.
void CopyRoster(Change& change, int from, int to) {
  CopyLeagueFile(change, TeamFileName(from), TeamFileName(to));
  RenumberPlayerIds(change, from, to);
  if (!ExtraStatsKept(change.league())) return;
  for (int row = 1; row <= kReleasedBattersRow; ++row)
    PutRecord(change, kExtraStatsFile, ExtraStatsRecord::kSize, ExtraStatsNumber(to, row),
              Pack(ReadExtraStats(change.league(), from, row)));
}

void RemoveRoster(Change& change, int team) {
  RemoveLeagueFile(change, TeamFileName(team));
  RenumberPlayerIds(change, team, 0);
  if (!ExtraStatsKept(change.league())) return;
  // The records are blanked, not cut out, because ExtraStatsNumber finds the other teams by
  // position.
  for (int row = 1; row <= kReleasedBattersRow; ++row)
    PutRecord(change, kExtraStatsFile, ExtraStatsRecord::kSize, ExtraStatsNumber(team, row), Pack(ExtraStatsRecord{}));
}

// Begins the extra statistics with a record for each row of each team slot, holding the present
// player names and no figures. Slots without a team or roster file get blank records, so the file
// has its full length from the start.
void KeepExtraStats(Change& change) {
  League& league = change.league();
  FileImage& image = TouchFile(change, kExtraStatsFile);
  image.content.clear();  // whatever stood there before, a new file
  image.exists = true;
  for (int team = 1; team <= kTeamSlots; ++team)
    for (int row = 1; row <= kReleasedBattersRow; ++row) {
      ExtraStatsRecord r;
      if (team <= league.TeamCount && TeamFileExists(league, team))
        r.PlayerName = ReadPlayer(league, team, row).PlayerName;
      PutRecord(change, kExtraStatsFile, ExtraStatsRecord::kSize, ExtraStatsNumber(team, row), Pack(r));
    }
}

// Returns an empty string when the league keeps no extra statistics or when the names agree;
// otherwise it describes the first difference. The text says "it" for the file, so the caller has
// to name that file.
std::string ExtraStatsMismatch(const League& league) {
  if (!ExtraStatsKept(league)) return "";
  for (int team = 1; team <= league.TeamCount; ++team)
    for (int row = 1; row <= kReleasedBattersRow; ++row) {
      bool present;
      const std::string bytes =
          RecordAt(league, kExtraStatsFile, ExtraStatsRecord::kSize, ExtraStatsNumber(team, row), present);
      const std::string where = "row " + std::to_string(row) + " of " + TeamFileName(team);
      if (!present) return "it holds no record of " + where;
      const std::string name = Trimmed(ReadPlayer(league, team, row).PlayerName);
      const std::string kept = Trimmed(Unpacked<ExtraStatsRecord>(bytes).PlayerName);
      if (kept != name) return where + " holds " + name + ", its record in it " + (kept.empty() ? "no one" : kept);
    }
  return "";
}

void LogTransaction(Change& change, const std::string& line) {
  FileImage& log = TouchFile(change, "transact.dat");
  // The newsletter prints what stands under the heading: a log begun by a
  // transaction, or left empty or headless, gets it first.
  std::string kept = log.exists ? log.content : std::string();
  // A last line without an end is closed first, or the new transaction would run on in it.
  if (!kept.empty() && kept.back() != '\n') kept += "\r\n";
  const std::vector<std::string> lines = SplitLines(kept);
  if (lines.empty() || !IsTransactionsHeading(lines.front())) kept = TransactionsHeading() + "\r\n" + kept;
  log.content = kept + line + "\r\n";
  log.exists = true;
}

std::string SelectedTeamName(const League& league) {
  return league.CurrentTeam > 0 ? league.TeamNames[league.CurrentTeam] : std::string();
}

// "C:\" gives "C:\brntr.cfg", and "C:\HOME" gives "C:\HOME\brntr.cfg"; an empty start directory is
// taken as the root of C.
std::string InLeagueHome(const League& league, const std::string& name) {
  const std::string& home = league.StartDirectory;
  if (home.empty()) return "C:\\" + name;
  return (home.back() == '\\' ? home : home + "\\") + name;
}

bool ObsoleteConfiguration(const League& league) {
  return Opened(league, "brntr.cfg", LeagueConfig::kSize).Length() == 52;
}

void LoadConfiguration(League& league) {
  // Opened by its bare name, so the start directory must still be current: call this before moving
  // to the data directory, whose path is only known from here.
  league.Config = Unpacked<LeagueConfig>(Opened(league, "brntr.cfg", LeagueConfig::kSize).Read(1));
  for (float* amount : {&league.Config.SpendingLimit, &league.Config.TradeFee, &league.Config.FreeAgentFee,
                        &league.Config.RosterMoveFee})
    if (!(*amount >= 0) || !std::isfinite(*amount)) *amount = 0;
  league.DataPath = UpperCase(Stripped(league.Config.DataPath));
}

void LoadTeamList(League& league) {
  league.TeamCount = 0;
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    TeamRecord team = ReadTeam(league, slot);
    // The first open slot ends the list, so teams must be numbered without gaps: with slots 1, 2
    // and 4 filled, TeamCount is 2 and slot 4 is not seen.
    if (ReadsAsEmpty(team.TeamName)) break;
    ++league.TeamCount;
    league.TeamNames[slot] = Trimmed(team.TeamName);
    league.OwnerNames[slot] = Trimmed(team.OwnerName);
  }
}

void LoadClubTable(League& league) {
  std::string bytes, host;
  bool parentExists = false;
  // Something else in the file's place is no absence of it: the league would
  // fall back to the original table without a word.
  if (league.drives.Resolve(kClubFileName, host, parentExists) && !PendingImage(league, host) &&
      hostfile::Exists(host) && !hostfile::IsPlainFile(host))
    throw ClubFileError{UpperCase(kClubFileName) + " is not a plain file (a link, a pipe or a folder)"};
  league.clubs = ReadLeagueBytes(league, kClubFileName, bytes) ? ReadClubFile(bytes, UpperCase(kClubFileName))
                                                               : ClubTable::Original();
}

// The original table is stored as the absence of the file, which is how LoadClubTable reads it
// back.
void WriteClubTable(Change& change, const ClubTable& table) {
  if (table.IsOriginal()) {
    if (LeagueFileExists(change.league(), kClubFileName)) RemoveLeagueFile(change, kClubFileName);
  } else {
    WriteLeagueBytes(change, kClubFileName, ClubFileText(table));
  }
  // The league in memory takes the table at once, not at the commit, so later steps of the
  // operation already use it.
  change.league().clubs = table;
}

bool StatUpdateStopped(const League& league) { return LeagueStateOf(ReadHeader(league)).UpdateStopped(); }

// A whole change of its own, committed before it returns. The header is read first so that its
// other fields, such as the prize fund, are written back as they were.
void MarkLeagueState(League& league, const LeagueState& state, const char* operation) {
  Change change(league, operation);
  LeagueHeader h = ReadHeader(league);
  SetLeagueState(h, state);
  WriteHeader(change, h);
  change.Commit();
}
