#pragma once
// What the board view keeps about the elements of a board between frames: the
// extent index that finds the elements in view, and per element the redraw
// extent and the ground-plane knock-out area, each computed on first use.
//
// Like TExtentIndex, the cache describes the list as it was when it was
// rebuilt: whoever changes the elements rebuilds it (the editor does so after
// every change of the board). A painter given a cache that does not describe
// its board uses a cache of its own for one frame.
#include <memory>
#include <vector>

#include "geometry/bounds.h"
#include "geometry/extentindex.h"
#include "geometry/units.h"
#include "model/objekt.h"

namespace lumvek {

class TBoardViewCache {
 public:
  // withIndex: build the extent index too (worth it for more than one frame).
  void Rebuild(const ObjektList& list, bool withIndex = true);
  bool Describes(const ObjektList& list) const;

  bool HasIndex() const { return hasIndex_; }
  const TExtentIndex& Index() const { return index_; }

  // The element's QuickExtent widened by its clearance: a rectangle that
  // contains its RedrawExtent.
  const TRectI& QuickExtentOf(int i) const { return hasIndex_ ? index_.Extent(i) : quick_[i]; }
  const TRectI& RedrawExtentOf(int i);
  const TOutline& KnockOutAreaOf(int i);

 private:
  const ObjektList* list_ = nullptr;
  std::vector<const TObjekt*> elements_;
  bool hasIndex_ = false;
  TExtentIndex index_;
  std::vector<TRectI> quick_;  // without the index
  std::vector<TRectI> redraw_;
  std::vector<uint8_t> redrawKnown_;
  std::vector<std::unique_ptr<TOutline>> knockOut_;
};

}  // namespace lumvek
