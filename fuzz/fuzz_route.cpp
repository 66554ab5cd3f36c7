// libFuzzer target for the autorouter.
//
// Any input that reads as a document has every board's rubber bands (the
// first 20) routed on the board's active layer (C2 when that is no copper
// layer) and each laid track taken back again. Nothing may crash, and the
// board must stay consistent: every band listed at both ends, every routed
// track's pads on the board (or its routed mark cleared), and a band routed
// and taken back listed again at both ends exactly once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/connectivity.h"
#include "check/realisedconnections.h"
#include "edit/routeediting.h"
#include "files/documentreader.h"
#include "files/fileerror.h"

namespace {

using namespace lumvek;

constexpr size_t MaxBands = 20;
// Progress calls (one every few thousand cells) before a run is cancelled,
// so that one input never takes long.
constexpr int MaxProgressCalls = 64;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

size_t Listed(const Element& e, const Element& partner) {
  return size_t(std::count(e.Connections.begin(), e.Connections.end(), &partner));
}

void CheckBoard(const Board& board) {
  for (const auto& e : board.Objects) {
    for (const Element* partner : e->Connections) {
      Require(IndexOf(board.Objects, partner) >= 0);
      Require(Listed(*partner, *e) >= 1);
    }
    if (e->Kind == KindTrack && e->Routed) {
      if (e->RoutedFrom) Require(IndexOf(board.Objects, e->RoutedFrom) >= 0);
      if (e->RoutedTo) Require(IndexOf(board.Objects, e->RoutedTo) >= 0);
    }
  }
}

void RouteBoard(LayoutDocument& doc, int boardIndex) {
  doc.ActiveBoard = boardIndex;
  Board& board = *doc.Boards[boardIndex];
  // Bands listed at one end only are the reader's to mend; only complete ones are routed.
  std::vector<std::pair<int, int>> bands;
  {
    const ConnectivityIndex index(board);
    for (const auto& [a, b] : RubberBandPairs(board, index)) {
      if (bands.size() == MaxBands) break;
      if (Listed(*board.Objects[a], *board.Objects[b]) == 1 && Listed(*board.Objects[b], *board.Objects[a]) == 1)
        bands.emplace_back(a, b);
    }
  }
  AutorouterSettings settings;
  RouteOptions options = RouteOptionsFor(board.Settings, settings);
  if (!IsCopperLayer(options.Layer)) options.Layer = LayerC2;
  options.UndoDepth = 2;
  Router router;
  for (const auto& [a, b] : bands) {
    if (a >= int(board.Objects.size()) || b >= int(board.Objects.size())) continue;
    int calls = 0;
    const size_t count = board.Objects.size();
    const RouteStatus status = RouteConnection(
        doc, a, b, options, [&](const RouteStep&) { return ++calls < MaxProgressCalls; }, {}, &router);
    CheckBoard(board);
    if (status != RouteStatus::Routed) {
      Require(board.Objects.size() == count);
      continue;
    }
    Require(board.Objects.size() == count + 1);
    const Element* from = board.Objects[a].get();
    const Element* to = board.Objects[b].get();
    Require(Listed(*from, *to) == 0 && Listed(*to, *from) == 0);
    Require(UnrouteTrack(doc, int(count)));
    CheckBoard(board);
    Require(board.Objects.size() == count);
    Require(Listed(*from, *to) == 1 && Listed(*to, *from) == 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LayoutDocument doc;
  try {
    ReadDocument(doc, std::vector<uint8_t>(data, data + size), "fuzz.lvk6", false);
  } catch (const FileError&) {
    return 0;
  }
  for (int i = 0; i < int(doc.Boards.size()); ++i) RouteBoard(doc, i);
  return 0;
}
