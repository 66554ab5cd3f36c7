#pragma once
// The markers of design-rule violations over the board view: each marker's
// outlines (the segments of a track) or else its rectangle, hatched
// diagonally in one colour so that the copper under it stays visible.
#include <QImage>
#include <span>
#include <vector>

#include "geometry/bounds.h"
#include "geometry/units.h"
#include "files/colourschemefile.h"
#include "render/viewstate.h"

namespace lumvek {

struct RuleMarker {
  RectI Rect;                     // board units
  std::vector<Contour> Outlines;  // drawn instead of the rectangle when there are any
};

// A one-pixel border and a diagonal hatch in the colour over the frame; the
// hatch's origin follows the scroll position modulo 8, so that it stays fixed
// to the board while the view scrolls.
void PaintRuleMarkers(QImage& frame, const ViewState& view, std::span<const RuleMarker> markers, ColourCode colour);

}  // namespace lumvek
