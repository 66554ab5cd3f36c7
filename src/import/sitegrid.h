#pragma once
// SiteGrid: points of a board's elements (pad centres, track middles) in a
// hash of square cells, so that the drill reader finds the sites near a hole
// without scanning the whole list for every hole. Sites can be added and
// removed while holes are placed.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/element.h"

namespace lumvek {

struct Site {
  Element* Item = nullptr;
  int64_t X = 0;  // rounded position in units
  int64_t Y = 0;
  size_t Order = 0;  // the element's place in its list: results come in list order
  int Shape = 0;     // what the owner notes about the site (a track's pad shape)
  bool Removed = false;
};

class SiteGrid {
 public:
  // Returns the site's handle.
  size_t Add(const Site& site);
  void Remove(size_t handle) { sites_[handle].Removed = true; }
  const Site& At(size_t handle) const { return sites_[handle]; }

  // The handles of the sites not removed whose x and y each differ from the
  // point's by at most `reach`, ordered by Order.
  std::vector<size_t> Near(int64_t x, int64_t y, int64_t reach) const;

 private:
  static int64_t Cell(int64_t v);
  struct CellHash {
    size_t operator()(const std::pair<int64_t, int64_t>& c) const {
      return std::hash<int64_t>()(c.first * 0x9E3779B97F4A7C15ULL ^ c.second);
    }
  };
  std::vector<Site> sites_;
  std::unordered_map<std::pair<int64_t, int64_t>, std::vector<size_t>, CellHash> cells_;
};

}  // namespace lumvek
