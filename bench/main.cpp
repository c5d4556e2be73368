// Speed figures, printed one a line: run build/bench.
#include "bench/figures.h"

int main() {
  MenuFigures();
  PainterFigures();
  EscapeFigures();
  StartupFigures();
  TradeFigures();
  StandingsFigures();
  VerbFigures();
  return 0;
}
