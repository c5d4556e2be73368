// Runs of bytes: how one text of a file becomes another, as the record of a
// change and the history of changes keep it, and the checksums they are
// sealed with.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// (offset, bytes) pairs, in the order of their offsets.
using ByteRuns = std::vector<std::pair<int64_t, std::string>>;

// The runs in which `after` differs from `before`; runs a few bytes apart
// are joined, so that a record rewritten with one field changed is one run.
ByteRuns ChangedRuns(const std::string& before, const std::string& after);
// `content` with the runs written over it, made `size` bytes long.
std::string Patched(std::string content, const ByteRuns& runs, int64_t size);

// The two checksums, both FNV-1a. The history's entries and the files they
// know are summed eight bytes at a step: the history checksums whole files
// at every change. The record of a change is summed byte by byte, as every
// release has sealed it: a start reads a record an earlier build left, and
// one routine for both would cost a new record format for a file that
// lives only from a change's record to its end, to save these few lines.
uint64_t ContentChecksum(const std::string& text);
uint64_t RecordChecksum(const std::string& text);
