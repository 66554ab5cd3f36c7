/*
 * Draws the crosshair cursor over the board view together with the information box beside it.
 * PaintCrosshair paints, in order, the optional diagonals, the faded line from the reference
 * point, the origin ring, the measuring rectangle with its legs and angle arc, the sharp crosshair
 * lines and the red caught marks, and finally the box. It places the box with PlaceCrosshairBox
 * and fills it from CrosshairBoxLines, whose colour roles index the box's three text colours.
 * MeasuredAngle gives the angle shown in the box, folded the same way as the drawn arc. The
 * painter's state is saved and restored around all of it.
 */
#include "render/crosshair.h"

#include <QFont>
#include <QFontMetrics>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "geometry/padshapes.h"
#include "geometry/units.h"
#include "model/language.h"
#include "model/numbertext.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

// A length as the box shows it: mm with 3 decimals or mil with 1.
std::string BoxLength(double units, bool mil) {
  // A mil is 254 world units and a mm 10000: 25400 units show as "100.0 mil" or "2.540 mm".
  return mil ? FixedText(units / 254.0, 1) + " mil" : FixedText(units / 10000.0, 3) + " mm";
}

std::string Degrees(double value, int decimals) { return FixedText(value, decimals) + "°"; }

// Three significant digits.
std::string AngleText(double degrees) { return GeneralText(degrees, 3) + "°"; }

QColor Colour(ColourCode c, int alpha = 255) { return QColor(RedOf(c), GreenOf(c), BlueOf(c), alpha); }

ColourCode Blend(ColourCode c, ColourCode towards, double share) {
  // Moves each channel the given share of the way towards the target and rounds; white blended
  // towards black by 0.2 gives 204 per channel.
  auto mix = [&](int a, int b) { return int(std::lround(a + (b - a) * share)); };
  return Rgb(mix(RedOf(c), RedOf(towards)), mix(GreenOf(c), GreenOf(towards)), mix(BlueOf(c), BlueOf(towards)));
}

}  // namespace

// Folds the clockwise direction from reference to p into 0..90, its angle to the nearer
// horizontal: 30 stays 30, 120 gives 60, 200 gives 20 and 300 gives 60. Equal points give 0, and
// fmod with the +360 bring any turn into 0..360 first.
double MeasuredAngle(PointF reference, PointF p) {
  if (reference == p) return 0;
  double a = DirectionClockwise(reference, p) * 180 / std::numbers::pi;
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360;
  const double h = a > 90 && a < 270 ? 180 : 0;
  return a >= 270 ? 360 - a : std::fabs(a - h);
}

std::vector<BoxLine> CrosshairBoxLines(const CrosshairState& c, PointI origin, bool mil) {
  std::vector<BoxLine> lines;
  // Colour role 0 is for the position, 1 for the deltas or arc angles, 2 for distance, diameter
  // and angle.
  lines.push_back({"X:", BoxLength(double(c.Position.x) - origin.x, mil), 0});
  lines.push_back({"Y:", BoxLength(double(c.Position.y) - origin.y, mil), 0});
  if (c.ShowDeltas) {
    if (c.ArcData) {
      lines.push_back({"Start:", Degrees(c.StartAngle, 2), 1});
      lines.push_back({"Stop:", Degrees(c.StopAngle, 2), 1});
      lines.push_back({"DM:", BoxLength(c.Diameter, mil), 2});
    } else {
      const double dx = double(c.Position.x) - c.Reference.x, dy = double(c.Position.y) - c.Reference.y;
      lines.push_back({"dX:", BoxLength(dx, mil), 1});
      lines.push_back({"dY:", BoxLength(dy, mil), 1});
      lines.push_back({"Dist:", BoxLength(std::hypot(dx, dy), mil), 2});
    }
  }
  // The angle line is left out for arc data.
  if (c.Mode == CrosshairMode::Measuring && !c.ArcData)
    lines.push_back({Tr({"Winkel:", "Angle:", "Angle:"}), AngleText(MeasuredAngle(c.Reference, c.Position)), 2});
  return lines;
}

BoxPlacement PlaceCrosshairBox(const CrosshairState& c, int px, int py, int areaWidth, int areaHeight, int boxWidth,
                               bool drawingLeftUp) {
  BoxPlacement b;
  b.LineHeight = c.BigText ? 14 : 12;
  b.Width = boxWidth;
  // Room for five lines with deltas or two without, plus one more in measuring mode: with
  // LineHeight 12 that is 76 or 30, and 90 when measuring with deltas.
  b.Height = c.ShowDeltas ? 5 * b.LineHeight + 16 : 2 * b.LineHeight + 6;
  if (c.Mode == CrosshairMode::Measuring) b.Height += b.LineHeight + 2;
  // The box sits 20 px right of the cursor and 20 px below it, or left of it when drawing
  // leftwards.
  b.Left = drawingLeftUp ? px - b.Width - 20 : px + 20;
  b.Top = py + 20;
  if (b.Left < 1) b.Left = px + 20;
  if (b.Top < 1) b.Top = py + 20;
  // The right-edge test comes last, so a box that fits on neither side ends up left of the cursor.
  // A box that would pass the bottom edge moves above the cursor.
  if (b.Left + b.Width > areaWidth) b.Left = px - b.Width - 20;
  if (b.Top + b.Height > areaHeight) b.Top = py - b.Height - 20;
  return b;
}

BoxPlacement PaintCrosshair(QPainter& painter, const CrosshairState& c, const ViewState& view,
                            const ColourScheme& colours, PointI origin, bool drawingLeftUp) {
  const bool dark = IsDarkBackground(colours);
  // k contrasts with the background; complement is the other of black and white and serves as the
  // halo under k.
  const ColourCode k = dark ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
  const ColourCode complement = 0xFFFFFF & ~k;
  const int width = painter.device()->width(), height = painter.device()->height();
  const ScreenPoint p = WorldToScreen(view, c.Position);
  PointF referencePoint =
      c.Mode == CrosshairMode::MovingOrigin ? PointF{float(origin.x), float(origin.y)} : c.Reference;
  const ScreenPoint r = WorldToScreen(view, referencePoint);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);

  if (c.Diagonals) {
    painter.setPen(QPen(Colour(k), dark ? 0.4 : 0.2));
    // 45° lines through the cursor, from the top edge at x = p.x − p.y down to the bottom edge.
    painter.drawLine(QPointF(p.x - (p.y - 0), 0), QPointF(p.x + (height - p.y), height));
    painter.drawLine(QPointF(p.x + (p.y - 0), 0), QPointF(p.x - (height - p.y), height));
  }
  if (c.ShowLine || c.Mode == CrosshairMode::MovingOrigin) {
    // The gradient fades from the reference point to transparent at the cursor's distance. The
    // radius is kept at 1 or more so that a cursor on the reference point still gives a valid
    // gradient.
    const ColourCode f = dark ? Blend(k, 0, 0.2) : Blend(complement, 0, 0.4);
    const double length = std::hypot(p.x - r.x, p.y - r.y);
    QRadialGradient gradient(QPointF(r.x, r.y), std::max(length, 1.0));
    gradient.setColorAt(0, Colour(f));
    gradient.setColorAt(1, Colour(f, 0));
    // A 20 px tick across the line at the reference point, built from the unit normal scaled by
    // 10. It is skipped at zero length, where the normal would divide by zero.
    if (c.ShowLine && length > 0) {
      const double nx = -(p.y - r.y) / length * 10, ny = (p.x - r.x) / length * 10;
      painter.setPen(QPen(QBrush(gradient), 2));
      painter.drawLine(QPointF(r.x - nx, r.y - ny), QPointF(r.x + nx, r.y + ny));
    }
    painter.setPen(QPen(QBrush(gradient), 1.5));
    painter.drawLine(QPointF(r.x, r.y), QPointF(p.x, p.y));
  }
  if (c.Mode == CrosshairMode::MovingOrigin) {
    painter.setBrush(Qt::NoBrush);
    // A wide complement ring lies under a narrow k ring, so the origin marker shows on any
    // background.
    painter.setPen(QPen(Colour(complement), 4));
    painter.drawEllipse(QPointF(p.x + 0.5, p.y + 0.5), 6, 6);
    painter.setPen(QPen(Colour(k), 2));
    painter.drawEllipse(QPointF(p.x + 0.5, p.y + 0.5), 6, 6);
  }
  if (c.Mode == CrosshairMode::Measuring) {
    painter.fillRect(QRectF(QPointF(std::min(p.x, r.x), std::min(p.y, r.y)),
                            QPointF(std::max(p.x, r.x), std::max(p.y, r.y))),
                     Colour(k, dark ? 70 : 60));
    painter.setPen(QPen(Colour(k), 1, Qt::DotLine));
    painter.drawLine(QPointF(p.x, r.y), QPointF(r.x, r.y));
    painter.drawLine(QPointF(r.x, p.y), QPointF(r.x, r.y));
    painter.setPen(QPen(Colour(k), 1));
    painter.drawLine(QPointF(r.x - 20, r.y), QPointF(r.x + 20, r.y));
    painter.drawLine(QPointF(r.x, r.y - 20), QPointF(r.x, r.y + 20));
    painter.setPen(QPen(Colour(k), 1.6));
    painter.drawLine(QPointF(p.x, p.y), QPointF(r.x, r.y));
    // The arc from the horizontal direction to the line (screen angles grow clockwise).
    double a = std::atan2(p.y - r.y, p.x - r.x) * 180 / std::numbers::pi;
    if (a < 0) a += 360;
    const double h = a > 90 && a < 270 ? 180 : 0;
    const double from = a >= 270 ? 360 : h;
    painter.setPen(QPen(Colour(k), 1));
    // Qt's drawArc counts 1/16 degrees counter-clockwise, so the screen's clockwise angles are
    // negated. From is the horizontal nearer the line, as in MeasuredAngle. For a = 120, from is
    // 180 and the arc sweeps 60° from the left horizontal down to the line.
    painter.drawArc(QRectF(r.x - 20, r.y - 20, 40, 40), int(std::lround(-from * 16)), int(std::lround(-(a - from) * 16)));
  }
  // With antialiasing off, the one-pixel crosshair lines stay sharp.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Colour(k), 1));
  painter.drawLine(QPointF(0, p.y), QPointF(width, p.y));
  painter.drawLine(QPointF(p.x, 0), QPointF(p.x, height));
  if (c.Caught) {
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    // Red lines run one pixel to either side of each crosshair line and stop 20 px from the
    // cursor.
    for (int d : {-1, 1}) {
      painter.drawLine(QPointF(0, p.y + d), QPointF(p.x - 20, p.y + d));
      painter.drawLine(QPointF(width, p.y + d), QPointF(p.x + 20, p.y + d));
      painter.drawLine(QPointF(p.x + d, 0), QPointF(p.x + d, p.y - 20));
      painter.drawLine(QPointF(p.x + d, height), QPointF(p.x + d, p.y + 20));
    }
  }

  BoxPlacement box;
  if (c.ShowBox || c.Mode == CrosshairMode::Measuring) {
    QFont font("Tahoma");
    font.setPixelSize(c.BigText ? 12 : 11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The width is sized to the widest expected row and is the same for every box.
    const int boxWidth = metrics.horizontalAdvance("Dist: 999,999 mm") + 4;
    box = PlaceCrosshairBox(c, int(p.x), int(p.y), width, height, boxWidth, drawingLeftUp);
    const ColourCode textColours[3] = {c.BlackBox ? Rgb(255, 255, 255) : Rgb(0, 0, 0),
                                       c.BlackBox ? Rgb(255, 255, 0) : Rgb(0, 0, 255),
                                       c.BlackBox ? Rgb(190, 220, 255) : Rgb(255, 0, 0)};
    // A black box is a fill only, at alpha 180 when TransparentBox. A light box is a pale fill at
    // alpha 240 with a black border.
    auto frame = [&](const QRect& rect) {
      if (c.BlackBox) {
        painter.fillRect(rect, QColor(0, 0, 0, c.TransparentBox ? 180 : 255));
      } else {
        painter.fillRect(rect, QColor(255, 255, 225, c.TransparentBox ? 240 : 255));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
      }
    };
    frame(QRect(QPoint(box.Left, box.Top - 2), QPoint(box.Left + box.Width + 4, box.Top + box.Height)));
    const auto lines = CrosshairBoxLines(c, origin, view.UnitMil);
    for (size_t n = 0; n < lines.size(); ++n) {
      // Extra gaps of 2 and 4 px separate the position pair, the second pair and the rest. With
      // LineHeight 12 the rows start 0, 14, 30, 44, 60 and 74 px below the top.
      const int e = n < 2 ? 0 : n < 4 ? 2 : 4;
      const int y = box.Top + int(n) * (box.LineHeight + 2) + e;
      painter.setPen(Colour(textColours[lines[n].ColourRole]));
      const QRect row(box.Left + 4, y, box.Width - 4, box.LineHeight + 2);
      // Label and value share one row rectangle, one aligned left and the other right.
      painter.drawText(row, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(lines[n].Label));
      painter.drawText(row, Qt::AlignRight | Qt::AlignTop, QString::fromStdString(lines[n].Value));
    }
    if (!c.ElementName.empty()) {
      const QString name = QString::fromStdString(c.ElementName);
      // The extra 18 px leave room for the marker square and triangle before the text.
      const int w = metrics.horizontalAdvance(name) + 18;
      const int left = box.Left;
      // The name tag goes on the other side of the cursor from the box: above it when the box lies
      // below, otherwise 20 px below it.
      const int top = p.y < box.Top ? int(p.y) - box.LineHeight - 21 : int(p.y) + 20;
      frame(QRect(QPoint(left, top - 2), QPoint(left + w + 4, top + box.LineHeight + 1)));
      const QColor marker = Colour(textColours[0]);
      painter.fillRect(QRect(QPoint(left + 4, top + 4), QPoint(left + 7, top + 7)), marker);
      painter.setPen(Qt::NoPen);
      painter.setBrush(marker);
      const QPointF triangle[3] = {QPointF(left + 7, top + 2), QPointF(left + 10, top + 5), QPointF(left + 7, top + 8)};
      painter.drawPolygon(triangle, 3);
      painter.setPen(marker);
      painter.drawText(QRect(left + 14, top - 2, w, box.LineHeight + 2), Qt::AlignLeft | Qt::AlignTop, name);
    }
  }
  painter.restore();
  // When no box was drawn, a default-constructed BoxPlacement is returned.
  return box;
}

}  // namespace lumvek
