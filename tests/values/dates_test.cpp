/*
 * Checks the calendar arithmetic, the text forms of dates and the keyboard entry built on them. A
 * date is held as one day number; texts, or a year, month and day, are turned into it or refused
 * with an empty optional. On() makes dates from literals, so many cases rest on DateFromText being
 * right. The entry tests queue their keys in a TestRun first, then call the routine that reads
 * them.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/keys.h"
#include "ui/date_entry.h"
#include "values/date.h"
#include "values/date_text.h"

namespace {

// The date a text names, for the cases below that start from one.
Date On(const std::string& text) {
  const std::optional<Date> date = DateFromText(text);
  // An EXPECT lets the helper go on after a bad text, so value_or supplies a default date where
  // dereferencing the empty optional would be undefined.
  EXPECT_TRUE(date.has_value()) << text;
  return date.value_or(Date{});
}

TEST(Dates, DayNumbersAndNames) {
  EXPECT_EQ(On("01-01-2000").dayNumber, 2451545);
  EXPECT_EQ(DayName(On("01-01-2000")), "Saturday");
  EXPECT_EQ(DayName(On("03-03-1995")), "Friday");
  EXPECT_EQ(DateText(Date{2451545}), "01-01-2000");
  EXPECT_EQ(LongDate(On("03-03-1995")), "Friday, March 03,1995");
  EXPECT_EQ(LongDate(On("12-24-2026")), "Thursday, December 24,2026");
  EXPECT_EQ(ShortDate(On("06-08-1995")), "06-08");
}

TEST(Dates, DayOfYearAndDistance) {
  EXPECT_EQ(DayOfYear(On("03-01-1995")), 60);
  EXPECT_EQ(DayOfYear(On("03-01-1996")), 61);
  EXPECT_EQ(DayOfYear(On("12-31-1996")), 366);
  EXPECT_EQ(DayOfYear(*DateOf(1995, 9, 1)), 244);
  EXPECT_EQ(DayOfYear(*DateOf(1996, 9, 1)), 245);
  EXPECT_EQ(On("12-31-1999") + 1, On("01-01-2000"));
  EXPECT_EQ(On("01-01-2000") - On("12-31-1999"), 1);
  EXPECT_LT(On("12-31-1999"), On("01-01-2000"));
  EXPECT_LT(On("06-08-1995"), On("06-01-1996"));  // not the texts' order
}

TEST(Dates, EveryDateRoundTripsThroughItsDayNumber) {
  int32_t first = On("01-01-1583").dayNumber;
  int32_t last = On("12-31-2100").dayNumber;
  for (int32_t n = first; n <= last; ++n) {
    const Date date{n};
    std::string text = DateText(date);
    // An ASSERT stops at the first bad day, since one wrong calendar rule could otherwise fail on
    // thousands of dates.
    ASSERT_EQ(DateFromText(text), date) << text;
    ASSERT_EQ(DateOf(date.Year(), date.Month(), date.Day()), date) << text;
  }
  // DayNumberOf does not refuse a day the month lacks: 1900 is no leap year, so February 29 counts
  // on to March 1. DateOf refuses the same day.
  EXPECT_EQ(DateText(Date{DayNumberOf(2, 29, 1900)}), "03-01-1900");
}

TEST(Dates, Validity) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Month and day need two digits, the year four, with hyphens between. 1900 is no leap year, but
  // 2000 is one, being divisible by 400.
  for (Case c : {Case{"02-29-1996", true}, Case{"02-29-2000", true}, Case{"02-30-1995", false},
                 Case{"13-01-1995", false}, Case{"02-29-1900", false}, Case{"9-01-1995", false},
                 Case{"09/01/1995", false}, Case{"00-15-1995", false}, Case{"", false}, Case{"12--19", false},
                 Case{"01-15-95", false}, Case{"01-01-1583", true}, Case{"12-31-1582", false}})
    EXPECT_EQ(DateFromText(c.text).has_value(), c.valid) << c.text;
  EXPECT_FALSE(DateOf(1995, 2, 30));
  EXPECT_FALSE(DateOf(1995, 13, 1));
  EXPECT_FALSE(DateOf(1995, 0, 15));
  EXPECT_FALSE(DateOf(1900, 2, 29));
  EXPECT_TRUE(DateOf(1996, 2, 29));
}

TEST(Dates, MonthNames) {
  EXPECT_EQ(MonthName(On("01-05-1995")), "January");
  EXPECT_EQ(MonthName(On("12-05-1995")), "December");
  EXPECT_EQ(MonthName(On("09-05-1995")), "September");
}

TEST(Dates, AcceptableDatesStartIn1987) {
  EXPECT_FALSE(AcceptableDate("12-31-1986"));
  EXPECT_TRUE(AcceptableDate("01-01-1987"));
  EXPECT_FALSE(AcceptableDate("01-01-1905"));
  EXPECT_FALSE(AcceptableDate("12--19"));
  EXPECT_FALSE(AcceptableDate(""));
  EXPECT_EQ(AcceptableDate("04-06-2027"), On("04-06-2027"));
}

// The command line's dates: MM/DD/YYYY, hyphens taken too, of 1987 or later.
TEST(Dates, OptionDates) {
  EXPECT_EQ(DateFromOption("06/08/1995"), On("06-08-1995"));
  EXPECT_EQ(DateFromOption("06-08-1995"), On("06-08-1995"));
  EXPECT_FALSE(DateFromOption("6/8/1995"));
  EXPECT_FALSE(DateFromOption("06/31/1995"));
  EXPECT_FALSE(DateFromOption("06/08/1986"));
  EXPECT_FALSE(DateFromOption("06/08/95"));
}

// A year before the calendar's start is no date at all, so no routine can
// be handed one; the calendar's first year has its days counted from 1.
TEST(Dates, YearBeforeTheCalendarNamesNoDate) {
  EXPECT_FALSE(DateFromText("01-01-1500"));
  EXPECT_FALSE(DateOf(1582, 12, 31));
  EXPECT_EQ(DateOf(1583, 1, 1), On("01-01-1583"));
  EXPECT_EQ(DayOfYear(On("01-01-1583")), 1);
  EXPECT_EQ(DayOfYear(On("12-31-1583")), 365);
}

// Date entry: the keys typed and the text they give.
struct EntryCase {
  std::vector<int> keys;
  std::string result;
};

class DateEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DateEntry, BuildsTheDateText) {
  TestRun t;
  // The keys go in before the call, which would otherwise find none to read.
  for (int k : GetParam().keys) t.console.Type(k);
  EXPECT_EQ(AskNewDate(t.ui), GetParam().result);
}

std::vector<int> Digits(const char* digits, bool enter = true) {
  std::vector<int> keys;
  for (const char* p = digits; *p; ++p) keys.push_back(*p);
  if (enter) keys.push_back(key::kEnter);
  return keys;
}

// The two-digit years 87 and 99 land in the 1900s, and 05, 27 and 86 in the 2000s. "12" and Enter
// leaves day and year empty and still yields "12--19", which AcceptableDate refuses; Esc yields an
// empty text. Left before the first digit and Right after the last change nothing.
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
  // No Enter is queued, so the entry ends by running out of keys, and its box is still on the
  // screen for the checks below.
  EXPECT_THROW(AskNewDate(t.ui), KeysExhausted);
  EXPECT_EQ(t.helpShown, std::vector<int>{14});
  EXPECT_NE(t.Row(11).find("Current Date: 03-03-1995"), std::string::npos);
  EXPECT_NE(t.Row(12).find("Input New Date Using Format MM/DD/YY"), std::string::npos);
  // Two of the six digits are typed; the open places show a filler, and the cursor stands on the
  // third, at column 36 + 3 = 39, past the slash.
  EXPECT_EQ(t.Text(13, 36, 8), "03/\xB2\xB2/\xB2\xB2");
  EXPECT_EQ(t.Fg(13, 36), 7);   // typed digits are grey on blue
  EXPECT_EQ(t.Fg(13, 39), 30);  // the cursor mark blinks yellow
  EXPECT_EQ(t.Bg(13, 39), 1);
  EXPECT_EQ(t.Text(10, 10, 1), "\xC9");
  EXPECT_EQ(t.Text(15, 70, 1), "\xBC");
}

TEST(CheckDate, AsksUntilTheDateIsAcceptable) {
  TestRun t;
  for (int k : Digits("12")) t.console.Type(k);      // incomplete: asked again
  for (int k : Digits("123186")) t.console.Type(k);  // 2086: accepted
  // 1905 lies before 1987, so the starting text is refused and the date is asked for. The first
  // entry, "12--19", is refused with the message checked below; the second ends the asking.
  const Date date = CheckDate(t.ui, "01-01-1905");
  EXPECT_EQ(DateText(date), "12-31-2086");
  EXPECT_EQ(LongDate(date), "Tuesday, December 31,2086");
  EXPECT_TRUE(t.Shows("12--19 Is NOT a Valid Date"));
}

TEST(CheckDate, TodayValuesFollowTheDate) {
  TestRun t;
  SetToday(t.today, On("09-02-1996"));
  EXPECT_EQ(DateText(t.today.CurrentDate), "09-02-1996");
  EXPECT_EQ(t.today.CurrentDateLong, "Monday, September 02,1996");
  EXPECT_EQ(t.today.CurrentYear, 1996);
  // 1996 is a leap year: 244 days up to August 31, and 2 more.
  EXPECT_EQ(t.today.CurrentDayOfYear, 246);
}

}  // namespace
