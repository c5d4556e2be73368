#include "ui/printer_check.h"

#include "platform/printer.h"
#include "run.h"
#include "ui/screen_frame.h"

int PrinterStatus(Run& run, int printer) {
  if (printer != 1) return 8;  // only the first printer is connected
  int status = HostPrinterStatus(run.printer);
  return (status == 0 || status >= 128) ? 0 : status;
}

void PrinterCheck(Run& run) {
  run.ModuleName = "Printer Check";
  if (PrinterStatus(run, 1) == 0) return;
  ClearScreen(run);
  DrawBox(run, 10, 20, 13, 60);
  PrintAt(run, 11, 21, CenterText("Turn On Printer", 39));
  PrintAt(run, 12, 21, CenterText("Press Any Key When Ready", 39));
  WaitKey(run);
  ClearScreen(run);
}
