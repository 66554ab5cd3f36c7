#pragma once
// The rulers beside the board view. Zero is at the grid origin; the unit is
// 1 µm (10 world units) in mm mode and 0.1 mil (25.4 units) in mil mode.
//
// The horizontal ruler maps client pixel x to ruler pixel x + 26 and leaves its
// first 25 pixels unpainted (the vertical ruler stands there); the vertical
// ruler maps client pixel y to ruler pixel y + 2.
#include <QImage>
#include <cstdint>
#include <string>

#include "render/viewstate.h"

namespace lumvek {

constexpr int HorizontalRulerOffset = 26;
constexpr int VerticalRulerOffset = 2;

struct RulerScale {
  double Unit = 10;         // world units per ruler unit
  int64_t LabelStep = 1000;  // f: labelled ticks, in ruler units
  int64_t MinorStep = 100;   // r: every tick, in ruler units
};

// The tick table: e is the pixels per mm (mm mode) or per 100 mil (mil mode),
// rounded; f and r follow from it.
RulerScale RulerScaleFor(double zoom, bool inMil);

// Length in pixels of the tick at `value` (ruler units, a multiple of the
// minor step): 14 (16 on the vertical ruler) at labelled ticks; otherwise for a
// label step of the form 5·10^k 4 at multiples of a fifth of it; else 8 at
// halves and 4 at tenths; 0 elsewhere.
int RulerTickLength(int64_t value, const RulerScale& scale, bool vertical);

// The label of a labelled tick: mm (value / 1000) or mil (value / 10), up to 7
// significant digits.
std::string RulerLabel(int64_t value, bool inMil);

// Paint the rulers into images of the caller's size (the ruler's thickness and
// its length along the view).
void PaintHorizontalRuler(QImage& ruler, const ViewState& view);
void PaintVerticalRuler(QImage& ruler, const ViewState& view);

}  // namespace lumvek
