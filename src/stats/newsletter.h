// The league's printed newsletter: the standings report, the transactions
// since the last one, the fees still due and the commissioner's notes.
#pragma once
#include <string>
#include <vector>

#include "store/league.h"
#include "ui/ui.h"

// "Print NewsLetter". News.dat and the log are deleted only once every
// copy has reached the printer.
void PrintNewsletter(Ui& ui, League& league);

// What one copy prints, line by line; "\f" stands for a form feed.
// `notes` is empty when the notes screen was not used.
std::vector<std::string> NewsletterCopy(League& league, const std::vector<std::string>& report,
                                        const std::vector<std::string>& log, const std::vector<std::string>& notes);
