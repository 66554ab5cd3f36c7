// The copper-distance check of a run: pairs of copper elements of different
// electrical groups closer than the rule on a layer both lie on.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "check/checkrun.h"
#include "check/connectivity.h"
#include "check/copperrules.h"
#include "check/elementtree.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// A distance this much below the rule counts as below it: the measures are
// computed in doubles from whole units, so a gap of exactly the rule may come
// out a hair short.
constexpr double Tolerance = 1e-3;

RectI MarkerAround(PointD a, PointD b, int32_t least) {
  RectI m;
  m.Include(std::min(a.x, b.x), std::min(a.y, b.y));
  m.Include(std::max(a.x, b.x), std::max(a.y, b.y));
  auto atLeast = [&](int32_t& low, int32_t& high) {
    const int64_t size = int64_t(high) - low;
    if (size >= least) return;
    const int64_t missing = least - size;
    low = int32_t(std::max<int64_t>(INT32_MIN, low - missing / 2));
    high = int32_t(std::min<int64_t>(INT32_MAX, high + (missing - missing / 2)));
  };
  atLeast(m.MinX, m.MaxX);
  atLeast(m.MinY, m.MaxY);
  return m;
}

int FirstSharedLayer(uint8_t layers) {
  for (int layer : CopperLayerOrder)
    if (layers & (1 << layer)) return layer;
  return 0;
}

}  // namespace

// Building an index is the dearest step of a small "Window..." run.
std::shared_ptr<const ConnectivityIndex> GroupsOf(const Board& board, SpokeJoining spokes,
                                                  const ConnectivityIndex* describing) {
  static std::mutex lock;
  static std::shared_ptr<const ConnectivityIndex> last[2];
  auto& kept = last[spokes == SpokeJoining::Join ? 0 : 1];
  {
    std::lock_guard guard(lock);
    if (kept && (describing ? kept->State() == describing->State() : kept->Describes(board))) return kept;
  }
  auto built = std::make_shared<const ConnectivityIndex>(board, spokes);
  std::lock_guard guard(lock);
  kept = built;
  return built;
}

bool CheckRun::CheckCopperDistance() {
  const int32_t d = rules_.CopperGapValue;
  groups_ = GroupsOf(board_, SpokeJoining::Join);
  const ConnectivityIndex& groups = *groups_;
  const int n = int(board_.Objects.size());
  std::vector<uint8_t> layers(n, 0);
  for (int i : nearArea_) {
    const Element& e = At(i);
    if (CarriesCurrent(e) && !shapes_[i].Empty()) layers[i] = CopperLayersOf(e, multilayer_);
  }
  const size_t before = results_.size();
  const bool completed = ForCandidates(nearArea_, [&](int p, std::vector<Violation>& found) {
    if (!layers[p] || d <= 0) return;
    const RectI reach = Grown(extents_[p], d);
    if (!reach.Intersects(area_)) return;
    for (int q : tree_->In(reach)) {
      if (q <= p) continue;
      const uint8_t shared = layers[p] & layers[q];
      if (!shared || groups.NetOf(p) == groups.NetOf(q)) continue;
      const ShapeGap gap = ShapeDistance(shapes_[p], shapes_[q]);
      if (!(gap.Distance < d - Tolerance)) continue;
      Report(found, ViolationKind::CopperDistance, FirstSharedLayer(shared), MarkerAround(gap.OnA, gap.OnB, 2 * d),
             {p, q}, RoundHalfEven(gap.Distance), d);
    }
  });
  // One line for findings close together: a marker whose centre lies within
  // 0.2 mm (in x and in y) of an earlier one's of the same layer adds nothing.
  std::map<std::tuple<int, int64_t, int64_t>, std::vector<std::pair<int64_t, int64_t>>> kept;
  constexpr int64_t Merge = 2000;
  size_t out = before;
  for (size_t k = before; k < results_.size(); ++k) {
    Violation& v = results_[k];
    const int64_t cx = (int64_t(v.Marker.MinX) + v.Marker.MaxX) / 2, cy = (int64_t(v.Marker.MinY) + v.Marker.MaxY) / 2;
    const int64_t gx = cx / Merge - (cx < 0), gy = cy / Merge - (cy < 0);
    bool near = false;
    for (int64_t x = gx - 1; x <= gx + 1 && !near; ++x)
      for (int64_t y = gy - 1; y <= gy + 1 && !near; ++y) {
        const auto cell = kept.find({v.Layer, x, y});
        if (cell == kept.end()) continue;
        for (const auto& [kx, ky] : cell->second)
          if (std::llabs(kx - cx) <= Merge && std::llabs(ky - cy) <= Merge) near = true;
      }
    if (near) continue;
    kept[{v.Layer, gx, gy}].emplace_back(cx, cy);
    if (out != k) results_[out] = std::move(v);
    ++out;
  }
  results_.resize(out);
  if (!completed) return false;
  return CheckPlanes();
}

}  // namespace lumvek
