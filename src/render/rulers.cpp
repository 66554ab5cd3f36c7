/*
 * Paints the horizontal and vertical rulers and picks their tick spacing from the zoom.
 * RulerScaleFor chooses a label step and a minor step, RulerTickLength gives each multiple of the
 * minor step its tick length, and PaintTicks walks those multiples across the visible range,
 * drawing ticks and labels. Ruler values are in tenths of a mil or thousandths of a millimetre, as
 * RulerLabel's divisors show, and zero lies at the grid origin.
 */
#include "render/rulers.h"

#include <QFont>
#include <QPainter>
#include <cmath>

#include "model/numbertext.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

bool IsFiveTimesPowerOfTen(int64_t f) {
  // Values below 5 return early; for zero the trailing-zero loop would never end.
  if (f < 5) return false;
  while (f % 10 == 0) f /= 10;
  return f == 5;
}

// Rounds towards minus infinity, unlike C++ division: FloorDiv(−7, 3) is −3, not −2.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

QFont RulerFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  return font;
}

// Ticks along one axis. `toPixel` maps a ruler value to the ruler's pixel.
template <typename ToPixel>
void PaintTicks(QPainter& painter, const RulerScale& scale, double fromValue, double toValue, bool vertical, bool inMil,
                int thickness, int firstLabelPixel, ToPixel toPixel) {
  const int64_t r = scale.MinorStep;
  // One extra step on each side keeps ticks whose pixel lies just past the visible range.
  const int64_t first = FloorDiv(int64_t(std::floor(std::min(fromValue, toValue))), r) - 1;
  const int64_t last = FloorDiv(int64_t(std::ceil(std::max(fromValue, toValue))), r) + 1;
  for (int64_t k = first; k <= last; ++k) {
    const int64_t value = k * r;
    const int length = RulerTickLength(value, scale, vertical);
    if (length == 0) continue;
    const int at = RoundHalfEven(toPixel(double(value)));
    if (vertical)
      painter.drawLine(thickness - length, at, thickness - 1, at);
    else
      painter.drawLine(at, thickness - length, at, thickness - 1);
    if (value % scale.LabelStep != 0) continue;
    // The vertical ruler's values are negated by toPixel's direction, so their magnitude is shown.
    const QString label = QString::fromStdString(RulerLabel(vertical ? std::llabs(value) : value, inMil));
    if (vertical) {
      painter.save();
      painter.translate(1, at + 4);
      painter.rotate(90);  // reads downwards, 4 pixels below the tick
      painter.drawText(QPointF(0, -2), label);
      painter.restore();
    } else if (at + 4 >= firstLabelPixel) {
      painter.drawText(QPointF(at + 4, 12), label);
    }
  }
}

}  // namespace

RulerScale RulerScaleFor(double zoom, bool inMil) {
  RulerScale s;
  s.Unit = inMil ? 25.4 : 10;
  // e grows with the zoom: e = 300 gives label step 500 and minor step 100.
  const int e = RoundHalfEven(zoom * (inMil ? 25400 : 10000));
  int64_t f;
  if (e <= 4) f = 50000;
  else if (e < 20) f = 10000;
  else if (e < 50) f = 5000;
  else if (e < 200) f = 1000;
  else if (e < 500) f = 500;
  else if (e < 2000) f = 100;
  else if (e <= 4999) f = 50;
  else if (e <= 19999) f = 10;
  else if (e <= 49999) f = 5;
  else f = 1;
  s.LabelStep = f;
  // The largest power of ten strictly below the label step, or 1 for steps of 10 and less: 10000
  // gives 1000.
  s.MinorStep = f > 10000 ? 10000 : f > 1000 ? 1000 : f > 100 ? 100 : f > 10 ? 10 : 1;
  return s;
}

int RulerTickLength(int64_t value, const RulerScale& s, bool vertical) {
  const int64_t f = s.LabelStep;
  if (value % f == 0) return vertical ? 16 : 14;
  // Steps such as 500 or 50 get short ticks at fifths (every 100 or 10); powers of ten get a
  // medium tick at the half and short ticks at tenths.
  if (IsFiveTimesPowerOfTen(f)) return value % (f / 5) == 0 ? 4 : 0;
  if (f % 2 == 0 && value % (f / 2) == 0) return 8;
  if (f % 10 == 0 && value % (f / 10) == 0) return 4;
  return 0;
}

std::string RulerLabel(int64_t value, bool inMil) { return GeneralText(inMil ? value / 10.0 : value / 1000.0, 7); }

void PaintHorizontalRuler(QImage& ruler, const ViewState& v) {
  if (ruler.isNull()) return;
  ruler.fill(QColor(240, 240, 240));
  const RulerScale scale = RulerScaleFor(v.Zoom, v.UnitMil);
  QPainter painter(&ruler);
  painter.setFont(RulerFont());
  painter.setPen(Qt::black);
  // The leftmost 25 pixels stay empty, and the value range below starts at that pixel too.
  painter.setClipRect(25, 0, ruler.width() - 25, ruler.height());
  const double unitPixels = scale.Unit * v.Zoom;
  // The pixel where ruler value zero, the grid origin, falls after scrolling.
  const double zeroPixel = v.GridOrigin.x * v.Zoom - v.ScrollX + HorizontalRulerOffset;
  auto toPixel = [&](double value) { return zeroPixel + value * unitPixels; };
  PaintTicks(painter, scale, (25 - zeroPixel) / unitPixels, (ruler.width() - zeroPixel) / unitPixels, false,
             v.UnitMil, ruler.height(), 23, toPixel);
}

void PaintVerticalRuler(QImage& ruler, const ViewState& v) {
  if (ruler.isNull()) return;
  ruler.fill(QColor(240, 240, 240));
  const RulerScale scale = RulerScaleFor(v.Zoom, v.UnitMil);
  QPainter painter(&ruler);
  painter.setFont(RulerFont());
  painter.setPen(Qt::black);
  const double unitPixels = scale.Unit * v.Zoom;
  // World y grows upwards, pixels downwards.
  const double zeroPixel = -v.GridOrigin.y * v.Zoom - v.ScrollY + VerticalRulerOffset;
  auto toPixel = [&](double value) { return zeroPixel - value * unitPixels; };
  // Top pixel 0 maps to the largest value and the bottom edge to the smallest.
  PaintTicks(painter, scale, (zeroPixel - ruler.height()) / unitPixels, zeroPixel / unitPixels, true, v.UnitMil,
             ruler.width(), 0, toPixel);
}

}  // namespace lumvek
