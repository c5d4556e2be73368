/*
 * Checks the arithmetic on date texts, then the keyboard entry that builds such a text, then the
 * loop that repeats the entry until a date is accepted. The arithmetic tests call free functions
 * and need no setup. The entry tests queue their keys in a TestRun's console before calling the
 * code, which takes the keys from there.
 */
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "ui/date_entry.h"

namespace {

TEST(Dates, DayNumbersAndNames) {
  // A fixed day number is needed beside the round-trip test below: a count shifted by a constant
  // would still round-trip, but fails here.
  EXPECT_EQ(DateToDayNumber("01-01-2000"), 2451545);
  EXPECT_EQ(DayName("01-01-2000"), "Saturday");
  EXPECT_EQ(DayName("03-03-1995"), "Friday");
  EXPECT_EQ(DayNumberToDate(2451545), "01-01-2000");
  EXPECT_EQ(LongDate("03-03-1995"), "Friday, March 03,1995");
}

TEST(Dates, DayOfYearAndDistance) {
  // 31 + 28 + 1 = 60; in leap year 1996 February adds a day, which gives 61. Slashes are read as
  // well as dashes here.
  EXPECT_EQ(DayOfYear("03-01-1995"), 60);
  EXPECT_EQ(DayOfYear("03-01-1996"), 61);
  EXPECT_EQ(DayOfYear("12-31-1996"), 366);
  EXPECT_EQ(DayOfYear("09/01/1995"), 244);
  EXPECT_EQ(DayOfYear("09/01/1996"), 245);
  // The distance has no sign, so the order of the two dates does not matter.
  EXPECT_EQ(DaysBetween("01-01-2000", "03-03-1995"), DaysBetween("03-03-1995", "01-01-2000"));
  EXPECT_EQ(DaysBetween("03-03-1995", "03-03-1995"), 0);
  EXPECT_EQ(DaysBetween("12-31-1999", "01-01-2000"), 1);
}

TEST(Dates, EveryDateRoundTripsThroughItsDayNumber) {
  int32_t first = DateToDayNumber("01-01-1583");
  int32_t last = DateToDayNumber("12-31-2100");
  for (int32_t n = first; n <= last; ++n) {
    std::string text = DayNumberToDate(n);
    // ASSERT ends the test at the first bad day; EXPECT could report some 189,000 of them.
    ASSERT_EQ(DateToDayNumber(text), n) << text;
    ASSERT_TRUE(IsValidDate(text)) << text;
  }
  // 1900 had no February 29. The conversion does not refuse it but counts on to the next day, so
  // only IsValidDate catches such a date.
  EXPECT_EQ(DayNumberToDate(DateToDayNumber("02-29-1900")), "03-01-1900");
}

TEST(Dates, Validity) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Only two-digit months and days with dashes pass; the slashes that DayOfYear reads are refused
  // here.
  for (Case c : {Case{"02-29-1996", true}, Case{"02-29-2000", true}, Case{"02-30-1995", false},
                 Case{"13-01-1995", false}, Case{"02-29-1900", false}, Case{"9-01-1995", false},
                 Case{"09/01/1995", false}, Case{"00-15-1995", false}, Case{"", false}, Case{"12--19", false}})
    EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text;
}

TEST(Dates, MonthNames) {
  EXPECT_EQ(MonthName("01-05-1995"), "January");
  EXPECT_EQ(MonthName("12-05-1995"), "December");
  EXPECT_EQ(MonthName("00-15-1995"), "?MonthName?");
  // Month 01 is in range, so it is the short year that brings the placeholder.
  EXPECT_EQ(MonthName("01-15-95"), "?MonthName?");
}

TEST(Dates, AcceptableDatesStartIn1987) {
  EXPECT_FALSE(IsAcceptableDate("12-31-1986"));
  EXPECT_TRUE(IsAcceptableDate("01-01-1987"));
  // A real calendar date, refused only because it lies before 1987.
  EXPECT_FALSE(IsAcceptableDate("01-01-1905"));
  EXPECT_FALSE(IsAcceptableDate("12--19"));
  EXPECT_FALSE(IsAcceptableDate(""));
  EXPECT_TRUE(IsAcceptableDate("04-06-2027"));
}

TEST(Dates, YearBeforeTheCalendarStopsTheProgram) {
  // Caught by hand rather than with EXPECT_THROW, because the exception's fields are checked too.
  try {
    DateToDayNumber("01-01-1500");
    FAIL() << "expected the program to end";
  } catch (const ProgramEnd& end) {
    // The stop says where its message goes: row 14, column 28, yellow on red.
    EXPECT_EQ(end.note.text, "ERROR: Year is less than 1583");
    EXPECT_EQ(end.note.row, 14);
    EXPECT_EQ(end.note.col, 28);
    EXPECT_EQ(end.note.fg, 14);
    EXPECT_EQ(end.note.bg, 4);
    EXPECT_EQ(end.farewell, std::vector<std::string>{"ERROR: Year is less than 1583"});
  }
}

// Date entry: the keys typed and the text they give.
struct EntryCase {
  std::vector<int> keys;
  std::string result;
};

class DateEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DateEntry, BuildsTheDateText) {
  TestRun t;
  for (int k : GetParam().keys) t.console.Type(k);
  EXPECT_EQ(AskNewDate(t.ui), GetParam().result);
}

std::vector<int> Digits(const char* digits, bool enter = true) {
  std::vector<int> keys;
  for (const char* p = digits; *p; ++p) keys.push_back(*p);
  if (enter) keys.push_back(key::kEnter);
  return keys;
}

// Two-digit years from 87 up fall in the 1900s and those up to 86 in the 2000s: 010187 gives 1987,
// 123186 gives 2086. Enter after "12" leaves day and year blank but still adds the century, hence
// "12--19". Esc gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Keys, DateEntry,
    ::testing::Values(EntryCase{Digits("030195"), "03-01-1995"}, EntryCase{Digits("010105"), "01-01-2005"},
                      EntryCase{Digits("123199"), "12-31-1999"}, EntryCase{Digits("040627"), "04-06-2027"},
                      EntryCase{Digits("010187"), "01-01-1987"}, EntryCase{Digits("123186"), "12-31-2086"},
                      EntryCase{Digits("12"), "12--19"}, EntryCase{{key::kEsc}, ""},
                      // a seventh digit overwrites the sixth
                      EntryCase{Digits("0301957"), "03-01-1997"},
                      // back over the day with the arrows and type it again
                      EntryCase{{'0', '3', '0', '1', key::kLeft, key::kLeft, '1', '5', '9', '5', key::kEnter},
                                "03-15-1995"},
                      EntryCase{{key::kLeft, '0', '3', '0', '1', '9', '5', key::kRight, key::kEnter}, "03-01-1995"}));

TEST(DateEntryScreen, DrawsTheBoxAndMarksTheCursor) {
  TestRun t;
  t.host.screen.SetColor(15, 1);
  t.console.Type({'0', '3'});
  t.WatchHelp();
  t.console.Type(key::kF1);
  // The entry still waits for a key when the queue runs dry; the exception leaves the half-filled
  // box on the screen for the checks below.
  EXPECT_THROW(AskNewDate(t.ui), KeysExhausted);
  EXPECT_EQ(t.helpShown, std::vector<int>{14});
  EXPECT_NE(t.Row(11).find("Current Date: 03-03-1995"), std::string::npos);
  EXPECT_NE(t.Row(12).find("Input New Date Using Format MM/DD/YY"), std::string::npos);
  EXPECT_EQ(t.Text(13, 36, 8), "03/\xB2\xB2/\xB2\xB2");
  EXPECT_EQ(t.Fg(13, 36), 7);   // typed digits are grey on blue
  // 30 is yellow, 14, plus 16 for blinking.
  EXPECT_EQ(t.Fg(13, 39), 30);  // the cursor mark blinks yellow
  EXPECT_EQ(t.Bg(13, 39), 1);
  EXPECT_EQ(t.Text(10, 10, 1), "\xC9");
  EXPECT_EQ(t.Text(15, 70, 1), "\xBC");
}

// The starting date of 1905 is refused, so the entry opens; "12--19" is refused with a message,
// and the third date ends the loop.
TEST(CheckDate, AsksUntilTheDateIsAcceptable) {
  TestRun t;
  std::string date = "01-01-1905", longForm;
  for (int k : Digits("12")) t.console.Type(k);      // incomplete: asked again
  for (int k : Digits("123186")) t.console.Type(k);  // 2086: accepted
  CheckDate(t.ui, date, longForm);
  EXPECT_EQ(date, "12-31-2086");
  EXPECT_EQ(longForm, "Tuesday, December 31,2086");
  EXPECT_TRUE(t.Shows("12--19 Is NOT a Valid Date"));
}

TEST(CheckDate, TodayValuesFollowTheDate) {
  TestRun t;
  t.today.CurrentDate = "09-02-1996";
  SetTodayValues(t.today);
  EXPECT_EQ(t.today.CurrentYear, 1996);
  // 244 days up to the end of August in a leap year, plus 2.
  EXPECT_EQ(t.today.CurrentDayOfYear, 246);
}

}  // namespace
