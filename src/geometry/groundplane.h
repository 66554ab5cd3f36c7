#pragma once
// The automatic ground plane of a copper layer as geometry: the board
// rectangle, minus the knock-out area of every element on the layer, plus
// thermal spokes. The board view, the Gerber writer, isolation milling and the
// design rule check all derive the plane from these shapes.
#include <vector>

#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

bool HasGroundPlane(const BoardSettings& settings, int layer);

// The element lies on the plane's layer: its own layer, or a through-plated
// pad on a copper layer that is visible.
bool ObjectOnPlaneLayer(const Element& e, int layer, const BoardSettings& settings);

// The area the element removes from the plane (empty when it removes nothing):
// cut-outs exactly their shape (a zone its polygon and border); pads and SMD
// pads grown by their clearance on every side (nothing with clearance 0);
// tracks, zones (as if filled), circles and text with their width widened by
// twice the clearance. Selected cut-out tracks, circles and texts are left out
// while selected (they are being dragged) unless keepSelectedCutouts is set;
// solder-mask cut-out zones never knock out.
Outline KnockOutArea(const Element& e, bool keepSelectedCutouts = false);

struct PlaneShapes {
  RectI BoardRect;                 // copper everywhere on the board first
  std::vector<Outline> KnockOuts;  // then these are removed
  std::vector<Contour> Spokes;     // and these added back
};

// The plane of one layer of a board (empty shapes when the layer has no plane).
// keepSelectedCutouts: as KnockOutArea; connectivity keeps them, so that the
// selection never changes what is connected.
PlaneShapes GroundPlaneShapes(const Board& board, int layer, double printScale = 1.0, bool keepSelectedCutouts = false);

// Whether plane copper covers the point (board minus knock-outs, plus spokes).
bool PlaneCovers(const PlaneShapes& plane, PointI p);

}  // namespace lumvek
