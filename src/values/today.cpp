/*
 * Sets a date and everything derived from it in one call.
 */
#include "values/today.h"

#include "values/date_text.h"

void SetToday(Today& today, Date date) {
  today.CurrentDate = date;
  today.CurrentDateLong = LongDate(date);
  today.CurrentYear = date.Year();
  today.CurrentDayOfYear = DayOfYear(date);
}
