#pragma once
// What the board view draws over the elements: drill holes, the edit handles
// of a single selected track, zone or circle, and the grid-origin marker.
#include <QPainter>
#include <vector>

#include "model/board.h"
#include "render/colourscheme.h"
#include "render/elementpainter.h"
#include "render/viewstate.h"

namespace lumvek {

// For every visible pad among `elements` with a drill: a disc of the drill
// radius (at least half a pixel) in `holeColour`, shrunk to leave one pixel of
// copper ring. A pad without copper (drill not smaller than the pad) is shown as
// a circle with a diagonal cross in its layer colour, or the selection colour.
void PaintDrillHoles(ElementPainter& objects, const Board& board, const std::vector<int>& elements,
                     ColourCode holeColour, const ColourScheme& colours);

// Rings at the vertices (circles: at the start and stop points) and markers at
// the edge midpoints of a track, zone or circle, in the highlight colour. The
// handle being dragged (numbered as NodeAt numbers them; −1 none) is filled, and
// while a vertex is dragged its edges show green at multiples of 45°, red otherwise.
void PaintEditHandles(ElementPainter& objects, const Element& e, const ViewState& view, ColourCode highlight,
                      int draggedHandle);

// A cross of ±16 pixels in the background colour under a cross of ±15 pixels
// and a small ring in the highlight colour, at the grid origin.
void PaintOriginMarker(QPainter& painter, const ViewState& view, const ColourScheme& colours);

// The name of the element under the pointer on a small pale-yellow label,
// `offset` pixels to the right of and below the pointer (to the left or above
// where it would leave `area`). Returns where it was drawn.
QRectF PaintNameLabel(QPainter& painter, const QString& name, QPointF pointer, int offset, const QRectF& area);
// Where the name label usually lies: this far right of and below the pointer.
constexpr int NameLabelOffset = 16;

}  // namespace lumvek
