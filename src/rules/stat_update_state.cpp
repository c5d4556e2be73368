/*
 * Reads and writes the progress of a stat update inside the league header. Both writers open a
 * change, read the header afresh and write it back whole, so its other fields keep their values.
 */
#include "rules/stat_update_state.h"

#include "calendar/numbers.h"
#include "platform/text.h"
#include "store/change.h"
#include "store/league_files.h"

namespace {

std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

bool StatUpdateStopped(const League& league) {
  const std::string state = ReadHeader(league).LeagueState.substr(0, 2);
  return state == "03" || state == "02";
}

int StoppedAtClub(const std::string& state, const ClubTable& clubs) {
  if (state.compare(0, 2, "03") != 0) return 0;
  int club = NumericReading(state.size() > 3 ? state.substr(3, 2) : "");
  return clubs.Has(club) ? club : 0;
}

void MarkStoppedAt(League& league, int club, const char* operation) {
  Change change(league, operation);
  LeagueHeader h = ReadHeader(league);
  std::string state = FieldText(h.LeagueState, 8);
  // replace throws when its position lies past the end, so the text must reach position 3. With
  // club 7, "00 00 00" becomes "03 07 00".
  state.replace(0, 2, "03");
  state.replace(3, 2, TwoDigits(club));
  h.LeagueState = state;
  WriteHeader(league, h);
  change.Commit();
}

void MarkIdle(League& league, const char* operation) {
  Change change(league, operation);
  LeagueHeader h = ReadHeader(league);
  h.LeagueState = "00 00 00";
  WriteHeader(league, h);
  change.Commit();
}
