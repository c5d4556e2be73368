// The screen's shared state: the host it draws on, today's date for the
// date line, the title line, the routine running now and the help window's
// state.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/host.h"
#include "values/today.h"

struct Ui {
  Ui(Host& h, const Today& t) : host(h), today(t) {}
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Host& host;
  const Today& today;

  std::string TitleLine;   // row 1 of every cleared screen
  std::string ModuleName;  // the routine running now, for the error report (set by ModuleScope)

  // The help window's own state: whether the help file is there and where,
  // what it adds to the stat entry's topic, and how a topic is shown (start-up
  // installs the help window; every input gives its topic at the call).
  bool HelpAvailable = false;
  std::string HelpFilePath;
  bool HelpForPitcher = false;  // the player in hand is a pitcher (the innings sentence)
  std::function<void(Ui&, int topic)> ShowHelp;
};
