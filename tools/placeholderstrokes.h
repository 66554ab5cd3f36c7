#pragma once
// Stand-in strokes for texts made by the generators in tools/ and bench/.
//
// A text without strokes is removed when a list is cleaned, so every text the
// generators make needs some. Until they use the stroke font, each character
// becomes one short vertical stroke: enough for the file format, the element
// counts and the bounding boxes, not meant to be read.
#include "model/objekt.h"

namespace lumvek {

// Replaces the strokes of a text with one vertical stroke per character (one
// for an empty text), spaced by the text height, on the text's layer. The row
// runs to the right of the position, to the left when the text is mirrored
// horizontally, and is turned clockwise by the text's rotation.
void AddPlaceholderStrokes(TObjekt& text);

}  // namespace lumvek
