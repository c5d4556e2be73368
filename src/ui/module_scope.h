// The routine the error report names: each screen routine names itself for as
// long as it runs, with one scope at its top.
#pragma once
#include <exception>
#include <string>
#include <utility>

#include "ui/ui.h"

// Names `name` in ui.ModuleName until the scope ends. On a normal way out the
// caller's name comes back; when a fault or the end of the program passes
// through, the name stays, so that the report names the routine that failed.
class ModuleScope {
 public:
  ModuleScope(Ui& ui, std::string name)
      : ui_(ui), callers_(std::exchange(ui.ModuleName, std::move(name))), unwinding_(std::uncaught_exceptions()) {}
  ~ModuleScope() {
    if (std::uncaught_exceptions() == unwinding_) ui_.ModuleName = std::move(callers_);
  }
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Ui& ui_;
  std::string callers_;
  int unwinding_;
};
