/*
 * Formats the host's local time as fixed-width text, with the date part shared by both public
 * functions.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string DateOf(const std::tm& t) {
  char text[40];
  // tm counts months from 0 and years from 1900: 6, 4 and 99 give "07-04-1999".
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  return text;
}

}  // namespace

std::string SystemDateText() { return DateOf(LocalNow()); }

std::string SystemDateTimeText() {
  // One reading serves both halves, so midnight cannot fall between date and time.
  const std::tm local = LocalNow();
  char time[16];
  std::snprintf(time, sizeof time, " %02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return DateOf(local) + time;
}
