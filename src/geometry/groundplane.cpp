/*
 * Turns a board and one copper layer into plane shapes and tests points against them.
 * GroundPlaneShapes keeps the elements that ObjectOnPlaneLayer accepts, gathers the KnockOutArea
 * of each, then adds a four-corner contour for every enabled spoke of a thermal pad; PlaneCovers
 * combines the rectangle, knock-outs and spokes.
 */
#include "geometry/groundplane.h"

#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "geometry/spokes.h"

namespace lumvek {

bool HasGroundPlane(const BoardSettings& settings, int layer) {
  // Layers count from 1, so layer 1 reads GroundPlane[0]; the copper test comes first and guards
  // the index.
  return IsCopperLayer(layer) && settings.GroundPlane[layer - 1] != 0;
}

bool ObjectOnPlaneLayer(const Element& e, int layer, const BoardSettings& settings) {
  if (e.Layer == layer) return true;
  return e.Kind == KindPad && e.ThroughPlated && IsCopperLayer(layer) && settings.Visible[layer - 1] != 0;
}

Outline KnockOutArea(const Element& e, bool keepSelectedCutouts) {
  Outline area;
  if (e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2)) return area;
  if (IsHiddenText(e)) return area;
  // The cutout flag is ignored on pads and SMD pads, which always knock out by clearance.
  const bool cutout = e.Cutout && e.Kind != KindPad && e.Kind != KindSmdPad;
  if (cutout && e.Selected && !keepSelectedCutouts && e.Kind != KindZone) return area;
  OutlineOptions options;
  if (!cutout) {
    if (IsAnyPad(e) && e.Clearance <= 0) return area;
    // Grow adds to widths and diameters, so twice the clearance widens each side by one clearance.
    options.Grow = 2.0 * e.Clearance;
  }
  if (e.Kind == KindZone) {
    Contour filled;
    // A zone removes its whole inside: the filled polygon first, then its border stroke from
    // ElementOutlines.
    for (const auto& p : e.Points) filled.push_back(Rounded(p));
    area.push_back(std::move(filled));
  }
  ElementOutlines(e, area, options);
  return area;
}

PlaneShapes GroundPlaneShapes(const Board& board, int layer, double printScale, bool keepSelectedCutouts) {
  PlaneShapes plane;
  if (!HasGroundPlane(board.Settings, layer)) return plane;
  plane.BoardRect = {0, -board.Settings.Height, board.Settings.Width, 0};
  for (const auto& e : board.Objects) {
    if (!ObjectOnPlaneLayer(*e, layer, board.Settings)) continue;
    Outline area = KnockOutArea(*e, keepSelectedCutouts);
    if (!area.empty()) plane.KnockOuts.push_back(std::move(area));
  }
  for (const auto& e : board.Objects) {
    if (!IsAnyPad(*e) || !e->Thermal() || !ObjectOnPlaneLayer(*e, layer, board.Settings)) continue;
    const uint8_t mask = SpokeMask(*e, layer);
    // Bit k-1 of the mask selects spoke k of eight.
    for (int k = 1; k <= 8; ++k) {
      if (!(mask & (1 << (k - 1)))) continue;
      const auto s = e->Kind == KindPad ? SpokePolygon(*e, k, printScale) : SmdSpokePolygon(*e, k, printScale);
      plane.Spokes.push_back({Rounded(s[0]), Rounded(s[1]), Rounded(s[2]), Rounded(s[3])});
    }
  }
  return plane;
}

bool PlaneCovers(const PlaneShapes& plane, PointI p) {
  if (plane.BoardRect.IsEmpty()) return false;
  // Spokes are tested first, so they give copper even inside a knock-out or outside the board
  // rectangle.
  for (const auto& s : plane.Spokes)
    if (PointInContour(s, p)) return true;
  if (p.x < plane.BoardRect.MinX || p.x > plane.BoardRect.MaxX || p.y < plane.BoardRect.MinY ||
      p.y > plane.BoardRect.MaxY)
    return false;
  for (const auto& k : plane.KnockOuts)
    if (PointInOutline(k, p)) return false;
  return true;
}

}  // namespace lumvek
