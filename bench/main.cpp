// Speed figures, printed one a line: run build/bench, or build/bench GROUP...
// for some groups alone (menu, painter, escape, lone-escape, startup, launch,
// trade, history, verbs, syncs, picks, undo, read, scoring).
#include <cstdio>
#include <cstring>

#include "bench/figures.h"

int main(int argc, char** argv) {
  const struct {
    const char* name;
    void (*figures)();
  } groups[] = {{"menu", MenuFigures},       {"painter", PainterFigures},
                {"escape", EscapeFigures},   {"lone-escape", LoneEscapeFigures},
                {"startup", StartupFigures}, {"launch", LaunchFigures},
                {"trade", TradeFigures},     {"history", HistoryFigures},
                {"verbs", VerbFigures},      {"syncs", SyncFigures},
                {"picks", PicksFigures},     {"undo", UndoFigures},
                {"read", ReadFigures},       {"scoring", ScoringFigures}};
  int ran = 0;
  for (const auto& g : groups) {
    bool wanted = argc == 1;
    for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], g.name) == 0;
    if (wanted) g.figures(), ++ran;
  }
  if (ran == 0) std::fprintf(stderr, "bench: no group of figures is called so (see bench/main.cpp)\n");
  return ran == 0 ? 2 : 0;
}
