#pragma once
// The grid of the board view, drawn pixel by pixel over the board area.
#include <QImage>

#include "render/colourscheme.h"
#include "render/viewstate.h"

namespace lumvek {

// Whether the grid is drawn at all: only when its spacing exceeds 6 pixels.
bool GridIsDrawn(const ViewState& view);

// Line grid: 1-pixel lines in the line-grid colour; every GridMarking-th line
// counted from the grid origin about 3 pixels wide (round(2 / zoom) + 1 units).
// Dot grid: a dot in the dot-grid colour at every grid point and, at the
// marked points, a cross reaching 2 pixels left and down and 3 right and up.
// frame: a 32-bit opaque image (RGB32 or ARGB32_Premultiplied).
void PaintGrid(QImage& frame, const ViewState& view, const ColourScheme& colours);

}  // namespace lumvek
