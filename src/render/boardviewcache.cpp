/*
 * Keeps, for one rebuild of an element list, a snapshot of its element pointers and either the
 * extent index or quick extents widened by clearance. Redraw extents, knock-out areas and rubber
 * bands are computed on first request and kept until the next Rebuild, which resets them all.
 * Describes compares the snapshot, so a caller can tell whether the kept results still belong to
 * its list.
 */
#include "render/boardviewcache.h"

#include <algorithm>
#include <unordered_map>

#include "geometry/groundplane.h"
#include "geometry/queries.h"

namespace lumvek {

void BoardViewCache::Rebuild(const ElementList& list, bool withIndex) {
  list_ = &list;
  elements_.clear();
  elements_.reserve(list.size());
  for (const auto& e : list) elements_.push_back(e.get());
  hasIndex_ = withIndex;
  quick_.clear();
  if (withIndex) {
    index_.Build(list);
  } else {
    index_ = ExtentIndex();
    quick_.reserve(list.size());
    for (const auto& e : list) {
      RectI r = QuickExtent(*e);
      const int32_t c = std::max(e->Clearance, 0);
      // A negative clearance widens nothing, and an empty extent stays empty instead of turning
      // into a rectangle 2c wide.
      if (!r.IsEmpty()) r = {r.MinX - c, r.MinY - c, r.MaxX + c, r.MaxY + c};
      quick_.push_back(r);
    }
  }
  // Resetting the lazy results here keeps extents, outlines and bands of the old list from being
  // returned after a rebuild.
  redraw_.assign(list.size(), RectI());
  redrawKnown_.assign(list.size(), 0);
  knockOut_.clear();
  knockOut_.resize(list.size());
  rubberBands_.clear();
  rubberBandEnds_.clear();
  rubberBandsKnown_ = false;
}

bool BoardViewCache::Describes(const ElementList& list) const {
  // Matches only the same list object holding the same element pointers in the same order;
  // elements whose coordinates changed in place still match.
  if (list_ != &list || list.size() != elements_.size()) return false;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() != elements_[i]) return false;
  return true;
}

const RectI& BoardViewCache::RedrawExtentOf(int i) {
  if (!redrawKnown_[i]) {
    redraw_[i] = RedrawExtent(*elements_[i]);
    redrawKnown_[i] = 1;
  }
  return redraw_[i];
}

const Outline& BoardViewCache::KnockOutAreaOf(int i) {
  // A selected cut-out track, circle or text knocks out nothing while it stays
  // selected; selection changes do not rebuild the cache, so that case is not kept.
  const Element& e = *elements_[i];
  if (e.Selected && e.Cutout && e.Kind != KindZone && !IsAnyPad(e)) {
    static const Outline nothing;
    return nothing;
  }
  if (!knockOut_[i]) knockOut_[i] = std::make_unique<Outline>(KnockOutArea(*elements_[i]));
  return *knockOut_[i];
}

const std::vector<std::pair<int, int>>& BoardViewCache::RubberBands() {
  if (rubberBandsKnown_) return rubberBands_;
  rubberBandsKnown_ = true;
  // Every pad may be the far end of a band, also one whose own list lost it.
  std::unordered_map<const Element*, int> indexOf;
  for (size_t i = 0; i < elements_.size(); ++i)
    if (IsAnyPad(*elements_[i])) indexOf.emplace(elements_[i], int(i));
  // Partners that are not pads of this list, and a pad's connection to itself, are skipped. A pair
  // listed at both ends, such as 3 with 7 and 7 with 3, is pushed twice as (3, 7); sorting also
  // makes the result independent of the map's iteration order.
  for (const auto& [element, i] : indexOf)
    for (const Element* partner : element->Connections) {
      const auto found = indexOf.find(partner);
      if (found == indexOf.end() || found->second == i) continue;
      rubberBands_.emplace_back(std::min(i, found->second), std::max(i, found->second));
    }
  // Bands are stored at both ends: each pair once.
  std::sort(rubberBands_.begin(), rubberBands_.end());
  rubberBands_.erase(std::unique(rubberBands_.begin(), rubberBands_.end()), rubberBands_.end());
  rubberBandEnds_.reserve(rubberBands_.size());
  for (const auto& [i, j] : rubberBands_)
    rubberBandEnds_.emplace_back(PointF{elements_[i]->X, elements_[i]->Y}, PointF{elements_[j]->X, elements_[j]->Y});
  return rubberBands_;
}

const std::vector<std::pair<PointF, PointF>>& BoardViewCache::RubberBandEnds() {
  // Called for its side effect of filling rubberBandEnds_ when the bands are not yet known.
  RubberBands();
  return rubberBandEnds_;
}

}  // namespace lumvek
