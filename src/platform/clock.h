// The host's local date as the program reads it.
#pragma once
#include <string>

// Today's date as "MM-DD-YYYY".
std::string SystemDateText();
