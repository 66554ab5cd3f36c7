/*
 * Builds the check the router calls for each candidate track: a closure capturing the required
 * distance that scans the board's other copper on the track's layer and rejects the candidate at
 * the first element measured too close.
 */
#include "edit/routerulecheck.h"

#include <algorithm>

#include "check/copperrules.h"
#include "check/drawnshapes.h"
#include "geometry/bounds.h"

namespace lumvek {

RouteCheck RuleCheckForRoute(const DrcSettings& rules, int32_t routeClearance) {
  // Example: router clearance 2000 with the copper-gap rule on at 4000 gives 4000; with the rule
  // off it gives 2000.
  const int32_t distance = std::max(routeClearance, rules.CopperGap ? rules.CopperGapValue : 0);
  return [distance](const Board& board, const RouteCandidate& candidate) {
    const Element& track = candidate.Track;
    const DrawnShape shape = DrawnShapeOf(track);
    RectI reach = QuickExtent(track);
    // A track with an empty extent passes without any measuring.
    if (reach.IsEmpty()) return true;
    const int32_t margin = distance + 1;
    reach = {reach.MinX - margin, reach.MinY - margin, reach.MaxX + margin, reach.MaxY + margin};
    const int n = int(board.Objects.size());
    const ConnectivityIndex& nets = candidate.Nets;
    // Elements outside the connectivity index get net 0, and net 0 never counts as shared, so
    // netless copper is always measured.
    auto netOf = [&](int i) { return i >= 0 && i < nets.ElementCount() ? nets.NetOf(i) : 0; };
    const int netA = netOf(candidate.A), netB = netOf(candidate.B);
    const bool multilayer = board.IsMultilayer();
    for (int i = 0; i < n; ++i) {
      if (i == candidate.A || i == candidate.B) continue;
      const Element& e = *board.Objects[size_t(i)];
      if (!CarriesCurrent(e) || !(CopperLayersOf(e, multilayer) & (1 << track.Layer))) continue;
      const int net = netOf(i);
      if (net != 0 && (net == netA || net == netB)) continue;
      // The extent test cheaply skips elements that cannot come within distance + 1 of the track.
      if (!QuickExtent(e).Intersects(reach)) continue;
      // Closer than the rule by more than rounding: 0.3999 mm at 0.4 mm fails, 0.4 mm passes.
      if (ShapeDistance(shape, DrawnShapeOf(e), distance).Distance < distance - 0.001) return false;
    }
    return true;
  };
}

}  // namespace lumvek
