// lumvek-bench-output [--components N] [--seed S] [--repetitions R]
//
// Times the manufacturing output of the default big board: every Gerber file
// the board has content for and the Excellon drill file, each generated in
// memory, and the whole unattended export to a temporary folder (files
// written through temporary files and renamed). Prints medians and minimums;
// it never fails on time.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "output/batchexport.h"
#include "output/excellonfile.h"
#include "output/gerberexport.h"

using namespace lumvek;
using namespace lumvek::bench;

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-output [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  doc.FileName = "big.lvk6";
  const Board& board = *doc.Boards[0];
  const auto enabled = EnabledGerberKinds(board);
  GerberOptions gerber;
  gerber.Frame = OutlineFrameDefault(board);

  std::vector<std::vector<double>> perKind(GerberKindCount);
  std::vector<size_t> sizes(GerberKindCount, 0);
  std::vector<double> origin, drill, all;
  size_t drillSize = 0;
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("lumvek-bench-output-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(folder);
  for (int r = -1; r < options.Repetitions; ++r) {
    std::vector<double> kinds(GerberKindCount, 0);
    double shift = 0;
    {
      GerberExport* exporter = nullptr;
      shift = Time([&] { exporter = new GerberExport(board, gerber); });
      for (int kind = 1; kind <= GerberKindCount; ++kind) {
        if (!enabled[kind - 1]) continue;
        kinds[kind - 1] = Time([&] { sizes[kind - 1] = exporter->FileText(kind).size(); });
      }
      delete exporter;
    }
    const double drillMs = Time([&] {
      ExcellonFile file(board, ExcellonOptions{});
      file.Generate();
      drillSize = file.Text().size();
    });
    const double allMs = Time([&] { BatchExport(doc, 0, folder, GerberOptions{}, ExcellonOptions{}); });
    if (r < 0) continue;
    for (int k = 0; k < GerberKindCount; ++k) perKind[k].push_back(kinds[k]);
    origin.push_back(shift);
    drill.push_back(drillMs);
    all.push_back(allMs);
  }
  std::filesystem::remove_all(folder);

  std::printf("Board: %zu elements; user origin at the lower-left corner (no move needed)\n", board.Objects.size());
  std::printf("  %-44s %9s %9s %9s\n", "step (ms)", "median", "min", "bytes");
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    if (!enabled[kind - 1]) continue;
    const std::string label = std::string("Gerber ") + GerberKindInfo(kind).DefaultSuffix + " in memory";
    std::printf("  %-44s %9.3f %9.3f %9zu\n", label.c_str(), Median(perKind[kind - 1]), Minimum(perKind[kind - 1]),
                sizes[kind - 1]);
  }
  std::printf("  %-44s %9.3f %9.3f %9zu\n", "Excellon drill file in memory", Median(drill), Minimum(drill), drillSize);
  PrintRow("whole export to disk (all files + .xln)", all);

  // The same with the zero point in the middle of the board: the board is
  // copied and moved once per run.
  doc.Boards[0]->Settings.ZeroX = board.Settings.Width / 2;
  doc.Boards[0]->Settings.ZeroY = -board.Settings.Height / 2;
  std::vector<double> moved, allMoved;
  for (int r = -1; r < options.Repetitions; ++r) {
    const double m = Time([&] { GerberExport exporter(board, gerber); });
    const double a = Time([&] {
      std::filesystem::create_directories(folder);
      BatchExport(doc, 0, folder, GerberOptions{}, ExcellonOptions{});
    });
    if (r < 0) continue;
    moved.push_back(m);
    allMoved.push_back(a);
  }
  std::filesystem::remove_all(folder);
  PrintRow("moved copy for a user origin in the middle", moved);
  PrintRow("whole export to disk, origin in the middle", allMoved);
  return 0;
}
