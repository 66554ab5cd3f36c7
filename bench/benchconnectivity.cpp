// lumvek-bench-connectivity [--components N] [--seed S] [--repetitions R]
//
// Times the connectivity index on the default big board (four layers, a ground
// plane on I1, rubber bands between some pads): building the index, a test
// click (the connected elements of a random copper element made the
// selection, with and without following rubber bands), and removing the
// realised rubber bands with the index built for it. Prints medians and
// minimums; it never fails on time. The build and the removal are also timed
// in processor time of all the program's threads (the index is built on all
// cores): the work done, which other programs sharing the cores do not inflate.
#include <time.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <random>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "check/connectivity.h"
#include "check/realisedconnections.h"

using namespace lumvek;
using namespace lumvek::bench;

namespace {
double ProcessorMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall-clock and processor time of one step.
void TimeBoth(const std::function<void()>& step, std::vector<double>& wall, std::vector<double>& processor) {
  const double before = ProcessorMilliseconds();
  wall.push_back(Time(step));
  processor.push_back(ProcessorMilliseconds() - before);
}
}  // namespace

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-connectivity [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  Board& board = *doc.Boards[0];

  ConnectivityIndex index;
  std::vector<double> builds, buildsCpu, states;
  index.Build(board);  // a first run to warm up
  for (int r = 0; r < options.Repetitions; ++r) {
    TimeBoth([&] { index.Build(board); }, builds, buildsCpu);
    bool valid = false;
    states.push_back(Time([&] { valid = index.Describes(board); }));
    if (!valid) std::printf("the index does not describe the board it was built from\n");
  }

  std::vector<int> copper;
  for (int i = 0; i < int(board.Objects.size()); ++i)
    if (index.NetOf(i) != 0) copper.push_back(i);
  std::mt19937 random(options.Seed);
  std::vector<double> clicks[2];
  size_t reached[2] = {0, 0};
  for (int k = 0; k < 1000; ++k) {
    const int start = copper[random() % copper.size()];
    for (bool follow : {false, true}) {
      clicks[follow].push_back(Time([&] {
        for (auto& e : board.Objects) e->Selected = 0;
        for (int i : index.Connected(board, start, follow)) board.Objects[i]->Selected = 1;
      }));
      for (const auto& e : board.Objects) reached[follow] += e->Selected;
    }
  }

  const size_t bands = RubberBandPairs(board, index).size();
  std::vector<double> removals, removalsCpu;
  BandCounts counts;
  for (int r = 0; r < options.Repetitions; ++r) {
    Board copy;
    copy.Settings = board.Settings;
    CopyObjectList(copy.Objects, board.Objects);
    TimeBoth([&] { counts = RemoveRealisedConnections(copy); }, removals, removalsCpu);
  }

  std::printf(
      "Board: %zu elements, %d nets, %zu rubber bands (%d realised); a test click reaches %.1f elements "
      "on average, %.1f following rubber bands\n",
      board.Objects.size(), index.NetCount(), bands, counts.Removed, reached[0] / 1000.0, reached[1] / 1000.0);
  std::printf("  %-44s %9s %9s\n", "step (ms)", "median", "min");
  PrintRow("ConnectivityIndex::Build", builds);
  PrintRow("Build, CPU time of all threads", buildsCpu);
  PrintRow("ConnectivityIndex::Describes", states);
  PrintRow("test click, copper only", clicks[0]);
  PrintRow("test click, following rubber bands", clicks[1]);
  PrintRow("remove realised bands (index built)", removals);
  PrintRow("remove, CPU time of all threads", removalsCpu);
  return 0;
}
