// Files by DOS name: fixed-length record files and CR LF text files. Every
// host failure becomes a RuntimeFault with the program's error number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drives.h"

// True when `name` names a file that can be opened for reading (not a folder).
bool FileExists(const Drives& drives, const std::string& name);

// Length in bytes of an existing file; RuntimeFault 53 when missing.
int64_t FileLength(const Drives& drives, const std::string& name);

void DeleteFile(const Drives& drives, const std::string& name);
void RenameFile(const Drives& drives, const std::string& from, const std::string& to);
// Deletes every file of the current directory of the current drive whose
// name ends in `suffix` (compared without regard to case).
void DeleteFilesEndingIn(const Drives& drives, const std::string& suffix);

// Free bytes of the file system that holds `dosPath`.
uint64_t FreeBytes(const Drives& drives, const std::string& dosPath);

// Fixed-length records numbered from 1. Opening a missing file creates it;
// a read past the end gives a zero-filled record; a write is one whole
// record at its offset.
class RecordFile {
 public:
  RecordFile() = default;
  // With `create` false a missing file is RuntimeFault 53 instead.
  RecordFile(const Drives& drives, const std::string& name, int recordLength, bool create = true);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int RecordLength() const { return length_; }
  std::string Read(int64_t record) const;
  void Write(int64_t record, const std::string& bytes);
  int64_t Length() const;
  void Close();

 private:
  int fd_ = -1;
  int length_ = 0;
};

// Lines without their ends (CR LF or LF); RuntimeFault 53 when missing.
std::vector<std::string> ReadTextFile(const Drives& drives, const std::string& name);
// Replaces the file with `lines`, each ended by CR LF.
void WriteTextFile(const Drives& drives, const std::string& name, const std::vector<std::string>& lines);
void AppendTextLine(const Drives& drives, const std::string& name, const std::string& line);
