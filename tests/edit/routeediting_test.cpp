/*
 * Checks routing and unrouting of single connections. RouteConnection lays a track for the rubber
 * band between two elements, removes the band and records one undo step; UnrouteTrack removes an
 * autorouted track and puts the band back. Failed or rejected runs leave the document's encoding
 * unchanged, and undo and redo restore exact encodings. A parameterised suite routes every open
 * band of several fixture boards and checks the clearance to copper of other nets. A final test
 * exports the bottom copper, renders it with gerbv and floods the ink from each pad.
 */
#include "edit/routeediting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "check/connectivity.h"
#include "check/realisedconnections.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"
#include "model/connections.h"
#include "model/undo.h"
#include "output/gerberexport.h"
#include "support/fixtures.h"
#include "support/gerbv.h"
#include "tools/boardbuilder.h"

#include <fstream>
#include <queue>

namespace lumvek {
namespace {

// Makes the board the only and active board of a new document.
LayoutDocument DocumentWith(Board board) {
  LayoutDocument doc;
  doc.Boards.push_back(std::make_unique<Board>(std::move(board)));
  doc.ActiveBoard = 0;
  return doc;
}

Board EmptyBoard(double widthMm, double heightMm) {
  Board board;
  board.Name = "Route";
  // IntMm and the grid below count 10000 units to the millimetre, so the grid is 1.27 mm.
  board.Settings = NewBoardSettings(IntMm(widthMm), IntMm(heightMm), false);
  // Tracks in these tests are laid on C2, the active layer.
  board.Settings.ActiveLayer = LayerC2;
  board.Settings.Grid = 1.27 * 10000;
  return board;
}

// Two connected pads on a free board and a third pad aside.
LayoutDocument TwoPads() {
  Board board = EmptyBoard(40.64, 30.48);
  BoardBuilder build(board);
  Element& a = build.Pad(AtMm(5.08, -5.08), Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
  Element& b = build.Pad(AtMm(25.4, -17.78), Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
  // The third element, at index 2, gets no band.
  build.Smd(AtMm(30, -25), Mm(1), Mm(1), LayerC2);
  BoardBuilder::Connect(a, b);
  return DocumentWith(std::move(board));
}

RouteOptions Options(const LayoutDocument& doc) {
  // Options come from the board's settings together with default autorouter settings.
  return RouteOptionsFor(doc.Active()->Settings, AutorouterSettings{});
}

TEST(RouteConnection, LaysTheTrackRemovesTheBandAndUnrouteGivesItBack) {
  LayoutDocument doc = TwoPads();
  Board& board = *doc.Active();
  ASSERT_EQ(RouteConnection(doc, 0, 1, Options(doc)), RouteStatus::Routed);
  // The track is appended after the three pads, at index 3.
  ASSERT_EQ(board.Objects.size(), 4u);
  const Element& track = *board.Objects[3];
  EXPECT_EQ(track.Kind, KindTrack);
  EXPECT_EQ(track.Layer, LayerC2);
  EXPECT_EQ(track.LineWidth(), 4000);
  EXPECT_EQ(track.Clearance, DefaultClearance);
  EXPECT_TRUE(track.Routed);
  // The track remembers both pads, which UnrouteTrack uses to restore the band.
  EXPECT_EQ(track.RoutedFrom, board.Objects[0].get());
  EXPECT_EQ(track.RoutedTo, board.Objects[1].get());
  // The band is gone in both directions.
  EXPECT_FALSE(HasConnection(*board.Objects[0], *board.Objects[1]));
  EXPECT_FALSE(HasConnection(*board.Objects[1], *board.Objects[0]));
  EXPECT_EQ(board.UndoSteps.size(), 1u);
  EXPECT_TRUE(doc.Modified);
  // The copper now joins the pads.
  const ConnectivityIndex index(board);
  EXPECT_TRUE(IsRealised(index, 0, 1));

  ASSERT_TRUE(UnrouteTrack(doc, 3));
  ASSERT_EQ(board.Objects.size(), 3u);
  // The band is back on both pads, and unrouting added a second undo step.
  EXPECT_EQ(board.Objects[0]->Connections, std::vector<Element*>{board.Objects[1].get()});
  EXPECT_EQ(board.Objects[1]->Connections, std::vector<Element*>{board.Objects[0].get()});
  EXPECT_EQ(board.UndoSteps.size(), 2u);
}

TEST(UnrouteTrack, AddsNoSecondBandWhenOneIsBack) {
  LayoutDocument doc = TwoPads();
  Board& board = *doc.Active();
  ASSERT_EQ(RouteConnection(doc, 0, 1, Options(doc)), RouteStatus::Routed);
  AddConnection(*board.Objects[0], *board.Objects[1]);  // drawn again by hand
  ASSERT_TRUE(UnrouteTrack(doc, 3));
  // Unrouting finds the band already present and does not add it twice.
  EXPECT_EQ(board.Objects[0]->Connections.size(), 1u);
  EXPECT_EQ(board.Objects[1]->Connections.size(), 1u);
}

TEST(UnrouteTrack, WithADeletedPadOnlyClearsTheMark) {
  LayoutDocument doc = TwoPads();
  Board& board = *doc.Active();
  ASSERT_EQ(RouteConnection(doc, 0, 1, Options(doc)), RouteStatus::Routed);
  const std::vector<PointF> points = board.Objects[3]->Points;
  // Deleting pad B moves the track to index 2.
  RemoveObjects(board.Objects, [&](const Element& e) { return &e == board.Objects[1].get(); });
  ASSERT_EQ(board.Objects.size(), 3u);
  Element& track = *board.Objects[2];
  ASSERT_TRUE(UnrouteTrack(doc, 2));
  ASSERT_EQ(board.Objects.size(), 3u);
  EXPECT_EQ(&track, board.Objects[2].get());
  // The track stays in place with its points; only the routed mark is cleared, and no band is
  // added.
  EXPECT_FALSE(track.Routed);
  EXPECT_EQ(track.Points, points);
  EXPECT_TRUE(board.Objects[0]->Connections.empty());
  // Without the mark it is no autorouted track any more: nothing to do, no step.
  const size_t steps = board.UndoSteps.size();
  EXPECT_FALSE(UnrouteTrack(doc, 2));
  // Index 0 is a pad and 7 is past the end; both are refused in the same way, without adding an
  // undo step.
  EXPECT_FALSE(UnrouteTrack(doc, 0));
  EXPECT_FALSE(UnrouteTrack(doc, 7));
  EXPECT_EQ(board.UndoSteps.size(), steps);
}

TEST(RouteConnection, AFailedRunLeavesTheDocumentUnmodified) {
  LayoutDocument doc = TwoPads();
  Board& board = *doc.Active();
  // A closed ring of track around A on C2.
  BoardBuilder(board).Track(LayerC2, IntMm(0.5), {AtMm(2, -2), AtMm(8, -2), AtMm(8, -8), AtMm(2, -8), AtMm(2, -2)});
  // The encoding taken before the failed run, to compare with afterwards.
  const std::vector<uint8_t> before = EncodeDocument(doc, false);
  // The ring round pad A closes every way out on C2, so no route is found.
  EXPECT_EQ(RouteConnection(doc, 0, 1, Options(doc)), RouteStatus::NotFound);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(board.UndoSteps.empty());
  EXPECT_EQ(EncodeDocument(doc, false), before);
  // Rejected by the caller's check: the same.
  board.Objects.pop_back();
  EXPECT_EQ(RouteConnection(doc, 0, 1, Options(doc), {}, [](const Board&, const RouteCandidate&) { return false; }),
            RouteStatus::NotFound);
  EXPECT_FALSE(doc.Modified);
  EXPECT_TRUE(board.UndoSteps.empty());
}

TEST(RouteConnection, UndoAndRedoOfRouteAndUnrouteRestoreTheBoardExactly) {
  LayoutDocument doc = TwoPads();
  const std::vector<uint8_t> initial = EncodeDocument(doc, false);
  ASSERT_EQ(RouteConnection(doc, 0, 1, Options(doc)), RouteStatus::Routed);
  const std::vector<uint8_t> routed = EncodeDocument(doc, false);
  ASSERT_TRUE(UnrouteTrack(doc, 3));
  const std::vector<uint8_t> unrouted = EncodeDocument(doc, false);
  // Unrouting gives back exactly the encoding from before routing.
  EXPECT_EQ(unrouted, initial);

  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(EncodeDocument(doc, false), routed);
  // The routed pads survive the snapshot: unrouting the restored track works.
  EXPECT_EQ(doc.Active()->Objects[3]->RoutedFrom, doc.Active()->Objects[0].get());
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(EncodeDocument(doc, false), initial);
  ASSERT_TRUE(Redo(doc));
  EXPECT_EQ(EncodeDocument(doc, false), routed);
  ASSERT_TRUE(Redo(doc));
  EXPECT_EQ(EncodeDocument(doc, false), unrouted);
}

// ---- Routing every open band of fixture boards ----

struct Fixture {
  // Labels failure messages and the generated test names.
  const char* Name;
  // Builds a fresh document for each run.
  LayoutDocument (*Make)();
  // Whether every open band must be routed; false for the dip and demo boards.
  bool AllRouted;
};

LayoutDocument FreeFixture() {
  Board board = EmptyBoard(60, 40);
  BoardBuilder build(board);
  // Four SMD pads down the left side, each tied by a band to a through-hole pad on the right.
  for (int i = 0; i < 4; ++i) {
    Element& a = build.Smd(AtMm(5, -5 - 8 * i), Mm(1.5), Mm(1), LayerC2);
    Element& b = build.Pad(AtMm(50 - 3 * i, -30 + 5 * i), Mm(0.9), Mm(0.4), FormOctagon, LayerC1, true);
    BoardBuilder::Connect(a, b);
  }
  return DocumentWith(std::move(board));
}

// A wall of tracks across the board with one gap; the bands cross it.
LayoutDocument WallFixture() {
  Board board = EmptyBoard(60, 40);
  BoardBuilder build(board);
  // Short C2 tracks every 1.2 mm from y = −2 mm down to −38 mm, leaving out the gap between −22
  // and −26.
  for (double y = -2; y > -38; y -= 1.2)
    if (y > -22 || y < -26) build.Track(LayerC2, IntMm(0.6), {AtMm(28, y), AtMm(32, y)});
  for (int i = 0; i < 3; ++i) {
    Element& a = build.Pad(AtMm(8, -8 - 10 * i), Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
    Element& b = build.Pad(AtMm(52, -12 - 8 * i), Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
    BoardBuilder::Connect(a, b);
  }
  return DocumentWith(std::move(board));
}

// The ground plane on C2 with thermal pads: their spokes are obstacles.
LayoutDocument PlaneFixture() {
  Board board = EmptyBoard(50, 40);
  // The ground plane flag for C2, indexed by layer minus one.
  board.Settings.GroundPlane[LayerC2 - 1] = 1;
  BoardBuilder build(board);
  for (int i = 0; i < 5; ++i) {
    Element& t = build.Pad(AtMm(25, -6 - 7 * i), Mm(1), Mm(0.5), FormRound, LayerC1, true);
    // A column of thermal pads at x = 25 mm stands between the banded pads on either side.
    t.SetThermal(true);
  }
  for (int i = 0; i < 3; ++i) {
    Element& a = build.Pad(AtMm(6, -9 - 10 * i), Mm(0.8), Mm(0.4), FormSquare, LayerC1, true);
    Element& b = build.Pad(AtMm(44, -10 - 9 * i), Mm(0.8), Mm(0.4), FormRound, LayerC1, true);
    BoardBuilder::Connect(a, b);
  }
  return DocumentWith(std::move(board));
}

// Two DIP rows, 2.54 mm pitch, bands from one row's pins to the other's.
LayoutDocument DipFixture() {
  Board board = EmptyBoard(50.8, 40.64);
  BoardBuilder build(board);
  std::vector<Element*> left, right;
  for (int i = 0; i < 8; ++i) {
    left.push_back(&build.Pad(AtMm(12.7, -7.62 - 2.54 * i), Mm(0.8), Mm(0.4), FormOvalH, LayerC1, true));
    right.push_back(&build.Pad(AtMm(20.32, -7.62 - 2.54 * i), Mm(0.8), Mm(0.4), FormOvalH, LayerC1, true));
  }
  // Left pins 0–3 go to right pins 7–4, so the bands cross; left pin 5 goes to right pin 2.
  for (int i = 0; i < 4; ++i) BoardBuilder::Connect(*left[i], *right[7 - i]);
  BoardBuilder::Connect(*left[5], *right[2]);
  return DocumentWith(std::move(board));
}

LayoutDocument DemoFixture() {
  LayoutDocument doc;
  // Reads the demo layout from the examples in the source tree.
  ReadDocumentFile(doc, LUMVEK_SOURCE_DIR "/examples/demo.lvk6", false);
  return doc;
}

// Whether copper of the element on the layer comes closer than `clearance`
// to the track: the track's outline widened by twice the clearance (less
// 4 µm for the polygons' facets) overlaps the element's copper.
bool TooClose(const Element& track, const Element& e, int layer, const LayerView& view, int32_t clearance) {
  Element widened;
  widened.Kind = KindTrack;
  widened.SetLineWidth(track.LineWidth() + 2 * clearance - 40);
  widened.Points = track.Points;
  // If the widened outline overlaps, the gap between the copper edges is smaller than the
  // clearance.
  return OutlinesOverlap(ElementPolygon(widened), CopperPolygon(e, layer, view));
}

// Runs the test once for each Fixture listed below.
class RouteFixture : public ::testing::TestWithParam<Fixture> {};

TEST_P(RouteFixture, EveryOpenBandKeepsClearOfForeignCopper) {
  LayoutDocument doc = GetParam().Make();
  Board& board = *doc.Active();
  RouteOptions options = RouteOptionsFor(board.Settings, AutorouterSettings{});
  const int layer = options.Layer;
  const ConnectivityIndex before(board);
  // The band pairs are listed once from the starting board; routing does not change the list.
  const auto bands = RubberBandPairs(board, before);
  ASSERT_FALSE(bands.empty());
  int routed = 0, open = 0;
  for (const auto& [a, b] : bands) {
    // The index is rebuilt for each band, because earlier routes may already have joined its ends.
    const ConnectivityIndex index(board);
    if (IsRealised(index, a, b)) continue;
    ++open;
    const size_t count = board.Objects.size();
    if (RouteConnection(doc, a, b, options) != RouteStatus::Routed) continue;
    ++routed;
    // A routed band adds exactly one element, the track, at the end of the list.
    ASSERT_EQ(board.Objects.size(), count + 1);
    const Element& track = *board.Objects.back();
    const LayerView view = LayerView::Of(board.Settings);
    // Marks the elements already connected to either end before this route; their copper may touch
    // the track.
    std::vector<char> own(count, 0);
    for (int end : {a, b})
      for (int i : index.Connected(board, end, false)) own[i] = 1;
    for (size_t i = 0; i < count; ++i) {
      const Element& e = *board.Objects[i];
      // Cutouts and elements that are not on the routing layer cannot conflict with the track.
      if (own[i] || e.Cutout || !IsOnLayer(e, layer, board.IsMultilayer())) continue;
      EXPECT_FALSE(TooClose(track, e, layer, view, options.Clearance))
          << GetParam().Name << ": band " << a << "-" << b << " passes element " << i;
    }
    // The new copper must join the band's ends; the message gives each end's kind and layer.
    EXPECT_TRUE(IsRealised(ConnectivityIndex(board), a, b))
        << GetParam().Name << " " << int(board.Objects[a]->Kind) << "/" << int(board.Objects[a]->Layer) << " "
        << int(board.Objects[b]->Kind) << "/" << int(board.Objects[b]->Layer) << " on " << layer;
  }
  // At least one band must route on every board, and all open bands only where AllRouted is set.
  EXPECT_GT(routed, 0) << GetParam().Name;
  if (GetParam().AllRouted) {
    EXPECT_EQ(routed, open) << GetParam().Name;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, RouteFixture,
                         ::testing::Values(Fixture{"free", FreeFixture, true}, Fixture{"wall", WallFixture, true},
                                           Fixture{"plane", PlaneFixture, true}, Fixture{"dip", DipFixture, false},
                                           Fixture{"demo", DemoFixture, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// gerbv's picture of the bottom copper after routing the wall board: the ink
// that holds A's centre reaches B's centre and no other pad.
TEST(RouteConnection, GerbvSeesCopperJoiningEachPairAndNoOtherPad) {
  LayoutDocument doc = WallFixture();
  Board& board = *doc.Active();
  const RouteOptions options = RouteOptionsFor(board.Settings, AutorouterSettings{});
  const ConnectivityIndex index(board);
  const auto bands = RubberBandPairs(board, index);
  // Every band on the wall board must route before the export.
  for (const auto& [a, b] : bands) ASSERT_EQ(RouteConnection(doc, a, b, options), RouteStatus::Routed);

  const std::string path = testing::TempPath("routed-wall.gbr");
  std::ofstream(path, std::ios::binary) << GerberExport(board, GerberOptions{}).FileText(GerberCopperBottom);
  // Board size in millimetres, at 10000 units each.
  const double widthMm = board.Settings.Width / 1e4, heightMm = board.Settings.Height / 1e4;
  const testing::Rendering picture(path, widthMm, heightMm);
  ASSERT_TRUE(picture.Valid());
  // Sampled every 0.05 mm; board y (−height..0) is Gerber y − height.
  constexpr double step = 0.05;
  // One sample more than the span in each direction covers both edges.
  const int columns = int(widthMm / step) + 1, rows = int(heightMm / step) + 1;
  const auto cellOf = [&](PointF p) {
    // Points are rounded to the nearest sample cell; adding the height turns the negative board y
    // into a row.
    return std::pair{int(std::lround(p.x / 1e4 / step)), int(std::lround((p.y / 1e4 + heightMm) / step))};
  };
  for (const auto& [a, b] : bands) {
    std::vector<char> seen(size_t(columns) * rows, 0);
    std::queue<std::pair<int, int>> work;
    const auto start = cellOf(PointF{board.Objects[a]->X, board.Objects[a]->Y});
    // Pad A's centre must be inked, or the flood would start on bare board.
    ASSERT_TRUE(picture.Inked(start.first * step, start.second * step));
    work.push(start);
    seen[size_t(start.second) * columns + start.first] = 1;
    // A breadth-first flood over inked cells, with four neighbours each, marks the copper island
    // that holds A.
    while (!work.empty()) {
      const auto [x, y] = work.front();
      work.pop();
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= columns || ny >= rows || seen[size_t(ny) * columns + nx]) continue;
        if (!picture.Inked(nx * step, ny * step)) continue;
        seen[size_t(ny) * columns + nx] = 1;
        work.push({nx, ny});
      }
    }
    for (int i = 0; i < int(board.Objects.size()); ++i) {
      const Element& e = *board.Objects[i];
      if (!IsAnyPad(e)) continue;
      const auto [x, y] = cellOf(PointF{e.X, e.Y});
      // Of all the pads, only A and B may lie in A's island.
      EXPECT_EQ(seen[size_t(y) * columns + x] != 0, i == a || i == b) << "band " << a << "-" << b << ", pad " << i;
    }
  }
}

}  // namespace
}  // namespace lumvek
