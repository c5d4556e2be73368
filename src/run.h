// The run context: the state that the program's routines share, passed to
// every routine as its first argument. Tests build a fresh one per case.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "store/records.h"
#include "ui/window_style.h"

struct Run {
  explicit Run(Console& c) : console(c) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The host.
  Console& console;
  Screen screen;
  Drives drives;
  PrinterSettings printer;
  bool soundOn = true;
  std::string systemDate;  // "MM-DD-YYYY" from the host clock, or a test's
  // Free bytes of the file system holding a host path (statvfs; tests set their own).
  uint64_t (*FreeBytesProbe)(const std::string& hostPath) = nullptr;

  // Windows, menus and help.
  WindowSpec MessageStyle, KeyStyle, MenuStyle, NoticeStyle;
  int16_t MenuSideExit = 0;
  int16_t MenuMemory = 0;
  int16_t HelpTopic = 0;
  int16_t HelpBase = 0;
  int16_t HelpAvailable = 0;
  int16_t CurrentPullDown = 0;
  std::string HelpFilePath;
  // F1 anywhere calls this (the help system, set by start-up).
  void (*ShowHelp)(Run&) = nullptr;

  std::string ModuleName;  // the routine entered last, for the error report
  std::string TitleLine;   // row 1 of every cleared screen

  // Today's date.
  std::string CurrentDate;
  std::string CurrentDateLong;
  int16_t CurrentMonth = 0;
  int16_t CurrentYear = 0;
  int16_t CurrentDayOfYear = 0;

  // Where the program started.
  std::string StartDirectory;
  std::string StartDrive;

  // Club and position tables, indexed by code 1-26.
  std::array<std::string, 27> ClubFullName, ClubNickname;
  std::array<std::string, 27> PositionLongName, PositionShortName;

  // The league's files: the configuration and management files stay open
  // for the run, one roster file at a time is open (RosterTeam's).
  RecordFile ConfigFile, MgmtFile, RosterFile;
  int16_t RosterTeam = 0;
  // One record buffer per record kind.
  LeagueConfig Config;
  TeamRecord Team;
  LeagueHeader Header;
  PlayerRecord Player;
  StandingRecord Standing;

  // Run-time copies of the configuration.
  std::string DataPath;
  int16_t DraftLeague = 0;
  float SpendingLimit = 0, TradeFee = 0, FreeAgentFee = 0, RosterMoveFee = 0;
  int16_t ContractYears = 0;
  int16_t ExpansionDay = 400;

  // The league's teams, by team number 1-15.
  std::array<std::string, 21> TeamNames, OwnerNames;
  int16_t TeamCount = 0;
  int16_t CurrentTeam = 0;

  // Working lists of the roster screens: the name in each position code,
  // the position code of each roster row, the roster's display lines and
  // the marking list's marks (all by row or code from 1).
  std::array<std::string, 27> StarterNames;
  std::array<int16_t, 31> PositionSlots{};
  std::array<std::string, 31> RosterLines;
  std::array<int16_t, 31> Marks{};

  bool QuitRequested = false;
};
