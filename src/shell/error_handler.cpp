/*
 * Shows a runtime error full screen, with advice that depends on whether the code counts as an
 * equipment fault, and waits for a key before returning.
 */
#include "shell/error_handler.h"

#include <string>
#include <vector>

#include "platform/faults.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

// Codes not listed, unknown ones included, count as program errors and get the advice to report
// them.
bool IsEquipmentFault(int code) {
  using namespace fault;
  switch (code) {
    case kOutOfMemory:
    case kOutOfStringSpace:
    case kDeviceFault:
    case kOutOfPaper:
    case kDeviceIo:
    case kDiskFull:
    case kTooManyFiles:
    case kDeviceUnavailable:
    case kPermissionDenied:
    case kDiskNotReady:
    case kDiskMediaError:
    case kPathFileAccess:
    case kPathNotFound: return true;
    default: return false;
  }
}

// Returns the same lines it displayed, heading first, once the key is pressed; it neither ends the
// program nor retries anything.
std::vector<std::string> ErrorHandler(Ui& ui, int code, const std::string& module) {
  ui.host.screen.Clear();
  // The two empty strings leave blank rows between the heading and the advice.
  std::vector<std::string> lines = {CenterText("ERROR " + std::to_string(code) + " IN MODULE " + module, 60), "", ""};
  if (IsEquipmentFault(code)) {
    lines.insert(lines.end(),
                 {"This Error Is Caused By A Fault In Your Equipment",
                  "Please Refer To The ERROR MESSAGE Section In The", "Appendix Of The Documentation For Correction"});
  } else {
    lines.insert(lines.end(), {" Please Report This Error And The Circumstances", " Under Which It Occurred To:",
                               "    Vexlo", "    1207 Dunmore Avenue, Suite 4", "    Fairbury, Nebraska 68352",
                               " A corrected version will be rushed to you free of charge"});
  }
  Windows(ui, MessageStyle().At(5, 15), lines);
  WaitKey(ui);
  return lines;
}
