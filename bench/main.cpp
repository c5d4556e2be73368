// Speed figures, printed one a line: run build/bench.
#include "bench/figures.h"

int main() {
  MenuFigures();
  EscapeFigures();
  StartupFigures();
  TradeFigures();
  HistoryFigures();
  VerbFigures();
  PicksFigures();
  ReadFigures();
  return 0;
}
