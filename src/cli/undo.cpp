#include "cli/undo.h"

#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/visible_text.h"
#include "store/change_history.h"
#include "store/undo.h"

namespace {

constexpr size_t kShown = 10;  // entries listed without --all
constexpr size_t kWidth = 80;
constexpr size_t kLongestWords = 4000;

std::string Shown(const std::string& cp437) { return Visible(Cp437ToUtf8(cp437), kLongestWords); }

// A line of words cut at blanks into lines of the terminal's width, each
// indented.
void Wrapped(std::ostream& out, const std::string& words, const std::string& indent) {
  // Lines are measured and cut in CP437, where a byte is a character. After the conversion in
  // Shown a character may take several bytes, and a cut could split one.
  std::string rest = words;
  const size_t width = kWidth - indent.size();
  while (rest.size() > width) {
    // The blank may stand at `width` itself, leaving a full line before it: with an indent of 4,
    // up to 76 characters.
    size_t cut = rest.rfind(' ', width);
    // A player's mark stays with his name.
    while (cut != std::string::npos && cut > 0 && rest[cut + 1] == '*') cut = rest.rfind(' ', cut - 1);
    // With no blank to use, the word is cut at the full width. A blank at 0 is refused too, as it
    // would print an empty line.
    if (cut == std::string::npos || cut == 0) cut = width;
    out << indent << Shown(rest.substr(0, cut)) << "\n";
    // Just the blank at the cut is dropped; a word cut in two loses nothing.
    rest = rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
  }
  if (!rest.empty()) out << indent << Shown(rest) << "\n";
}

std::string Title(const HistoryEntry& e) {
  return "change " + std::to_string(e.number) + ", \"" + Shown(e.operation) + "\" of " + Shown(e.when);
}

// The newest `most` entries (all when 0).
std::vector<HistoryEntry> History(const VerbLeague& verb, int& unreadable, size_t most) {
  if (const std::string refusal = HistoryRefusal(verb.league); !refusal.empty()) throw VerbError{refusal};
  return ReadChanges(verb.league, &unreadable, most);
}

// The history file, and where in it the entry that cannot be read lies.
std::string HistoryFileName() { return std::string(kHistoryFolder) + "/" + kChangesFile; }

// A positive number is the change where reading failed; callers come here with a nonzero value, so
// a negative one means the file's end.
std::string Unreadable(int number) {
  return "cannot be read " + (number > 0 ? "at change " + std::to_string(number) : std::string("at its end")) +
         " (damaged, or not made by Brantor)";
}

}  // namespace

void ListChanges(VerbLeague& verb, bool all, std::ostream& out) {
  int unreadable = 0;
  // The ten shown are the newest: what they say of each other (an undo of
  // one) lies among them, and the history need not be read past them.
  const std::vector<HistoryEntry> history = History(verb, unreadable, all ? 0 : kShown);
  if (history.empty() && !unreadable) {
    out << "No change of this season is in the history yet.\n";
    return;
  }
  const size_t total = all || unreadable ? history.size() : std::max(history.size(), size_t(CountChanges(verb.league)));
  // Which entries were taken back since, and by which.
  std::map<int, int> undoneBy;
  for (const HistoryEntry& e : history)
    if (e.kind != HistoryEntry::kChange) undoneBy[e.of] = e.number;
  const size_t shown = history.size();
  out << "The changes of this season, newest first";
  if (shown < total) out << " (the last " << shown << " of " << total << "; --all lists every one)";
  out << ":\n";
  for (size_t i = 0; i < shown; ++i) {
    const HistoryEntry& e = history[i];
    out << "\n" << e.number << "  " << Shown(e.when) << "  " << Shown(e.operation);
    if (auto it = undoneBy.find(e.number); it != undoneBy.end())
      out << (e.kind == HistoryEntry::kUndo ? "  (made again by " : "  (undone by ") << it->second << ")";
    out << "\n";
    for (const std::string& w : e.words) Wrapped(out, w, "    ");
  }
  if (unreadable)
    out << "\n" << HistoryFileName() << " " << Unreadable(unreadable) << "; what is older is not listed.\n";
}

int UndoChange(VerbLeague& verb, bool apply, bool redo, std::ostream& out) {
  // The newest entries first, more only when the plan needs them: an undo
  // reads what it takes back and the few after it, however long the history.
  int unreadable = 0;
  std::vector<HistoryEntry> history;
  UndoPlan plan;
  for (size_t most = 16;; most *= 4) {
    history = History(verb, unreadable, most);
    if (unreadable)
      throw VerbError{HistoryFileName() + " in the data directory " + Unreadable(unreadable) + "; nothing was undone"};
    plan = PlanUndo(verb.league, history, redo);
    if (plan.decided || history.size() < most) break;
  }
  if (!plan.refusal.empty()) throw VerbError{(redo ? "undo --redo: " : "undo: ") + Shown(plan.refusal)};
  // A redo names the change it makes again, not the undo it cancels.
  const std::string title = !redo         ? Title(*plan.entry)
                            : plan.remade ? Title(*plan.remade)
                                          : "change " + std::to_string(plan.entry->of);
  const std::string what = (redo ? "Making again " : "Undoing ") + title;
  if (!apply) {
    out << what << " would restore:\n";
    for (const std::string& w : plan.words) Wrapped(out, w, "    ");
    out << "brantor undo " << (redo ? "--redo " : "") << "--apply does it; nothing was written.\n";
    return 0;
  }
  ApplyUndo(verb.league, plan);
  out << (redo ? "Made again " : "Undid ") << title << "; restored:\n";
  for (const std::string& w : plan.words) Wrapped(out, w, "    ");
  out << (redo ? "brantor undo takes it back again.\n"
               : "brantor undo --redo makes it again; brantor undo goes further back.\n");
  return 0;
}
