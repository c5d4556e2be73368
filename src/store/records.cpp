#include "store/records.h"

#include <cstring>

namespace {

class Packer {
 public:
  explicit Packer(int size) { bytes_.reserve(static_cast<size_t>(size)); }
  void Int16(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    bytes_ += static_cast<char>(u & 0xFF);
    bytes_ += static_cast<char>(u >> 8);
  }
  void Single(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  void Double(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  void Text(const std::string& s, size_t width) { bytes_ += FieldText(s, width); }
  std::string Done() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class Unpacker {
 public:
  Unpacker(const std::string& bytes, int size) : bytes_(bytes) { bytes_.resize(static_cast<size_t>(size), '\0'); }
  int16_t Int16() {
    uint16_t u = static_cast<uint16_t>(Byte(0) | (Byte(1) << 8));
    at_ += 2;
    return static_cast<int16_t>(u);
  }
  float Single() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(Byte(i)) << (8 * i);
    at_ += 4;
    float v;
    std::memcpy(&v, &u, 4);
    return v;
  }
  double Double() {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(Byte(i)) << (8 * i);
    at_ += 8;
    double v;
    std::memcpy(&v, &u, 8);
    return v;
  }
  std::string Text(size_t width) {
    std::string s = bytes_.substr(at_, width);
    at_ += width;
    return s;
  }

 private:
  unsigned Byte(int i) const { return static_cast<unsigned char>(bytes_[at_ + static_cast<size_t>(i)]); }
  std::string bytes_;
  size_t at_ = 0;
};

void PackStats(Packer& p, const PlayerRecord& r) {
  p.Int16(r.Stat1Total), p.Int16(r.Stat2Total), p.Single(r.Stat3Total);
  p.Int16(r.Stat4Total), p.Int16(r.Stat5Total), p.Int16(r.Stat6Total);
  p.Int16(r.Stat1Bench), p.Int16(r.Stat2Bench), p.Single(r.Stat3Bench);
  p.Int16(r.Stat4Bench), p.Int16(r.Stat5Bench), p.Int16(r.Stat6Bench);
}

}  // namespace

std::string Trimmed(const std::string& field) {
  size_t end = field.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

std::string Stripped(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FieldText(const std::string& text, size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, ' ');
  return s;
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string WithoutLeadingBlank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

std::string Pack(const LeagueConfig& r) {
  Packer p(LeagueConfig::kSize);
  p.Int16(r.DraftLeague);
  p.Text(r.DataPath, 30);
  p.Single(r.SpendingLimit), p.Single(r.TradeFee), p.Single(r.FreeAgentFee), p.Single(r.RosterMoveFee);
  p.Int16(r.ContractYears);
  p.Int16(0);  // reserved: always written as 0
  p.Int16(r.ExpansionDay);
  return p.Done();
}

void Unpack(const std::string& bytes, LeagueConfig& r) {
  Unpacker u(bytes, LeagueConfig::kSize);
  r.DraftLeague = u.Int16();
  r.DataPath = u.Text(30);
  r.SpendingLimit = u.Single(), r.TradeFee = u.Single(), r.FreeAgentFee = u.Single(), r.RosterMoveFee = u.Single();
  r.ContractYears = u.Int16();
  r.Reserved = u.Int16();
  r.ExpansionDay = u.Int16();
}

std::string Pack(const TeamRecord& r) {
  Packer p(TeamRecord::kSize);
  p.Text(r.TeamName, 30), p.Text(r.OwnerName, 30);
  p.Double(r.Funds), p.Single(r.Place);
  p.Text(r.AmountDue, 8);
  return p.Done();
}

void Unpack(const std::string& bytes, TeamRecord& r) {
  Unpacker u(bytes, TeamRecord::kSize);
  r.TeamName = u.Text(30), r.OwnerName = u.Text(30);
  r.Funds = u.Double(), r.Place = u.Single();
  r.AmountDue = u.Text(8);
}

std::string Pack(const LeagueHeader& r) {
  Packer p(LeagueHeader::kSize);
  p.Text(r.LeagueName, 30), p.Text(r.CommissionerName, 30);
  p.Double(r.PrizeFund), p.Single(r.DraftHeld);
  p.Text(r.LeagueState, 8);
  return p.Done();
}

void Unpack(const std::string& bytes, LeagueHeader& r) {
  Unpacker u(bytes, LeagueHeader::kSize);
  r.LeagueName = u.Text(30), r.CommissionerName = u.Text(30);
  r.PrizeFund = u.Double(), r.DraftHeld = u.Single();
  r.LeagueState = u.Text(8);
}

std::string Pack(const PlayerRecord& r) {
  Packer p(PlayerRecord::kSize);
  p.Text(r.PlayerName, 20);
  PackStats(p, r);
  p.Int16(r.ContractThrough), p.Int16(r.Guaranteed), p.Single(r.Salary);
  p.Int16(r.Position), p.Int16(r.MlTeam);
  p.Text(r.Acquired, 50);
  return p.Done();
}

void Unpack(const std::string& bytes, PlayerRecord& r) {
  Unpacker u(bytes, PlayerRecord::kSize);
  r.PlayerName = u.Text(20);
  r.Stat1Total = u.Int16(), r.Stat2Total = u.Int16(), r.Stat3Total = u.Single();
  r.Stat4Total = u.Int16(), r.Stat5Total = u.Int16(), r.Stat6Total = u.Int16();
  r.Stat1Bench = u.Int16(), r.Stat2Bench = u.Int16(), r.Stat3Bench = u.Single();
  r.Stat4Bench = u.Int16(), r.Stat5Bench = u.Int16(), r.Stat6Bench = u.Int16();
  r.ContractThrough = u.Int16(), r.Guaranteed = u.Int16(), r.Salary = u.Single();
  r.Position = u.Int16(), r.MlTeam = u.Int16();
  r.Acquired = u.Text(50);
}

std::string Pack(const StandingRecord& r) {
  Packer p(StandingRecord::kSize);
  p.Int16(r.Team), p.Single(r.Score);
  return p.Done();
}

void Unpack(const std::string& bytes, StandingRecord& r) {
  Unpacker u(bytes, StandingRecord::kSize);
  r.Team = u.Int16(), r.Score = u.Single();
}
