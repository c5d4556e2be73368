/*
 * Turns the words of one command line into the run of a verb and an exit status. RunCommand picks
 * the verb by its first word and answers a call for help before anything else; the verb's function
 * then reads all its words, opens the league through a VerbLeague with read or write access, and
 * hands over to the operation that does the work. Reading comes before opening throughout, so a
 * mistyped command ends before the league is touched. Mistakes and faults travel as exceptions
 * back to RunCommand, the one place that words them on the error stream and chooses the status.
 */
#include "cli/commands.h"

#include <algorithm>
#include <exception>
#include <new>
#include <optional>

#include "cli/export_file.h"
#include "cli/exports.h"
#include "cli/import_picks.h"
#include "cli/import_stats.h"
#include "cli/league_clubs.h"
#include "cli/league_scoring.h"
#include "cli/undo.h"
#include "platform/fault_words.h"
#include "platform/faults.h"
#include "platform/text.h"
#include "platform/visible_text.h"
#include "store/change.h"
#include "store/recovery.h"
#include "values/date_text.h"

namespace {

// The status of a command line that could not be understood. Run-time faults return 1, so a script
// can tell a mistyped command from one that was stopped in its work.
constexpr int kUsageError = 2;

// The compiler joins the adjacent literals into one text, so each row needs its own "\n" and a
// lost one runs two rows together. Printed for --help, -h, help and a call without words. A verb
// added to RunCommand needs its row here too, as the message for an unknown command sends the user
// to this list.
const char* const kUsage =
    "Usage: brantor                  the commissioner's program, on an 80 x 25 terminal\n"
    "       brantor import-stats [--apply] [--all] [--date MM/DD/YYYY] FILE.csv...\n"
    "       brantor import-picks [--apply] [--close] [--date MM/DD/YYYY] FILE.csv\n"
    "       brantor export standings|rosters|transactions|money|history\n"
    "                      [--csv|--html] [--date MM/DD/YYYY] [--out FILE]\n"
    "       brantor export history --season YEAR [--csv|--html] [--out FILE]\n"
    "       brantor clubs [today]    the league's clubs; today moves a league of the\n"
    "                                original 26 to today's 30\n"
    "       brantor scoring [4x4|5x5|LIST] [--points original|teams]\n"
    "                      [--min-innings N] [--min-at-bats N]\n"
    "                                the league's scoring; given one, sets it\n"
    "                                before the season (LIST: R,HR,RBI,SB,W,SV ...)\n"
    "       brantor changes [--all]  the league's last changes, newest first\n"
    "       brantor undo [--redo] [--apply]\n"
    "                                takes back the last change (or makes it again)\n"
    "       brantor VERB --help      what a verb does\n"
    "\n"
    "Run it in the league home (./brantor goes there itself). The verbs need no terminal.\n";

// The flags named here are matched in Import and --date in ReadImportArgs; a new option has to be
// added in both the text and the code, since nothing ties them together.
const char* const kImportHelp =
    "Usage: brantor import-stats [--apply] [--all] [--date MM/DD/YYYY] FILE.csv...\n"
    "\n"
    "Takes each rostered player's season totals from CSV files (a header row, then a\n"
    "row per player), as the weekly stat update would have them typed in: the\n"
    "season's tables as statistics sites and databases give them.\n"
    "\n"
    "Columns, in any order, others ignored: the player's name (\"name\" or \"player\")\n"
    "and club (\"club\", \"team\", \"tm\" or \"teamID\": a full name, nickname, city or\n"
    "abbreviation), then\n"
    "  batters:  AB H HR RBI SB\n"
    "  pitchers: W SV IP H ER BB   (IP with thirds: 162.1 is 162 1/3; or IPouts)\n"
    "A file of both roles has both sets, the pitchers' hits headed HA; a row whose\n"
    "cells of a role are empty has no totals of it. A column of player ids\n"
    "(playerID, Name-additional, Player-additional) shows which rows are one\n"
    "player's. A league's own scoring takes its extra statistics from R 2B 3B BB\n"
    "HBP SF CS SO (batters) and L HLD SO or K (pitchers); in a table of both roles\n"
    "the pitchers' are K and BB (or BBA, leaving BB to the batters). One a file\n"
    "lacks is left as it stands.\n"
    "\n"
    "Each row counts for the rostered player of that name and club, as a batter or\n"
    "a pitcher by his roster position. Case, accents, blanks, punctuation and marks\n"
    "such as * # + do not matter, nor a Jr, Sr, II, III or IV on one side only. A\n"
    "traded player's season is his combined row (TOT, 2TM, - - -) or the sum of his\n"
    "club rows where the table shows them to be his (one id, or beside the combined\n"
    "row); other rows of his name are a namesake's and are not counted.\n"
    "\n"
    "Without --apply nothing is written: the changes and the problems are listed,\n"
    "and the exit status is 0 when --apply would write them, 1 when a problem blocks\n"
    "them. --all lists every row that matches no rostered player, not only the\n"
    "first 20. With --apply every file is written as one change, or none is. The\n"
    "reserve rule uses today's date, or the --date given. A FILE is a regular file\n"
    "of at most 256 MB (no folder, device or pipe), its lines at most 1 MB long.\n";

// Shares its option reading with import-stats, but Picks takes exactly one file, hence the single
// FILE.csv in the usage row.
const char* const kPicksHelp =
    "Usage: brantor import-picks [--apply] [--close] [--date MM/DD/YYYY] FILE.csv\n"
    "\n"
    "Takes the draft or the auction held on paper or in a spreadsheet from a CSV\n"
    "file: a header row, then a row per player taken, in the order taken. Each row\n"
    "is recorded as the pick screens record the same pick typed in the same order.\n"
    "\n"
    "Columns, in any order, others ignored:\n"
    "  team      the fantasy team's name or number (in a draft league an empty\n"
    "            cell is the team whose pick it is; a team named takes the pick,\n"
    "            as Select Another Team does)\n"
    "  player    the player's name, at most 20 characters\n"
    "  club      his major league club, as import-stats reads clubs\n"
    "  position  a code 1-26, or SP RP C 1B 2B 3B SS CNR MI UTL OF, or RES with a\n"
    "            column role of P (the pitchers' reserve) or B (the batters'); a\n"
    "            short name takes the first free slot of its kind, or the reserve\n"
    "            when all are held; a code held already moves its holder to the\n"
    "            reserve, as the position chooser does\n"
    "  price     at an auction, the price paid; empty or 0 in a draft league\n"
    "A draft held from April on takes each player's statistics to date from the\n"
    "columns import-stats reads (AB H HR RBI SB, W SV IP H ER BB; HA beside AB;\n"
    "and the extra statistics the league scores).\n"
    "\n"
    "When no draft is held, a new one begins first, as on the screens: it is\n"
    "refused while the season is in progress or a roster holds more than 20\n"
    "players; the option years are marked, the kept salaries charged and, in a\n"
    "draft league, the order made. After the picks the draft is held, as Quit for\n"
    "Today holds it, to be closed out in the program; --close closes it out as the\n"
    "quit menu's Close Out does.\n"
    "\n"
    "Without --apply nothing is written: the picks are listed team by team with\n"
    "the funds after, then the problems; the exit status is 0 when --apply would\n"
    "write them, 1 when a problem blocks them. With --apply the whole draft is one\n"
    "change, written whole or not at all. --date gives the day the draft is held\n"
    "on (today by default): it sets the season and whether statistics are taken.\n";

// The names of WHAT are repeated in three messages of Export and matched by ExportKindNamed, so a
// new kind of export has to be added in all of them.
const char* const kExportHelp =
    "Usage: brantor export WHAT [--csv|--html] [--date MM/DD/YYYY] [--out FILE]\n"
    "       brantor export history --season YEAR [--csv|--html] [--out FILE]\n"
    "\n"
    "WHAT is one of\n"
    "  standings     every category's value and points, the total and the place, as\n"
    "                Calculate Standings computes them (nothing is written)\n"
    "  rosters       each player's position, club, salary, contract and active totals\n"
    "  transactions  the transactions log since the last newsletter\n"
    "  money         each team's funds and amount due, and the prize fund\n"
    "  history       the standings of every day they were calculated this season;\n"
    "                the HTML page charts the season's race. With --season YEAR,\n"
    "                those of a season closed out, from its copy in archive/YEAR\n"
    "                below the data directory (the close-out starts each season's\n"
    "                history anew)\n"
    "\n"
    "Text for the terminal unless --csv (RFC 4180, UTF-8) or --html (one page, no\n"
    "scripts, nothing fetched) is given; standard output unless --out names a file (- is\n"
    "standard output too). A file of the league is never written, nor a name the league\n"
    "would take for one of its own. The \"as of\" line gives today's date, or the --date\n"
    "given.\n";

// The closing sentence, on there being no move back, has its counterpart in Clubs, which answers
// the word "original" with that reason instead of a plain "no word of clubs".
const char* const kClubsHelp =
    "Usage: brantor clubs [today]\n"
    "\n"
    "Without a word, lists the major league clubs the league uses, by league and\n"
    "code: the original table of 26 clubs (a league without CLUBS.DAT, as every\n"
    "league installed before there was a choice) or today's 30. Nothing is written.\n"
    "\n"
    "today  moves a league of the original table to today's clubs: the codes stay,\n"
    "       so every player keeps his club; the names and leagues change (Milwaukee\n"
    "       to the National League, Houston to the American; the Angels of Los\n"
    "       Angeles, the Cleveland Guardians, the Athletics, the Washington\n"
    "       Nationals), and Colorado, Miami, Arizona and Tampa Bay are added as\n"
    "       codes 27 to 30. Nothing else changes. The league is first copied into\n"
    "       archive/<year> below the data directory, as at a season close-out, and\n"
    "       the move is one change: stopped or refused, it leaves the league as it\n"
    "       was and no season in the archive. Refused while a draft is held or a\n"
    "       stat update is stopped half-way; a table made by hand is left as it is.\n"
    "       There is no move back: the players of the four later clubs would have\n"
    "       no club in the original table.\n";

// The bounds of a minimum are worded again in MinimumOption, and the two points rules in the
// message of ScoringVerb; a change to either rule has to reach those messages as well.
const char* const kScoringHelp =
    "Usage: brantor scoring\n"
    "       brantor scoring [4x4|5x5|LIST] [--points original|teams]\n"
    "                       [--min-innings N] [--min-at-bats N]\n"
    "\n"
    "Without arguments, lists the league's scoring: its categories in their order\n"
    "with their titles, the points a place earns and the minimums. Nothing is\n"
    "written.\n"
    "\n"
    "With a scoring or an option, sets it as one change, kept in scoring.cfg in the\n"
    "data directory:\n"
    "  4x4   the original eight: W SV ERA WHIP (the ratio) AVG HR RBI SB\n"
    "  5x5   W SV K ERA WHIP AVG HR R RBI SB\n"
    "  LIST  2 to 14 short names with commas, in the order the standings show them,\n"
    "        batting and pitching both: R,HR,RBI,SB,OBP,W,SV,K,ERA,WHIP. Batting: R H\n"
    "        HR RBI SB NSB (SB less CS) BB SO TB AVG OBP SLG OPS; pitching: W L SV\n"
    "        HLD SVH (SV plus HLD) K IP ERA WHIP K/9 K/BB BB/9\n"
    "  --points original   a place earns 16 - place points (15 for the first)\n"
    "  --points teams      a place earns teams - place + 1 (the last earns 1)\n"
    "  --min-innings N     a team with fewer innings ranks after the others in the\n"
    "                      rates by innings (ERA, WHIP, K/9, K/BB, BB/9); 0 is none\n"
    "  --min-at-bats N     the same in the rates by at-bats (AVG, OBP, SLG, OPS)\n"
    "What is not given stays as it is: brantor scoring 5x5 keeps the points rule,\n"
    "and the options alone change only themselves. The original 4 x 4 with the\n"
    "original points and no minimums is a league without scoring.cfg: the file is\n"
    "removed. Statistics beyond the rosters' six (R and K of 5 x 5) are kept in\n"
    "extstats.dat, made or removed with the scoring.\n"
    "\n"
    "Refused, saying why and writing nothing (exit status 1), for a scoring that\n"
    "breaks a rule (a category unknown or twice, no batting or no pitching, more\n"
    "than 14) and while the season is under way: a rostered player has statistics\n"
    "(set it before the first, or after the close-out). brantor undo takes it back.\n";

// --all is the one option Changes accepts; any other word is a usage error.
const char* const kChangesHelp =
    "Usage: brantor changes [--all]\n"
    "\n"
    "Lists the league's last 10 changes of this season, newest first (--all: every\n"
    "one the history keeps): each change's number, date and time, the operation that\n"
    "made it (\"Player Trades\", \"Stat Update\", \"Undo\" ...) and what it touched, as\n"
    "\"Team A: row 5 Kirby Puckett removed; Team B: row 12 Kirby Puckett added\". A\n"
    "stat update or a draft session is one change however many players it wrote.\n"
    "Nothing is written.\n"
    "\n"
    "The history lies in the folder changes/ of the data directory. It keeps the\n"
    "current season, at most 400 changes (past them the oldest 50 go); the season\n"
    "close-out begins it anew, and the season archive does not copy it.\n";

// The two options are independent: --redo alone shows what would be made again, and only --apply
// asks for write access to the league.
const char* const kUndoHelp =
    "Usage: brantor undo [--redo] [--apply]\n"
    "\n"
    "Without --apply, shows what taking back the league's last change would restore,\n"
    "and writes nothing. With --apply, restores the files as they were before it, as\n"
    "one change of its own: stopped or failed, it leaves the league as before or\n"
    "after the undo. Run again, it takes back the change before, and so on back to\n"
    "the first change of the season; a close-out's undo also removes the archive it\n"
    "made.\n"
    "\n"
    "--redo makes again the change the last undo took back (while no other change\n"
    "came after it). Every undo and redo is itself in the history (brantor changes).\n"
    "\n"
    "An undo is refused, saying why and writing nothing, when a file it would restore\n"
    "is no longer as that change left it: it was changed since outside the program\n"
    "(by hand, or by a copy of Brantor that keeps no history).\n";

// Thrown for a command line that makes no sense. It does not derive from std::exception, so only
// its own handler in RunCommand takes it; the handler adds "brantor: " in front and a line end
// behind, and a message therefore carries neither.
struct UsageError {
  std::string message;
};

// A run-time fault in words, with the operation it stopped when a change
// was under way: "Import Stats could not write /league/mgmt.dat: the disk is full".
std::string FaultLine(const RuntimeFault& f) {
  // Without an operation's name there is nothing to put in front, and the fault's words stand
  // alone.
  if (f.module.empty()) return FaultText(f);
  // With a path the fault's words go on with the sentence the operation's name begins, as in the
  // example above; without one they do not follow from a name, so " failed: " stands between the
  // two.
  return f.module + (f.path.empty() ? " failed: " : " ") + FaultText(f);
}

// Compares the characters, not the pointers, as one side is a std::string. The whole word must
// match: "--app" is not taken for "--apply".
bool Option(const std::string& arg, const char* name) { return arg == name; }

// A --name value or --name=value option; false when `args[i]` is not it.
bool ValueOption(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value) {
  // The next word is the value whatever it looks like, even with a "-" in front. That is how
  // "--min-innings -5" gets as far as MinimumOption, which can then say that it is below 0.
  if (args[i] == name) {
    if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
    // Moves the caller's own loop index onto the value, so that its ++i goes past it and the value
    // is not read again as a word of its own.
    value = args[++i];
    return true;
  }
  // Matches only at the start of the word, and with the "=" included, so "--dates=x" is not read
  // as "--date". "--date=" matches with an empty value; refusing that is left to the caller.
  if (args[i].rfind(name + "=", 0) == 0) {
    value = args[i].substr(name.size() + 1);
    return true;
  }
  // Nothing has been changed at this point, neither `i` nor `value`, which lets callers try one
  // option after another in an else-if chain.
  return false;
}

// Looks at every word, not just the one after the verb, so "export rosters --html --help" shows
// the help. It is asked before the verb reads its words, so a mistake beside --help goes
// unreported.
bool Help(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

// The date a --date option gives, as the verb runs with it ("MM-DD-YYYY").
std::string DateOption(const std::string& verb, const std::string& date) {
  // "--date=" arrives here as an empty text. It gets its own message, since the one below would
  // quote nothing.
  if (date.empty()) throw UsageError{verb + ": --date needs a date as MM/DD/YYYY"};
  const std::optional<Date> given = DateFromOption(date);
  if (!given) throw UsageError{verb + ": --date " + Visible(date) + " is no date of 1987 or later as MM/DD/YYYY"};
  // Written out again from the date that was read, so the rest of the program gets one form
  // however the user typed it.
  return DateText(*given);
}

// What an import verb was given: its flags set, its --date, its files. "--"
// ends the options, so that a file may begin with "-".
struct ImportArgs {
  // Unset means that no --date was given and the setting's own date stands. An empty text is
  // something else: it was given as "--date=", and DateOption refuses it.
  std::optional<std::string> date;
  // In the order typed. How many there must be is for each verb to check.
  std::vector<std::string> files;
};

// Each flag is a name and the address of the bool it sets, so the caller's request is filled in
// directly and must exist before the call. A flag not given leaves its bool as it was.
ImportArgs ReadImportArgs(const std::vector<std::string>& args, const std::string& verb,
                          const std::vector<std::pair<const char*, bool*>>& flags) {
  ImportArgs read;
  bool options = true;
  // Starts at 1 because args[0] is the verb itself.
  for (size_t i = 1; i < args.size(); ++i) {
    // Looked up before it is known whether options still count; after "--" the result is not used.
    // With "--apply -- --all", the first word sets a flag, the second ends the options and "--all"
    // becomes a file name.
    auto flag = std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return Option(args[i], f.first); });
    // Only the first "--" ends the options. A second one finds `options` false and falls through
    // to the files.
    if (options && args[i] == "--") {
      options = false;
    } else if (options && flag != flags.end()) {
      *flag->second = true;
    } else if (std::string value; options && ValueOption(args, i, "--date", value)) {
      // Given twice, the last --date counts.
      read.date = value;
    } else if (options && args[i].size() > 1 && args[i][0] == '-') {
      // Comes after the known options, so what reaches it is a misspelling or another verb's
      // option. A single "-" is too short for this test and is kept as a file name.
      throw UsageError{verb + ": unknown option " + Visible(args[i])};
    } else {
      read.files.push_back(args[i]);
    }
  }
  return read;
}

// The setting of an import's run: the day it is given, or today. A trial
// run only reads, so other readers may share the league with it.
VerbSetting ImportSetting(const VerbSetting& setting, const std::string& verb, const ImportArgs& read) {
  // Works on a copy, as the caller's setting is const; only the date can differ from it.
  VerbSetting s = setting;
  if (read.date) s.systemDate = DateOption(verb, *read.date);
  return s;
}

int Import(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  ImportRequest request;
  // Fills request.apply and request.all through the pointers while the words are read, so both are
  // settled before the access to the league is chosen below.
  const ImportArgs read = ReadImportArgs(args, "import-stats", {{"--apply", &request.apply}, {"--all", &request.all}});
  request.files = read.files;
  if (request.files.empty()) throw UsageError{"import-stats: name at least one CSV file"};
  const VerbSetting s = ImportSetting(setting, "import-stats", read);
  // `verb` is a local, so it is destroyed on every way out, by return or by exception, before a
  // handler in RunCommand begins to run.
  VerbLeague verb(s, err, request.apply ? LeagueAccess::kWrite : LeagueAccess::kRead);
  return ImportStats(verb, s, request, out);
}

int Picks(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  PicksRequest request;
  const ImportArgs read =
      ReadImportArgs(args, "import-picks", {{"--apply", &request.apply}, {"--close", &request.close}});
  if (read.files.empty()) throw UsageError{"import-picks: name the CSV file of the picks"};
  // Names the second file, the first one too many, so that a pattern the shell spread into several
  // names is easy to recognise.
  if (read.files.size() > 1)
    throw UsageError{"import-picks: one CSV file of picks, not " + Visible(read.files[1]) + " too"};
  request.file = read.files.front();
  const VerbSetting s = ImportSetting(setting, "import-picks", read);
  VerbLeague verb(s, err, request.apply ? LeagueAccess::kWrite : LeagueAccess::kRead);
  return ImportPicks(verb, s, request, out);
}

int Export(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  // Empty means not given for all four. `format` holds the option as typed, "--csv" or "--html",
  // and stays empty for plain text.
  std::string what, outFile, format, season;
  std::optional<std::string> date;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--csv" || args[i] == "--html") {
      // Compares with what was given before, so "--csv --csv" passes and only a real contradiction
      // is refused.
      if (!format.empty() && format != args[i]) throw UsageError{"export: give --csv or --html, not both"};
      format = args[i];
    } else if (ValueOption(args, i, "--out", outFile)) {
      // An empty name has to stop here: further down an empty outFile means standard output, and
      // "--out=" would quietly print instead of writing a file.
      if (outFile.empty()) throw UsageError{"export: --out needs a file name"};
    } else if (std::string value; ValueOption(args, i, "--date", value)) {
      date = value;
    } else if (ValueOption(args, i, "--season", season)) {
      // The length is tested first, so season[0] is read only from a text of four characters. Four
      // digits without a leading 0 give 1000 to 9999: std::stoi below cannot fail on them, and 0
      // stays free to mean no season. "95" and "0995" are both refused.
      if (season.size() != 4 || season[0] == '0' || season.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError{"export: --season needs a year of four digits, such as 1995, not " + Visible(season)};
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      throw UsageError{"export: unknown option " + Visible(args[i])};
    } else if (what.empty()) {
      what = args[i];
    } else {
      throw UsageError{"export: one of standings, rosters, transactions, money or history, not " + Visible(args[i])};
    }
  }
  // Set by ExportKindNamed and read only after that has returned true.
  ExportKind kind;
  // Checked after the loop, not in it, so that options may stand before the kind: "export --csv
  // rosters" is as good as "export rosters --csv".
  if (what.empty()) throw UsageError{"export: say what: standings, rosters, transactions, money or history"};
  if (!ExportKindNamed(what, kind))
    throw UsageError{"export: no export is called " + Visible(what) +
                     " (standings, rosters, transactions, money, history)"};
  // Has to wait for the kind as well, since --season may be typed before the word it goes with.
  if (!season.empty() && kind != ExportKind::kHistory)
    throw UsageError{"export: --season goes with history alone (a closed season's standings history)"};
  VerbSetting s = setting;
  if (date) s.systemDate = DateOption("export", *date);
  VerbLeague verb(s, err, LeagueAccess::kRead);
  // Passes 0 when no closed season was asked for.
  const Report report = ExportReport(verb, kind, season.empty() ? 0 : std::stoi(season));
  // The whole text is made before any output begins, so a fault while the league is read or the
  // report is laid out leaves neither half a page nor a touched file.
  const std::string text = format == "--csv" ? AsCsv(report) : format == "--html" ? AsHtml(report) : AsText(report);
  if (outFile.empty() || outFile == "-") {
    out << text;
    // Flushed before the test: a buffered stream may learn of a full disk or a closed pipe only
    // when its buffer is written out, and the failure would otherwise come after status 0 was
    // returned.
    out.flush();
    if (!out) throw VerbError{"export: the output could not be written"};
  } else {
    // The name goes along twice, once as FromCaller makes it, to write to, and once as typed, for
    // the messages. The league's folders go with it so that the writer can refuse a name among the
    // league's own files.
    WriteExportFile(FromCaller(setting, outFile), outFile, text, verb.Folders());
  }
  return 0;
}

int Clubs(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  // With more than two words ruled out, args[1] below is the only word left to judge, and the
  // listing has none.
  if (args.size() > 2) throw UsageError{"clubs: one word at most: today"};
  if (args.size() == 1) {
    VerbLeague verb(setting, err, LeagueAccess::kRead);
    ListClubs(verb, out);
    return 0;
  }
  // Recognised only to be refused with the reason, and before the league is opened.
  if (args[1] == "original")
    throw UsageError{
        "clubs: a league is not moved back to the original table: its players of the four later clubs would "
        "have none (archive/<year> keeps the league as it was before brantor clubs today)"};
  if (args[1] != "today") throw UsageError{"clubs: " + Visible(args[1]) + " is no word of clubs (today)"};
  // There is no trial run here: the word "today" itself asks for the change, so write access is
  // taken at once.
  VerbLeague verb(setting, err, LeagueAccess::kWrite);
  return MoveToTodaysClubs(verb, out);
}

// A minimum's option value: a whole number from 0, as scoring.cfg keeps it.
int MinimumOption(const std::string& name, const std::string& value) {
  int n = 0;
  // The wording below is worked out only for a value already refused: "-5" is below 0, "100000" is
  // all digits and so must be too large, and "12.5" is no whole number.
  if (MinimumFromText(value, n)) return n;
  const char* why = !value.empty() && value[0] == '-' ? " is below 0"
                    : AllDigits(value)                ? " is above 99999"
                                                      : " is no whole number";
  throw UsageError{"scoring: " + name + " " + Visible(value) + why + ": a minimum is a whole number from 0 to 99999"};
}

int ScoringVerb(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out,
                std::ostream& err) {
  ScoringRequest request;
  for (size_t i = 1; i < args.size(); ++i) {
    std::string value;
    if (ValueOption(args, i, "--points", value)) {
      PointsRule rule;
      // `rule` has no value until PointsRuleOf accepts the text; the throw keeps it from being
      // read before that.
      if (!PointsRuleOf(value, rule))
        throw UsageError{"scoring: --points " + Visible(value) + " is no points rule (original or teams)"};
      request.points = rule;
    } else if (ValueOption(args, i, "--min-innings", value)) {
      // Only what was named is put into the request. The rest stays unset, which is how a single
      // option can change one part of the scoring and leave the others.
      request.minInnings = MinimumOption("--min-innings", value);
    } else if (ValueOption(args, i, "--min-at-bats", value)) {
      request.minAtBats = MinimumOption("--min-at-bats", value);
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      throw UsageError{"scoring: unknown option " + Visible(args[i])};
    } else if (!request.categories) {
      // Taken as typed; this loop does not judge whether it is a scoring. A list typed with
      // blanks, "R, HR", arrives as two words, and the second is refused below with a hint about
      // the blanks.
      request.categories = args[i];
    } else {
      throw UsageError{"scoring: one word of categories (4x4, 5x5 or a list with commas and no blanks), not " +
                       Visible(args[i]) + " too"};
    }
  }
  // Asked after all the words are read, as an option alone is already a change: "scoring --points
  // teams" sets the rule, while plain "scoring" lists and needs only read access.
  if (request.Empty()) {
    VerbLeague verb(setting, err, LeagueAccess::kRead);
    ListScoring(verb, out);
    return 0;
  }
  VerbLeague verb(setting, err, LeagueAccess::kWrite);
  return SetScoring(verb, request, out);
}

int Changes(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  bool all = false;
  for (size_t i = 1; i < args.size(); ++i) {
    if (!Option(args[i], "--all"))
      throw UsageError{"changes: " + Visible(args[i]) + " is no option of changes (--all)"};
    // Giving it twice does no harm.
    all = true;
  }
  VerbLeague verb(setting, err, LeagueAccess::kRead);
  ListChanges(verb, all, out);
  return 0;
}

int Undo(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  bool apply = false, redo = false;
  // The two options may come in either order, and the access is chosen only once both are known.
  for (size_t i = 1; i < args.size(); ++i) {
    if (Option(args[i], "--apply"))
      apply = true;
    else if (Option(args[i], "--redo"))
      redo = true;
    else
      throw UsageError{"undo: " + Visible(args[i]) + " is no option of undo (--apply, --redo)"};
  }
  // Shown only, the history is read as an export reads the league.
  VerbLeague verb(setting, err, apply ? LeagueAccess::kWrite : LeagueAccess::kRead);
  return UndoChange(verb, apply, redo, out);
}

}  // namespace

// Every verb's exceptions end here. The handlers run after the verb's locals are gone, its
// VerbLeague among them. Anything thrown that is neither one of the three types of this program
// nor a std::exception would pass through to the caller.
int RunCommand(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err) {
  try {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
      out << kUsage;
      // Both cases print the same text on standard output, but a bare "brantor" with no words
      // counts as a mistake (2) and a request for help as a success (0).
      return args.empty() ? kUsageError : 0;
    }
    if (args[0] == "import-stats") {
      // The comma operator prints the text and then gives 0 as the status. No league is opened on
      // this path, so the help can be read where there is none; the other verbs do the same.
      if (Help(args)) return out << kImportHelp, 0;
      return Import(args, setting, out, err);
    }
    if (args[0] == "import-picks") {
      if (Help(args)) return out << kPicksHelp, 0;
      return Picks(args, setting, out, err);
    }
    if (args[0] == "export") {
      if (Help(args)) return out << kExportHelp, 0;
      return Export(args, setting, out, err);
    }
    if (args[0] == "clubs") {
      if (Help(args)) return out << kClubsHelp, 0;
      return Clubs(args, setting, out, err);
    }
    if (args[0] == "scoring") {
      if (Help(args)) return out << kScoringHelp, 0;
      return ScoringVerb(args, setting, out, err);
    }
    if (args[0] == "changes") {
      if (Help(args)) return out << kChangesHelp, 0;
      return Changes(args, setting, out, err);
    }
    if (args[0] == "undo") {
      if (Help(args)) return out << kUndoHelp, 0;
      return Undo(args, setting, out, err);
    }
    // Thrown inside the try on purpose, so that an unknown verb is worded and given its status
    // like any other usage error.
    throw UsageError{"no command is called " + Visible(args[0]) + " (brantor --help lists them)"};
  } catch (const UsageError& e) {
    err << "brantor: " << e.message << "\n";
    return kUsageError;
  } catch (const VerbError& e) {
    err << "brantor: " << e.message << "\n";
    // The status comes with the error, since the operation that threw it knows which one fits.
    return e.status;
  } catch (const RuntimeFault& f) {
    // A change left under way is put right (undone, or finished when it was
    // all but written) at the next start, by a verb or the program; one
    // refused before anything was written left nothing to put right.
    err << "brantor: " << FaultLine(f)
        << (ChangeLeftUnfinished(setting.home) ? "; the league is put right the next time brantor runs\n"
                                               : "; nothing was written\n");
    // The league is looked at by its home folder and not through the verb, whose VerbLeague is
    // already destroyed by now. What is found there decides which of the two endings the line
    // gets.
    return 1;
  } catch (const std::bad_alloc&) {
    // The last resort: what was held is given back on the way out, the lock with it.
    err << "brantor: there is not enough memory for this command; it was stopped\n";
    // This handler must stand before the one for std::exception, from which std::bad_alloc
    // derives; in the other order it would never be reached.
    return 1;
  } catch (const std::exception& e) {
    err << "brantor: the command was stopped by an unexpected error: " << Visible(e.what()) << "\n";
    return 1;
  }
}
