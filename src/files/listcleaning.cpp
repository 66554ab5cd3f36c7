/*
 * Cleans a board's element list in place and finds the units of elements that lie wholly off the
 * board. CleanObjectList first drops elements that cannot be drawn, then repairs pads, circles and
 * text rotations among the rest. ElementsOfUnitsOutsideBoard joins elements into units by a
 * union-find over shared component numbers and outermost group numbers. It merges each unit's
 * quick extents into one box and marks every element whose unit box misses the board rectangle.
 * HasUnitsOutsideBoard runs that only after a cheap scan, and RemoveUnitsOutsideBoard deletes the
 * marked elements.
 */
#include "files/listcleaning.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "geometry/bounds.h"
#include "geometry/padshapes.h"

namespace lumvek {

// Removal comes before the repair loop, so the repairs only ever see elements that survive it.
void CleanObjectList(ElementList& list) {
  RemoveObjects(list, [](const Element& e) {
    if (e.Kind == 0 || e.Layer == 0) return true;
    if ((e.Kind == KindTrack || e.Kind == KindZone) && e.Points.size() < 2) return true;
    if (e.Kind == KindText && e.Strokes.empty()) return true;
    return false;
  });
  for (auto& e : list) {
    switch (e->Kind) {
      case KindPad:
        if (e->ThroughPlated && (e->Layer == LayerS1 || e->Layer == LayerS2)) e->ThroughPlated = 0;
        if (int(e->Points.size()) != PadShapePointCount(e->Shape())) {
          // The stored points cannot give an angle: rebuild at rotation 0.
          e->Points.clear();
          RebuildPad(*e, 0, 0);
        }
        break;
      case KindCircle:
        // Example: inner 60 and outer 40 give a mean of 50, then outer 51 and inner 49.
        if (e->InnerRadius() > e->OuterRadius()) {
          const float mean = (e->OuterRadius() + e->InnerRadius()) / 2;
          e->SetOuterRadius(mean + 1);
          e->SetInnerRadius(mean - 1);
        }
        break;
      case KindText: {
        // The C++ remainder keeps the sign, so -90000 gives -90000 here and 270000 after the
        // correction below.
        int32_t rotation = e->TextRotation() % 360000;
        if (rotation < 0) rotation += 360000;
        e->SetTextRotation(rotation);
        break;
      }
      default: break;
    }
  }
}

std::vector<char> ElementsOfUnitsOutsideBoard(const Board& board) {
  const RectI area{0, -board.Settings.Height, board.Settings.Width, 0};
  const ElementList& list = board.Objects;
  // Units joined through shared component numbers and outermost group numbers
  // (union-find over the element indices).
  std::vector<size_t> parent(list.size());
  for (size_t i = 0; i < parent.size(); ++i) parent[i] = i;
  auto find = [&](size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  // Groups are stored negated so that component 5 and group 5 never share a key.
  std::unordered_map<int64_t, size_t> firstOf;  // key: component (positive) or -group
  auto join = [&](size_t i, int64_t key) {
    auto [it, fresh] = firstOf.emplace(key, i);
    // A key seen before joins this element's set to the set of the first element that had the key.
    if (!fresh) parent[find(i)] = find(it->second);
  };
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->Component != 0) join(i, list[i]->Component);
    // Only a positive outermost group joins elements; zero or negative numbers leave the element
    // in its own unit.
    if (!list[i]->Groups.empty() && list[i]->Groups.back() > 0) join(i, -int64_t(list[i]->Groups.back()));
  }
  std::vector<RectI> boxes(list.size());
  // Boxes are indexed by each set's root, so after this loop every unit's united extent sits at
  // its root's index.
  for (size_t i = 0; i < list.size(); ++i) boxes[find(i)].Unite(QuickExtent(*list[i]));
  std::vector<char> outside(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const RectI& box = boxes[find(i)];
    // An empty box never counts as outside, so a unit with no measurable extent is kept.
    outside[i] = !box.IsEmpty() && !box.Intersects(area);
  }
  return outside;
}

bool HasUnitsOutsideBoard(const Board& board) {
  // Usually every element touches the board, and then no unit can lie wholly
  // outside it: one pass without building the units answers that.
  const RectI area{0, -board.Settings.Height, board.Settings.Width, 0};
  bool anyOutside = false;
  for (const auto& e : board.Objects) {
    const RectI box = QuickExtent(*e);
    if (!box.IsEmpty() && !box.Intersects(area)) {
      anyOutside = true;
      break;
    }
  }
  // If every element's own box touches the board, every unit box contains a touching box and so
  // touches it too.
  if (!anyOutside) return false;
  const std::vector<char> outside = ElementsOfUnitsOutsideBoard(board);
  // The vector holds only 0 or 1, so searching for 1 finds any marked element.
  return std::find(outside.begin(), outside.end(), 1) != outside.end();
}

void RemoveUnitsOutsideBoard(Board& board) {
  const std::vector<char> outside = ElementsOfUnitsOutsideBoard(board);
  size_t index = 0;  // RemoveObjects asks once per element, in list order
  RemoveObjects(board.Objects, [&](const Element&) { return outside[index++] != 0; });
}

}  // namespace lumvek
