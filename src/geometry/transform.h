#pragma once
// Edits of elements in place: move, rotate, mirror, grow and shrink.
#include "model/element.h"

namespace lumvek {

void Move(Element& e, double dx, double dy);

// Rotates by `degrees` clockwise on screen about the pivot. Circles turn their
// angles with it, texts their rotation; legacy font labels turn by 90° whatever
// the angle.
void Rotate(Element& e, PointF pivot, double degrees);

// Mirrors about the vertical line x = axisX (left-right), remapping spoke masks,
// circle angles and the text's mirror flag.
void MirrorHorizontal(Element& e, double axisX);
// Mirrors about the horizontal line y = axisY (top-bottom).
void MirrorVertical(Element& e, double axisY);

// Spoke mask after a left-right or top-bottom mirror (both use the same rule);
// the vertical oval pad (form 7) maps direction i to −i instead of 4 − i.
uint8_t MirroredSpokeMask(uint8_t mask, bool verticalOval);

// Grows an element by d (pads: margin round(d/2); tracks, zones, strokes:
// width + d; circles: outer + d/2, inner − d/2; SMD pads: both sides + d).
// Shrink with the same d undoes it exactly.
void Grow(Element& e, double d);
void Shrink(Element& e, double d);

// Rebuilds the rotated rectangle of an SMD pad about its centre at its angle;
// a negative size keeps the current edge length (corners 0–1 for w, 1–2 for h).
void ResizeSmd(Element& smd, double w, double h);

}  // namespace lumvek
