/*
 * Asks once for the printer when its status is not ready, then goes on after a key without testing
 * again.
 */
#include "ui/printer_check.h"

#include "platform/printer.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"

int PrinterStatus(const Host& host, int printer) {
  if (printer != 1) return 8;  // only the first printer is connected
  int status = HostPrinterStatus(host.printer);
  // A status of 128 or more counts as ready: 144 gives 0, while 32 comes back as it is.
  return (status == 0 || status >= 128) ? 0 : status;
}

void PrinterCheck(Ui& ui) {
  const ModuleScope scope(ui, "Printer Check");
  if (PrinterStatus(ui.host, 1) == 0) return;
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 13, 60);
  PrintAt(ui, 11, 21, CenterText("Turn On Printer", 39));
  PrintAt(ui, 12, 21, CenterText("Press Any Key When Ready", 39));
  WaitKey(ui);
  ClearScreen(ui);
}
