// The host's local date as the program reads it.
#pragma once
#include <string>

// Today's date as "MM-DD-YYYY", and with the time ("MM-DD-YYYY HH:MM:SS").
std::string SystemDateText();
std::string SystemDateTimeText();
