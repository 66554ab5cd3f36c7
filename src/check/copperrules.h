#pragma once
// The rules by which copper elements are electrically connected: which
// elements carry current, which layers they lie on, when two of them touch,
// and which of them join the ground plane and where the plane meets them.
// The connectivity index and the plane raster are built from these.
#include <cstdint>
#include <optional>

#include "geometry/queries.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

// Copper that can carry a connection: not a ground-plane cut-out, not a
// solder-mask cut-out zone, not a pad without copper (drill at least the outer
// diameter) and not a hidden ID or value text.
bool CarriesCurrent(const Element& e);

// The copper layers the element lies on as bits (1 << layer): its own layer,
// and for a through-plated pad C1 and C2, plus I1 and I2 of a multilayer board.
uint8_t CopperLayersOf(const Element& e, bool multilayer);

// The copper layers in the order connections are tested on them.
constexpr int CopperLayerOrder[] = {LayerC1, LayerC2, LayerI1, LayerI2};

// Whether the copper of a and b overlaps on a copper layer both lie on (bounds
// first, then the polygons of that layer with their spokes; spokes reach beyond
// QuickExtent, so that is no test here). Says nothing about
// whether either carries current.
bool CopperTouches(const Element& a, const Element& b, const LayerView& view);

// Whether the element is joined to the ground plane of the layers it lies on:
// it carries current and has clearance 0, or it is a pad or SMD pad with a
// thermal connection. A hidden text has no copper, so it joins nothing.
bool JoinsGroundPlane(const Element& e);

// The point where the plane must reach the element to join it: the centre of
// a pad or SMD pad, the first node of a track or zone, the start point of a
// circle or arc on its middle radius, the first node of a text's first stroke.
std::optional<PointI> PlaneReferencePoint(const Element& e);

}  // namespace lumvek
