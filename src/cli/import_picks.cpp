#include "cli/import_picks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/club_names.h"
#include "cli/findings_list.h"
#include "cli/import_file.h"
#include "cli/name_key.h"
#include "cli/pick_file.h"
#include "platform/cp437.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "platform/visible_text.h"
#include "rules/draft_order.h"
#include "rules/draft_pick.h"
#include "rules/draft_session.h"
#include "rules/expansion_day.h"
#include "rules/kept_salaries.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "store/position_table.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

// The change is the draft's own, named as the pick screens name theirs.
constexpr const char* kOperation = "Player Draft";
// A team that holds fewer different active codes than this after the last pick is listed by End,
// which does not block the import.
constexpr int kActivePositions = 24;

// "Outfield (21)": the long name without its padding, and the code.
std::string PositionShown(int code) {
  std::string name = PositionLongName(code);
  // A name of nothing but padding gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased, as it should be.
  name.erase(name.find_last_not_of('\xFF') + 1);
  return name + " (" + std::to_string(code) + ")";
}

// A player on a roster, or taken earlier in the file: a pick of his name
// and club again is the same man.
struct Known {
  // The name in the form CompareNames takes; `club` is compared first, so men of one name at
  // different clubs are not confused.
  NameKey key;
  int club = 0;
  int team = 0;
  std::string where;  // the file's line of a pick, empty for a roster row
  std::string name;   // as the roster shows it (UTF-8)
};

struct Taken {
  int team = 0;
  int round = 0, pick = 0;  // a draft league's
  std::string name;         // code page 437
  int position = 0, club = 0;
  Cents price;
  Cents fundsAfter;
};

struct Findings {
  std::vector<std::string> blocking, reserveGiven, movedToReserve, maybeSame, noStats, unpaid, belowActive, sharedClub,
      noPrice;
  std::vector<std::string> lacked;  // a line per role the file lacks statistics to date of
  size_t lackedStats = 0;
};

// A row read as the pick it asks for.
struct AskedPick {
  int team = 0;
  std::string name;   // code page 437; empty when the cell can be no name
  std::string shown;  // the name as the report shows it
  std::string clubText, positionText;
  ClubMatch club;
  std::optional<AskedPosition> asked;
  Cents price;
  bool noPrice = false;  // an auction's price cell left empty: $0, as the screen takes it
  int free = 0;          // the team's first open row
  Cents funds;           // the team's before the pick
};

class PickImport {
 public:
  PickImport(Change& change, const Today& today, const std::string& file)
      : change_(change),
        league_(change.league()),
        clubs_(change.league().clubs),
        season_(today.CurrentYear),
        month_(today.CurrentDate.Month()),
        file_(file),
        draft_(change.league().IsDraftLeague()) {}

  // What happens before the first pick: the expansion day of the season,
  // then a held draft resumed where Quit for Today left it, or the new
  // draft's steps (the season-in-progress check, the roster limits, the
  // option years and kept salaries, the draft order).
  void Begin() {
    KeepExpansionDayFor(change_, season_);
    const LeagueHeader header = ReadHeader(league_);
    if (StatUpdateStopped(league_))
      f_.blocking.push_back("a stat update is stopped half-way: finish it in the program before the draft");
    held_ = header.DraftHeld != 0;
    if (held_) {
      const DraftPlace place = LeagueStateOf(header).HeldDraftPlace();
      round_ = place.round;
      pick_ = place.pick;
      mode_ = place.mode;
      if (draft_) order_ = StoredDraftOrder(league_);
    } else {
      StartNew();
    }
    round0_ = round_;
    pick0_ = pick_;
    for (int t = 1; t <= league_.TeamCount; ++t)
      for (int r = 1; r <= kRosterRows; ++r) {
        const PlayerRecord p = ReadPlayer(league_, t, r);
        if (!ReadsAsEmpty(p.PlayerName))
          known_.push_back({RosterNameKey(p.PlayerName), p.MlTeam, t, "", LeagueTextUtf8(p.PlayerName)});
      }
  }

  // The statistics to date the league needs that the file does not give,
  // when the draft takes them: they are 0, as empty cells are.
  void NoteLacked(const PickColumns& c) {
    if (mode_ != DraftMode::kStatsToDate) return;
    f_.lacked = LackedLines(c.stats, file_, "to date are taken as 0, as empty cells are");
    f_.lackedStats = LackedCount(c.stats);
  }

  // One row of the file, as the pick loop takes the same pick typed in.
  void Take(const PickColumns& c, const CsvRow& row) {
    const std::string where = file_ + ":" + std::to_string(row.line);
    if (draft_ && ++pick_ > league_.TeamCount) {
      pick_ = 1;
      ++round_;
    }
    std::vector<std::string> problems;
    const AskedPick p = Read(c, row, problems);
    // What the row notes goes with its pick: a row blocked notes nothing.
    const std::array<size_t, kRowNotes> noted = NotesNow();
    if (!p.name.empty() && p.club.code != 0) Rostered(RosterNameKey(p.name), p.club.code, p.shown, problems);
    int position = 0;
    std::optional<StatsArray> stats;
    if (p.team != 0 && p.asked) position = Place(p, c, row, where, stats, problems);
    for (const std::string& why : problems)
      f_.blocking.push_back(where + ": " + (p.shown.empty() ? "" : p.shown + ": ") + why);
    if (!problems.empty()) {
      DropNotesSince(noted);
      return;
    }
    RecordPick(change_, DraftPick{p.team, p.free, p.name, p.price, position, p.club.code, stats}, round_, season_);
    known_.push_back({RosterNameKey(p.name), p.club.code, p.team, where, p.shown});
    taken_.push_back(
        {p.team, round_, pick_, p.name, position, p.club.code, p.price, p.funds - (draft_ ? Cents{} : p.price)});
  }

  // The draft left as the screens leave it after its last pick: held, as
  // Quit for Today holds it, at the team menu of the next pick (a round
  // ended goes on to the next); or closed out, as the quit menu's close-out
  // item closes it.
  void End(bool close) {
    if (close) {
      CloseDraft(change_, season_);
    } else if (draft_) {
      HoldDraft(change_,
                pick_ >= league_.TeamCount ? DraftPlace{round_ + 1, 0, mode_} : DraftPlace{round_, pick_, mode_},
                season_);
    } else {
      HoldDraft(change_, DraftPlace{round_, pick_ - 1, mode_}, season_);
    }
    for (int t = 1; t <= league_.TeamCount; ++t) {
      std::vector<bool> held(kBatterReserve + 1, false);
      for (int r = 1; r <= kRosterRows; ++r) {
        const int code = ReadPlayer(league_, t, r).Position;
        if (IsPositionCode(code) && !IsReserve(code)) held[static_cast<size_t>(code)] = true;
      }
      const auto filled = std::count(held.begin(), held.end(), true);
      if (filled < kActivePositions)
        f_.belowActive.push_back(LeagueTextUtf8(league_.TeamNames[t]) + ": " + std::to_string(filled) + " of the " +
                                 std::to_string(kActivePositions) + " active positions held");
    }
  }

  void Report(std::ostream& out) const {
    if (held_)
      ReportHeld(out);
    else
      ReportBegun(out);
    ReportTaken(out);
    ReportNotBlocking(out);
    if (f_.blocking.empty()) return;
    out << "Blocking:\n";
    ListFindings(out, Count(f_.blocking.size(), "problem", "problems") + ":", f_.blocking);
  }

  const Findings& findings() const { return f_; }
  size_t TakenCount() const { return taken_.size(); }
  std::string Kind() const { return draft_ ? "draft" : "auction"; }

 private:
  // The row's cells, each read as the pick screens read it typed in.
  AskedPick Read(const PickColumns& c, const CsvRow& row, std::vector<std::string>& problems) const {
    auto cell = [&](int column) { return column < 0 ? std::string() : row.fields[static_cast<size_t>(column)]; };
    AskedPick p;
    std::string why;
    p.team = PickingTeam(cell(c.team), problems);
    p.name = RosterName(cell(c.player), why);
    if (p.name.empty()) problems.push_back(why);
    p.shown = p.name.empty() ? Visible(Stripped(cell(c.player))) : Cp437ToUtf8(p.name);
    p.clubText = Stripped(cell(c.club));
    p.club = clubs_.Match(p.clubText);
    if (p.club.code == 0)
      problems.push_back(p.clubText.empty() ? "no club is given"
                         : p.club.knownClub ? "the league's club table has no code for \"" + Visible(p.clubText) + "\""
                                            : "\"" + Visible(p.clubText) + "\" is no major league club");
    p.positionText = cell(c.position);
    p.asked = ReadPosition(p.positionText, cell(c.role), why);
    if (!p.asked) problems.push_back(why);
    ReadPickPrice(p, cell(c.price), problems);
    if (p.team != 0) CheckRoom(p, problems);
    return p;
  }

  // The team a cell names; in a draft, an empty one is the team whose pick it is.
  int PickingTeam(const std::string& cell, std::vector<std::string>& problems) const {
    if (draft_ && Stripped(cell).empty() && !order_.empty())
      return order_[static_cast<size_t>(pick_ - 1) % order_.size()];
    std::string why;
    const int team = TeamNamed(league_, cell, why);
    if (team == 0) problems.push_back(why);
    return team;
  }

  void ReadPickPrice(AskedPick& p, const std::string& cell, std::vector<std::string>& problems) const {
    std::string why;
    if (draft_) {
      const std::optional<Cents> given = ReadPrice(cell, why);
      if (!given || *given != Cents{}) problems.push_back("a draft league pays no price: leave it empty or 0");
    } else if (const std::optional<Cents> given = ReadPrice(cell, why)) {
      p.price = *given;
      p.noPrice = Stripped(cell).empty();
    } else {
      problems.push_back(why);
    }
  }

  // A row open on the team's roster, and at an auction the funds to pay.
  void CheckRoom(AskedPick& p, std::vector<std::string>& problems) const {
    p.free = FirstOpenRow(league_, p.team);
    if (p.free == 0) problems.push_back(LeagueTextUtf8(league_.TeamNames[p.team]) + "'s roster is full (30 players)");
    p.funds = ToCents(ReadTeam(league_, p.team).Funds);
    if (!draft_ && p.price > p.funds)
      problems.push_back("the price $" + BareMoneyText(p.price) + " is above the funds of " +
                         LeagueTextUtf8(league_.TeamNames[p.team]) + ", $" + BareMoneyText(p.funds) +
                         " at this point of the file");
  }

  // The position the pick takes, and what it notes: a reserve given, an
  // earlier holder moved, statistics to date, the club read, the price.
  int Place(const AskedPick& p, const PickColumns& c, const CsvRow& row, const std::string& where,
            std::optional<StatsArray>& stats, std::vector<std::string>& problems) {
    bool reserveGiven = false;
    const int position = PositionTaken(league_, p.team, *p.asked, reserveGiven);
    const std::string who = where + ": " + LeagueTextUtf8(league_.TeamNames[p.team]) + ": " + p.shown;
    if (reserveGiven)
      f_.reserveGiven.push_back(who + ": every " + UpperCase(Stripped(p.positionText)) + " slot is held; " +
                                PositionShown(position));
    else if (!IsReserve(position))
      NoteHolder(p.team, position, who);
    if (mode_ == DraftMode::kStatsToDate) stats = StatsToDate(c, row, position, who, problems);
    if (p.club.shared)
      f_.sharedClub.push_back(who + ": \"" + Visible(p.clubText) + "\" read as " +
                              Cp437ToUtf8(league_.clubs.FullName(p.club.code)));
    if (p.noPrice) f_.noPrice.push_back(who);
    return position;
  }

  // The lists a row's pick notes in, and how long each is.
  static constexpr size_t kRowNotes = 6;
  std::array<std::vector<std::string>*, kRowNotes> RowNotes() {
    return {&f_.reserveGiven, &f_.movedToReserve, &f_.maybeSame, &f_.noStats, &f_.sharedClub, &f_.noPrice};
  }
  std::array<size_t, kRowNotes> NotesNow() {
    std::array<size_t, kRowNotes> noted{};
    for (size_t k = 0; k < kRowNotes; ++k) noted[k] = RowNotes()[k]->size();
    return noted;
  }
  void DropNotesSince(const std::array<size_t, kRowNotes>& noted) {
    for (size_t k = 0; k < kRowNotes; ++k) RowNotes()[k]->resize(noted[k]);
  }

  void ReportHeld(std::ostream& out) const {
    out << "The " << Kind() << " held goes on"
        << (draft_ ? " at round " + std::to_string(pick0_ >= league_.TeamCount ? round0_ + 1 : round0_) + ", pick " +
                         std::to_string(pick0_ >= league_.TeamCount ? 1 : pick0_ + 1)
                   : "")
        << ".\n";
  }

  void ReportBegun(std::ostream& out) const {
    out << "A new " << Kind() << " begins"
        << (mode_ == DraftMode::kStatsToDate ? " in the season: each player's statistics to date are his totals and "
                                               "his bench, and count for nobody"
                                             : "")
        << ".\n";
    if (keptCharged_ > Cents{} || optionYears_ > 0)
      out << "Kept players: " << Count(static_cast<size_t>(optionYears_), "option year", "option years") << " marked"
          << (keptCharged_ > Cents{} ? ", $" + BareMoneyText(keptCharged_) + " of kept salaries charged" : "") << ".\n";
    if (draft_ && !order_.empty()) {
      out << "Draft order:";
      for (size_t k = 0; k < order_.size(); ++k)
        out << (k == 0 ? " " : ", ") << LeagueTextUtf8(league_.TeamNames[order_[k]]);
      out << ".\n";
    }
  }

  // The players taken, team by team, with the funds each team has left.
  void ReportTaken(std::ostream& out) const {
    for (int t = 1; t <= league_.TeamCount; ++t) {
      const Taken* last = nullptr;
      for (const Taken& p : taken_) {
        if (p.team != t) continue;
        if (last == nullptr) out << LeagueTextUtf8(league_.TeamNames[t]) << "\n";
        out << "  " << (draft_ ? "round " + std::to_string(p.round) + ", pick " + std::to_string(p.pick) + ": " : "")
            << Cp437ToUtf8(p.name) << ": " << PositionShown(p.position) << ", "
            << Cp437ToUtf8(league_.clubs.FullName(p.club)) << (draft_ ? "" : ", $" + BareMoneyText(p.price)) << "\n";
        last = &p;
      }
      if (last != nullptr && !draft_)
        out << "  Funds after: "
            << "$" << BareMoneyText(last->fundsAfter) << "\n";
    }
    if (taken_.empty()) out << "No player is taken.\n";
  }

  void ReportNotBlocking(std::ostream& out) const {
    const std::pair<std::string, const std::vector<std::string>*> lists[] = {
        {LackedTitle(f_.lackedStats, 1), &f_.lacked},
        {Count(f_.unpaid.size(), "kept player's salary is", "kept players' salaries are") +
             " above his team's funds (not charged; he stays):",
         &f_.unpaid},
        {Count(f_.reserveGiven.size(), "player is", "players are") +
             " given his reserve code, every slot of his kind held:",
         &f_.reserveGiven},
        {Count(f_.movedToReserve.size(), "earlier holder moves", "earlier holders move") + " to the reserve:",
         &f_.movedToReserve},
        {Count(f_.maybeSame.size(), "player's name is", "players' names are") +
             " near a rostered player's of his club (the same man?):",
         &f_.maybeSame},
        {Count(f_.noStats.size(), "player is", "players are") + " taken without statistics to date (none given):",
         &f_.noStats},
        {Count(f_.sharedClub.size(), "player's club is", "players' clubs are") +
             " read from a name that another club has too:",
         &f_.sharedClub},
        {Count(f_.noPrice.size(), "player is", "players are") + " taken for $0, the price left empty:", &f_.noPrice},
        {Count(f_.belowActive.size(), "team's roster stays", "teams' rosters stay") + " below the active positions:",
         &f_.belowActive},
    };
    if (std::all_of(std::begin(lists), std::end(lists), [](const auto& l) { return l.second->empty(); })) return;
    out << "Not blocking:\n";
    for (const auto& [title, lines] : lists) ListFindings(out, title, *lines);
  }

  void StartNew() {
    if (SeasonInProgress(league_))
      f_.blocking.push_back(
          "the season is in progress (a rostered player has statistics): close out the season before a new " + Kind());
    for (int t = 1; t <= league_.TeamCount; ++t)
      if (OverDraftLimit(league_, t))
        f_.blocking.push_back(LeagueTextUtf8(league_.TeamNames[t]) + " has " +
                              std::to_string(CountRosterPlayers(league_, t)) + " players: rosters must be reduced to " +
                              std::to_string(kDraftRosterLimit) + " players or less before a new " + Kind());
    mode_ = DraftModeIn(month_);
    const Cents fundBefore = ToCents(ReadHeader(league_).PrizeFund);
    std::vector<std::string> names;
    for (int t = 1; t <= league_.TeamCount; ++t)
      for (int r = 1; r <= kRosterRows; ++r) names.push_back(ReadPlayer(league_, t, r).PlayerName);
    const NewDraft begun = BeginNewDraft(change_, season_, mode_);
    keptCharged_ = ToCents(ReadHeader(league_).PrizeFund) - fundBefore;
    size_t k = 0;
    for (int t = 1; t <= league_.TeamCount; ++t)
      for (int r = 1; r <= kRosterRows; ++r)
        if (ReadPlayer(league_, t, r).PlayerName != names[k++]) ++optionYears_;
    for (const UnpaidSalary& u : begun.kept.unpaid)
      f_.unpaid.push_back(LeagueTextUtf8(league_.TeamNames[u.team]) + ": " + LeagueTextUtf8(u.name));
    order_ = begun.order;
    round_ = begun.round;
    pick_ = 0;
  }

  // A player of this name and club on a roster, or taken earlier in the
  // file, blocks the pick; one whose name agrees but for a suffix is listed.
  void Rostered(const NameKey& key, int club, const std::string& shown, std::vector<std::string>& problems) {
    for (const Known& k : known_) {
      if (k.club != club) continue;
      const NameAgreement a = CompareNames(k.key, key);
      if (a == NameAgreement::kExact) {
        problems.push_back(k.where.empty() ? "already on the roster of " + LeagueTextUtf8(league_.TeamNames[k.team])
                                           : "taken already, at " + k.where);
        return;
      }
      if (a == NameAgreement::kLoose)
        f_.maybeSame.push_back(shown + " (" + Cp437ToUtf8(league_.clubs.FullName(club)) +
                               "): " + LeagueTextUtf8(league_.TeamNames[k.team]) + " has " + k.name);
    }
  }

  // The earlier holder of an active position goes to the reserve, as the
  // position chooser moves him.
  void NoteHolder(int team, int position, const std::string& who) {
    for (int r = 1; r <= kRosterRows; ++r) {
      const PlayerRecord holder = ReadPlayer(league_, team, r);
      if (holder.Position != position) continue;
      f_.movedToReserve.push_back(who + " takes " + PositionShown(position) + " from " +
                                  LeagueTextUtf8(holder.PlayerName) + ", now " + PositionShown(ReserveOf(position)));
      return;
    }
  }

  // The values the stat input screen takes for a pick made in the season:
  // the row's totals of his role, by the position he takes; none given are
  // 0, as the screen's cleared fields are.
  std::optional<StatsArray> StatsToDate(const PickColumns& c, const CsvRow& row, int position, const std::string& who,
                                        std::vector<std::string>& problems) {
    const Role role = IsPitcher(position) ? Role::kPitcher : Role::kBatter;
    if (!RowHasRole(c.stats, row, role)) {
      f_.noStats.push_back(who);
      return StatsArray{};
    }
    // An empty cell is 0, as an empty field of the screen is.
    CsvRow filled = row;
    auto zero = [&](int column) {
      if (column >= 0 && Stripped(filled.fields[static_cast<size_t>(column)]).empty())
        filled.fields[static_cast<size_t>(column)] = "0";
    };
    for (int column : c.stats.slots[static_cast<size_t>(role)]) zero(column);
    for (const ExtraColumn& e : c.stats.extras[static_cast<size_t>(role)]) zero(e.column);
    std::string why;
    std::optional<StatsArray> totals = RowTotals(c.stats, filled, role, why);
    if (!totals) {
      problems.push_back(why);
      return StatsArray{};
    }
    if (role == Role::kBatter) (*totals)[6] = 0;
    return totals;
  }

  Change& change_;  // the picks' change, or the trial run's
  League& league_;
  const ClubNames clubs_;
  int season_, month_;
  std::string file_;
  bool draft_;
  bool held_ = false;
  int round_ = 0, pick_ = 0, round0_ = 0, pick0_ = 0;
  DraftMode mode_ = DraftMode::kNoStats;
  std::vector<int> order_;
  std::vector<Known> known_;
  std::vector<Taken> taken_;
  Cents keptCharged_;
  int optionYears_ = 0;
  Findings f_;
};

// The file's rows; a file that is no table is the verb's error.
CsvTable ReadPickTable(const VerbSetting& setting, const std::string& file, const std::string& shown) {
  const std::string bytes = ReadImportFile(FromCaller(setting, file), shown);
  try {
    return ReadCsv(bytes, shown);
  } catch (const CsvError& e) {
    throw VerbError{e.message};
  }
}

// The report's last line: what was written, or what --apply would write.
void SayWhatIsWritten(const PickImport& picks, const PicksRequest& request, std::ostream& out) {
  const std::string players = Count(picks.TakenCount(), "player", "players");
  const std::string kind = picks.Kind();
  if (!request.apply) {
    const std::string after =
        request.close
            ? "closes out the " + kind
            : "leaves the " + kind + " held, as Quit for Today does (close it out in the program, or with --close)";
    out << "Nothing was written (a trial run): --apply takes " << players << " and " << after << ".\n";
    return;
  }
  out << "Took " << players
      << (request.close ? "; the " + kind + " is closed out.\n"
                        : "; the " + kind + " is held, as after Quit for Today.\n");
}

}  // namespace

int ImportPicks(VerbLeague& verb, const VerbSetting& setting, const PicksRequest& request, std::ostream& out) {
  League& league = verb.league;
  const std::string shown = Visible(request.file);
  const CsvTable table = ReadPickTable(setting, request.file, shown);
  const PickColumns columns = PickColumnsOf(table.header, shown, !league.IsDraftLeague(), verb.scoring);

  // The picks are made in a change that is written only with --apply and
  // no problem left: a trial run makes them as well, and drops them.
  std::optional<Change> change;
  std::optional<TrialChange> trial;
  if (request.apply)
    change.emplace(league, kOperation);
  else
    trial.emplace(league);
  PickImport picks(change ? *change : *trial, verb.today, shown);
  picks.Begin();
  picks.NoteLacked(columns);
  for (const CsvRow& row : table.rows) picks.Take(columns, row);
  picks.End(request.close);
  picks.Report(out);

  const size_t blocking = picks.findings().blocking.size();
  if (blocking > 0) {
    out << "Nothing was written: " << Count(blocking, "problem blocks", "problems block") << " the picks.\n";
    return 1;
  }
  if (request.apply) change->Commit();
  SayWhatIsWritten(picks, request, out);
  return 0;
}
