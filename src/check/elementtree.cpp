#include "check/elementtree.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace lumvek {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
// Doubles hold every int32 coordinate exactly; the tree's own sums and areas
// (centres while packing, R* areas) would overflow integers on extreme rectangles.
using TreePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using TreeBox = bg::model::box<TreePoint>;
using TreeValue = std::pair<TreeBox, int>;

namespace {
TreeBox ToBox(const RectI& r) { return {{double(r.MinX), double(r.MinY)}, {double(r.MaxX), double(r.MaxY)}}; }
}  // namespace

struct ElementTree::Tree {
  bgi::rtree<TreeValue, bgi::rstar<16>> Index;
};

ElementTree::ElementTree(const std::vector<std::pair<RectI, int>>& boxes) : tree_(std::make_unique<Tree>()) {
  std::vector<TreeValue> values;
  values.reserve(boxes.size());
  for (const auto& [r, i] : boxes)
    if (!r.IsEmpty()) values.emplace_back(ToBox(r), i);
  // The range constructor packs the tree in one pass.
  tree_->Index = bgi::rtree<TreeValue, bgi::rstar<16>>(values);
}

ElementTree::~ElementTree() = default;

std::vector<int> ElementTree::In(const RectI& area) const {
  std::vector<int> found;
  if (area.IsEmpty()) return found;
  tree_->Index.query(bgi::intersects(ToBox(area)),
                     boost::make_function_output_iterator([&](const TreeValue& v) { found.push_back(v.second); }));
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace lumvek
