// Each group of speed figures prints its lines to standard output.
#pragma once

void MenuFigures();
void PainterFigures();
void EscapeFigures();
void LoneEscapeFigures();
void StartupFigures();
void LaunchFigures();
void TradeFigures();
void HistoryFigures();
void VerbFigures();
void SyncFigures();
void PicksFigures();
void UndoFigures();
void ReadFigures();
void ScoringFigures();
