#pragma once
// The questions the editor, the renderer and the writers ask of elements:
// polygons, hit tests, node catching, picking, extents, centres and snapping points.
#include <array>
#include <optional>

#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

// What of a board's layers is shown, as far as geometry needs to know.
struct LayerView {
  std::array<uint8_t, LayerCount> Visible{1, 1, 1, 1, 0, 0, 1};
  std::array<uint8_t, LayerCount> GroundPlane{};
  int ActiveLayer = LayerC2;
  bool Multilayer = false;

  static LayerView Of(const BoardSettings& settings);
  bool IsVisible(int layer) const { return layer >= 1 && layer <= LayerCount && Visible[layer - 1]; }
  bool HasPlane(int layer) const { return layer >= 1 && layer <= LayerCount && GroundPlane[layer - 1]; }
};

// Whether the board view draws the element: its layer is shown (a through-plated
// pad while any copper layer is), it is not a hidden ID or value text, not being
// dragged, and a cut-out only while its layer is active and has a ground plane.
bool IsObjectVisible(const Element& e, const LayerView& view);

// The element's outline as one multi-contour polygon in world units: a zone's
// vertex polygon first, the thermal spokes of a pad whose layer has a ground
// plane (when `planes` is given), then the outline contours (a solder-mask
// cut-out zone keeps only its vertex polygon). Hidden ID/value texts are empty.
Outline ElementPolygon(const Element& e, const LayerView* planes = nullptr, double grow = 0);

// The element's copper on one copper layer it lies on: ElementPolygon with the
// spokes of that layer. A through-plated pad has its own spoke mask on every
// copper layer, and spokes only where that layer's plane is on.
Outline CopperPolygon(const Element& e, int layer, const LayerView& planes);

// Whether the point lies inside the element. On screen the element is first
// grown by round(3 / zoom) units (1.5 pixels on every side).
bool HitTest(const Element& e, PointI p, bool onScreen, double zoom);
// A solder-mask cut-out zone is hit only on its border (0.4 mm wide).
bool HitTestCutoutZone(const Element& e, PointI p, bool onScreen, double zoom);

constexpr int EdgeNodeBase = 500000;  // NodeAt returns this + edge index for edge midpoints
// The vertex (or edge midpoint) of a track or zone, or the start (0) / stop (1)
// handle of a circle, at the point; −1 for none.
int NodeAt(const Element& e, PointI p, double zoom);

class ExtentIndex;

// The topmost visible element under the point on the layer (layer ≤ 0: any),
// preferring pads and real copper over cut-outs; −1 for none. With an index
// that describes the board's list only the elements near the point are looked
// at; the result is the same. grow: a click hits an outline grown by 3
// pixels (false: only the exact outline).
int ObjectAt(const Board& board, PointI p, int layer, const Element* excluded, bool skipCutouts, double zoom,
             const ExtentIndex* index = nullptr, bool grow = true);

// Bounds of the element polygon (a round pad: centre ± radius).
RectI BoundingBox(const Element& e);
// Everything drawn for the element, its ground-plane clearance included.
RectI RedrawExtent(const Element& e);

// Pad and circle: the stored centre; zone and text: the centre of the bounding
// box; SMD pad: the centre of its corners; tracks have none.
std::optional<PointF> CentreOf(const Element& e);
PointI FirstPoint(const Element& e);
// The point used for snapping to the element; (−1, −1) for kinds without one.
PointF NearestPoint(const Element& e, PointF p);

}  // namespace lumvek
