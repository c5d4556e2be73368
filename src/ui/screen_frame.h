// The standard screen frame and the small screen and keyboard services
// that every screen is built on.
#pragma once
#include <string>

struct Run;

// Page 0, grey on black, the title line on row 1 and the date line on row 2
// (white on red); leaves the colour white on blue. Drops every window.
void ClearScreen(Run& run);

// A double-line box with those corners in the current colours, its inside blanked.
void DrawBox(Run& run, int top, int left, int bottom, int right);

// `text` trimmed (stored back) and centred in `width`; the odd blank goes right.
std::string CenterText(std::string& text, int width);
std::string CenterText(const std::string& text, int width);

int WaitKey(Run& run);
int PollKey(Run& run);
void FlushKeyboard(Run& run);

// Unscrambles a stored text in place and returns it.
std::string& Decode(Run& run, std::string& text);

// Shows help for `run.HelpTopic` (tune 1 when there is none).
void CallHelp(Run& run);

// Colour and text at a position, the way the screens draw.
void SetColor(Run& run, int fg, int bg);
void PrintAt(Run& run, int row, int col, const std::string& text);
