// Speed figures, printed one a line: run build/bench.
#include "bench/figures.h"

int main() {
  MenuFigures();
  PainterFigures();
  EscapeFigures();
  LoneEscapeFigures();
  StartupFigures();
  LaunchFigures();
  TradeFigures();
  HistoryFigures();
  VerbFigures();
  SyncFigures();
  PicksFigures();
  UndoFigures();
  ReadFigures();
  return 0;
}
