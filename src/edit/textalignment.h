#pragma once
// "Align text automatically": places a component's ID and value texts beside
// the rest of the component.
#include <cstdint>

#include "model/components.h"
#include "model/element.h"

namespace lumvek {

// A component wider than high gets its texts above it (ID above value, at its
// left edge); otherwise to its right (ID above value, at its top edge). Texts on
// C2 or S2 read mirrored and are shifted to start at the other side. With
// hiddenCountZero a hidden text takes no room (the button); when texts are
// created every text counts. Strokes are rebuilt with the stroke font.
// Returns false when the component lacks its texts or any other element.
bool AlignComponentTexts(ElementList& list, uint16_t component, bool hiddenCountZero);

// MakeComponent with the texts laid out by the stroke font and aligned
// automatically (every text counts). Returns the new component number, 0 when
// none was made.
uint16_t MakeComponentWithAlignedTexts(ElementList& list, const ComponentTextStyle& style);

}  // namespace lumvek
