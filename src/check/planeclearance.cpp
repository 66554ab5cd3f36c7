// The ground-plane part of the copper check: for each copper layer with a
// plane, the plane as manufactured (whatever is shown or selected: every
// knock-out, cut-outs being dragged included, and the spokes) against the
// copper on the layer.
//
// - A spoke is plane copper: copper of another element that it touches is a
//   short to the plane, copper closer than the rule a plane distance (the
//   spokes reach 0.05 mm beyond their pad's clearance into neighbours' ones).
// - An element whose clearance is below the rule is reported unless the
//   knock-outs of other elements together cover it grown by the rule.
// - An island (copper of clearance 0 inside the union of knock-outs) is
//   reported when it comes closer than the rule to the plane.
// Elements of a group that joins the plane of the layer are never reported,
// also where a spoke meets them.
// GCC 12 sees Boost.Geometry's envelope of an empty multi-polygon as maybe
// uninitialised, from inlined code the system-include rule does not cover.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "check/checkrun.h"
#include "check/connectivity.h"
#include "check/copperrules.h"
#include "check/elementtree.h"
#include "geometry/groundplane.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"
#include "geometry/spokes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

namespace bg = boost::geometry;
using PlanePoint = bg::model::d2::point_xy<double>;
using PlanePolygon = bg::model::polygon<PlanePoint>;
using PlaneArea = bg::model::multi_polygon<PlanePolygon>;

// Less than this much of an outline outside the covering area (square
// units: 0.01 mm × 0.01 mm) counts as covered: the outlines are polygons
// with few points on their round ends.
constexpr double CoveredSlack = 1e4;

PlaneArea AreaOf(const Outline& outline) {
  PlaneArea area;
  for (const Contour& c : outline) {
    if (c.size() < 3) continue;
    PlanePolygon p;
    for (PointI q : c) p.outer().emplace_back(q.x, q.y);
    bg::correct(p);
    PlaneArea joined;
    bg::union_(area, p, joined);
    area = std::move(joined);
  }
  return area;
}

// The area of the outline that the covers leave free.
double Uncovered(const Outline& outline, const std::vector<const Outline*>& covers) {
  const PlaneArea shape = AreaOf(outline);
  PlaneArea cover;
  for (const Outline* c : covers) {
    PlaneArea joined;
    bg::union_(cover, AreaOf(*c), joined);
    cover = std::move(joined);
  }
  PlaneArea left;
  bg::difference(shape, cover, left);
  return bg::area(left);
}

// On the plane's layer, whatever is shown: its own layer, or a plated pad on any copper layer.
bool OnPlaneLayer(const Element& e, int layer) {
  return e.Layer == layer || (e.Kind == KindPad && e.ThroughPlated && IsCopperLayer(e.Layer));
}

RectI OutlineBox(const Outline& o) { return OutlineBounds(o); }

}  // namespace

bool CheckRun::CheckPlanes() {
  const int32_t d = rules_.CopperGapValue;
  const ConnectivityIndex& groups = *groups_;
  const int n = int(board_.Objects.size());
  std::shared_ptr<const ConnectivityIndex> apartGroups;
  for (int layer : CopperLayerOrder) {
    if (!HasGroundPlane(board_.Settings, layer)) continue;
    if ((layer == LayerI1 || layer == LayerI2) && !multilayer_) continue;
    // The knock-outs near the area, and the spokes.
    std::vector<Outline> knockOuts(n);
    std::vector<std::pair<RectI, int>> boxes;
    struct Spoke {
      int Pad;
      DrawnShape Shape;
    };
    std::vector<Spoke> spokes;
    for (int i : nearArea_) {
      const Element& e = At(i);
      if (!OnPlaneLayer(e, layer)) continue;
      knockOuts[i] = KnockOutArea(e, true);
      if (!knockOuts[i].empty()) boxes.emplace_back(OutlineBox(knockOuts[i]), i);
      if (!IsAnyPad(e) || !e.Thermal()) continue;
      const uint8_t mask = SpokeMask(e, layer);
      for (int k = 1; k <= 8; ++k) {
        if (!(mask & (1 << (k - 1)))) continue;
        const auto s = e.Kind == KindPad ? SpokePolygon(e, k) : SmdSpokePolygon(e, k);
        spokes.push_back({i, RegionShape({Rounded(s[0]), Rounded(s[1]), Rounded(s[2]), Rounded(s[3])})});
      }
    }
    const ElementTree knockOutTree(boxes);
    auto coversOf = [&](const RectI& around, int except) {
      std::vector<const Outline*> covers;
      for (int j : knockOutTree.In(around))
        if (j != except) covers.push_back(&knockOuts[j]);
      return covers;
    };
    auto copperHere = [&](int i) {
      const Element& e = At(i);
      return CarriesCurrent(e) && !shapes_[i].Empty() && (CopperLayersOf(e, multilayer_) & (1 << layer)) &&
             OnPlaneLayer(e, layer);
    };
    // Which elements meet plane copper: those of clearance 0 not wholly inside others' knock-outs.
    std::vector<uint8_t> meetsPlane(n, 0), island(n, 0);
    ForTasks((int(nearArea_.size()) + 63) / 64, [&](int task) {
      for (size_t k = size_t(task) * 64; k < std::min(nearArea_.size(), size_t(task + 1) * 64); ++k) {
        const int i = nearArea_[k];
        if (!copperHere(i) || At(i).Clearance != 0) continue;
        const Outline own = ElementPolygon(At(i));
        const bool inside = Uncovered(own, coversOf(OutlineBox(own), i)) <= CoveredSlack;
        (inside ? island : meetsPlane)[i] = 1;
      }
    });
    // Groups joining this plane: a member meeting it, or a pad with spokes on it.
    auto joinsByItself = [&](int i) {
      return meetsPlane[i] || (copperHere(i) && IsAnyPad(At(i)) && At(i).Thermal() && SpokeMask(At(i), layer));
    };
    std::vector<uint8_t> netJoins(groups.NetCount() + 1, 0);
    for (int i : nearArea_)
      if (joinsByItself(i)) netJoins[groups.NetOf(i)] = 1;
    auto joins = [&](int i) { return netJoins[groups.NetOf(i)] != 0; };

    // Whether copper a spoke reaches is ground anyway: its group joins the
    // plane without the spokes. A spoke joins what it touches to its pad's
    // group, so that is asked of the groups with spokes apart, built once
    // the first spoke comes near foreign copper.
    std::vector<uint8_t> apartNetJoins;
    auto grounded = [&](int j) {
      if (!joins(j)) return false;  // with spokes apart, groups only shrink
      if (!apartGroups) apartGroups = GroupsOf(board_, SpokeJoining::Apart, groups_.get());
      if (apartNetJoins.empty()) {
        apartNetJoins.assign(apartGroups->NetCount() + 1, 0);
        for (int i : nearArea_)
          if (joinsByItself(i)) apartNetJoins[apartGroups->NetOf(i)] = 1;
      }
      return apartNetJoins[apartGroups->NetOf(j)] != 0;
    };

    // Spokes against foreign copper.
    std::vector<Violation> found;
    for (const Spoke& spoke : spokes) {
      for (int j : tree_->In(Grown(spoke.Shape.Bounds, d))) {
        if (j == spoke.Pad || !copperHere(j) || JoinsGroundPlane(At(j))) continue;
        if (ShapesTouch(shapes_[spoke.Pad], shapes_[j])) continue;  // joined to the pad itself
        if (grounded(j)) continue;
        const ShapeGap gap = ShapeDistance(spoke.Shape, shapes_[j]);
        if (!(gap.Distance < d - 1e-3)) continue;
        RectI marker;
        marker.Include(gap.OnA.x, gap.OnA.y);
        marker.Include(gap.OnB.x, gap.OnB.y);
        Report(found, gap.Distance <= 1e-6 ? ViolationKind::PlaneShort : ViolationKind::PlaneDistance, layer,
               WidenMarker(marker), {spoke.Pad, j}, RoundHalfEven(gap.Distance), d);
      }
    }
    // Small clearances and islands, in board order.
    for (int i : nearArea_) {
      const Element& e = At(i);
      if (!copperHere(i) || joins(i)) continue;
      const bool small = e.Clearance > 0 && e.Clearance < d;
      if (!small && !island[i]) continue;
      const Outline grown = ElementPolygon(e, nullptr, 2.0 * d - 10);
      if (Uncovered(grown, coversOf(OutlineBox(grown), i)) <= CoveredSlack) continue;
      RectI marker = Grown(extents_[i], std::max(e.Clearance, 0));
      // At least twice the rule wide and high.
      for (auto [low, high] : {std::pair{&marker.MinX, &marker.MaxX}, std::pair{&marker.MinY, &marker.MaxY}}) {
        const int64_t missing = 2 * int64_t(d) - (int64_t(*high) - *low);
        if (missing <= 0) continue;
        *low = int32_t(std::max<int64_t>(INT32_MIN, *low - missing / 2));
        *high = int32_t(std::min<int64_t>(INT32_MAX, *high + (missing - missing / 2)));
      }
      Report(found, ViolationKind::PlaneDistance, layer, marker, {i}, std::max(e.Clearance, 0), d, e.Kind == KindTrack);
    }
    for (auto& v : found) results_.push_back(std::move(v));
  }
  return true;
}

}  // namespace lumvek

#pragma GCC diagnostic pop
