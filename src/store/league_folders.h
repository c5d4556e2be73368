// Where a league's two folders lie on this machine, and a host path's name
// in them: every name a change writes is one of them and the name below it.
#pragma once
#include <string>

#include "platform/drives.h"
#include "store/change_record.h"

// `data` is empty when the league names none that can be found.
struct LeagueFolders {
  std::string home, data;
};

// The league home of `homeDos` ("C:\", the start when empty) on the host.
std::string HomeOf(const Drives& drives, const std::string& homeDos);
// A name in a folder of the host.
std::string InDirectory(const std::string& dir, const char* name);
// The part of `path` below the folder `base`, when it stays below it.
bool Below(const std::string& base, const std::string& path, std::string& below);
// The league folder a host path lies in; the deeper folder first (the data
// directory may lie below the home), the home when they are one.
bool NameOf(const LeagueFolders& folders, const std::string& path, LeagueName& name);
