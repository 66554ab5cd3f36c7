#include "check/autorouter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "check/routermessages.h"
#include "model/connections.h"
#include "model/language.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

TEST(RouterPitch, LargestGridMultipleWithinTheCorridor) {
  struct Case {
    double Grid;
    bool Follow;
    double Pitch;
  } cases[] = {
      {0.635_mm, true, 0.635_mm},  // 1.27 mm would exceed w + 2d = 0.8 mm
      {0.25_mm, true, 0.5_mm},     // doubled once
      {0.635_mm, false, 0.8_mm},   // without the grid: the corridor itself
      {2.54_mm, true, 0.635_mm},   // halved twice
      {0.8_mm, true, 0.8_mm},      // exactly the corridor
      {0, true, 0.8_mm},           // no grid to follow
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(RouterPitch(0.4_mm, 0.2_mm, c.Grid, c.Follow), c.Pitch) << c.Grid << " " << c.Follow;
}

TEST(RouterMessages, StatusTextsInEveryLanguage) {
  struct Case {
    RouterMessage Message;
    const char* De;
    const char* En;
    const char* Fr;
  } cases[] = {
      {RouterMessage::Ready, "Bereit", "Ready", "Prêt"},
      {RouterMessage::Analysing, "Analyse...", "Analysing...", "Analyse..."},
      {RouterMessage::GridTooFine, "Raster zu fein", "Grid too fine", "Grille trop fin"},
      {RouterMessage::NotFound, "Nicht gefunden", "Not found", "Non trouvé"},
      {RouterMessage::Routed, "Routing OK", "Routing OK", "Routage OK"},
      {RouterMessage::Unrouted, "Routing entfernt", "Routing removed", "Routage annulé"},
  };
  for (const Case& c : cases) {
    SetLanguageIndex(0);
    EXPECT_EQ(RouterMessageText(c.Message), c.De);
    SetLanguageIndex(2);
    EXPECT_EQ(RouterMessageText(c.Message), c.Fr);
    SetLanguageIndex(1);
    EXPECT_EQ(RouterMessageText(c.Message), c.En);
  }
  EXPECT_EQ(MessageFor(RouteStatus::Cancelled), RouterMessage::NotFound);
  EXPECT_EQ(MessageFor(RouteStatus::GridTooFine), RouterMessage::GridTooFine);
  EXPECT_EQ(MessageFor(RouteStatus::Routed), RouterMessage::Routed);
}

// A board w mm wide and h mm high (origin lower left) with nothing on it.
Board FreeBoard(double widthMm, double heightMm) {
  Board board;
  board.Settings = NewBoardSettings(IntMm(widthMm), IntMm(heightMm), false);
  board.Settings.ActiveLayer = LayerC2;
  board.Settings.Grid = 1.27_mm;
  return board;
}

RouteRequest RequestFor(const Board& board, int a, int b, bool followGrid) {
  RouteRequest r;
  r.A = a;
  r.B = b;
  r.Layer = board.Settings.ActiveLayer;
  r.Width = IntMm(0.4);
  r.Clearance = IntMm(0.2);
  r.EditorGrid = board.Settings.Grid;
  r.FollowGrid = followGrid;
  r.Origin = {board.Settings.ZeroX, board.Settings.ZeroY};
  return r;
}

bool StraightOrDiagonal(PointF p, PointF q) {
  const double dx = std::fabs(double(q.x) - p.x), dy = std::fabs(double(q.y) - p.y);
  return dx == 0 || dy == 0 || std::fabs(dx - dy) < 1;
}

TEST(FindRoute, FreeBoardJoinsThePadCentresWithStraightAndDiagonalSegments) {
  // Pads on the editor's grid (1.27 mm steps from the lower-left origin), so that
  // their centres are cell centres of the 0.635 mm routing grid.
  struct Case {
    PointF A, B;
  } cases[] = {
      {AtMm(5.08, -5.08), AtMm(25.4, -17.78)},
      {AtMm(25.4, -5.08), AtMm(5.08, -5.08)},
      {AtMm(10.16, -20.32), AtMm(11.43, -3.81)},
  };
  for (const Case& c : cases) {
    Board board = FreeBoard(40.64, 30.48);  // the origin, 30.48 mm below the top edge, lies on the grid
    BoardBuilder build(board);
    Element& a = build.Pad(c.A, Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
    Element& b = build.Pad(c.B, Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
    BoardBuilder::Connect(a, b);
    const RouteResult result = FindRoute(board, RequestFor(board, 0, 1, true));
    ASSERT_EQ(result.Status, RouteStatus::Routed);
    ASSERT_GE(result.Track.size(), 2u);
    EXPECT_EQ(result.Track.front(), c.B);
    EXPECT_EQ(result.Track.back(), c.A);
    for (size_t i = 0; i + 1 < result.Track.size(); ++i)
      EXPECT_TRUE(StraightOrDiagonal(result.Track[i], result.Track[i + 1])) << "segment " << i;
    // Inner vertices are turns: never three in a line.
    for (size_t i = 1; i + 1 < result.Track.size(); ++i) {
      const PointF p = result.Track[i - 1], q = result.Track[i], r = result.Track[i + 1];
      const double cross = (double(q.x) - p.x) * (double(r.y) - q.y) - (double(q.y) - p.y) * (double(r.x) - q.x);
      EXPECT_NE(cross, 0) << "vertex " << i << " at " << q.x << " " << q.y << " after " << p.x << " " << p.y
                          << " before " << r.x << " " << r.y;
    }
    EXPECT_FALSE(result.LastWindow.IsEmpty());
  }
}

// Two tiny SMD pads on diagonal neighbour cells (pitch 0.8 mm, grid not
// followed): cell (10, 10) at A and (11, 11) at B. A small foreign pad blocks
// the cell (11, 10) on the diagonal's corner; the diagonal is taken only when
// the 0.8 mm strip along it misses the pad.
TEST(FindRoute, DiagonalPastABlockedCornerOnlyWhenTheStripIsClear) {
  constexpr double p = 0.8;
  struct Case {
    double ObstacleX, ObstacleY;  // from A's centre, in cells, y downwards
    size_t Vertices;
  } cases[] = {
      {1.4, -0.4, 2},  // far side of the blocked cell: B straight to A
      {0.7, 0.3, 3},   // near the diagonal: round the corner through (10, 11)
  };
  for (const Case& c : cases) {
    Board board = FreeBoard(40, 30);
    BoardBuilder build(board);
    Element& a = build.Smd(AtMm(10 * p, -10 * p), Mm(0.1), Mm(0.1), LayerC2);
    Element& b = build.Smd(AtMm(11 * p, -11 * p), Mm(0.1), Mm(0.1), LayerC2);
    BoardBuilder::Connect(a, b);
    build.Smd(AtMm((10 + c.ObstacleX) * p, -(10 + c.ObstacleY) * p), Mm(0.1), Mm(0.1), LayerC2);
    const RouteResult result = FindRoute(board, RequestFor(board, 0, 1, false));
    ASSERT_EQ(result.Status, RouteStatus::Routed) << c.ObstacleX;
    ASSERT_EQ(result.Track.size(), c.Vertices) << c.ObstacleX;
    if (c.Vertices == 3) {
      EXPECT_EQ(result.Track[1], AtMm(10 * p, -11 * p));
    }
  }
}

TEST(FindRoute, PadsMoreThan800CellsApartGiveGridTooFine) {
  struct Case {
    double DistanceMm;
    RouteStatus Status;
  } cases[] = {
      {680, RouteStatus::GridTooFine},  // 850 cells of 0.8 mm
      {600, RouteStatus::Routed},       // 750 cells
  };
  for (const Case& c : cases) {
    Board board = FreeBoard(720, 20);
    BoardBuilder build(board);
    build.Smd(AtMm(20, -10), Mm(0.5), Mm(0.5), LayerC2);
    build.Smd(AtMm(20 + c.DistanceMm, -10), Mm(0.5), Mm(0.5), LayerC2);
    BoardBuilder::Connect(*board.Objects[0], *board.Objects[1]);
    EXPECT_EQ(FindRoute(board, RequestFor(board, 0, 1, false)).Status, c.Status) << c.DistanceMm;
  }
}

// B lies 0.35 cells right of its cell's centre; a small pad 0.75 cells right
// of that centre stays out of every cell's test square the route uses, but
// the track's end at B comes within 0.2 mm of it.
TEST(FindRoute, TrackFailingTheFinalTestIsNotFound) {
  constexpr double p = 0.8;
  for (const bool obstacle : {false, true}) {
    Board board = FreeBoard(40, 30);
    BoardBuilder build(board);
    build.Smd(AtMm(10 * p, -10 * p), Mm(0.1), Mm(0.1), LayerC2);
    build.Smd(AtMm(20.35 * p, -10 * p), Mm(0.1), Mm(0.1), LayerC2);
    BoardBuilder::Connect(*board.Objects[0], *board.Objects[1]);
    if (obstacle) build.Smd(AtMm(20.75 * p, -10 * p), Mm(0.1), Mm(0.1), LayerC2);
    const RouteResult result = FindRoute(board, RequestFor(board, 0, 1, false));
    EXPECT_EQ(result.Status, obstacle ? RouteStatus::NotFound : RouteStatus::Routed);
    EXPECT_EQ(result.Track.empty(), obstacle);
  }
}

TEST(FindRoute, TheCallerCheckHasTheLastWord) {
  Board board = FreeBoard(40, 30);
  BoardBuilder build(board);
  build.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC2);
  build.Smd(AtMm(15, -12), Mm(1), Mm(1), LayerC2);
  int calls = 0;
  for (const bool accept : {true, false}) {
    const RouteResult result =
        FindRoute(board, RequestFor(board, 0, 1, true), {}, [&](const Board& seen, const RouteCandidate& candidate) {
          const Element& track = candidate.Track;
          ++calls;
          EXPECT_EQ(candidate.A, 0);
          EXPECT_EQ(candidate.B, 1);
          EXPECT_EQ(&seen, &board);
          EXPECT_EQ(track.Kind, KindTrack);
          EXPECT_EQ(track.Layer, LayerC2);
          EXPECT_EQ(track.LineWidth(), 0.4_mm);
          EXPECT_EQ(track.Points.front(), AtMm(15, -12));
          return accept;
        });
    EXPECT_EQ(result.Status, accept ? RouteStatus::Routed : RouteStatus::NotFound);
  }
  EXPECT_EQ(calls, 2);
}

TEST(FindRoute, ProgressCancels) {
  Board board = FreeBoard(100, 60);
  BoardBuilder build(board);
  build.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC2);
  build.Smd(AtMm(90, -50), Mm(1), Mm(1), LayerC2);
  // A wall between the pads with no way through on the board.
  build.Track(LayerC2, IntMm(1), {AtMm(50, 1), AtMm(50, -61)});
  std::vector<RouteStep> seen;
  const RouteResult cancelled = FindRoute(board, RequestFor(board, 0, 1, true), [&](const RouteStep& step) {
    seen.push_back(step);
    return seen.size() < 3;
  });
  EXPECT_EQ(cancelled.Status, RouteStatus::Cancelled);
  ASSERT_EQ(seen.size(), 3u);
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].Percent, seen[i - 1].Percent);
    // Windows only grow, and each holds the one before it.
    const RectI &now = seen[i].Window, &before = seen[i - 1].Window;
    EXPECT_TRUE(now.MinX <= before.MinX && now.MinY <= before.MinY && now.MaxX >= before.MaxX &&
                now.MaxY >= before.MaxY);
  }
  // The first window spans the pads' cells (to within a cell).
  EXPECT_NEAR(seen[0].Window.MinX, IntMm(5), IntMm(1));
  EXPECT_NEAR(seen[0].Window.MaxX, IntMm(90), IntMm(1));
  EXPECT_EQ(FindRoute(board, RequestFor(board, 0, 1, true)).Status, RouteStatus::NotFound);
}

TEST(FindRoute, RefusesWhatIsNoPairOfPads) {
  Board board = FreeBoard(40, 30);
  BoardBuilder build(board);
  build.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC2);
  build.Track(LayerC2, 4000, {AtMm(10, -10), AtMm(12, -10)});
  build.Smd(AtMm(20, -5), Mm(1), Mm(1), LayerC1);  // not on C2, where the track would go
  build.Smd(AtMm(20, -15), Mm(1), Mm(1), LayerC2);
  EXPECT_EQ(FindRoute(board, RequestFor(board, 0, 3, true)).Status, RouteStatus::Routed);
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{2, 3}})
    EXPECT_EQ(FindRoute(board, RequestFor(board, a, b, true)).Status, RouteStatus::NotFound) << a << " " << b;
}

}  // namespace
}  // namespace lumvek
