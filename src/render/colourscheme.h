#pragma once
// The colours derived from a colour scheme for painting the board view. The
// scheme itself, its roles and its files are in files/colourschemefile.h.
#include "files/colourschemefile.h"

namespace lumvek {

// The colour of a layer (1 C1 .. 7 O); layers outside 1..7 get the outline colour.
ColourCode LayerColour(const ColourScheme& scheme, int layer);

// Dark when the three channels of the background add up to less than 383.
bool IsDarkBackground(const ColourScheme& scheme);
// The complement of the background, for markers that must stand out on it.
ColourCode HighlightColour(const ColourScheme& scheme);
// Light magenta on a dark background, magenta on a light one.
ColourCode SelectionColour(const ColourScheme& scheme);
// A ground-plane fill darkened 40 % towards black.
ColourCode DarkenedColour(ColourCode colour);

}  // namespace lumvek
