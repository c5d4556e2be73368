// The standings history's file (history.dat) as text: a header line of
// the day's columns and a value and a points column for each category of
// the league's scoring, then a CSV line per team and day, ordered by
// season, day and place. Its columns are the categories', so it is the
// rules' to read and write.
#pragma once
#include <string>
#include <vector>

#include "rules/scoring.h"

// The categories' columns of a history, in their order ("W", "SV", ... as
// a league of the original eight names them, "RATIO" among them).
using HistoryColumns = std::vector<std::string>;
HistoryColumns HistoryColumnsOf(const Scoring& scoring);

// One team's standing on one day.
struct HistoryLine {
  int season = 0;
  std::string date;  // "MM-DD-YYYY" as the file has it
  int team = 0;      // its number that day
  std::string name;  // as the league spelt it that day (code page 437)
  int place = 0;
  float points = 0;
  HistoryColumns columns;                     // the categories its values are of
  std::vector<float> values, categoryPoints;  // in the columns' order
};

// The file's first line.
std::string HistoryHeaderLine(const HistoryColumns& columns);
// The lines of a history file's bytes (the day's columns found by name, a
// category wherever a column X has a column "X points" beside it), in
// order. Throws CsvError naming `fileName` when they cannot be read.
std::vector<HistoryLine> HistoryLinesOf(const std::string& bytes, const std::string& fileName);
// A day's lines as the file writes them, in the columns given: a value of
// a category that a line has not is 0.
std::string HistoryDayText(const std::vector<HistoryLine>& day, const HistoryColumns& columns);
// By season, day and place.
void InHistoryOrder(std::vector<HistoryLine>& lines);
// The day put in among the last records of a file in the program's layout
// of the day's columns, read from the end back to the first day before it:
// the records of later days stay after it as they are, the day's old ones
// go. False, with the bytes as they were, when the file is of another
// layout or no CSV.
bool PutDayInFromTheEnd(std::string& bytes, const std::vector<HistoryLine>& day);
