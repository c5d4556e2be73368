// The host the program runs on: keyboard and display, the text screen,
// the drives, the printer spool, sound and the system date.
#pragma once
#include <string>

#include "platform/console.h"
#include "platform/drives.h"
#include "platform/printer.h"
#include "platform/screen.h"

struct Host {
  explicit Host(Console& c) : console(c) {}
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Console& console;
  Screen screen;
  Drives drives;
  PrinterSettings printer;
  bool soundOn = true;
  std::string systemDate;  // "MM-DD-YYYY" from the host clock, or a test's
  long rangAtWait = -1;    // the keyboard wait of the last tune
};

// Drives, printer, sound and today's date from the environment; drive C:
// is `startDirectory`.
void ConfigureHost(Host& host, const std::string& startDirectory, char** environment);
// The drives alone: C: is `startDirectory`, BRANTOR_DRIVE_x map the others.
void ConfigureDrives(Drives& drives, const std::string& startDirectory, char** environment);
// Why drive C: cannot be mapped as the environment asks, or empty: it is
// the league home, and a BRANTOR_DRIVE_C naming another folder would have
// the program read and write a league that it does not hold.
std::string DriveCMappedElsewhere(const std::string& startDirectory, char** environment);
