/*
 * Turns a board's drilled pads into the tool list the drill outputs use, and formats it for
 * display. BuildDrillList keys each candidate pad by its rounded diameter, RemoveHolesInsideHoles
 * marks holes covered by others, and the rest are grouped into tools by ascending key, each
 * ordered by OrderForTravel. Tools point at the board's elements, so they hold only while the
 * board is unchanged.
 */
#include "output/drilllist.h"

#include <algorithm>
#include <cmath>

#include "geometry/bounds.h"
#include "geometry/padshapes.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"
#include "model/language.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

bool IsDrillLayer(int layer) { return IsCopperLayer(layer) || layer == LayerO; }

// Key groups holes into tools; Removed marks a hole dropped by the overlap pass, which is erased
// only after all pairs are seen.
struct HoleCandidate {
  const Element* Pad = nullptr;
  int32_t Key = 0;
  RectI Square;  // the drill circle's bounding square
  bool Removed = false;
};

bool Contains(const RectI& outer, const RectI& inner) {
  return outer.MinX <= inner.MinX && inner.MaxX <= outer.MaxX && outer.MinY <= inner.MinY && inner.MaxY <= outer.MaxY;
}

// The drill circle as the polygon of a round pad of the drill radius.
Contour DrillPolygon(const Element& pad) {
  auto circle = NewPad({pad.X, pad.Y}, pad.DrillRadius(), 0, FormRound, pad.Layer);
  Outline outline = ElementPolygon(*circle);
  return outline.empty() ? Contour{} : outline.front();
}

// One pair, i before j in board order, both still present.
void CompareHoles(HoleCandidate& i, HoleCandidate& j) {
  // The polygon test runs only when one bounding square holds the other; i is tested first, so of
  // two identical holes the earlier one goes.
  if (Contains(i.Square, j.Square) || Contains(j.Square, i.Square)) {
    const Contour pi = DrillPolygon(*i.Pad), pj = DrillPolygon(*j.Pad);
    if (AllVerticesInside(pi, pj))
      i.Removed = true;
    else if (AllVerticesInside(pj, pi))
      j.Removed = true;
    if (i.Removed || j.Removed) return;
  }
  const double ri = i.Pad->DrillRadius(), rj = j.Pad->DrillRadius();
  HoleCandidate& big = ri > rj ? i : j;
  HoleCandidate& small = ri > rj ? j : i;
  const double distance = std::hypot(double(i.Pad->X) - j.Pad->X, double(i.Pad->Y) - j.Pad->Y);
  // Drops the smaller hole when it reaches less than 500 units beyond the larger: radii 4000 and
  // 3000 at distance 1400 give 1400 + 3000 − 4000 = 400, so the 3000 hole goes. On equal radii i
  // counts as the smaller.
  if (distance + small.Pad->DrillRadius() - big.Pad->DrillRadius() < 500) small.Removed = true;
}

// Every pair whose squares meet, in the order i ascending, then j ascending;
// pairs whose squares do not meet change nothing, so a sweep over x finds the
// same removals as looking at every pair.
void RemoveHolesInsideHoles(std::vector<HoleCandidate>& candidates) {
  const size_t n = candidates.size();
  std::vector<size_t> byLeft(n);
  for (size_t k = 0; k < n; ++k) byLeft[k] = k;
  std::sort(byLeft.begin(), byLeft.end(),
            [&](size_t a, size_t b) { return candidates[a].Square.MinX < candidates[b].Square.MinX; });
  // The widest square bounds how far left a meeting square can start, which gives the binary
  // search below its lower limit.
  int64_t widest = 0;
  for (const auto& c : candidates) widest = std::max<int64_t>(widest, int64_t(c.Square.MaxX) - c.Square.MinX);
  std::vector<size_t> partners;
  for (size_t i = 0; i < n; ++i) {
    const RectI& square = candidates[i].Square;
    // Squares that can meet this one start between its left edge minus the
    // widest square and its right edge.
    const int64_t from = int64_t(square.MinX) - widest;
    auto first = std::lower_bound(byLeft.begin(), byLeft.end(), from,
                                  [&](size_t k, int64_t x) { return candidates[k].Square.MinX < x; });
    partners.clear();
    for (auto it = first; it != byLeft.end() && candidates[*it].Square.MinX <= square.MaxX; ++it)
      if (*it > i && candidates[*it].Square.Intersects(square)) partners.push_back(*it);
    // Sorting restores board order among the partners, which the rule for equal holes relies on.
    std::sort(partners.begin(), partners.end());
    for (size_t j : partners) {
      if (candidates[i].Removed) break;
      if (!candidates[j].Removed) CompareHoles(candidates[i], candidates[j]);
    }
  }
}

// Nearest neighbour from (0, −H): each step takes the nearest remaining hole
// (the earlier on equal distance; none farther than 9 999 999 units).
void OrderForTravel(std::vector<const Element*>& pads, double height) {
  const size_t n = pads.size();
  std::vector<const Element*> ordered;
  ordered.reserve(n);
  std::vector<char> taken(n, 0);
  double x = 0, y = -height;
  constexpr double kLimit = 9999999.0;
  for (size_t k = 0; k < n; ++k) {
    size_t best = n;
    // Starting at the limit squared means a hole at or beyond 9 999 999 units is never picked; the
    // strict < keeps the earlier hole on ties.
    double bestSquare = kLimit * kLimit;
    for (size_t m = 0; m < n; ++m) {
      if (taken[m]) continue;
      const double dx = double(pads[m]->X) - x, dy = double(pads[m]->Y) - y;
      const double square = dx * dx + dy * dy;
      if (square < bestSquare) {
        bestSquare = square;
        best = m;
      }
    }
    if (best == n) {
      // Nothing within reach: the remaining holes keep their order.
      for (size_t m = 0; m < n; ++m)
        if (!taken[m]) ordered.push_back(pads[m]);
      break;
    }
    taken[best] = 1;
    ordered.push_back(pads[best]);
    x = pads[best]->X;
    y = pads[best]->Y;
  }
  pads = std::move(ordered);
}

std::string PadLeft(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

}  // namespace

std::vector<DrillTool> BuildDrillList(const Board& board, const DrillListOptions& options) {
  // RoundingStep 1 and 2 key diameters to multiples of 1000 and 2000 units; any other value keys
  // them exactly.
  const int32_t step = options.RoundingStep == 1 ? 1000 : options.RoundingStep == 2 ? 2000 : 1;
  std::vector<HoleCandidate> candidates;
  for (const auto& e : board.Objects) {
    if (e->Kind != KindPad || !IsDrillLayer(e->Layer)) continue;
    // Rounding is half to even: a radius of 4250 gives diameter 8500, 8.5 steps of 1000 round to
    // 8, so the key is 8000.
    const int32_t key = ClampToInt32(int64_t(RoundHalfEven(2.0 * e->DrillRadius() / step)) * step);
    // Pads whose keyed diameter is zero need no hole and are skipped before the selection and
    // plating filters.
    if (key <= 0) continue;
    if (options.SelectedOnly && !e->Selected) continue;
    if (e->ThroughPlated ? !options.ThroughPads : !options.SimpleDrillings) continue;
    HoleCandidate c;
    c.Pad = e.get();
    c.Key = key;
    const double r = e->DrillRadius();
    c.Square = {RoundHalfEven(e->X - r), RoundHalfEven(e->Y - r), RoundHalfEven(e->X + r), RoundHalfEven(e->Y + r)};
    candidates.push_back(c);
  }
  RemoveHolesInsideHoles(candidates);
  std::erase_if(candidates, [](const HoleCandidate& c) { return c.Removed; });

  std::vector<DrillTool> tools;
  if (options.SingleTool) {
    if (!candidates.empty()) tools.push_back({0, {}});
  } else {
    for (const auto& c : candidates) {
      auto at = std::lower_bound(tools.begin(), tools.end(), c.Key,
                                 [](const DrillTool& t, int32_t key) { return t.Key < key; });
      if (at == tools.end() || at->Key != c.Key) tools.insert(at, DrillTool{c.Key, {}});
    }
  }
  for (auto& tool : tools) {
    for (const auto& c : candidates)
      if (options.SingleTool || c.Key == tool.Key) tool.Pads.push_back(c.Pad);
    OrderForTravel(tool.Pads, board.Settings.Height);
  }
  return tools;
}

int SilkscreenDrillCount(const Board& board) {
  int count = 0;
  for (const auto& e : board.Objects)
    if (e->Kind == KindPad && RoundHalfEven(e->DrillRadius()) > 0 && !IsDrillLayer(e->Layer)) ++count;
  return count;
}

std::string SilkscreenDrillsMessage(int count) {
  const std::string n = std::to_string(count);
  return Tr({"Es gibt ", "There are ", "Il y a "}) + n +
         Tr({" Bohrungen auf dem Bestückungsdruck.", " drillings on the silkscreen layer.",
             " perçages sur la couche sérigraphie."}) +
         "\r" + Tr({"Diese Bohrungen werden ignoriert.", "These drillings will be ignored.", "Ces perçages seront ignorés."});
}

std::vector<std::string> DrillListLines(const std::vector<DrillTool>& tools, bool inMil) {
  std::vector<std::string> lines;
  size_t total = 0;
  for (const auto& tool : tools) {
    std::string diameter;
    if (inMil) {
      // Key 8000 / 254 is 31.496, which rounds to 31 mil.
      diameter = PadLeft(std::to_string(RoundHalfEven(tool.Key / 254.0)), 8) + " mil";
    } else {
      const int64_t hundredths = RoundHalfEven64(tool.Key / 100.0);
      // Two decimals built from whole hundredths of a millimetre: key 8000 gives 80 and "0.80",
      // key 12500 gives 125 and "1.25".
      std::string digits = std::to_string(hundredths / 100) + "." + char('0' + hundredths % 100 / 10) +
                           char('0' + hundredths % 10);
      diameter = PadLeft(digits, 8) + " mm";
    }
    lines.push_back(PadLeft(std::to_string(tool.Pads.size()), 4) + " x " + diameter);
    total += tool.Pads.size();
  }
  lines.push_back(std::string(16, '-'));
  lines.push_back(PadLeft(std::to_string(total), 4) + Tr({" Bohrungen", " drillings", " percages"}));
  return lines;
}

}  // namespace lumvek
