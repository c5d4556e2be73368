/*
 * Turns league records into their fixed-size byte form and back, and does arithmetic on their
 * statistics. Pack and Unpack go through one Layout per record type, which hands each field in
 * file order to a Packer that appends it or an Unpacker that reads it and moves on. A field's
 * offset is just the sum of the widths before it, so moving or resizing one shifts all that
 * follow. The StatLine functions work on an unpacked PlayerRecord, extra slots included.
 */
#include "store/records.h"

#include <cstring>
#include <string_view>

#include "platform/text.h"
#include "values/numbers.h"

namespace {

// Writes the fields in the order a layout lists them.
class Packer {
 public:
  explicit Packer(int size) { bytes_.reserve(static_cast<size_t>(size)); }
  void Int16(int16_t v) {
    // Unsigned, so that the shift brings in zeros: -2 is 0xFFFE and is written as FE FF.
    uint16_t u = static_cast<uint16_t>(v);
    bytes_ += static_cast<char>(u & 0xFF);
    bytes_ += static_cast<char>(u >> 8);
  }
  void Single(float v) { Bytes(v); }
  void Double(double v) { Bytes(v); }
  void Text(const std::string& s, size_t width) { bytes_ += FieldText(s, width); }
  std::string Done() { return std::move(bytes_); }

 private:
  template <typename T>
  void Bytes(T v) {
    uint64_t u = 0;
    // On a little-endian host the value's bits land at the low end of u, where the shifts look for
    // them: 1.0f is 0x3F800000 and comes out as 00 00 80 3F.
    std::memcpy(&u, &v, sizeof v);
    for (size_t i = 0; i < sizeof v; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  std::string bytes_;
};

// Reads the fields in the same order; bytes past the end (or past the
// record's size) read as zero.
class Unpacker {
 public:
  // Holds a view, not a copy, so the bytes must outlive the reader.
  Unpacker(std::string_view bytes, int size) : bytes_(bytes.substr(0, static_cast<size_t>(size))) {}
  void Int16(int16_t& v) {
    v = static_cast<int16_t>(static_cast<uint16_t>(Byte(0) | (Byte(1) << 8)));
    at_ += 2;
  }
  void Single(float& v) { Bytes(v); }
  void Double(double& v) { Bytes(v); }
  void Text(std::string& s, size_t width) {
    // The field keeps its full width, zeros included, however few bytes are left.
    s.assign(width, '\0');
    // string_view::copy throws when it starts beyond the end, and at_ can get there in a short
    // record.
    if (at_ < bytes_.size()) bytes_.copy(s.data(), width, at_);
    at_ += width;
  }

 private:
  template <typename T>
  void Bytes(T& v) {
    uint64_t u = 0;
    // Widened before the shift, since a double's upper bytes move by up to 56 bits.
    for (size_t i = 0; i < sizeof v; ++i) u |= static_cast<uint64_t>(Byte(static_cast<int>(i))) << (8 * i);
    at_ += sizeof v;
    std::memcpy(&v, &u, sizeof v);
  }
  unsigned Byte(int i) const {
    const size_t at = at_ + static_cast<size_t>(i);
    // Through unsigned char, as a signed char of 0x80 or more would spread ones over the higher
    // bits.
    return at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0;
  }
  std::string_view bytes_;
  size_t at_ = 0;
};

// Each layout is listed once; the field list serves both directions. `R`
// is the record, const when packing.
template <typename Io, typename R>
void Layout(Io& io, R& r, LeagueConfig*) {
  // The unnamed pointer parameter is never read; its type alone picks the overload. Widths here: 2
  // + 30 + 16 + 2 + 2 + 2 = 54, which must equal kSize, because the Unpacker reads zeros beyond
  // it.
  io.Int16(r.DraftLeague);
  io.Text(r.DataPath, 30);
  io.Single(r.SpendingLimit), io.Single(r.TradeFee), io.Single(r.FreeAgentFee), io.Single(r.RosterMoveFee);
  io.Int16(r.ContractYears);
  io.Int16(r.KeptSalariesSeason);
  io.Int16(r.ExpansionDay);
}

template <typename Io, typename R>
void Layout(Io& io, R& r, TeamRecord*) {
  io.Text(r.TeamName, 30), io.Text(r.OwnerName, 30);
  io.Double(r.Funds), io.Single(r.Place);
  io.Text(r.AmountDue, 8);
}

template <typename Io, typename R>
void Layout(Io& io, R& r, LeagueHeader*) {
  io.Text(r.LeagueName, 30), io.Text(r.CommissionerName, 30);
  io.Double(r.PrizeFund), io.Single(r.DraftHeld);
  io.Text(r.LeagueState, 8);
}

template <typename Io, typename R>
void Layout(Io& io, R& r, PlayerRecord*) {
  // Name 20, totals 14, bench 14, contract and salary 8, position and team 4, Acquired 50: 110
  // bytes. ExtraTotal, ExtraBench and Id are not listed, so unpacking leaves them as they were.
  io.Text(r.PlayerName, 20);
  io.Int16(r.Stat1Total), io.Int16(r.Stat2Total), io.Single(r.Stat3Total);
  io.Int16(r.Stat4Total), io.Int16(r.Stat5Total), io.Int16(r.Stat6Total);
  io.Int16(r.Stat1Bench), io.Int16(r.Stat2Bench), io.Single(r.Stat3Bench);
  io.Int16(r.Stat4Bench), io.Int16(r.Stat5Bench), io.Int16(r.Stat6Bench);
  io.Int16(r.ContractThrough), io.Int16(r.Guaranteed), io.Single(r.Salary);
  io.Int16(r.Position), io.Int16(r.MlTeam);
  io.Text(r.Acquired, 50);
}

template <typename Io, typename R>
void Layout(Io& io, R& r, StandingRecord*) {
  io.Int16(r.Team), io.Single(r.Score);
}

template <typename Io, typename R>
void Layout(Io& io, R& r, ExtraStatsRecord*) {
  io.Text(r.PlayerName, 20);
  for (auto& v : r.Total) io.Int16(v);
  for (auto& v : r.Bench) io.Int16(v);
}

// Packing reads the fields through a copy, so the same list can take them
// by reference.
template <typename Record>
std::string PackRecord(Record r) {
  // kSize only reserves room here; the length of the result comes from the widths in the layout.
  Packer p(Record::kSize);
  Layout(p, r, static_cast<Record*>(nullptr));
  return p.Done();
}

template <typename Record>
void UnpackRecord(std::string_view bytes, Record& r) {
  Unpacker u(bytes, Record::kSize);
  Layout(u, r, static_cast<Record*>(nullptr));
}

}  // namespace

std::string Pack(const LeagueConfig& r) { return PackRecord(r); }
std::string Pack(const TeamRecord& r) { return PackRecord(r); }
std::string Pack(const LeagueHeader& r) { return PackRecord(r); }
std::string Pack(const PlayerRecord& r) { return PackRecord(r); }
std::string Pack(const StandingRecord& r) { return PackRecord(r); }
std::string Pack(const ExtraStatsRecord& r) { return PackRecord(r); }

void Unpack(std::string_view bytes, LeagueConfig& r) { UnpackRecord(bytes, r); }
void Unpack(std::string_view bytes, TeamRecord& r) { UnpackRecord(bytes, r); }
void Unpack(std::string_view bytes, LeagueHeader& r) { UnpackRecord(bytes, r); }
void Unpack(std::string_view bytes, PlayerRecord& r) { UnpackRecord(bytes, r); }
void Unpack(std::string_view bytes, StandingRecord& r) { UnpackRecord(bytes, r); }
void Unpack(std::string_view bytes, ExtraStatsRecord& r) { UnpackRecord(bytes, r); }

StatLine Totals(const PlayerRecord& p) {
  return {p.Stat1Total, p.Stat2Total, p.Stat3Total, p.Stat4Total, p.Stat5Total, p.Stat6Total, p.ExtraTotal};
}

StatLine Bench(const PlayerRecord& p) {
  return {p.Stat1Bench, p.Stat2Bench, p.Stat3Bench, p.Stat4Bench, p.Stat5Bench, p.Stat6Bench, p.ExtraBench};
}

void SetTotals(PlayerRecord& p, const StatLine& t) {
  p.Stat1Total = t.s1, p.Stat2Total = t.s2, p.Stat3Total = t.s3;
  p.Stat4Total = t.s4, p.Stat5Total = t.s5, p.Stat6Total = t.s6;
  p.ExtraTotal = t.extra;
}

void SetBench(PlayerRecord& p, const StatLine& b) {
  p.Stat1Bench = b.s1, p.Stat2Bench = b.s2, p.Stat3Bench = b.s3;
  p.Stat4Bench = b.s4, p.Stat5Bench = b.s5, p.Stat6Bench = b.s6;
  p.ExtraBench = b.extra;
}

StatLine Active(const PlayerRecord& p) {
  // int16_t operands are subtracted as int, and the braces below refuse an int for an int16_t slot
  // without the cast.
  auto less = [](int16_t a, int16_t b) { return static_cast<int16_t>(a - b); };
  StatLine t = Totals(p), b = Bench(p);
  ExtraSlots extra{};
  for (size_t k = 0; k < extra.size(); ++k) extra[k] = less(t.extra[k], b.extra[k]);
  return {less(t.s1, b.s1),
          less(t.s2, b.s2),
          IsPitcher(p.Position) ? (t.InningsPitched() - b.InningsPitched()).Figure() : t.s3 - b.s3,
          less(t.s4, b.s4),
          less(t.s5, b.s5),
          less(t.s6, b.s6),
          extra};
}

// The caller says whose lines these are, since a StatLine holds no position.
StatLine Sum(const StatLine& a, const StatLine& b, bool pitcher) {
  auto add = [](int16_t x, int16_t y) { return static_cast<int16_t>(x + y); };
  ExtraSlots extra{};
  for (size_t k = 0; k < extra.size(); ++k) extra[k] = add(a.extra[k], b.extra[k]);
  return {add(a.s1, b.s1),
          add(a.s2, b.s2),
          pitcher ? (a.InningsPitched() + b.InningsPitched()).Figure() : a.s3 + b.s3,
          add(a.s4, b.s4),
          add(a.s5, b.s5),
          add(a.s6, b.s6),
          extra};
}

std::string ConfiguredDataPath(const std::string& configBytes) {
  // DataPath lies in bytes 2 to 31, after the 16-bit DraftLeague.
  return UpperCase(Stripped(Unpacked<LeagueConfig>(configBytes).DataPath));
}

// The case counts: "Open" is a name like any other.
bool ReadsAsEmpty(const std::string& name) { return Trimmed(name) == kOpenName; }
