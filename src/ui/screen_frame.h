// The standard screen frame and the small screen and keyboard services
// that every screen is built on.
#pragma once
#include <string>

#include "platform/text.h"  // CenterText, which every screen uses
#include "ui/ui.h"

// Page 0, grey on black, the title line on row 1 and the date line on row 2
// (white on red); leaves the colour white on blue. Drops every window.
void ClearScreen(Ui& ui);

// A double-line box with those corners in the current colours, its inside blanked.
void DrawBox(Ui& ui, int top, int left, int bottom, int right);

int WaitKey(Ui& ui);
// Shows the screen as it stands, before slow work.
void ShowNow(Ui& ui);
int PollKey(Ui& ui);
void FlushKeyboard(Ui& ui);

// Unscrambles a stored text in place and returns it.
std::string& Decode(Ui& ui, std::string& text);

// Shows help topic `topic` (tune 1 when there is no help for it).
void CallHelp(Ui& ui, int topic);
// The first key other than F1; each F1 before it shows help topic `topic`.
int WaitKeyAfterHelp(Ui& ui, int topic);

// Colour and text at a position, the way the screens draw.
void SetColor(Ui& ui, int fg, int bg);
void PrintAt(Ui& ui, int row, int col, const std::string& text);
