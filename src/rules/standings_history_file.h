// The standings history's file (history.dat) as text: a header line of
// the categories' columns, then a CSV line per team and day, ordered by
// season, day and place. Its columns are the categories', so it is the
// rules' to read and write.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "rules/categories.h"

// One team's standing on one day.
struct HistoryLine {
  int season = 0;
  std::string date;  // "MM-DD-YYYY" as the file has it
  int team = 0;      // its number that day
  std::string name;  // as the league spelt it that day (code page 437)
  int place = 0;
  float points = 0;
  std::array<float, kScoredCategories> values{}, categoryPoints{};  // in the categories' order
};

// The file's first line.
std::string HistoryHeaderLine();
// The lines of a history file's bytes (its columns found by name), in
// order. Throws CsvError naming `fileName` when they cannot be read.
std::vector<HistoryLine> HistoryLinesOf(const std::string& bytes, const std::string& fileName);
// A day's lines as the file writes them.
std::string HistoryDayText(const std::vector<HistoryLine>& day);
// By season, day and place.
void InHistoryOrder(std::vector<HistoryLine>& lines);
// The day put in among the last records of a file in the program's layout,
// read from the end back to the first day before it: the records of later
// days stay after it as they are, the day's old ones go. False, with the
// bytes as they were, when the file is of another layout or no CSV.
bool PutDayInFromTheEnd(std::string& bytes, const std::vector<HistoryLine>& day);
