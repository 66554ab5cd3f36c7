/*
 * Tests ConnectivityIndex against ReferenceConnectivity, a plain work-list version of the same
 * rule that tests every element pair and labels each plane raster with flood fills. Fixture builds
 * small named boards, and each Case lists the names expected from one start element. Random boards
 * compare the two versions for every start element. Further tests cover net numbering, Describes
 * after board changes, TryAppend for one appended track, the big benchmark board, spokes kept
 * apart, a board without area, and removal of realised rubber bands.
 */
#include "check/connectivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "check/copperrules.h"
#include "check/planepixels.h"
#include "check/realisedconnections.h"
#include "model/connections.h"
#include "bench/bigboard.h"
#include "support/boards.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// The connectivity rule written plainly, as a work list over the whole board:
// the overlap test against every element, and the plane decided on the full
// raster labelled by flood fills (4 neighbours), which is what one flood fill
// from each start would reach. The index must give the same sets.
class ReferenceConnectivity {
 public:
  explicit ReferenceConnectivity(const Board& board)
      : board_(board), view_(LayerView::Of(board.Settings)), raster_(PlanePixelGridOf(board.Settings)) {}

  // Each element is marked when it is pushed, so it enters the work list at most once. The result
  // is collected in index order, so it comes out sorted and can be compared directly with the
  // index's vector.
  std::vector<int> MarkConnected(int start, bool followRubberBands) {
    const int n = int(board_.Objects.size());
    std::vector<char> marked(n, 0);
    std::vector<int> work{start};
    marked[start] = 1;
    auto reach = [&](int i) {
      marked[i] = 1;
      work.push_back(i);
    };
    while (!work.empty()) {
      const int c = work.back();
      work.pop_back();
      const Element& current = *board_.Objects[c];
      // Bands are followed only from pads. A partner that is not on the board gives −1 and is
      // skipped.
      if (followRubberBands && IsAnyPad(current))
        for (const Element* partner : current.Connections) {
          const int p = IndexOf(board_.Objects, partner);
          if (p >= 0 && !marked[p]) reach(p);
        }
      // Every element is tested against the current one. Those that carry no current are never
      // reached, even where copper touches them.
      for (int e = 0; e < n; ++e)
        if (!marked[e] && CarriesCurrent(*board_.Objects[e]) && CopperTouches(current, *board_.Objects[e], view_))
          reach(e);
      if (!JoinsGroundPlane(current)) continue;
      // Only layers that both hold the element's copper and have a plane are searched. Elements
      // share a plane area when the 3 × 3 pixels around their reference points all lie in one
      // labelled region.
      for (int layer : CopperLayerOrder) {
        if (!(CopperLayersOf(current, view_.Multilayer) & (1 << layer)) || !view_.HasPlane(layer)) continue;
        const int region = LabelAround(current, layer);
        if (region < 0) continue;
        for (int e = 0; e < n; ++e) {
          const Element& other = *board_.Objects[e];
          if (marked[e] || !JoinsGroundPlane(other) || !(CopperLayersOf(other, view_.Multilayer) & (1 << layer)))
            continue;
          if (LabelAround(other, layer) == region) reach(e);
        }
      }
    }
    std::vector<int> result;
    for (int i = 0; i < n; ++i)
      if (marked[i]) result.push_back(i);
    return result;
  }

 private:
  // The label of the pixel at the element's reference point when it and its 8
  // neighbours are all plane copper (then they are all in one area), else −1.
  int LabelAround(const Element& e, int layer) {
    // An element without a reference point, or a raster with no pixels (a board without area),
    // never joins a plane.
    const auto point = PlaneReferencePoint(e);
    if (!point || raster_.IsEmpty()) return -1;
    const std::vector<int>& labels = Labels(layer);
    const int x = raster_.Column(*point), y = raster_.Row(*point);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = x + dx, py = y + dy;
        // A 3 × 3 block that reaches past the raster's edge counts as outside the plane.
        if (px < 0 || py < 0 || px >= raster_.Width || py >= raster_.Height) return -1;
        if (labels[size_t(py) * raster_.Width + px] < 0) return -1;
      }
    return labels[size_t(y) * raster_.Width + x];
  }

  // The labels are built once per layer and cached in labels_, so later queries on that layer
  // reuse them.
  const std::vector<int>& Labels(int layer) {
    auto found = labels_.find(layer);
    if (found != labels_.end()) return found->second;
    const int w = raster_.Width, h = raster_.Height;
    std::vector<int> labels(size_t(w) * h, -1);
    std::vector<uint8_t> plane(size_t(w) * h, 0);
    const std::vector<Outline> copper = JoiningCopper(board_, layer);
    std::vector<const Outline*> joining;
    for (const Outline& outline : copper) joining.push_back(&outline);
    // Each run covers pixels First to Last inclusive, hence the +1 on the end of the fill.
    DrawPlaneRows(board_, layer, raster_, joining, [&](int y, const std::vector<PixelRun>& runs) {
      for (const PixelRun& run : runs)
        std::fill(plane.begin() + size_t(y) * w + run.First, plane.begin() + size_t(y) * w + run.Last + 1, 1);
    });
    int next = 0;
    std::vector<size_t> stack;
    // Regions are numbered from 0 in scan order of their first pixel; pixels off the plane keep
    // −1.
    for (size_t seed = 0; seed < plane.size(); ++seed) {
      if (!plane[seed] || labels[seed] >= 0) continue;
      labels[seed] = next;
      stack.push_back(seed);
      while (!stack.empty()) {
        const size_t p = stack.back();
        stack.pop_back();
        const int x = int(p % w), y = int(p / w);
        // At a raster edge a neighbour falls back to p itself. p is already labelled, so the test
        // below skips it.
        const size_t neighbours[4] = {x > 0 ? p - 1 : p, x + 1 < w ? p + 1 : p, y > 0 ? p - w : p,
                                      y + 1 < h ? p + w : p};
        for (size_t q : neighbours)
          if (plane[q] && labels[q] < 0) {
            labels[q] = next;
            stack.push_back(q);
          }
      }
      ++next;
    }
    return labels_.emplace(layer, std::move(labels)).first->second;
  }

  const Board& board_;
  LayerView view_;
  PlanePixelGrid raster_;
  // Keyed by layer number; each vector holds Width × Height labels, row by row.
  std::map<int, std::vector<int>> labels_;
};

// A 20 × 10 mm board with named elements; positions in mm.
struct Fixture {
  Board board = testing::SmallBoard();
  std::map<std::string, Element*> named;

  Element& Name(const std::string& name, Element& e) {
    named[name] = &e;
    return e;
  }
  // Indices are turned back into names and sorted, so each expected list is written
  // alphabetically. Elements without a name are left out.
  std::vector<std::string> Names(const std::vector<int>& indices) const {
    std::vector<std::string> out;
    for (int i : indices)
      for (const auto& [name, e] : named)
        if (board.Objects[i].get() == e) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
  }
  // at throws for a name that was never given, so a typo in a case fails loudly.
  int Index(const std::string& name) const { return IndexOf(board.Objects, named.at(name)); }
};

// Per the cases below, a clearance of 0 lets plane copper touch the element, while a pad that
// keeps its clearance stays apart from the plane.
Element& Zero(Element& e) {
  e.Clearance = 0;
  return e;
}

struct Case {
  const char* what;
  void (*build)(Fixture& f);
  const char* start;
  bool follow;
  std::vector<std::string> expected;
};

void TrackOnPad(Fixture& f) {
  BoardBuilder b(f.board);
  f.Name("pad", b.Pad(AtMm(5, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1));
  f.Name("track", b.Track(LayerC1, IntMm(0.3), {AtMm(5, -5), AtMm(10, -5)}));
  f.Name("far", b.Pad(AtMm(15, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1));
}

void TrackOnOtherSide(Fixture& f, bool via) {
  BoardBuilder b(f.board);
  f.Name("pad", b.Pad(AtMm(5, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1, via));
  f.Name("track", b.Track(LayerC2, IntMm(0.3), {AtMm(5, -5), AtMm(10, -5)}));
}

// Two pads without clearance and nothing between them, on a plane.
void PadsInPlane(Fixture& f, bool planeOn) {
  BoardBuilder b(f.board);
  // GroundPlane is indexed by layer number minus 1.
  f.board.Settings.GroundPlane[LayerC2 - 1] = planeOn;
  f.Name("a", Zero(b.Pad(AtMm(4, -5), Mm(0.8), Mm(0.4), FormRound, LayerC2)));
  f.Name("b", Zero(b.Pad(AtMm(16, -5), Mm(0.8), Mm(0.4), FormRound, LayerC2)));
  // This pad lies between a and b; its clearance knock-out does not cut the plane between them.
  f.Name("isolated", b.Pad(AtMm(10, -5), Mm(0.8), Mm(0.4), FormRound, LayerC2));  // clearance: not joined
}

// A thermal pad (its clearance knocks a ring out of the plane, the spokes
// bridge it) and a track with clearance 0, whose own copper is its knock-out.
void ThermalAndTrackInPlane(Fixture& f, uint8_t spokes) {
  BoardBuilder b(f.board);
  f.board.Settings.GroundPlane[LayerC2 - 1] = 1;
  Element& pad = f.Name("thermal", b.Pad(AtMm(4, -5), Mm(0.8), Mm(0.4), FormRound, LayerC2));
  pad.SetThermal(true);
  // Multiplying by 0x01010101 copies the 8-bit mask into each of the four bytes.
  pad.SetSpokeMasks(spokes * 0x01010101);
  f.Name("track", Zero(b.Track(LayerC2, IntMm(0.3), {AtMm(12, -5), AtMm(16, -5)})));
}

// A cut-out zone across the whole board splits the plane in two.
void SplitPlane(Fixture& f) {
  PadsInPlane(f, true);
  BoardBuilder b(f.board);
  // The zone runs from y = 1 to y = −11, past both edges of the 10 mm board, so no plane copper
  // passes round it. The pad "isolated" at x = 10 lies inside it.
  Element& cut = f.Name("cutout", b.Zone(LayerC2, IntMm(0.2), {AtMm(9, 1), AtMm(11, 1), AtMm(11, -11), AtMm(9, -11)}));
  cut.Cutout = 1;
  // The track runs from x = 8 to x = 12 across the cut-out, so it touches the cut-out.
  f.Name("cross", b.Track(LayerC2, IntMm(0.3), {AtMm(8, -2), AtMm(12, -2)}));
}

void InnerLayers(Fixture& f, bool multilayer) {
  BoardBuilder b(f.board);
  f.board.Settings.Multilayer = multilayer;
  f.Name("via", b.Via(AtMm(5, -5), Mm(0.8), Mm(0.4)));
  f.Name("inner", b.Track(LayerI1, IntMm(0.3), {AtMm(5, -5), AtMm(10, -5)}));
  f.Name("bottom", b.Track(LayerC2, IntMm(0.3), {AtMm(5, -5), AtMm(5, -8)}));
}

// Elements that carry no current are never reached, though copper touches them.
void Exclusions(Fixture& f) {
  BoardBuilder b(f.board);
  f.Name("track", b.Track(LayerC1, IntMm(0.5), {AtMm(2, -5), AtMm(18, -5)}));
  f.Name("hole", b.Pad(AtMm(4, -5), Mm(0.6), Mm(0.6), FormRound, LayerC1));
  Element& mask = f.Name("mask", b.Zone(LayerC1, IntMm(0.2), {AtMm(6, -4), AtMm(7, -4), AtMm(7, -6), AtMm(6, -6)}));
  mask.MaskCutout = 1;
  Element& cut = f.Name("cutout", b.Track(LayerC1, IntMm(0.3), {AtMm(8, -3), AtMm(8, -7)}));
  cut.Cutout = 1;
  Element& hidden = f.Name("hidden", b.Text(AtMm(10, -5.5), "R1", Mm(1.5), LayerC1));
  hidden.SetRole(TextRoleId);
  hidden.SetTextVisible(false);
  f.Name("text", b.Text(AtMm(14, -5.5), "R2", Mm(1.5), LayerC1));
  // This track reaches the others only through the cut-out, which carries nothing, so it stays out
  // of the expected set.
  f.Name("beyond", b.Track(LayerC1, IntMm(0.3), {AtMm(8, -6.5), AtMm(8, -9)}));  // touches only the cut-out
}

void Bands(Fixture& f) {
  BoardBuilder b(f.board);
  Element& a = f.Name("a", b.Pad(AtMm(3, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1));
  Element& p = f.Name("partner", b.Smd(AtMm(10, -5), Mm(1), Mm(1.5), LayerC1));
  f.Name("track", b.Track(LayerC1, IntMm(0.3), {AtMm(10, -5), AtMm(15, -5)}));
  Element& q = f.Name("next", b.Pad(AtMm(15, -2), Mm(0.8), Mm(0.4), FormRound, LayerC1));
  // The bands form the chain a, partner, next, and the track touches the partner's copper, so
  // following bands from a reaches all four.
  AddConnection(p, q);
  AddConnection(a, p);
}

const Case kCases[] = {
    {"a track touching a pad connects", TrackOnPad, "pad", false, {"pad", "track"}},
    {"a track on C2 does not reach a pad on C1",
     [](Fixture& f) { TrackOnOtherSide(f, false); },
     "track",
     false,
     {"track"}},
    {"a track on C2 reaches a via", [](Fixture& f) { TrackOnOtherSide(f, true); }, "track", false, {"pad", "track"}},
    {"the plane links two pads of clearance 0", [](Fixture& f) { PadsInPlane(f, true); }, "a", false, {"a", "b"}},
    {"the plane links them from either end", [](Fixture& f) { PadsInPlane(f, true); }, "b", false, {"a", "b"}},
    {"a pad with clearance stays apart", [](Fixture& f) { PadsInPlane(f, true); }, "isolated", false, {"isolated"}},
    {"without plane nothing links them", [](Fixture& f) { PadsInPlane(f, false); }, "a", false, {"a"}},
    {"a thermal pad reaches a clearance-0 track",
     [](Fixture& f) { ThermalAndTrackInPlane(f, 0x55); },
     "track",
     false,
     {"thermal", "track"}},
    {"a thermal pad without spokes stays apart",
     [](Fixture& f) { ThermalAndTrackInPlane(f, 0); },
     "track",
     false,
     {"track"}},
    {"a cut-out splits the plane", SplitPlane, "a", false, {"a"}},
    {"a cut-out reaches what it touches", SplitPlane, "cutout", false, {"cross", "cutout", "isolated"}},
    {"a via is on I1 of a four-layer board",
     [](Fixture& f) { InnerLayers(f, true); },
     "inner",
     false,
     {"bottom", "inner", "via"}},
    {"a via is not on I1 of a two-layer board", [](Fixture& f) { InnerLayers(f, false); }, "inner", false, {"inner"}},
    {"holes, mask zones, cut-outs and hidden texts carry nothing", Exclusions, "track", false, {"text", "track"}},
    {"without following bands a pad stays alone", Bands, "a", false, {"a"}},
    {"following bands reaches partners and their copper", Bands, "a", true, {"a", "next", "partner", "track"}},
};

TEST(Connectivity, Cases) {
  for (const Case& c : kCases) {
    Fixture f;
    c.build(f);
    const ConnectivityIndex index(f.board);
    const int start = f.Index(c.start);
    // The names check the expected set; the second comparison checks the reference rule against
    // the index on the same board.
    EXPECT_EQ(f.Names(index.Connected(f.board, start, c.follow)), c.expected) << c.what;
    EXPECT_EQ(ReferenceConnectivity(f.board).MarkConnected(start, c.follow), index.Connected(f.board, start, c.follow))
        << c.what;
  }
}

// Small random boards with everything the rule distinguishes: the index gives
// the reference's set for every start element, with and without bands.
Board RandomBoard(std::mt19937& random) {
  // Scales the engine's raw output into [low, high]. The fixed seeds in the tests make every board
  // reproducible.
  auto uniform = [&](double low, double high) { return low + (high - low) * (random() / double(random.max())); };
  auto chance = [&](double p) { return uniform(0, 1) < p; };
  auto at = [&] { return AtMm(uniform(0, 20), uniform(-4, 0)); };
  Board board;
  // The note gives the plane raster size for this 20 × 4 mm board.
  board.Settings = NewBoardSettings(IntMm(20), IntMm(4), false);  // 5000 × 1000 pixels
  board.Settings.Multilayer = chance(0.5);
  board.Settings.Visible = {1, 1, 1, 1, 1, 1, 1};
  for (int layer : CopperLayerOrder) board.Settings.GroundPlane[layer - 1] = chance(0.4);
  const int layers[] = {LayerC1, LayerC2, LayerI1, LayerI2, LayerS1};
  auto layer = [&] { return layers[random() % 5]; };
  BoardBuilder b(board);
  std::vector<Element*> pads;
  for (int k = 0; k < 24; ++k) {
    Element* e = nullptr;
    // Seven outcomes: pads, SMD pads, tracks, rectangular zones, arcs, texts, and vias on the
    // default branch.
    switch (random() % 7) {
      case 0: {
        const float outer = Mm(uniform(0.3, 0.9));
        e = &b.Pad(at(), outer, chance(0.15) ? outer : outer / 2, 1 + int(random() % 9), layer(), chance(0.4));
        break;
      }
      case 1: e = &b.Smd(at(), Mm(uniform(0.4, 1.5)), Mm(uniform(0.4, 1.5)), layer(), uniform(0, 90)); break;
      case 2: e = &b.Track(layer(), IntMm(uniform(0.1, 0.5)), {at(), at(), at()}); break;
      case 3: {
        const PointF p = at();
        const float w = Mm(uniform(0.5, 3)), h = Mm(uniform(0.5, 2));
        e = &b.Zone(layer(), IntMm(0.2), {p, {p.x + w, p.y}, {p.x + w, p.y - h}, {p.x, p.y - h}});
        e->MaskCutout = chance(0.15);
        break;
      }
      case 4:
        e = &b.Circle(at(), Mm(uniform(0.4, 1.2)), Mm(0.2), layer(), int32_t(random() % 360000),
                      int32_t(random() % 360000), chance(0.3));
        break;
      case 5: {
        e = &b.Text(at(), "A1", Mm(uniform(0.8, 1.5)), layer());
        if (chance(0.5)) {
          e->SetRole(TextRoleValue);
          e->SetTextVisible(chance(0.5));
        }
        break;
      }
      default: e = &b.Via(at(), Mm(uniform(0.3, 0.6)), Mm(0.15)); break;
    }
    if (chance(0.35)) e->Clearance = 0;
    // Pads and texts never become cut-outs here.
    if (!IsAnyPad(*e) && e->Kind != KindText && chance(0.1)) e->Cutout = 1;
    if (IsAnyPad(*e)) {
      e->SetThermal(chance(0.5));
      e->SetSpokeMasks(int32_t(random()));
      e->SetSpokesPerLayer(true);
      pads.push_back(e);
    }
  }
  // Up to six bands are drawn between randomly chosen pads, once there are at least two pads.
  for (size_t k = 0; pads.size() > 1 && k < 6; ++k)
    AddConnection(*pads[random() % pads.size()], *pads[random() % pads.size()]);
  return board;
}

TEST(Connectivity, IndexMatchesTheReferenceOnRandomBoards) {
  std::mt19937 random(20261213);
  // Counts starts whose set changes when every plane is switched off. A positive count shows that
  // the random boards do exercise the plane step.
  int planeLinks = 0;  // starts that reach more with the planes on: the boards do try the plane
  for (int round = 0; round < 12; ++round) {
    Board board = RandomBoard(random);
    const ConnectivityIndex index(board);
    ReferenceConnectivity reference(board);
    for (int start = 0; start < int(board.Objects.size()); ++start)
      for (bool follow : {false, true})
        ASSERT_EQ(index.Connected(board, start, follow), reference.MarkConnected(start, follow))
            << "round " << round << ", start " << start << (follow ? ", following bands" : "");
    // Empty braces switch off every layer's plane.
    board.Settings.GroundPlane = {};
    const ConnectivityIndex withoutPlanes(board);
    for (int start = 0; start < int(board.Objects.size()); ++start)
      planeLinks += withoutPlanes.Connected(board, start, false) != index.Connected(board, start, false);
  }
  EXPECT_GT(planeLinks, 0);
}

TEST(Connectivity, NetsPartitionTheCopperAndSayWhatTheIndexDescribes) {
  Fixture f;
  SplitPlane(f);
  BoardBuilder(f.board).Text(AtMm(1, -1), "S", Mm(1), LayerS1);
  ConnectivityIndex index(f.board);
  // Nets numbered by their smallest element; the cut-out and the silkscreen text are in none.
  std::vector<std::vector<std::string>> nets;
  // Nets are numbered from 1 up to NetCount, and 0 means no net. Here the cut-out and the
  // silkscreen text have net 0.
  for (int net = 1; net <= index.NetCount(); ++net) {
    const auto elements = index.NetElements(net);
    nets.push_back(f.Names(std::vector<int>(elements.begin(), elements.end())));
  }
  EXPECT_EQ(nets, (std::vector<std::vector<std::string>>{{"a"}, {"b"}, {"isolated"}, {"cross"}}));
  EXPECT_EQ(index.NetOf(f.Index("cutout")), 0);
  // The last element is the silkscreen text added above.
  EXPECT_EQ(index.NetOf(int(f.board.Objects.size()) - 1), 0);

  EXPECT_TRUE(index.Describes(f.board));
  // Per these checks, selection flags and rubber bands do not make the index stale, while every
  // change in the list below does.
  for (auto& e : f.board.Objects) e->Selected = 1;  // a test highlight
  AddConnection(*f.named["a"], *f.named["b"]);
  EXPECT_TRUE(index.Describes(f.board));
  const struct {
    const char* what;
    void (*change)(Board& board);
  } changes[] = {
      {"moved", [](Board& board) { board.Objects[0]->X += 1; }},
      {"plane", [](Board& board) { board.Settings.GroundPlane[LayerC1 - 1] = 1; }},
      {"visibility", [](Board& board) { board.Settings.Visible[LayerC1 - 1] = 0; }},
      {"multilayer", [](Board& board) { board.Settings.Multilayer = 1; }},
      {"size", [](Board& board) { board.Settings.Width += 10; }},
      {"clearance", [](Board& board) { board.Objects[1]->Clearance = 5; }},
      {"deleted", [](Board& board) { board.Objects.pop_back(); }},
  };
  for (const auto& c : changes) {
    Fixture g;
    SplitPlane(g);
    // Each change starts from a fresh copy of the split-plane board, so that only that one change
    // is tested.
    const ConnectivityIndex before(g.board);
    c.change(g.board);
    EXPECT_FALSE(before.Describes(g.board)) << c.what;
  }
  // The selection never changes the plane: a selected cut-out still splits it.
  f.board.Objects.pop_back();
  f.named["cutout"]->Selected = 1;
  index.Build(f.board);
  EXPECT_NE(index.NetOf(f.Index("a")), index.NetOf(f.Index("b")));
}

// A track appended to an indexed board (as a route lays it) is taken in
// without a rebuild: the nets are those of a fresh index, also when the board's
// elements were replaced by equal copies; anything else is refused unchanged.
TEST(Connectivity, AnAppendedTrackIsTakenInWithoutARebuild) {
  std::mt19937 random(1213);
  int taken = 0, joinedNets = 0;
  for (int round = 0; round < 40; ++round) {
    Board board = RandomBoard(random);
    // With no plane on C2, the appended C2 track does not lie on a plane layer, which TryAppend
    // needs.
    board.Settings.GroundPlane[LayerC2 - 1] = 0;
    ConnectivityIndex index(board);
    // On odd rounds every element is a copy with a new address, so TryAppend must recognise the
    // elements by equal content. IndexOf is checked below to map the new addresses.
    if (round % 2) {  // an undo gives equal copies of the elements
      ElementList copies;
      CopyObjectList(copies, board.Objects);
      board.Objects = std::move(copies);
    }
    BoardBuilder b(board);
    const auto at = [&] { return AtMm(double(random() % 200) / 10, -double(random() % 40) / 10); };
    b.Track(LayerC2, IntMm(0.3), {at(), at()});
    const int netsBefore = index.NetCount();
    ASSERT_TRUE(index.TryAppend(board)) << "round " << round;
    ++taken;
    const ConnectivityIndex fresh(board);
    EXPECT_TRUE(index.Describes(board)) << "round " << round;
    ASSERT_EQ(index.NetCount(), fresh.NetCount()) << "round " << round;
    for (int i = 0; i < int(board.Objects.size()); ++i) {
      ASSERT_EQ(index.NetOf(i), fresh.NetOf(i)) << "round " << round << ", element " << i;
      EXPECT_EQ(index.IndexOf(board.Objects[i].get()), i);
      for (bool follow : {false, true})
        ASSERT_EQ(index.Connected(board, i, follow), fresh.Connected(board, i, follow)) << "round " << round;
    }
    // A net count that fell shows that the track merged nets.
    joinedNets += index.NetCount() < netsBefore;
  }
  EXPECT_EQ(taken, 40);
  EXPECT_GT(joinedNets, 3);  // the tracks did join nets

  // Refused: an element changed before the new one, two new ones, a track on a plane layer.
  Board board = RandomBoard(random);
  board.Settings.GroundPlane[LayerC2 - 1] = 0;
  // A plane on C1 makes a C1 track one that must be refused.
  board.Settings.GroundPlane[LayerC1 - 1] = 1;
  const ConnectivityIndex index(board);
  const auto refused = [&](auto change) {
    Board copy;
    copy.Settings = board.Settings;
    CopyObjectList(copy.Objects, board.Objects);
    change(copy);
    // The trial runs on a copy of the index, so each refusal starts from the same state. The net
    // count shows the refused call left the copy unchanged.
    ConnectivityIndex tried = index;
    return !tried.TryAppend(copy) && tried.NetCount() == index.NetCount();
  };
  EXPECT_TRUE(refused([](Board& c) {
    c.Objects[0]->X += 10;
    BoardBuilder(c).Track(LayerC2, IntMm(0.3), {AtMm(1, -1), AtMm(2, -1)});
  }));
  EXPECT_TRUE(refused([](Board& c) {
    BoardBuilder(c).Track(LayerC2, IntMm(0.3), {AtMm(1, -1), AtMm(2, -1)});
    BoardBuilder(c).Track(LayerC2, IntMm(0.3), {AtMm(1, -2), AtMm(2, -2)});
  }));
  EXPECT_TRUE(refused([](Board& c) { BoardBuilder(c).Track(LayerC1, IntMm(0.3), {AtMm(1, -1), AtMm(2, -1)}); }));
  // The control case: a single C2 track is taken, so the three refusals above come from their
  // changes.
  EXPECT_FALSE(refused([](Board& c) { BoardBuilder(c).Track(LayerC2, IntMm(0.3), {AtMm(1, -1), AtMm(2, -1)}); }));
}

// The design rule check's groups are the nets: on the big board (a plane on I1)
// each net is what a test click from any of its members reaches.
TEST(Connectivity, NetsAreWhatATestClickReachesOnTheBigBoard) {
  const LayoutDocument doc = MakeBigBoard(200);
  const Board& board = *doc.Boards[0];
  const ConnectivityIndex index(board);
  ReferenceConnectivity reference(board);
  const int n = int(board.Objects.size());
  // The largest net, then starts spread over the board.
  int largest = 1;
  for (int net = 1; net <= index.NetCount(); ++net)
    if (index.NetElements(net).size() > index.NetElements(largest).size()) largest = net;
  // The first member of the largest net, then about 16 elements evenly spaced by index.
  std::vector<int> starts{index.NetElements(largest).front()};
  for (int i = 0; i < n; i += n / 16) starts.push_back(i);
  int joined = 0;
  for (int start : starts) {
    const std::vector<int> expected = reference.MarkConnected(start, false);
    ASSERT_EQ(index.Connected(board, start, false), expected) << "start " << start;
    // For a start with a net, the net's members must equal the set a test click from it reaches.
    if (const int net = index.NetOf(start)) {
      const auto members = index.NetElements(net);
      EXPECT_EQ(std::vector<int>(members.begin(), members.end()), expected) << "start " << start;
    }
    // Counts starts that reach more than themselves, so the comparison covers real connections.
    joined += expected.size() > 1;
  }
  EXPECT_GT(joined, 4);
}

// Left apart, a spoke joins nothing it touches; the plane still links its pad.
TEST(Connectivity, SpokesLeftApart) {
  Fixture f;
  ThermalAndTrackInPlane(f, 0x04);  // one spoke, to the right
  const Element& pad = *f.named["thermal"];
  ASSERT_GT(pad.Clearance, IntMm(0.2));
  // A thin track across the spoke, in the middle of the pad's clearance ring;
  // its own small clearance leaves the spoke's end in the plane.
  const double x = 4 + 0.8 + pad.Clearance / 2 / 10000.0;  // the pad's radius is 0.8 mm
  BoardBuilder b(f.board);
  f.Name("touched", b.Track(LayerC2, IntMm(0.1), {AtMm(x, -7), AtMm(x, -3)})).Clearance = IntMm(0.05);
  // The first index uses the default spoke handling; the second is built with SpokeJoining::Apart.
  const ConnectivityIndex joined(f.board), apart(f.board, SpokeJoining::Apart);
  EXPECT_EQ(joined.NetOf(f.Index("touched")), joined.NetOf(f.Index("thermal")));
  EXPECT_NE(apart.NetOf(f.Index("touched")), apart.NetOf(f.Index("thermal")));
  // With spokes apart, the pad still reaches the clearance-0 track through the plane.
  EXPECT_EQ(apart.NetOf(f.Index("thermal")), apart.NetOf(f.Index("track")));
  EXPECT_EQ(f.Names(apart.Connected(f.board, f.Index("touched"), false)), std::vector<std::string>{"touched"});
}

TEST(Connectivity, BoardWithoutAreaHasNoPlane) {
  Fixture f;
  PadsInPlane(f, true);
  // A width of 0 leaves the plane raster empty, so the plane step links nothing.
  f.board.Settings.Width = 0;
  const ConnectivityIndex index(f.board);
  EXPECT_EQ(f.Names(index.Connected(f.board, f.Index("a"), false)), std::vector<std::string>{"a"});
}

TEST(RealisedConnections, RemovingAfterRoutingOneOfTwoBands) {
  Fixture f;
  BoardBuilder b(f.board);
  Element& a = f.Name("a", b.Pad(AtMm(3, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1));
  Element& routed = f.Name("routed", b.Pad(AtMm(10, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1));
  Element& open = f.Name("open", b.Smd(AtMm(10, -8), Mm(1), Mm(1), LayerC1));
  // This track realises the a–routed band; nothing joins a to open.
  b.Track(LayerC1, IntMm(0.3), {AtMm(3, -5), AtMm(10, -5)});
  AddConnection(a, routed);
  AddConnection(open, a);
  const BandCounts counts = RemoveRealisedConnections(f.board);
  EXPECT_EQ(counts.Removed, 1);
  EXPECT_EQ(counts.Remaining, 1);
  // The realised band is removed at both ends; the band to open stays at both ends.
  EXPECT_EQ(a.Connections, std::vector<Element*>{&open});
  EXPECT_TRUE(routed.Connections.empty());
  EXPECT_EQ(open.Connections, std::vector<Element*>{&a});
  // The two sentences are separated by a carriage return.
  EXPECT_EQ(RemovedConnectionsMessage(counts),
            "1 connections (rubberbands) removed.\r1 connections (rubberbands) remaining.");
  // A band listed at one end only is decided once and leaves nothing behind.
  routed.Connections.push_back(&a);
  // The one-ended band is realised by the same track, so it is removed, counted once, and a's list
  // keeps only open.
  EXPECT_EQ(RemoveRealisedConnections(f.board).Removed, 1);
  EXPECT_TRUE(routed.Connections.empty());
  EXPECT_EQ(a.Connections, std::vector<Element*>{&open});
}

}  // namespace
}  // namespace lumvek
