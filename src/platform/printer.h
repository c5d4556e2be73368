// The printer is a spool: a host file that print-outs are appended to, or a
// command (a target starting with '|') that takes them on its input.
// Lines go out as UTF-8, form feeds as '\f'.
#pragma once
#include <cstdio>
#include <string>

struct PrinterSettings {
  std::string target;  // host path, or "|command"
  // The spool in the league home (brntr.prn) is a plain file opened as the
  // league's files are, never through a link; a file the user names for
  // the printer (a device, a link to one) is opened as named.
  bool followLinks = false;
};

// The status byte of the printer port in the PC layout: 144 (not busy,
// selected) when the spool can be opened, 8 (input/output error) when not.
int HostPrinterStatus(const PrinterSettings& settings);

class PrintJob {
 public:
  // RuntimeFault 25 (device fault) when the spool cannot be opened.
  explicit PrintJob(const PrinterSettings& settings);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void Line(const std::string& cp437Text);
  void FormFeed();
  // Ends the job; a spool that failed on the way reports a device fault.
  void Close();

 private:
  FILE* out_ = nullptr;
  bool pipe_ = false;
};
