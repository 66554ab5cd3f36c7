#pragma once
// What the board view keeps about the elements of a board between frames: the
// extent index that finds the elements in view, per element the redraw extent
// and the ground-plane knock-out area, and the rubber bands between pads, each
// computed on first use.
//
// Like ExtentIndex, the cache describes the list as it was when it was
// rebuilt: whoever changes the elements rebuilds it (the editor does so after
// every change of the board). A painter given a cache that does not describe
// its board uses a cache of its own for one frame.
#include <memory>
#include <utility>
#include <vector>

#include "geometry/bounds.h"
#include "geometry/extentindex.h"
#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

class BoardViewCache {
 public:
  // withIndex: build the extent index too (worth it for more than one frame).
  void Rebuild(const ElementList& list, bool withIndex = true);
  bool Describes(const ElementList& list) const;

  bool HasIndex() const { return hasIndex_; }
  const ExtentIndex& Index() const { return index_; }

  // The element's QuickExtent widened by its clearance: a rectangle that
  // contains its RedrawExtent.
  const RectI& QuickExtentOf(int i) const { return hasIndex_ ? index_.Extent(i) : quick_[i]; }
  const RectI& RedrawExtentOf(int i);
  const Outline& KnockOutAreaOf(int i);
  // Every rubber band once, as the indices of its two pads (lower first),
  // ascending; a band to an element outside the list is left out.
  const std::vector<std::pair<int, int>>& RubberBands();
  // The centres of the two pads of each band, in the order of RubberBands():
  // a frame looks at these alone for the many bands outside the view.
  const std::vector<std::pair<PointF, PointF>>& RubberBandEnds();

 private:
  const ElementList* list_ = nullptr;
  std::vector<const Element*> elements_;
  bool hasIndex_ = false;
  ExtentIndex index_;
  std::vector<RectI> quick_;  // without the index
  std::vector<RectI> redraw_;
  std::vector<uint8_t> redrawKnown_;
  std::vector<std::unique_ptr<Outline>> knockOut_;
  std::vector<std::pair<int, int>> rubberBands_;
  std::vector<std::pair<PointF, PointF>> rubberBandEnds_;
  bool rubberBandsKnown_ = false;
};

}  // namespace lumvek
