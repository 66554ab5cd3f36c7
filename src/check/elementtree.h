#pragma once
// An R-tree over element rectangles, for the design rule check's searches of
// near elements (Boost.Geometry's rtree, built in one packing pass).
#include <memory>
#include <utility>
#include <vector>

#include "geometry/bounds.h"

namespace lumvek {

class ElementTree {
 public:
  // The rectangles with the element index each stands for; empty ones are left out.
  explicit ElementTree(const std::vector<std::pair<RectI, int>>& boxes);
  ~ElementTree();

  // The indices of the rectangles meeting the area (edges included), ascending.
  std::vector<int> In(const RectI& area) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace lumvek
