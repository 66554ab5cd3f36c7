#pragma once
// Bounding rectangles of elements in world units.
#include <cstdint>
#include <limits>

#include "model/element.h"

namespace lumvek {

// An integer rectangle in world units, y up: MinY is the lower edge.
struct RectI {
  int32_t MinX = std::numeric_limits<int32_t>::max();
  int32_t MinY = std::numeric_limits<int32_t>::max();
  int32_t MaxX = std::numeric_limits<int32_t>::min();
  int32_t MaxY = std::numeric_limits<int32_t>::min();

  bool IsEmpty() const { return MinX > MaxX || MinY > MaxY; }
  void Include(double x, double y);
  void Unite(const RectI& other);
  bool Intersects(const RectI& other) const {
    return !IsEmpty() && !other.IsEmpty() && MinX <= other.MaxX && other.MinX <= MaxX && MinY <= other.MaxY &&
           other.MinY <= MaxY;
  }
  bool operator==(const RectI&) const = default;
};

// A quick rectangle that surely covers the copper or ink of an element (its
// outline may be smaller): points widened by the line width, circles by their
// radius. Hidden ID and value texts give an empty rectangle. It needs no
// outline, so it serves as a cheap first test before exact ones.
RectI QuickExtent(const Element& e);

}  // namespace lumvek
