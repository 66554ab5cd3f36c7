#pragma once
// Thermal spokes: the copper bridges from a pad to the ground plane across its clearance.
#include <array>

#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

// The spoke mask byte of a pad for a copper layer (C1 byte 0, C2 1, I1 2, I2 3);
// SMD pads have a single byte.
uint8_t SpokeMask(const Element& pad, int layer);

// Spoke k (1..8, clockwise from up in 45° steps before the pad's own rotation)
// of a through-hole pad as four points. The spoke reaches 500 units (× the print
// scale) beyond the pad's extent grown by its clearance.
std::array<PointF, 4> SpokePolygon(const Element& pad, int k, double printScale = 1.0);
std::array<PointF, 4> SmdSpokePolygon(const Element& smd, int k, double printScale = 1.0);

// Rotates a spoke mask by 45° steps clockwise (bit 7 wraps to bit 0).
uint8_t RotateSpokeMask(uint8_t mask, int steps);

}  // namespace lumvek
