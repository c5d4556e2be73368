// Each group of speed figures prints its lines to standard output.
#pragma once

void MenuFigures();
void EscapeFigures();
void StartupFigures();
void TradeFigures();
void HistoryFigures();
void VerbFigures();
void PicksFigures();
void ReadFigures();
