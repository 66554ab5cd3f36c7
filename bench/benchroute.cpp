// lumvek-bench-route [--components N] [--seed S]
//
// Times the autorouter on the default big board with ground planes on I1 and
// C2: the first 50 open rubber bands whose pads lie on C2 are routed one by
// one on C2 with the default settings (0.4 mm track, 0.2 mm clearance, on the
// board's grid), each routing undone before the next. A routing includes the
// undo snapshot, and the connectivity index the router builds of the board
// only when the copper differs from what the router last saw: an
// undo back to an earlier state reuses it. Prints the median and minimum and the count of each outcome; it
// never fails on time.
#include <cstdio>
#include <iostream>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "check/connectivity.h"
#include "check/realisedconnections.h"
#include "edit/routeediting.h"
#include "edit/routerulecheck.h"
#include "model/undo.h"

using namespace lumvek;
using namespace lumvek::bench;

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, false, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-route [--components N] [--seed S]\n";
    return 1;
  }
  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  doc.ActiveBoard = 0;
  Board& board = *doc.Boards[0];
  board.Settings.GroundPlane[LayerI1 - 1] = 1;
  board.Settings.GroundPlane[LayerC2 - 1] = 1;
  board.Settings.ActiveLayer = LayerC2;

  const ConnectivityIndex index(board);
  std::vector<std::pair<int, int>> bands;
  for (const auto& [a, b] : RubberBandPairs(board, index)) {
    if (IsRealised(index, a, b)) continue;
    if (!IsOnLayer(*board.Objects[a], LayerC2, board.IsMultilayer()) ||
        !IsOnLayer(*board.Objects[b], LayerC2, board.IsMultilayer()))
      continue;
    bands.emplace_back(a, b);
    if (bands.size() == 50) break;
  }
  const RouteOptions route = RouteOptionsFor(board.Settings, AutorouterSettings{});
  Router router;
  std::vector<double> times, checkedTimes, searches, indexes, snapshots;
  int counts[4] = {}, checkedCounts[4] = {};
  // As the editor routes: the copper rules of the design-rule check around the new track.
  const RouteCheck rules = RuleCheckForRoute(DrcSettings{}, route.Clearance);
  for (const auto& [a, b] : bands) {
    indexes.push_back(Time([&] { ConnectivityIndex fresh(board); }));
    snapshots.push_back(Time([&] {
      RecordUndo(doc, 50);
      DropLastUndo(doc);
    }));
    RouteRequest request;
    request.A = a, request.B = b, request.Layer = LayerC2, request.EditorGrid = route.EditorGrid;
    request.Origin = {board.Settings.ZeroX, board.Settings.ZeroY};
    searches.push_back(Time([&] { router.Find(board, request); }));
    RouteStatus status = RouteStatus::NotFound;
    times.push_back(Time([&] { status = RouteConnection(doc, a, b, route, {}, {}, &router); }));
    ++counts[int(status)];
    if (status == RouteStatus::Routed) Undo(doc);
    checkedTimes.push_back(Time([&] { status = RouteConnection(doc, a, b, route, {}, rules, &router); }));
    ++checkedCounts[int(status)];
    if (status == RouteStatus::Routed) Undo(doc);
  }
  // The same bands routed one after the other and kept, as a user clicks
  // through them, with the C2 plane off: each new track is taken into the
  // router's connectivity without a rebuild (a track on a plane layer changes
  // the plane, which needs one).
  board.Settings.GroundPlane[LayerC2 - 1] = 0;
  std::vector<double> inRow;
  int keptRouted = 0;
  for (const auto& [a, b] : bands) {
    RouteStatus status = RouteStatus::NotFound;
    inRow.push_back(Time([&] { status = RouteConnection(doc, a, b, route, {}, rules, &router); }));
    keptRouted += status == RouteStatus::Routed;
  }
  board.Settings.GroundPlane[LayerC2 - 1] = 1;
  std::printf("Big board, %zu elements, planes on I1 and C2; %zu open bands on C2 (pitch %.4f mm)\n",
              board.Objects.size(), bands.size(),
              RouterPitch(route.Width, route.Clearance, route.EditorGrid, route.FollowGrid) / 10000.0);
  std::printf("  %-44s %9s %9s\n", "ms", "median", "minimum");
  if (!times.empty()) PrintRow("route one band (then undone)", times);
  if (!checkedTimes.empty()) PrintRow("  the same with the rule check", checkedTimes);
  if (!inRow.empty()) PrintRow("route the bands in a row, kept (no C2 plane)", inRow);
  PrintRow("  search alone (connectivity known)", searches);
  PrintRow("  connectivity index of the board", indexes);
  PrintRow("  undo snapshot", snapshots);
  std::printf("  with the rule check: routed %d, not found %d; in a row: routed %d\n", checkedCounts[0],
              checkedCounts[2], keptRouted);
  std::printf("  routed %d, grid too fine %d, not found %d, cancelled %d\n", counts[0], counts[1], counts[2],
              counts[3]);
  return 0;
}
