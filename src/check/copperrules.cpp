/*
 * Decides which copper carries current, on which copper layers an element lies as a bit mask,
 * whether two elements' copper overlaps, and where the ground plane reaches an element.
 * CarriesCurrent gates JoinsGroundPlane, while CopperTouches tests geometry alone. CopperTouches
 * intersects the two layer masks from CopperLayersOf before it builds any polygon.
 */
#include "check/copperrules.h"

#include "geometry/polygon.h"

namespace lumvek {

bool CarriesCurrent(const Element& e) {
  if (e.Cutout) return false;
  // A zone with MaskCutout is excluded only on C1 and C2; on other layers the zone still counts.
  if (e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2)) return false;
  return !IsBareHole(e) && !IsHiddenText(e);
}

uint8_t CopperLayersOf(const Element& e, bool multilayer) {
  uint8_t layers = 0;
  for (int layer : CopperLayerOrder)
    if (IsOnLayer(e, layer, multilayer)) layers |= uint8_t(1 << layer);
  return layers;
}

bool CopperTouches(const Element& a, const Element& b, const LayerView& view) {
  // Both masks come from the same Multilayer flag. Without a common bit, no polygon is built at
  // all.
  const uint8_t shared = CopperLayersOf(a, view.Multilayer) & CopperLayersOf(b, view.Multilayer);
  if (!shared) return false;
  for (int layer : CopperLayerOrder) {
    if (!(shared & (1 << layer))) continue;
    if (OutlinesOverlap(CopperPolygon(a, layer, view), CopperPolygon(b, layer, view))) return true;
  }
  return false;
}

bool JoinsGroundPlane(const Element& e) {
  if (!CarriesCurrent(e)) return false;
  return e.Clearance == 0 || (IsAnyPad(e) && e.Thermal());
}

std::optional<PointI> PlaneReferencePoint(const Element& e) {
  switch (e.Kind) {
    case KindPad:
    case KindSmdPad: {
      const auto centre = CentreOf(e);
      if (!centre) return std::nullopt;
      return Rounded(*centre);
    }
    case KindTrack:
    case KindZone:
      if (e.Points.empty()) return std::nullopt;
      return Rounded(e.Points[0]);
    case KindCircle:
      // The middle radius is the mean of the outer and inner radius: outer 5000 and inner 3000
      // give 4000. StartAngle is divided by 1000 before it is passed on.
      return Rounded(PointOnCircle(e, (double(e.OuterRadius()) + e.InnerRadius()) / 2, e.StartAngle() / 1000.0));
    case KindText:
      if (e.Strokes.empty() || e.Strokes[0]->Points.empty()) return std::nullopt;
      return Rounded(e.Strokes[0]->Points[0]);
    default: return std::nullopt;
  }
}

}  // namespace lumvek
