#pragma once
// Reading the holes of an Excellon drill file into a board's elements, as the
// last step of a Gerber import: a hole drills the pads flashed there, turns a
// short track drawn where an oblong pad was into that pad, or else becomes a
// bare hole. With vias on, a top and a bottom pad drilled by one hole become
// one through-plated pad.
//
// Only drill hits are read: tool definitions "T<n>C<diameter>", selections
// "T<n>", and coordinates "X...Y...", "X...", "Y..." (modal). Routing and
// slots are not imported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/excellonsettings.h"
#include "model/element.h"

namespace lumvek {

// Bounds that keep hostile files from growing memory or time.
struct ExcellonReadLimits {
  size_t Bytes = 1'000'000;             // files of this size or more are refused
  int32_t ToolDiameter = 10'000'000;    // 1 m: larger definitions are ignored
  double BareHoleExtent = 5'000'000;    // 500 mm: a bare hole's |x| and |y| stay below
  double SearchExtent = 1'000'000'000;  // 100 m: farther holes meet nothing and are dropped
};

// Reads the file's holes into `target`, the element list of the board being
// imported. Pads and tracks already in the list are changed, merged pads are
// removed and new pads appended (a track turned into a pad keeps its place).
//
// Returns the warnings, one per kind of thing not imported, each naming the
// file and the first line it concerns (tools outside 1..999 or not readable,
// routes and slots, holes out of bounds, a coordinate before any tool, which
// ends the reading).
//
// A file too large or a coordinate that is not a number fails with FileError
// naming the line; then `target` is unchanged.
std::vector<std::string> ReadExcellon(std::string_view bytes, const std::string& fileName,
                                      const ExcellonSettings& settings, ElementList& target,
                                      const ExcellonReadLimits& limits = {});

}  // namespace lumvek
