/*
 * Pads the 20-character title with 30 blanks each side, and recognises it through Stripped.
 */
#include "store/transactions_heading.h"

#include "platform/text.h"

std::string TransactionsHeading() { return std::string(30, ' ') + "*** TRANSACTIONS ***" + std::string(30, ' '); }

bool IsTransactionsHeading(const std::string& line) { return Stripped(line) == "*** TRANSACTIONS ***"; }
