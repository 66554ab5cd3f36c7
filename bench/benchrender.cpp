// lumvek-bench-render [--components N] [--seed S] [--repetitions R]
//
// Times frames of the board view at 1920 × 1080 on the big board with ground
// planes on two layers (I1 and C2): fitted to the whole board, and zoomed to a
// 20 × 12 mm window; the same without ground planes; and the zoomed frame on a
// board twice as large (the big board beside a copy of itself), which shows
// that culling keeps the zoomed frame independent of the board's size; and
// both frames with the board's rubber bands and one from every pad to the next
// one in the list, timed in turns with the same frames without bands (the difference is small
// beside the drift of a shared machine). The view cache is kept between frames as the editor keeps it. Prints medians
// and minimums; it never fails on time. Frames are painted in bands on as many threads as the machine has cores, and
// once more on a single thread. Last, the fitted frame with the markers of every
// violation a complete design rule check finds (as the check panel shows them
// after a run), in turns with the same frame without markers.
#include <QGuiApplication>
#include <QImage>
#include <QThread>
#include <clocale>
#include <cstdio>
#include <iostream>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "check/designrules.h"
#include "geometry/transform.h"
#include "model/connections.h"
#include "render/boardpainter.h"
#include "render/boardviewcache.h"
#include "render/colourscheme.h"
#include "render/rulemarkers.h"
#include "render/viewstate.h"

using namespace lumvek;
using namespace lumvek::bench;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

ViewState FittedView(const Board& board) {
  ViewState view = ViewOfBoard(board.Settings, kWidth, kHeight);
  view.ScrollX = view.ScrollY = 0;
  view.Zoom = LimitedZoom(BoardFitZoom(view));
  return view;
}

// A window of 20 × 12 mm (1920 pixels across 20 mm) centred at the point.
ViewState ZoomedView(const Board& board, PointF centre) {
  ViewState view = ViewOfBoard(board.Settings, kWidth, kHeight);
  return SetZoom(view, kWidth / 200000.0, centre);
}

struct Frames {
  std::vector<double> Ms;
  size_t InView = 0;
};

Frames TimeFrames(const Board& board, const ViewState& view, int repetitions, int threads = 0) {
  BoardViewCache cache;
  cache.Rebuild(board.Objects);
  DisplayOptions options;
  options.Threads = threads;
  QImage frame;
  Frames result;
  for (int r = -1; r < repetitions; ++r) {  // the first frame fills the cache and is not counted
    BoardPainter painter(board, view, StandardColourScheme(), options, &cache);
    const double ms = Time([&] { painter.Paint(frame); });
    result.InView = painter.ElementsInView().size();
    if (r >= 0) result.Ms.push_back(ms);
  }
  return result;
}

// Frames of two boards painted in turns: a difference between them is not
// blurred by the machine's speed drifting between two runs.
std::pair<Frames, Frames> TimeFramesInTurns(const Board& first, const Board& second, const ViewState& view,
                                            int repetitions) {
  BoardViewCache caches[2];
  const Board* boards[2] = {&first, &second};
  Frames frames[2];
  QImage images[2];
  for (int k = 0; k < 2; ++k) caches[k].Rebuild(boards[k]->Objects);
  for (int r = -1; r < repetitions; ++r) {
    for (int k = 0; k < 2; ++k) {
      BoardPainter painter(*boards[k], view, StandardColourScheme(), DisplayOptions(), &caches[k]);
      const double ms = Time([&] { painter.Paint(images[k]); });
      frames[k].InView = painter.ElementsInView().size();
      if (r >= 0) frames[k].Ms.push_back(ms);
    }
  }
  return {frames[0], frames[1]};
}

// One board painted in turns with two sets of display options.
std::pair<Frames, Frames> TimeOptionsInTurns(const Board& board, const ViewState& view, const DisplayOptions& first,
                                             const DisplayOptions& second, int repetitions) {
  BoardViewCache cache;
  cache.Rebuild(board.Objects);
  const DisplayOptions* options[2] = {&first, &second};
  Frames frames[2];
  QImage images[2];
  for (int r = -1; r < repetitions; ++r) {
    for (int k = 0; k < 2; ++k) {
      BoardPainter painter(board, view, StandardColourScheme(), *options[k], &cache);
      const double ms = Time([&] { painter.Paint(images[k]); });
      frames[k].InView = painter.ElementsInView().size();
      if (r >= 0) frames[k].Ms.push_back(ms);
    }
  }
  return {frames[0], frames[1]};
}

void Row(const char* what, const Frames& frames) {
  char label[96];
  std::snprintf(label, sizeof label, "%s (%zu in view)", what, frames.InView);
  PrintRow(label, frames.Ms);
}

// The board beside a copy of itself: twice the width, twice the elements, the same density.
void DoubleBoard(Board& board) {
  ElementList copies;
  AppendCopies(copies, board.Objects, [](const Element&) { return true; });
  for (auto& e : copies) {
    Move(*e, board.Settings.Width, 0);
    board.Objects.push_back(std::move(e));
  }
  board.Settings.Width *= 2;
}

// A rubber band from every pad to the next pad in the list (mostly a pad of the
// same component, so most bands are short as on a real board).
void ChainPads(Board& board) {
  Element* previous = nullptr;
  for (auto& e : board.Objects) {
    if (!IsAnyPad(*e)) continue;
    if (previous) AddConnection(*previous, *e);
    previous = e.get();
  }
}

}  // namespace

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-render [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char name[] = "lumvek-bench-render";
  char* qtArgv[] = {name, nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  std::setlocale(LC_NUMERIC, "C");

  LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
  Board& board = *doc.Boards[0];
  board.Settings.GroundPlane[LayerI1 - 1] = 1;
  board.Settings.GroundPlane[LayerC2 - 1] = 1;
  board.Settings.ActiveLayer = LayerC2;
  const PointF middle{board.Settings.Width / 2.0f, -board.Settings.Height / 2.0f};
  const int reps = options.Repetitions;

  std::printf("Board: %zu elements, %d x %d pixels, ground planes on I1 and C2, %d threads\n", board.Objects.size(),
              kWidth, kHeight, QThread::idealThreadCount());
  std::printf("  %-60s %9s %9s\n", "frame (ms)", "median", "min");
  Row("fitted, with ground planes", TimeFrames(board, FittedView(board), reps));
  Row("zoomed to 20 x 12 mm, with ground planes", TimeFrames(board, ZoomedView(board, middle), reps));
  Row("fitted, with ground planes, one thread", TimeFrames(board, FittedView(board), reps, 1));
  Row("zoomed, with ground planes, one thread", TimeFrames(board, ZoomedView(board, middle), reps, 1));
  const auto planes = board.Settings.GroundPlane;
  board.Settings.GroundPlane = {};
  Row("fitted, without ground planes", TimeFrames(board, FittedView(board), reps));
  Row("zoomed to 20 x 12 mm, without ground planes", TimeFrames(board, ZoomedView(board, middle), reps));
  board.Settings.GroundPlane = planes;

  // Rubber bands are drawn over everything else: the board with none against
  // the board with its own and a band from every pad to the next.
  Board plain, banded;
  for (Board* copy : {&plain, &banded}) {
    copy->Settings = board.Settings;
    CopyObjectList(copy->Objects, board.Objects);
  }
  for (auto& e : plain.Objects) e->Connections.clear();
  ChainPads(banded);
  BoardViewCache counting;
  counting.Rebuild(banded.Objects);
  const size_t bands = counting.RubberBands().size();
  char what[96];
  for (const bool fitted : {true, false}) {
    const ViewState view = fitted ? FittedView(board) : ZoomedView(board, middle);
    const auto [without, with] = TimeFramesInTurns(plain, banded, view, reps);
    std::snprintf(what, sizeof what, "%s, ground planes, in turns: no rubber bands", fitted ? "fitted" : "zoomed");
    Row(what, without);
    std::snprintf(what, sizeof what, "%s, ground planes, in turns: %zu rubber bands", fitted ? "fitted" : "zoomed",
                  bands);
    Row(what, with);
  }
  plain.Objects.clear();
  banded.Objects.clear();

  // What the editor pays per edit and per selection click: the cache rebuilt
  // after the list changed, and a part of the fitted frame around one element
  // painted again when only its selection changed.
  std::vector<double> rebuild;
  for (int r = 0; r < reps; ++r) {
    BoardViewCache cache;
    rebuild.push_back(Time([&] { cache.Rebuild(board.Objects); }));
  }
  PrintRow("view cache rebuilt after an edit", rebuild);
  ViewState part = FittedView(board);
  part.ScrollX += kWidth / 2;
  part.ScrollY += kHeight / 2;
  part.ClientWidth = part.ClientHeight = 64;
  Row("selection changed: 64 x 64 pixels of the fitted frame", TimeFrames(board, part, reps));

  // The markers of a complete check, every line selected.
  std::vector<RuleMarker> markers;
  for (Violation& v : CheckDesignRules(board, DrcSettings{}, CompleteCheckArea(board.Settings)))
    markers.push_back({v.Marker, std::move(v.Outlines)});
  DisplayOptions withMarkers;
  withMarkers.RuleMarkers = &markers;
  const auto [unmarked, marked] = TimeOptionsInTurns(board, FittedView(board), DisplayOptions(), withMarkers, reps);
  Row("fitted, ground planes, in turns: no markers", unmarked);
  std::snprintf(what, sizeof what, "fitted, ground planes, in turns: %zu DRC markers", markers.size());
  Row(what, marked);
  std::printf("  %-60s %9.2f\n", "with markers / without (medians)", Median(marked.Ms) / Median(unmarked.Ms));

  DoubleBoard(board);
  std::printf("Board twice as large: %zu elements\n", board.Objects.size());
  Row("zoomed to 20 x 12 mm, with ground planes", TimeFrames(board, ZoomedView(board, middle), reps));
  return 0;
}
