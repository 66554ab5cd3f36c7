#pragma once
// The steps of drawing elements with the mouse, as plain functions on the
// element under construction: clicks that add nodes (with the bend point),
// closing a zone on its first node, removing the last node, the width keys,
// circles from a drag, rectangles from two corners, and the size keys of the
// pad and SMD tools.
#include <array>
#include <optional>

#include "model/element.h"

namespace lumvek {

constexpr int32_t MaxToolSize = 999999;  // widths and sizes stay below

// A left click while drawing: nothing when the cursor equals the last node;
// otherwise the bend point of the mode (when it differs from both) and the
// cursor are appended. Returns whether nodes were added.
bool AddDraftClick(Element& draft, PointF cursor, int bendMode);

// A click on the first node of a zone under construction closes it.
bool ClosesZone(const Element& zone, PointF cursor);

enum class ZoneClick { Added, Closed, Ignored };
// A left click while drawing a zone. On the first node it closes the zone:
// the bend point of the mode is appended, the duplicate of the first node is
// not; a click there that would leave fewer than 3 nodes is ignored.
// Elsewhere it adds nodes as AddDraftClick does (ignored on the last node).
ZoneClick AddZoneClick(Element& zone, PointF cursor, int bendMode);

// Delete while drawing: the last node goes while at least two remain.
bool RemoveLastDraftNode(Element& draft);

// Arrow keys while drawing: ±100 units (1000 with Ctrl); the width stays in
// [0, MaxToolSize). Returns the new width, or nothing when out of range.
std::optional<int32_t> ChangedDraftWidth(int32_t width, bool wider, bool ctrl);

// The mid radius of a circle dragged from the centre to the radius point: the
// larger coordinate difference.
double DraggedCircleRadius(PointF centre, PointF radiusPoint);
// A full ring of the track width around the mid radius; nothing below 1000 units.
ElementPtr CircleFromDrag(PointF centre, PointF radiusPoint, int32_t width, int layer);

// The four corners in drawing order: start, (corner x, start y), corner,
// (start x, corner y). Nothing when the corners are 1000 units apart or closer.
std::optional<std::array<PointF, 4>> RectangleCorners(PointF start, PointF corner);

// Pad tool keys: Up/Down change the outer diameter, Left/Right the drill, by
// ±100 (1000 with Ctrl), drill within [0, outer], outer below MaxToolSize.
// SMD tool keys: Left/Right the width, Up/Down the height, within [0, MaxToolSize).
// Both return false (nothing changed) out of range.
bool ChangePadSizeByKey(int32_t& outer, int32_t& drill, bool outerKey, bool larger, bool ctrl);
bool ChangeSmdSizeByKey(int32_t& width, int32_t& height, bool widthKey, bool larger, bool ctrl);

}  // namespace lumvek
