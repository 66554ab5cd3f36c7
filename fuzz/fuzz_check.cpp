// libFuzzer target for the design rule check.
//
// Any input that reads as a document has the complete check run on every
// board, with the default rules and once more with every distance at
// 0.01 mm; neither may crash, trip a sanitizer or hang. Every finding must
// name elements of its board and a layer 1..7.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/designrules.h"
#include "files/documentreader.h"
#include "files/fileerror.h"

namespace {

using namespace lumvek;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckEveryBoard(const LayoutDocument& doc) {
  DrcSettings fine;
  fine.CopperGapValue = fine.DrillGapValue = fine.DrillMinValue = fine.TrackMinValue = fine.RingMinValue =
      fine.SilkscreenMinValue = 100;
  for (const auto& board : doc.Boards) {
    for (const DrcSettings& rules : {DrcSettings{}, fine}) {
      for (const Violation& v : CheckDesignRules(*board, rules, CompleteCheckArea(board->Settings))) {
        Require(v.Layer >= 1 && v.Layer <= LayerCount);
        for (int e : v.Elements) Require(e >= 0 && e < int(board->Objects.size()));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  LayoutDocument doc;
  try {
    ReadDocument(doc, bytes, "fuzz.lvk6", false);
  } catch (const FileError&) {
    return 0;
  }
  CheckEveryBoard(doc);
  return 0;
}
