// The YES/NO question and the two-option choice. Neither can be cancelled:
// the arrows move the selector, Enter answers.
#pragma once
#include <string>
#include <vector>

#include "ui/ui.h"

// choice: 1 YES, 2 NO (0 on entry counts as YES); F1 shows `helpTopic`.
// Returns with every window closed, the caller's too.
void Verify(Ui& ui, int row, int col, const std::string& first, const std::string& second, int& choice, int helpTopic);

// choice: 1 or 2 for the two options; F1 shows `helpTopic`. Returns with
// every window closed.
void Choose(Ui& ui, const std::string& prompt, const std::string& first, const std::string& second, int& choice,
            int helpTopic);

// A message window at (row, col) that stays until a key is pressed; F1
// there shows help topic `helpTopic` first (0: F1 is any key).
void MessageUntilKey(Ui& ui, int row, int col, const std::vector<std::string>& lines, int helpTopic = 0);

// Tune 1 and the message: a value that cannot be taken.
void Refuse(Ui& ui, int row, int col, const std::vector<std::string>& lines, int helpTopic = 0);
// The refusal of a name that the league files would read as an empty
// place ("open"), or of no name at all.
void RefuseName(Ui& ui, int row, int col, bool empty);
