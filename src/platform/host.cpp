/*
 * Turns the environment's NAME=value entries into drive mappings, a printer target and the sound
 * switch. ConfigureHost sets the drives and the default printer target first, then lets the
 * entries override the printer and sound. DriveCMappedElsewhere changes no mapping: it explains a
 * setting for C: that ConfigureDrives passes over.
 */
#include "platform/host.h"

#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/fault_words.h"

namespace {

// Each NAME=value entry of the environment.
template <typename Visit>
void ForEachSetting(char** environment, Visit visit) {
  for (char** e = environment; e && *e; ++e) {
    const std::string entry = *e;
    // The first '=' splits the entry, so A=b=c gives A and b=c; an entry without one is skipped.
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) visit(entry.substr(0, eq), entry.substr(eq + 1));
  }
}

}  // namespace

void ConfigureDrives(Drives& drives, const std::string& startDirectory, char** environment) {
  drives.Map('C', startDirectory);
  const std::string drivePrefix = "BRANTOR_DRIVE_";
  ForEachSetting(environment, [&](const std::string& name, const std::string& value) {
    if (name.size() != drivePrefix.size() + 1 || name.compare(0, drivePrefix.size(), drivePrefix) != 0) return;
    const char letter = name.back();
    // C is refused in either case, which keeps the start directory mapped there.
    if (((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && UpperLetter(letter) != 'C' &&
        !value.empty())
      drives.Map(letter, value);
  });
  drives.Select('C');
}

std::string DriveCMappedElsewhere(const std::string& startDirectory, char** environment) {
  std::string why;
  ForEachSetting(environment, [&](const std::string& name, const std::string& value) {
    if ((name != "BRANTOR_DRIVE_C" && name != "BRANTOR_DRIVE_c") || value.empty()) return;
    struct stat home {};
    struct stat mapped {};
    // Another spelling of the home, or a link to it, is no conflict; a path that cannot be
    // examined counts as one.
    if (::stat(startDirectory.c_str(), &home) == 0 && ::stat(value.c_str(), &mapped) == 0 &&
        home.st_dev == mapped.st_dev && home.st_ino == mapped.st_ino)
      return;
    why = name + " maps drive C: to " + ShownPath(value) + ", but drive C: is the league home, " +
          ShownPath(startDirectory) + ": unset " + name + " (BRANTOR_HOME names the league home)";
  });
  return why;
}

void ConfigureHost(Host& host, const std::string& startDirectory, char** environment) {
  ConfigureDrives(host.drives, startDirectory, environment);
  host.printer.target = startDirectory + "/brntr.prn";
  ForEachSetting(environment, [&](const std::string& name, const std::string& value) {
    if (name == "BRANTOR_PRINTER" && !value.empty()) {
      host.printer.target = value;
      host.printer.followLinks = true;
    } else if (name == "BRANTOR_SOUND") {
      // Only the exact value "off" silences the program; "OFF" or an empty value leaves sound on.
      host.soundOn = value != "off";
    }
  });
  host.systemDate = SystemDateText();
}
