/*
 * Keeps today's numeric fields in step with its date text.
 */
#include "calendar/today.h"

#include "calendar/dates.h"

// Set CurrentDate first; CurrentDateLong is left unchanged.
void SetTodayValues(Today& today) {
  today.CurrentYear = DateYear(today.CurrentDate);
  today.CurrentDayOfYear = DayOfYear(today.CurrentDate);
}
