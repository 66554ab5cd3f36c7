// lumvek-bench-geometry [--components N] [--seed S] [--repetitions R]
//
// Times the geometry kernel on the default big board: the outlines of every
// element, and picking the element under a random point (the median of many
// single calls). Prints medians and minimums; it never fails on time.
#include <cstdio>
#include <iostream>
#include <random>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "geometry/extentindex.h"
#include "geometry/groundplane.h"
#include "geometry/outlines.h"
#include "geometry/queries.h"

using namespace lumvek;
using namespace lumvek::bench;

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-geometry [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  Board& board = *doc.Boards[0];
  const ElementList& list = board.Objects;

  std::vector<double> outlines, planes;
  size_t contours = 0;
  for (int r = -1; r < options.Repetitions; ++r) {
    Outline all;
    const double ms = Time([&] {
      for (const auto& e : list) ElementOutlines(*e, all);
    });
    contours = all.size();
    const double planeMs = Time([&] {
      for (int layer : {LayerC1, LayerC2, LayerI1, LayerI2}) GroundPlaneShapes(board, layer);
    });
    if (r < 0) continue;
    outlines.push_back(ms);
    planes.push_back(planeMs);
  }

  // ObjectAt at random points, zoomed to show about 20 mm across 1920 pixels.
  std::mt19937 random(options.Seed);
  const double zoom = 1920.0 / 200000.0;
  ExtentIndex index;
  std::vector<double> indexing;
  for (int r = 0; r < options.Repetitions; ++r) indexing.push_back(Time([&] { index.Build(list); }));
  std::vector<double> picks, scans;
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    const PointI p{int32_t(random() % uint32_t(board.Settings.Width)),
                   -int32_t(random() % uint32_t(board.Settings.Height))};
    int found = -1;
    picks.push_back(Time([&] { found = ObjectAt(board, p, 0, nullptr, false, zoom, &index); }));
    if (found >= 0) ++hits;
    int scanned = -1;
    if (i % 20 == 0) scans.push_back(Time([&] { scanned = ObjectAt(board, p, 0, nullptr, false, zoom); }));
    if (i % 20 == 0 && scanned != found) std::printf("index and scan disagree at (%d, %d)\n", p.x, p.y);
  }

  std::printf("Board: %zu elements, %zu outline contours; %d of 2000 random points hit an element\n", list.size(),
              contours, hits);
  std::printf("  %-44s %9s %9s\n", "step (ms)", "median", "min");
  PrintRow("ElementOutlines of every element", outlines);
  PrintRow("GroundPlaneShapes of four layers", planes);
  PrintRow("TExtentIndex::Build", indexing);
  PrintRow("ObjectAt at a random point (with the index)", picks);
  PrintRow("ObjectAt at a random point (walking the list)", scans);
  return 0;
}
