// Files by DOS name: fixed-length record files and CR LF text files; and,
// by host path, the whole-file reads and durable writes of the league's
// all-or-nothing changes. Every host failure becomes a RuntimeFault with
// the program's error number. No file is opened through a symbolic link.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/drives.h"

// True when `name` names a file that can be opened for reading (not a folder).
bool FileExists(const Drives& drives, const std::string& name);

void DeleteFile(const Drives& drives, const std::string& name);
// Deletes every file of the current directory of the current drive whose
// name ends in `suffix` (compared without regard to case).
void DeleteFilesEndingIn(const Drives& drives, const std::string& suffix);

// Free bytes, and the size of one allocation block, of the file system
// that holds `dosPath`.
uint64_t FreeBytes(const Drives& drives, const std::string& dosPath);
uint64_t BlockSize(const Drives& drives, const std::string& dosPath);

// Fixed-length records numbered from 1. Opening a missing file creates it
// (unless told to fail); a read past the end gives a zero-filled
// record; a write is one whole record at its offset.
class RecordFile {
 public:
  RecordFile() = default;
  // A missing file is made, or with kFail is RuntimeFault 53 instead.
  enum IfMissing { kCreate, kFail };
  RecordFile(const Drives& drives, const std::string& name, int recordLength, IfMissing missing = kCreate);
  // Opened for reading alone (a write is RuntimeFault 70); a missing file is RuntimeFault 53.
  static RecordFile ForReading(const Drives& drives, const std::string& name, int recordLength);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int RecordLength() const { return length_; }
  std::string Read(int64_t record) const;
  // The record into `bytes` when the whole of it lies within the file, in
  // one read that asks nothing of the file's length; false past the end.
  bool ReadWhole(int64_t record, std::string& bytes) const;
  // The file's first bytes, `most` of them at the most.
  std::string Head(size_t most) const;
  void Write(int64_t record, const std::string& bytes);
  int64_t Length() const;
  void Close();

 private:
  // The bytes of `record` that the file holds, the rest zero.
  size_t ReadInto(int64_t record, std::string& bytes) const;
  int fd_ = -1;
  int length_ = 0;
  std::string path_;                // the host's, for a fault that names it
  const Drives* drives_ = nullptr;  // told of every write
  FileFaults* faults_ = nullptr;
};

// Lines without their ends (CR LF or LF); RuntimeFault 53 when missing.
std::vector<std::string> ReadTextFile(const Drives& drives, const std::string& name);
// Replaces the file with `lines`, each ended by CR LF. A link or file of
// that name is replaced, never written through.
void WriteTextFile(const Drives& drives, const std::string& name, const std::vector<std::string>& lines);
// Lines of a text held in memory, as ReadTextFile splits them.
std::vector<std::string> SplitLines(const std::string& text);

// By host path, for the league's changes.
namespace hostfile {
// The folder of a path: "." for a bare name, "/" for a name in the root.
std::string DirectoryOf(const std::string& path);
// The name after the folder: the whole of a bare name, "" after a final '/'.
std::string BaseName(const std::string& path);

// The whole file; false when there is none.
bool Read(const std::string& path, std::string& content);
bool Exists(const std::string& path);
// True for a plain file (a link to one, a folder or a pipe is not).
bool IsPlainFile(const std::string& path);
// A step's sync to the disk: made before the step returns, or left to its
// caller (who syncs a folder once after several of its names, or needs
// nothing of the step to outlast a power cut).
enum class Sync { kNow, kByCaller };
// Writes each (offset, bytes) range, makes the file `size` bytes long
// (creating it when missing) and syncs its content.
void WriteRanges(const Drives& drives, const std::string& path,
                 const std::vector<std::pair<int64_t, std::string>>& ranges, int64_t size, Sync sync = Sync::kNow);
// Deletes the file when there is one, and syncs its folder.
void Remove(const Drives& drives, const std::string& path, Sync folder = Sync::kNow);
// Writes `content` beside the file (its name and "~"), syncs it and renames
// it into place, so that the file is either the old one or the whole new one;
// then syncs the folder, which keeps the new name.
void ReplaceDurably(const Drives& drives, const std::string& path, const std::string& content,
                    Sync folder = Sync::kNow);
// The durable end of every replacement: `content` written to `file`, the new
// file `aside` of the open `folder` (both names below it; `folderPath` names
// the folder in the count of syncs), synced and closed, renamed over `name`,
// and the folder synced. A failure leaves the aside to the caller: the
// journal's tells the next start that a change was begun, another program's
// file is the caller's to take away.
void PutInPlace(FileFaults* faults, const Descriptor& folder, const std::string& folderPath, Descriptor& file,
                const std::string& aside, const std::string& name, const std::string& content,
                Sync folderSync = Sync::kNow);
// All of `bytes` written at the descriptor's position, however many writes it takes.
void WriteAll(const Descriptor& fd, const std::string& bytes);
// Gives a file or folder the name `to` (on the same disk), taking the place
// of a file of that name, and syncs the folder that holds it.
void Rename(const Drives& drives, const std::string& from, const std::string& to, Sync folder = Sync::kNow);
// Creates a file that must not exist yet (a link of that name included),
// writes `content` and syncs it.
void WriteNew(const Drives& drives, const std::string& path, const std::string& content);

// Folders: true for a real folder (a link to one is not); a new folder;
// the names in one (links and all, "." and ".." left out); an empty folder
// removed when there is one; a folder renamed to a name not yet taken, with
// the folder that holds it synced.
bool IsFolder(const std::string& path);
void MakeFolder(const Drives& drives, const std::string& path);
std::vector<std::string> FolderEntries(const std::string& path);
void RemoveFolder(const Drives& drives, const std::string& path);
void RenameFolder(const Drives& drives, const std::string& from, const std::string& to, Sync folder = Sync::kNow);
// A folder and everything in it, or a file; links go as links, never
// followed. Nothing when there is none.
void RemoveTree(const Drives& drives, const std::string& path);
// Syncs a folder's entries to the disk.
void SyncFolder(const Drives& drives, const std::string& path);
}  // namespace hostfile
