// The page the print-outs count their lines on: how long a page is, and the
// count that says when the form is to be fed.
#pragma once

// The page of the newsletter, of the standings report it prints and of the
// close-out's list of free agents and fees.
constexpr int kPageLines = 62;
// The page of the roster print-out, whose players take four lines each.
constexpr int kRosterPageLines = 55;

// The lines counted on the page being printed. A page is full once more
// lines than its length are counted; the count then starts again.
class PageCount {
 public:
  explicit PageCount(int length, int lines = 0) : length_(length), lines_(lines) {}

  // `n` more lines on the page, without a look at its length (a line that
  // never breaks a page itself).
  void Add(int n = 1) { lines_ += n; }
  // `n` more lines; true when they fill the page: the form is to be fed
  // there, and the count starts again.
  bool Counted(int n = 1) {
    lines_ += n;
    if (lines_ <= length_) return false;
    lines_ = 0;
    return true;
  }
  // The form fed for a reason of the print-out's own (a page break of the
  // report): the count starts again.
  void NewPage() { lines_ = 0; }

  int Lines() const { return lines_; }
  // The lines still to come before the page is full; below 0 once past it.
  int Room() const { return length_ - lines_; }

 private:
  int length_;
  int lines_;
};
