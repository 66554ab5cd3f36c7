// lumvek-bench-check [--components N] [--seed S] [--repetitions R]
//
// Times the design rule check on the default big board with ground planes on
// I1 and C2: the complete check on two threads and on one, and "Window..." on
// a 20 × 12 mm view at the board's middle. Prints medians and minimums and
// the findings per kind; it never fails on time. The autorouter has its own
// program (lumvek-bench-route).
#include <cstdio>
#include <iostream>
#include <map>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "check/designrules.h"

using namespace lumvek;
using namespace lumvek::bench;

int main(int argc, char** argv) {
  BigBoardOptions options;
  options.Repetitions = 7;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-check [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  Board& board = *doc.Boards[0];
  board.Settings.GroundPlane[LayerC2 - 1] = 1;
  const DrcSettings rules;
  const RectI complete = CompleteCheckArea(board.Settings);
  const int32_t cx = board.Settings.Width / 2, cy = -board.Settings.Height / 2;
  const RectI window{cx - 100000, cy - 60000, cx + 100000, cy + 60000};

  std::printf("%zu elements, default rules\n", ElementCount(doc));
  std::printf("  %-44s %9s %9s\n", "step (ms)", "median", "min");
  std::vector<Violation> found = CheckDesignRules(board, rules, complete);  // warms up
  for (int threads : {2, 1}) {
    std::vector<double> times;
    for (int r = 0; r < options.Repetitions; ++r)
      times.push_back(Time([&] { found = CheckDesignRules(board, rules, complete, {}, threads); }));
    PrintRow(threads == 2 ? "complete check, 2 threads" : "complete check, 1 thread", times);
  }
  std::vector<double> windowTimes;
  size_t inWindow = 0;
  for (int r = 0; r < options.Repetitions * 3; ++r)
    windowTimes.push_back(Time([&] { inWindow = CheckDesignRules(board, rules, window).size(); }));
  PrintRow("\"Window...\" 20 x 12 mm, 2 threads", windowTimes);

  std::map<int, size_t> perKind;
  for (const Violation& v : found) ++perKind[int(v.Kind)];
  std::printf("%zu violations of the complete check (%zu in the window):\n", found.size(), inWindow);
  for (const auto& [kind, count] : perKind)
    std::printf("  %-44s %9zu\n", ViolationText(ViolationKind(kind), 1).c_str(), count);
  return 0;
}
