#include "cli/stat_rows.h"

#include "platform/csv.h"
#include "platform/text.h"
#include "platform/visible_text.h"

namespace {

// A row's cells that name its player and his club, and who it may be.
struct RowNames {
  std::string name, club;  // stripped
  NameKey key;
  std::array<Agreeing, 2> agreeing;  // by role
  ClubMatch match;
  bool combined = false;
  // No player of a club founded after the table can be rostered.
  bool WithoutCode() const { return match.code == 0 && match.knownClub && !combined; }
};

std::string Cell(const CsvRow& row, int column) { return Stripped(row.fields[static_cast<size_t>(column)]); }

// Whose row it may be, before anything else of it is made: most rows of a
// whole league's table are no rostered player's.
RowNames NamesOf(const StatImport& im, const StatColumns& c, const CsvRow& row) {
  RowNames n;
  n.name = Cell(row, c.name);
  n.club = Cell(row, c.club);
  n.key = FileNameKey(n.name);
  for (Role role : kRoles) n.agreeing[RoleIndex(role)] = im.AgreeingWith(n.key, role);
  n.match = im.clubNames.Match(n.club);
  n.combined = IsCombinedClub(n.club);
  return n;
}

NameRow NameRowOf(const StatImport& im, const StatColumns& c, const CsvRow& row, const RowNames& n,
                  const std::string& file) {
  NameRow r;
  r.line = row.line;
  r.order = im.order;
  r.key = n.key;
  r.name = n.name;
  r.club = n.club;
  r.where = Where(file, row.line);
  r.code = n.match.code;
  r.combined = n.combined;
  r.noCode = n.match.code == 0 && n.match.knownClub;
  if (c.id >= 0) r.id = Cell(row, c.id);
  return r;
}

// The row kept for each role it gives a rostered name of that role; the
// search for near names told that those names were found. False when no
// role took it.
bool KeepByRole(StatImport& im, StatRows& rows, const CsvRow& row, const RowNames& n, const NameRow& r,
                const std::string& file) {
  bool taken = false, blocked = false;
  for (Role role : kRoles) {
    const bool has = RowHasRole(rows.columns, row, role);
    const Agreeing& agreeing = n.agreeing[RoleIndex(role)];
    if (has)
      for (const auto& [i, a] : agreeing)
        im.nearest[RoleIndex(role)].Found(i, im.order, r.Shown() + ", " + im.Lines({r.line}, file));
    if (agreeing.empty() || !has) continue;
    taken = true;
    if (!r.combined && r.code == 0 && !n.match.knownClub) {
      // The cells as a terminal may show them: they can hold anything.
      if (!blocked)
        im.found.blocking.push_back(r.where + ": " + r.Shown() + ": \"" + Visible(r.club) +
                                    "\" is no major league club");
      blocked = true;
      continue;
    }
    NameRow kept = r;
    kept.totals = RowTotals(rows.columns, row, role, kept.why);
    rows.byRole[RoleIndex(role)].push_back(std::move(kept));
  }
  return taken;
}

void Take(StatImport& im, StatRows& rows, const std::string& file, const CsvRow& row) {
  ++im.order;
  const RowNames n = NamesOf(im, rows.columns, row);
  if (n.agreeing[0].empty() && n.agreeing[1].empty()) {
    if (n.WithoutCode())
      ++im.found.clubsWithoutCode[n.club];
    else
      im.found.unmatched.Add(
          [&] { return Where(file, row.line) + ": " + Visible(n.name) + " (" + Visible(n.club) + ")"; });
    return;
  }
  if (KeepByRole(im, rows, row, n, NameRowOf(im, rows.columns, row, n, file), file)) return;
  // Not taken, a rostered name all the same: his row in the role he does not have.
  if (n.WithoutCode())
    ++im.found.clubsWithoutCode[n.club];
  else
    ++im.found.otherRole;
}

}  // namespace

std::string NameRow::Shown() const { return Visible(name) + " (" + Visible(club) + ")"; }

StatRows ReadStatRows(StatImport& im, const std::string& file, const std::string& shown, const std::string& bytes) {
  StatRows rows;
  rows.firstOrder = im.order;
  ReadCsvRows(
      bytes, file,
      [&](const std::vector<std::string>& header) {
        rows.columns = ColumnsOf(header, shown, im.scoring);
        for (const std::string& line : LackedLines(rows.columns, shown, "are left as they stand"))
          im.found.lacked.push_back(line);
        im.found.lackedStats += LackedCount(rows.columns);
        for (Role role : kRoles)
          im.covers[RoleIndex(role)] = im.covers[RoleIndex(role)] || rows.columns.roles[RoleIndex(role)];
      },
      [&](const CsvRow& row) { Take(im, rows, shown, row); });
  return rows;
}

void SeekNearestNames(StatImport& im, const StatRows& rows, const std::string& file, const std::string& shown,
                      const std::string& bytes) {
  const StatColumns& c = rows.columns;
  bool seeking = false;
  for (Role role : kRoles) seeking = seeking || (c.roles[RoleIndex(role)] && im.nearest[RoleIndex(role)].Seeking());
  if (!seeking) return;
  size_t order = rows.firstOrder;
  ReadCsvRows(
      bytes, file, [](const std::vector<std::string>&) {},
      [&](const CsvRow& row) {
        ++order;
        const NameKey key = FileNameKey(Cell(row, c.name));
        const std::string club = Cell(row, c.club);
        for (Role role : kRoles)
          if (RowHasRole(c, row, role))
            im.nearest[RoleIndex(role)].Consider(key, im.clubNames.Match(club).code, order, [&] {
              return Visible(Cell(row, c.name)) + " (" + Visible(club) + "), " + im.Lines({row.line}, shown);
            });
      });
}
