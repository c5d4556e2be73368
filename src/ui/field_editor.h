// The one-line text input every typed value goes through.
#pragma once
#include <string>

#include "ui/ui.h"

constexpr char kFillChar = '\xB0';  // the shade mark of an empty position

// How a field was left (the exit code).
constexpr int kFieldUp = -1;       // Up
constexpr int kFieldDown = 1;      // Down or Enter
constexpr int kFieldEscape = -27;  // Esc, the field as it was
constexpr int kFieldFull = 2;      // a character typed that the field had no room for

// How a field takes its keys beyond the plain editing of a text.
struct FieldOptions {
  // A number shown filled (a count, an amount, a statistic): the first
  // character typed while the value and the cursor are as they opened
  // replaces the whole value, so that typing 1 over "12" gives 1, not 12.
  bool number = false;
  // Where the cursor opens (0 to width).
  int cursor = 0;
  // When given, a character typed that would fall off the end of the field
  // (or push its last character out) ends the edit with kFieldFull instead
  // of being lost with the tune: the text stays as it stood, the cursor's
  // place goes to `overflowAt` and the character to `*overflow`.
  char* overflow = nullptr;
  int* overflowAt = nullptr;
};

// A field as the editor leaves it: the text cut to the width, shade marks after it.
std::string FieldAsLeft(const std::string& text, int width);

// Edits `text` in a field of `width` at (row, col); F1 shows `helpTopic`. On
// leaving, `text` holds the field with shade marks turned to blanks, and the
// result is that text with trailing blanks cut; `exitCode` says how the field
// was left.
std::string EditField(Ui& ui, std::string& text, int row, int col, int width, int& exitCode, int helpTopic,
                      const FieldOptions& options = {});
