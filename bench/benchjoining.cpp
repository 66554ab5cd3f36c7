// lumvek-bench-joining [--components N] [--seed S] [--repetitions R]
//
// Times the joining of connected tracks and arcs after an import on the
// default big board taken apart as a Gerber file draws it: every track cut
// into its two-point segments and every circle or arc into four arcs, the
// other elements kept. The pieces are joined once in board order and once
// shuffled (the order of the draws in a file need not follow the tracks).
// A third list is one zigzag track of 50 000 segments listed last segment
// first, so that every join adds at the front of the growing track.
// Prints medians and minimums; it never fails on time.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <random>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "import/trackjoining.h"

using namespace lumvek;
using namespace lumvek::bench;

namespace {

ElementPtr CopyOf(Element& e) {
  auto copy = NewObject();
  CopyObject(e, *copy);
  copy->Connections.clear();
  copy->RoutedFrom = copy->RoutedTo = nullptr;
  return copy;
}

// The board's elements with tracks and arcs in pieces, as read from a file.
ElementList Pieces(const ElementList& board) {
  ElementList pieces;
  for (const auto& e : board) {
    if (e->Kind == KindTrack && e->Points.size() > 2) {
      for (size_t i = 0; i + 1 < e->Points.size(); ++i) {
        auto piece = CopyOf(*e);
        piece->Points = {e->Points[i], e->Points[i + 1]};
        pieces.push_back(std::move(piece));
      }
    } else if (e->Kind == KindCircle) {
      const int64_t start = e->StartAngle();
      int64_t end = e->EndAngle();
      if (end <= start) end += 360000;
      for (int k = 0; k < 4; ++k) {
        auto piece = CopyOf(*e);
        piece->SetStartAngle(int32_t(start + (end - start) * k / 4));
        piece->SetEndAngle(int32_t(start + (end - start) * (k + 1) / 4));
        pieces.push_back(std::move(piece));
      }
    } else {
      pieces.push_back(CopyOf(*e));
    }
  }
  return pieces;
}

size_t CountKind(const ElementList& list, int kind) {
  return size_t(std::count_if(list.begin(), list.end(), [&](const ElementPtr& e) { return e->Kind == kind; }));
}

}  // namespace

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-joining [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  const ElementList& board = doc.Boards[0]->Objects;
  ElementList ordered = Pieces(board);
  ElementList shuffled;
  CopyObjectList(shuffled, ordered);
  std::mt19937 random(options.Seed);
  for (size_t i = shuffled.size(); i > 1; --i) std::swap(shuffled[i - 1], shuffled[random() % i]);
  ElementList chain;
  for (int i = 50000; i-- > 0;) {
    auto piece = NewTrack(2540, LayerC1);
    piece->Points = {{float(i * 1000), float(i % 2 * 1000)}, {float(i * 1000 + 1000), float((i + 1) % 2 * 1000)}};
    chain.push_back(std::move(piece));
  }

  std::printf("Board: %zu elements, %zu tracks, %zu circles and arcs; in pieces: %zu elements, %zu tracks, %zu arcs\n",
              board.size(), CountKind(board, KindTrack), CountKind(board, KindCircle), ordered.size(),
              CountKind(ordered, KindTrack), CountKind(ordered, KindCircle));
  std::printf("  %-44s %9s %9s\n", "step (ms)", "median", "min");
  for (const auto& [name, pieces] : {std::pair<const char*, ElementList*>{"join pieces in board order", &ordered},
                                     std::pair<const char*, ElementList*>{"join shuffled pieces", &shuffled},
                                     std::pair<const char*, ElementList*>{"join a chain listed backwards", &chain}}) {
    std::vector<double> times;
    JoiningResult result;
    size_t left = 0;
    for (int r = 0; r < options.Repetitions; ++r) {
      ElementList list;
      CopyObjectList(list, *pieces);
      int calls = 0;
      times.push_back(Time([&] { result = JoinConnectedTracks(list, [&](int, int) { return ++calls, true; }); }));
      left = list.size();
    }
    PrintRow(name, times);
    std::printf("    %d tracks and %d arcs absorbed, %zu elements left\n", result.TracksAbsorbed, result.ArcsAbsorbed,
                left);
  }
  return 0;
}
