// The transactions log's heading: the line it begins with, which the
// newsletter prints it under.
#pragma once
#include <string>

// The log's first line: "*** TRANSACTIONS ***" centred in 80 columns.
std::string TransactionsHeading();
// True for the heading line, blanks aside.
bool IsTransactionsHeading(const std::string& line);
