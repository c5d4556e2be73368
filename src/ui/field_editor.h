// The one-line text input every typed value goes through.
#pragma once
#include <string>

#include "ui/ui.h"

constexpr char kFillChar = '\xB0';  // the shade mark of an empty position

// How a field was left (the exit code).
constexpr int kFieldUp = -1;       // Up
constexpr int kFieldDown = 1;      // Down or Enter
constexpr int kFieldEscape = -27;  // Esc, the field as it was

// Edits `text` in a field of `width` at (row, col); F1 shows `helpTopic`. On
// leaving, `text` holds the field with shade marks turned to blanks, and the
// result is that text with trailing blanks cut; `exitCode` says how the field
// was left.
std::string EditField(Ui& ui, std::string& text, int row, int col, int width, int& exitCode, int helpTopic);
