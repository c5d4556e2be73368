// Speed figures, printed one a line: run build/bench.
#include "bench/figures.h"

int main() {
  MenuFigures();
  EscapeFigures();
  StartupFigures();
  TradeFigures();
  StandingsFigures();
  VerbFigures();
  SyncFigures();
  return 0;
}
