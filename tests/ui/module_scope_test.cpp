#include "ui/module_scope.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "ui/window.h"

namespace {

TEST(ModuleScope, NamesTheRoutineWhileItRunsAndGivesTheCallersNameBack) {
  TestRun t;
  EXPECT_EQ(t.ui.ModuleName, "");
  {
    const ModuleScope outer(t.ui, "Player Options");
    EXPECT_EQ(t.ui.ModuleName, "Player Options");
    {
      const ModuleScope inner(t.ui, "Release Player");
      EXPECT_EQ(t.ui.ModuleName, "Release Player");
    }
    EXPECT_EQ(t.ui.ModuleName, "Player Options");
  }
  EXPECT_EQ(t.ui.ModuleName, "");
}

// A fault that passes through keeps the name of the routine it came from,
// for the report; the next routine names itself again.
TEST(ModuleScope, AFaultKeepsTheNameOfTheRoutineItLeft) {
  TestRun t;
  const ModuleScope caller(t.ui, "Stat Update");
  try {
    const ModuleScope failing(t.ui, "Stat Input");
    throw RuntimeFault{fault::kDeviceIo};
  } catch (const RuntimeFault&) {
    EXPECT_EQ(t.ui.ModuleName, "Stat Input");
  }
  {
    // A scope opened while a fault is being handled still restores.
    const ModuleScope next(t.ui, "Print Roster");
  }
  EXPECT_EQ(t.ui.ModuleName, "Stat Input");
}

// A window that waits names itself: a fault in its wait is reported as the
// window's, one after it as its caller's.
TEST(ModuleScope, AWaitingWindowNamesItself) {
  TestRun t;
  const ModuleScope caller(t.ui, "Free Agent");
  EXPECT_THROW(Windows(t.ui, KeyStyle().At(5, 5), {"Press Any Key"}), KeysExhausted);
  EXPECT_EQ(t.ui.ModuleName, "Windows");
  TestRun u;
  const ModuleScope other(u.ui, "Free Agent");
  u.console.Type('x');
  EXPECT_EQ(Windows(u.ui, KeyStyle().At(5, 5), {"Press Any Key"}), 'x');
  EXPECT_EQ(u.ui.ModuleName, "Free Agent");
}

}  // namespace
