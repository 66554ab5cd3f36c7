#include "geometry/groundplane.h"

#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "geometry/spokes.h"

namespace lumvek {

bool HasGroundPlane(const TBoardSettings& settings, int layer) {
  return IsCopperLayer(layer) && settings.GroundPlane[layer - 1] != 0;
}

bool ObjectOnPlaneLayer(const TObjekt& e, int layer, const TBoardSettings& settings) {
  if (e.Layer == layer) return true;
  return e.Kind == KindPad && e.ThroughPlated && IsCopperLayer(layer) && settings.Visible[layer - 1] != 0;
}

TOutline KnockOutArea(const TObjekt& e) {
  TOutline area;
  if (e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2)) return area;
  if (IsHiddenText(e)) return area;
  const bool cutout = e.Cutout && e.Kind != KindPad && e.Kind != KindSmdPad;
  if (cutout && e.Selected && e.Kind != KindZone) return area;
  TOutlineOptions options;
  if (!cutout) {
    if (IsAnyPad(e) && e.Clearance <= 0) return area;
    options.Grow = 2.0 * e.Clearance;
  }
  if (e.Kind == KindZone) {
    TContour filled;
    for (const auto& p : e.Points) filled.push_back(Rounded(p));
    area.push_back(std::move(filled));
  }
  ElementOutlines(e, area, options);
  return area;
}

TGroundPlaneShapes GroundPlaneShapes(const TBoard& board, int layer, double printScale) {
  TGroundPlaneShapes plane;
  if (!HasGroundPlane(board.Settings, layer)) return plane;
  plane.Board = {0, -board.Settings.Height, board.Settings.Width, 0};
  for (const auto& e : board.Objects) {
    if (!ObjectOnPlaneLayer(*e, layer, board.Settings)) continue;
    TOutline area = KnockOutArea(*e);
    if (!area.empty()) plane.KnockOuts.push_back(std::move(area));
  }
  for (const auto& e : board.Objects) {
    if (!IsAnyPad(*e) || !e->FlagB || !ObjectOnPlaneLayer(*e, layer, board.Settings)) continue;
    const uint8_t mask = SpokeMask(*e, layer);
    for (int k = 1; k <= 8; ++k) {
      if (!(mask & (1 << (k - 1)))) continue;
      const auto s = e->Kind == KindPad ? SpokePolygon(*e, k, printScale) : SmdSpokePolygon(*e, k, printScale);
      plane.Spokes.push_back({Rounded(s[0]), Rounded(s[1]), Rounded(s[2]), Rounded(s[3])});
    }
  }
  return plane;
}

bool PlaneCovers(const TGroundPlaneShapes& plane, TPointI p) {
  if (plane.Board.IsEmpty()) return false;
  for (const auto& s : plane.Spokes)
    if (PointInContour(s, p)) return true;
  if (p.x < plane.Board.MinX || p.x > plane.Board.MaxX || p.y < plane.Board.MinY || p.y > plane.Board.MaxY)
    return false;
  for (const auto& k : plane.KnockOuts)
    if (PointInOutline(k, p)) return false;
  return true;
}

}  // namespace lumvek
