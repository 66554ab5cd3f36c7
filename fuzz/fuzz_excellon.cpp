// libFuzzer target for the Excellon drill reader: any bytes either read or
// fail with FileError, with each zero-suppression mode and with the format
// the detection guesses. Each read works on a small board whose pads and
// tracks sit where short coordinates land, so that drilling, merging into
// vias and turning tracks into pads are reached. A failed read leaves the
// board as it was; a read one leaves only finite positions inside the
// reader's bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/fileerror.h"
#include "geometry/padshapes.h"
#include "import/excellonreader.h"
#include "import/excellontext.h"

namespace {

using namespace lumvek;

ElementPtr Track(int layer, int32_t width, PointF a, PointF b) {
  auto track = NewTrack(width, layer);
  AddPoint(*track, a);
  AddPoint(*track, b);
  return track;
}

// Pads on both sides and on silkscreen at whole millimetres and inches, and
// tracks drawn where oblong pads were.
ElementList SmallBoard() {
  ElementList list;
  for (float at : {0.0f, 10000.0f, 254000.0f}) {
    list.push_back(NewPad({at, at}, 8000, 0, FormRound, LayerC1));
    list.push_back(NewPad({at, at}, 6000, 0, FormOctagon, LayerC2));
    list.push_back(NewPad({at, -at}, 3000, 0, FormOvalH, LayerS1));
    list.push_back(Track(LayerC1, 16000, {at - 8000, -at}, {at + 8000, -at}));
    list.push_back(Track(LayerC2, 16000, {-at, at - 8000}, {-at, at + 8000}));
  }
  list[1]->Connections.push_back(list[0].get());
  list[0]->Connections.push_back(list[1].get());
  return list;
}

bool Same(const ElementList& a, const ElementList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const Element& x = *a[i];
    const Element& y = *b[i];
    if (x.Kind != y.Kind || x.Layer != y.Layer || x.X != y.X || x.Y != y.Y || x.Points != y.Points ||
        x.ThroughPlated != y.ThroughPlated || x.Connections.size() != y.Connections.size())
      return false;
    if (x.Kind == KindPad && (x.DrillRadius() != y.DrillRadius() || x.OuterRadius() != y.OuterRadius())) return false;
  }
  return true;
}

void ReadOnce(std::string_view bytes, const ExcellonSettings& settings, const ExcellonReadLimits& limits) {
  ElementList board = SmallBoard();
  try {
    ReadExcellon(bytes, "fuzz input", settings, board, limits);
  } catch (const FileError&) {
    if (!Same(board, SmallBoard())) std::abort();  // a failed read changed the board
    return;
  }
  for (const auto& e : board) {
    if (!std::isfinite(e->X) || !std::isfinite(e->Y)) std::abort();
    if (std::abs(e->X) >= limits.SearchExtent || std::abs(e->Y) >= limits.SearchExtent) std::abort();
    for (const auto& p : e->Points)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    if (e->Kind == KindPad && !(e->DrillRadius() >= 0 && e->DrillRadius() <= float(limits.ToolDiameter))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ExcellonReadLimits limits;
  limits.Bytes = 64 * 1024;  // small inputs keep every run fast; the bound is checked the same way

  // The format as the dialog detects it when a file is browsed.
  ExcellonSettings detected;
  detected.Inch = ExcellonUsesInch(bytes);
  detected.Suppression = DetectZeroSuppression(bytes).Mode;
  IsExcellonFile(bytes);
  ReadOnce(bytes, detected, limits);

  // Every mode, with the digit counts taken from the input's length.
  for (int mode = 0; mode < 4; ++mode) {
    ExcellonSettings settings;
    settings.Suppression = ZeroSuppression(mode);
    settings.Inch = mode % 2 == 1;
    settings.IntegerDigits = int(size % 10);
    settings.DecimalDigits = int(size / 10 % 10);
    settings.CreateVias = mode < 2;
    ReadOnce(bytes, settings, limits);
  }
  return 0;
}
