#include "edit/routerulecheck.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "check/designrules.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"

namespace lumvek {

namespace {

// A violation without the new track among its elements, to tell whether the
// same finding was there before the track.
using Finding = std::tuple<ViolationKind, int, std::vector<int>>;

std::map<Finding, int> Findings(const std::vector<Violation>& found, int leftOut) {
  std::map<Finding, int> count;
  for (const Violation& v : found) {
    std::vector<int> elements;
    for (int i : v.Elements)
      if (i != leftOut) elements.push_back(i);
    ++count[Finding{v.Kind, v.Layer, elements}];
  }
  return count;
}

}  // namespace

RouteCheck RuleCheckForRoute(Board& board, const DrcSettings& rules, int32_t routeClearance) {
  DrcSettings copper;
  copper.DrillGap = copper.DrillMin = copper.DrillMax = copper.TrackMin = copper.RingMin = copper.SilkscreenMin =
      copper.SilkscreenOnPads = copper.HolesInSmdPads = copper.PadsWithoutMask = copper.MaskOutsidePads = false;
  copper.CopperGap = true;
  copper.CopperGapValue = std::max(routeClearance, rules.CopperGap ? rules.CopperGapValue : 0);
  return [&board, copper](const Board& routed, const Element& track) {
    if (&routed != &board) return true;  // a check made for another board says nothing
    // Around the track as far as its copper, its knock-out and the rule reach.
    RectI area = OutlineBounds(CopperPolygon(track, track.Layer, LayerView::Of(board.Settings)));
    if (area.IsEmpty()) return true;
    const int32_t reach = std::max(track.Clearance, 0) + copper.CopperGapValue + 1;
    area = {area.MinX - reach, area.MinY - reach, area.MaxX + reach, area.MaxY + reach};
    const auto before = Findings(CheckDesignRules(board, copper, area), -1);
    // The router's track is a plain one: kind, layer, width, clearance, nodes.
    auto copy = std::make_unique<Element>();
    copy->Kind = track.Kind;
    copy->Layer = track.Layer;
    copy->SetLineWidth(track.LineWidth());
    copy->Clearance = track.Clearance;
    copy->Points = track.Points;
    const int index = int(board.Objects.size());
    board.Objects.push_back(std::move(copy));
    std::vector<Violation> after;
    try {
      after = CheckDesignRules(board, copper, area);
    } catch (...) {
      board.Objects.pop_back();
      throw;
    }
    board.Objects.pop_back();
    for (const auto& [finding, count] : Findings(after, index)) {
      const auto old = before.find(finding);
      if (old == before.end() || old->second < count) return false;
    }
    return true;
  };
}

}  // namespace lumvek
