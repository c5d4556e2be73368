/*
 * Scans the environment once for the drives and again for printer and sound, after the start
 * directory has supplied a printer target that a setting can replace.
 */
#include "platform/host.h"

#include "platform/clock.h"

namespace {

// Each NAME=value entry of the environment.
template <typename Visit>
void ForEachSetting(char** environment, Visit visit) {
  for (char** e = environment; e && *e; ++e) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    // Splits at the first '=', so "A=b=c" gives "A" and "b=c"; an entry without one is skipped.
    if (eq != std::string::npos) visit(entry.substr(0, eq), entry.substr(eq + 1));
  }
}

}  // namespace

void ConfigureDrives(Drives& drives, const std::string& startDirectory, char** environment) {
  drives.Map('C', startDirectory);
  const std::string drivePrefix = "BRANTOR_DRIVE_";
  ForEachSetting(environment, [&](const std::string& name, const std::string& value) {
    // Exactly one character may follow the prefix: BRANTOR_DRIVE_D passes, BRANTOR_DRIVE_DE does
    // not.
    if (name.size() != drivePrefix.size() + 1 || name.compare(0, drivePrefix.size(), drivePrefix) != 0) return;
    const char letter = name.back();
    if (((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && !value.empty())
      drives.Map(letter, value);
  });
  drives.Select('C');
}

void ConfigureHost(Host& host, const std::string& startDirectory, char** environment) {
  ConfigureDrives(host.drives, startDirectory, environment);
  host.printer.target = startDirectory + "/brntr.prn";
  ForEachSetting(environment, [&](const std::string& name, const std::string& value) {
    if (name == "BRANTOR_PRINTER" && !value.empty()) {
      host.printer.target = value;
      host.printer.followLinks = true;
    } else if (name == "BRANTOR_SOUND") {
      // Only the exact text "off" silences it; "OFF" or an empty value turns sound on.
      host.soundOn = value != "off";
    }
  });
  host.systemDate = SystemDateText();
}
