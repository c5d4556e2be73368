// The bytes of a file the user gave the import: a regular file of a
// statistics table's size, never a device, a pipe or a folder.
#pragma once
#include <string>

// The whole of the file at `path`; `shown` is its name as messages show it.
// Throws VerbError for what cannot be read or is no such file.
std::string ReadImportFile(const std::string& path, const std::string& shown);
