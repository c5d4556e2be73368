// Shared test scaffolding: a fresh program on a scripted console in a
// temporary league directory, and readers for the visible screen.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "shell/program.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

// A folder of its own below the temporary directory, removed with everything
// in it (read-only parts included).
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brantor-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      // A link's permissions are its target's: a link to /dev/full must not change the device.
      if (!it->is_symlink(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Every file below a folder by its path relative to it, with its bytes, and
// every folder ("archive/", empty), so that one left behind shows.
inline std::map<std::string, std::string> FolderTree(const std::string& root) {
  std::map<std::string, std::string> tree;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = std::filesystem::relative(e.path(), root).string();
    if (e.is_directory() && !e.is_symlink()) tree[name + "/"] = "";
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    tree[name] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return tree;
}

struct TestRun {
  TestRun() {
    host.drives.Map('C', dir.path());
    host.drives.Select('C');
    host.printer.target = dir / "brntr.prn";
    host.systemDate = "03-03-1995";
    // The history dates its entries by this clock: a run made twice writes the same bytes.
    league.clock = [] { return std::string("03-03-1995 12:00:00"); };
  }
  TempDir dir;
  ScriptedConsole console;
  Program program{console};
  Host& host = program.host;
  Today& today = program.today;
  Ui& ui = program.ui;
  League& league = program.league;

  // Text of a visible row from `col`, `length` characters (CP437 bytes).
  std::string Text(int row, int col = 1, int length = 80) const {
    std::string out;
    for (int c = col; c < col + length && c <= kScreenCols; ++c)
      out += static_cast<char>(host.screen.VisiblePage()[Screen::Index(row, c)].ch);
    return out;
  }
  // The visible row with trailing blanks cut.
  std::string Row(int row) const {
    std::string t = Text(row);
    size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? "" : t.substr(0, end + 1);
  }
  Cell CellAt(int row, int col) const { return host.screen.VisiblePage()[Screen::Index(row, col)]; }
  int Fg(int row, int col) const { return AttrFg(CellAt(row, col).attr) + (AttrBlink(CellAt(row, col).attr) ? 16 : 0); }
  int Bg(int row, int col) const { return AttrBg(CellAt(row, col).attr); }
  // True when some visible row contains `text`.
  bool Shows(const std::string& text) const {
    for (int r = 1; r <= kScreenRows; ++r)
      if (Text(r).find(text) != std::string::npos) return true;
    return false;
  }
  // The topics F1 has asked for since WatchHelp, in order: a hook takes the
  // help window's place (start-up puts the real one back).
  std::vector<int> helpShown;
  void WatchHelp() {
    ui.ShowHelp = [this](Ui&, int topic) { helpShown.push_back(topic); };
  }
  // A help file in the league home whose topic n reads "Help topic n.", so
  // that the real help window shows which topic F1 asked for.
  void NumberedHelp(int topics = 96) {
    std::string file;
    for (int n = 1; n <= topics; ++n) {
      std::string text = "Help topic " + std::to_string(n) + ".";
      text.resize(700, ' ');
      file += text;
    }
    std::ofstream(dir / "brntr.hlp", std::ios::binary) << file;
  }
};

// Runs the program's start-up: "keys" when the script ran out, "end" for
// the program's end (its farewell lines in `farewell`).
std::string StartupOutcome(Program& program, std::vector<std::string>* farewell = nullptr);
