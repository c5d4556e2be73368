#include "terminal_model.h"

#include <vterm.h>

#include <memory>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace {

// libvterm's screen with the cursor's visibility and shape, which it tells
// only through its callbacks.
class Model {
 public:
  // `addsReturns`: the terminal driver adds a carriage return to every line
  // feed (ONLCR), as a terminal left in its usual output mode does.
  explicit Model(bool addsReturns = false)
      : vt_(vterm_new(kScreenRows, kScreenCols), vterm_free), addsReturns_(addsReturns) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    callbacks_.settermprop = &Model::SetProperty;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
    // The console turns autowrap off on entry; the painter relies on it
    // for the last column.
    Write("\x1b[?7l");
  }

  void Write(std::string_view bytes) {
    std::string sent;
    for (char c : bytes) {
      if (c == '\n' && addsReturns_) sent += '\r';
      sent += c;
    }
    vterm_input_write(vt_.get(), sent.data(), sent.size());
  }

  // The terminal goes smaller, is written over there, and comes back.
  void Garble() {
    vterm_set_size(vt_.get(), kScreenRows - 5, kScreenCols - 20);
    Write("\x1b[0;1;35;42m\x1b[H");
    for (int i = 0; i < 200; ++i) Write("#");
    vterm_set_size(vt_.get(), kScreenRows, kScreenCols);
  }

  TermView View() const {
    TermView view;
    for (int row = 0; row < kScreenRows; ++row)
      for (int col = 0; col < kScreenCols; ++col) view.cells.push_back(CellAt(row, col));
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    view.cursor = {pos.row + 1, pos.col + 1, cursorVisible_, cursorShape_};
    return view;
  }

 private:
  static int SetProperty(VTermProp prop, VTermValue* value, void* user) {
    Model& m = *static_cast<Model*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) m.cursorVisible_ = value->boolean != 0;
    if (prop == VTERM_PROP_CURSORSHAPE)
      m.cursorShape_ = value->number == VTERM_PROP_CURSORSHAPE_BLOCK ? CursorShape::Block : CursorShape::Thin;
    return 1;
  }

  // A terminal colour as the PC colour it shows (the PC palette has red
  // and blue swapped, so the same swap maps it back).
  static int PcColor(VTermColor color) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color)) return -1;
    if (!VTERM_COLOR_IS_INDEXED(&color) || color.indexed.idx > 15) return -2;
    const int index = color.indexed.idx;
    return AnsiColor(index & 7) | (index & 8);
  }

  TermCell CellAt(int row, int col) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
    TermCell shown;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) shown.glyph += Utf8Bytes(cell.chars[i]);
    if (shown.glyph.empty()) shown.glyph = " ";
    shown.fg = PcColor(cell.fg);
    shown.bg = PcColor(cell.bg);
    shown.blink = cell.attrs.blink != 0;
    return shown;
  }

  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  bool addsReturns_ = false;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  bool cursorVisible_ = true;
  CursorShape cursorShape_ = CursorShape::Block;
};

std::string Describe(const TermCell& c) {
  return "'" + c.glyph + "' fg " + std::to_string(c.fg) + " bg " + std::to_string(c.bg) + (c.blink ? " blinking" : "");
}

}  // namespace

std::vector<TermView> PaintThrough(const std::vector<PaintStep>& steps) {
  // The same bytes must mean the same whether or not the terminal driver
  // adds a carriage return to a line feed.
  Model terminal, addsReturns(true);
  Painter painter;
  std::vector<TermView> views;
  for (const PaintStep& step : steps) {
    if (step.resized) {
      terminal.Garble();
      addsReturns.Garble();
      painter.Invalidate();
    }
    const std::string bytes = painter.Paint(step.page, step.cursor);
    terminal.Write(bytes);
    addsReturns.Write(bytes);
    views.push_back(terminal.View());
    views.back().bytes = bytes;
    const TermView other = addsReturns.View();
    if (other.cells != views.back().cells || other.cursor != views.back().cursor)
      ADD_FAILURE() << "paint " << views.size() << " shows otherwise where a line feed brings a carriage return";
  }
  return views;
}

std::vector<TermView> PaintThrough(const std::vector<Page>& pages) {
  std::vector<PaintStep> steps;
  for (const Page& page : pages) steps.push_back({page});
  return PaintThrough(steps);
}

std::vector<TermCell> CellsOf(const Page& page) {
  std::vector<TermCell> cells;
  for (const Cell& c : page)
    cells.push_back({std::string(Cp437Utf8(c.ch)), AttrFg(c.attr), AttrBg(c.attr), AttrBlink(c.attr)});
  return cells;
}

::testing::AssertionResult ShowsPage(const TermView& view, const Page& page) {
  const std::vector<TermCell> wanted = CellsOf(page);
  std::string differences;
  int count = 0;
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (view.cells[i] == wanted[i]) continue;
    if (++count <= 5)
      differences += "\n  row " + std::to_string(i / kScreenCols + 1) + ", column " +
                     std::to_string(i % kScreenCols + 1) + ": shows " + Describe(view.cells[i]) + ", the page has " +
                     Describe(wanted[i]);
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " cells differ:" << differences;
}

::testing::AssertionResult ShowsPage(const TermView& view, const Page& page, const CursorState& cursor) {
  ::testing::AssertionResult cells = ShowsPage(view, page);
  if (!cells) return cells;
  const TermCursor& c = view.cursor;
  if (c.visible != cursor.visible)
    return ::testing::AssertionFailure() << "the cursor is " << (c.visible ? "shown" : "hidden");
  if (cursor.visible && (c.row != cursor.row || c.col != cursor.col || c.shape != cursor.shape))
    return ::testing::AssertionFailure() << "the cursor is at row " << c.row << ", column " << c.col << ", "
                                         << (c.shape == CursorShape::Block ? "a block" : "thin")
                                         << "; the program has row " << cursor.row << ", column " << cursor.col;
  return ::testing::AssertionSuccess();
}
