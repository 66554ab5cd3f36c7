/*
 * Builds one Gerber file in memory in three steps. BeginFile resets the aperture numbering and the
 * buffers and prepares the format header. The drawing calls then append to the body, and every
 * aperture they request is looked up or added in apertures_, which hands out the D codes.
 * FinishFile then joins the header, the collected aperture definitions and the body into Text().
 * Board points become Gerber points through G, which applies only the Y offset; X is mirrored
 * later, as each coordinate is written.
 */
#include "output/gerberfile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/hatchsegments.h"
#include "geometry/outlines.h"
#include "geometry/padshapes.h"
#include "geometry/spokes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// std::to_chars is locale-independent, and 24 bytes hold any int64_t with its sign, so the result
// pointer is always in range.
void AppendInt(std::string& s, int64_t v) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  s.append(buffer, result.ptr);
}

bool IsOctagon(int form) { return form == FormOctagon || form == FormOctagonH || form == FormOctagonV; }

}  // namespace

// The input is in 1/10000 mm, so v / 10 gives thousandths, rounded half to even. For example, −15
// becomes −1.5, which rounds to −2 and is written as "-0.002".
std::string FormatMillimetres(int32_t v) {
  // Thousandths of a millimetre, written as integer digits so that no locale
  // can change the decimal separator.
  const int64_t t = RoundHalfEven64(v / 10.0);
  // The fraction is always written with three digits, so 5 thousandths is written as "0.005".
  const int64_t a = std::llabs(t);
  std::string s = t < 0 ? "-" : "";
  AppendInt(s, a / 1000);
  s += '.';
  const int64_t frac = a % 1000;
  s += char('0' + frac / 100);
  s += char('0' + frac / 10 % 10);
  s += char('0' + frac % 10);
  return s;
}

// A round pad stores its outer radius, so it is written as a circle of twice that size. A pen
// stores its diameter, which is written as it is. DrillRadius only keeps pads apart when apertures
// are matched.
std::string ApertureDefinition(const Aperture& aperture) {
  std::string s = "%ADD";
  AppendInt(s, aperture.Number);
  switch (aperture.Kind) {
    case Aperture::RoundPad: s += "C," + FormatMillimetres(2 * aperture.Size); break;
    case Aperture::Rectangle:
      s += "R," + FormatMillimetres(aperture.Width) + "X" + FormatMillimetres(aperture.Height);
      break;
    default:
      s += "C," + FormatMillimetres(aperture.Size);
      break;
  }
  return s + "*%";
}

GerberFile::GerberFile(bool mirror, int32_t mirrorAxis, int32_t yOffset)
    : mirror_(mirror), axis_(mirrorAxis), yOffset_(yOffset) {}

void GerberFile::Line(std::string_view line) {
  body_ += line;
  body_ += "\r\n";
}

// This must be called before any drawing. It empties text_, so Text() stays empty until
// FinishFile, and D codes restart at 10 for each file.
void GerberFile::BeginFile(const std::string& layerTag) {
  nextNumber_ = 10;
  apertures_.clear();
  body_.clear();
  text_.clear();
  Line("%LPD*%");
  // The aperture definitions are appended after this header only in FinishFile, once the body has
  // shown which apertures it uses.
  header_ = "%FSLAX34Y34*%\r\n%MOMM*%\r\n%LN" + layerTag + "*%\r\nG71*\r\nG01*\r\n";
}

// The mirror is computed in 64 bits and then clamped, so an axis minus a large negative X cannot
// overflow. Y is never mirrored.
void GerberFile::Coordinates(char code, int32_t x, int32_t y) {
  if (mirror_) x = ClampToInt32(int64_t(axis_) - x);
  body_ += 'X';
  AppendInt(body_, x);
  body_ += 'Y';
  AppendInt(body_, y);
  body_ += "D0";
  body_ += code;
  body_ += "*\r\n";
}

void GerberFile::MoveTo(int32_t x, int32_t y) { Coordinates('2', x, y); }
void GerberFile::DrawTo(int32_t x, int32_t y) { Coordinates('1', x, y); }

// This is a linear search over every field except Number. The returned reference is used at once
// by Select, before any further push_back.
Aperture& GerberFile::ApertureFor(const Aperture& wanted) {
  for (auto& a : apertures_)
    if (a.Kind == wanted.Kind && a.DrillRadius == wanted.DrillRadius && a.Size == wanted.Size &&
        a.Width == wanted.Width && a.Height == wanted.Height)
      return a;
  Aperture created = wanted;
  created.Number = nextNumber_++;
  apertures_.push_back(created);
  return apertures_.back();
}

void GerberFile::Select(const Aperture& wanted) {
  body_ += "G54D";
  AppendInt(body_, ApertureFor(wanted).Number);
  body_ += "*\r\n";
}

// The diameter is stored in pen_, and WriteSquareCap reads it to size the caps that follow a
// stroke.
void GerberFile::SelectPen(int32_t diameter) {
  Aperture pen;
  pen.Kind = Aperture::RoundPen;
  pen.Size = diameter;
  Select(pen);
  pen_ = diameter;
}

// The drill radius is part of the match, so two pads of the same size with different drills get
// two D codes.
void GerberFile::FlashRound(int32_t drillRadius, int32_t outerRadius) {
  Aperture pad;
  pad.Kind = Aperture::RoundPad;
  pad.DrillRadius = drillRadius;
  pad.Size = outerRadius;
  Select(pad);
  Line("D03*");
}

void GerberFile::FlashRect(int32_t width, int32_t height) {
  Aperture rect;
  rect.Kind = Aperture::Rectangle;
  rect.Width = width;
  rect.Height = height;
  Select(rect);
  Line("D03*");
}

void GerberFile::Flash() { Line("D03*"); }

void GerberFile::BeginRegion() { Line("G36*"); }
void GerberFile::EndRegion() { Line("G37*"); }
void GerberFile::SetClear() { Line("%LPC*%"); }
void GerberFile::SetDark() { Line("%LPD*%"); }

// No SetDark follows, so everything written after this call clears the image.
void GerberFile::BeginDrillMarks() {
  Line("%LNAUGENFREISTANZEN*%");
  Line("%LPC*%");
}

// Arcs write their coordinates directly rather than through Coordinates, so the mirroring is done
// here. The point lambda prints points that have already been mirrored.
void GerberFile::WriteArc(PointI centre, PointI start, PointI end, bool filled) {
  if (mirror_) {
    // Mirroring reverses the sense of rotation; swapping the ends keeps it
    // counter-clockwise.
    centre.x = ClampToInt32(int64_t(axis_) - centre.x);
    const PointI s = start;
    start = {ClampToInt32(int64_t(axis_) - end.x), end.y};
    end = {ClampToInt32(int64_t(axis_) - s.x), s.y};
  }
  auto arc = [&] {
    Line("G75*");
    body_ += "G01X";
    AppendInt(body_, start.x);
    body_ += 'Y';
    AppendInt(body_, start.y);
    body_ += "D02*\r\nG03X";
    AppendInt(body_, end.x);
    body_ += 'Y';
    AppendInt(body_, end.y);
    body_ += 'I';
    AppendInt(body_, int64_t(centre.x) - start.x);
    body_ += 'J';
    AppendInt(body_, int64_t(centre.y) - start.y);
    body_ += "D01*\r\n";
    Line("G01*");
  };
  auto point = [&](PointI p, const char* operation) {
    body_ += 'X';
    AppendInt(body_, p.x);
    body_ += 'Y';
    AppendInt(body_, p.y);
    body_ += operation;
  };
  arc();
  if (!filled) return;
  // The region is the arc and its chord: a contour must end where it began,
  // so the chord is drawn inside the region (a full circle is closed already).
  Line("G36*");
  arc();
  if (start != end) point(start, "D01*\r\n");
  Line("G37*");
  // The pen then strokes the chord as well, from the arc's end back to its start.
  point(end, "D02*\r\n");
  point(start, "D01*\r\n");
}

// Coordinates are rounded half to even and shifted by yOffset_. X is left unmirrored here, because
// Coordinates mirrors it.
PointI GerberFile::G(PointF p) const { return {RoundHalfEven(p.x), yOffset_ + RoundHalfEven(p.y)}; }

// With closeAlways, the first point is drawn to again even when the last point already equals it.
// Without it, the contour is closed only when it is open.
void GerberFile::Polygon(const std::vector<PointI>& points, bool closeAlways) {
  if (points.empty()) return;
  MoveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) DrawTo(points[i].x, points[i].y);
  if (closeAlways || !(points.back() == points.front())) DrawTo(points[0].x, points[0].y);
}

// Text is written as its strokes, each treated as a track grown by the same offset. Hidden text
// writes nothing.
void GerberFile::WriteObject(const Element& e, int32_t offset, bool clearancePass) {
  switch (e.Kind) {
    case KindPad:
      WritePad(e, offset, clearancePass);
      break;
    case KindSmdPad:
      WriteSmd(e, offset);
      break;
    case KindTrack:
      WriteTrack(e, offset);
      break;
    case KindZone:
      WriteZone(e, offset, clearancePass);
      break;
    case KindCircle:
      WriteCircle(e, offset);
      break;
    case KindText:
      if (IsHiddenText(e)) break;
      for (const auto& stroke : e.Strokes) WriteTrack(*stroke, offset);
      break;
    default:
      break;
  }
}

void GerberFile::WritePad(const Element& pad, int32_t d, bool clearancePass) {
  // A bare hole has no copper; it still clears the ground plane.
  if (!clearancePass && IsBareHole(pad)) return;
  // The outer radius sizes both the round flash and the oval pen.
  const double R = pad.OuterRadius();
  const auto& stored = pad.Points;
  switch (pad.Shape()) {
    case FormRound: {
      const PointI c = G({pad.X, pad.Y});
      MoveTo(c.x, c.y);
      // For example, an outer radius of 8000 with d = 1000 flashes a round aperture with Size
      // 9000, which is defined as diameter 1.800 mm.
      FlashRound(RoundHalfEven(pad.DrillRadius()), RoundHalfEven(R + d));
      return;
    }
    case FormOvalH:
    case FormOvalV: {
      if (stored.size() < 2) return;
      // The oval is one stroke between the two stored points with a pen of diameter 2·(R + d).
      // This gives the rounded ends without drawing any arcs.
      SelectPen(ClampToInt32(2 * int64_t(RoundHalfEven(R + d))));
      const PointI a = G(stored[0]), b = G(stored[1]);
      MoveTo(a.x, a.y);
      DrawTo(b.x, b.y);
      return;
    }
    case FormOctagon:
    case FormSquare:
    case FormOctagonH:
    case FormRectH:
    case FormOctagonV:
    case FormRectV: {
      const size_t n = stored.size();
      if (n < 3) return;
      std::vector<PointF> outline = stored;
      if (d > 0) {
        // A positive offset outlines the shape anew, unrotated, and turns it
        // back to the pad's angle; a negative one never shrinks these shapes.
        const bool octagon = IsOctagon(pad.Shape());
        // The pad's angle is read from a stored edge: points 1→2 for the octagons and 0→1 for the
        // other shapes. The new outline is built at the centre and rotated back by that angle.
        const double angle = DirectionClockwise(octagon ? stored[1] : stored[0], octagon ? stored[2] : stored[1]) *
                             180.0 / std::numbers::pi;
        const PointF centre{pad.X, pad.Y};
        outline = PadShapePoints(centre, R, pad.Shape(), d);
        RotatePoints(outline, centre, -angle);
        if (outline.size() < n) return;
      }
      std::vector<PointI> points;
      // Only the first n points are used, as many as the stored outline has, even when the grown
      // outline is longer.
      for (size_t i = 0; i < n; ++i) points.push_back(G(outline[i]));
      BeginRegion();
      Polygon(points, true);
      EndRegion();
      return;
    }
    default:
      return;
  }
}

void GerberFile::WriteSmd(const Element& smd, int32_t d) {
  if (smd.Points.size() < 4) return;
  std::vector<PointF> corners = d == 0 ? smd.Points : SmdCornersGrown(smd, 2.0 * d);
  Element grown;
  grown.Kind = KindSmdPad;
  grown.Points = corners;
  // The angle is brought into 0…360. For example, 90.05° gives quarter 1, which is within the 0.1°
  // tolerance, so the pad is flashed with width and height swapped. 359.95° gives quarter 4, which
  // is even, so nothing is swapped.
  double a = std::fmod(SmdAngle(grown), 360.0);
  if (a < 0) a += 360;
  const double quarter = std::nearbyint(a / 90);
  if (std::fabs(a - quarter * 90) <= 0.1) {
    const PointI c = G(SmdCentre(grown));
    // The width is the length of edge 0–1 and the height the length of edge 1–2, both measured on
    // the grown corners.
    int32_t w = RoundHalfEven(Distance(corners[0], corners[1]));
    int32_t h = RoundHalfEven(Distance(corners[1], corners[2]));
    if (int(quarter) % 2 == 1) std::swap(w, h);
    MoveTo(c.x, c.y);
    FlashRect(w, h);
    return;
  }
  // At any angle other than a multiple of 90°, the four corners are written as a filled region
  // instead.
  std::vector<PointI> points;
  for (int i = 0; i < 4; ++i) points.push_back(G(corners[i]));
  BeginRegion();
  Polygon(points, true);
  EndRegion();
}

void GerberFile::WriteTrack(const Element& track, int32_t d) {
  const auto& pts = track.Points;
  if (pts.empty()) return;
  // The width grows by 2·d. It is summed in 64 bits and clamped, so a large negative d cannot wrap
  // around.
  SelectPen(ClampToInt32(int64_t(track.LineWidth()) + 2 * int64_t(d)));
  const PointI first = G(pts[0]);
  MoveTo(first.x, first.y);
  for (size_t i = 1; i < pts.size(); ++i) {
    const PointI p = G(pts[i]);
    DrawTo(p.x, p.y);
  }
  // A track with a single point writes only the move, and it gets no caps.
  if (pts.size() < 2) return;
  // The caps must follow SelectPen, because WriteSquareCap sizes itself from pen_.
  if (IsFlatStart(track)) WriteSquareCap(pts[0], pts[1]);
  if (IsFlatEnd(track)) WriteSquareCap(pts[pts.size() - 1], pts[pts.size() - 2]);
}

// The cap is a rectangle pen_ wide. It reaches from the end point outward along the track's
// direction by half the pen. For example, pen 2540 gives h = 1270 on each side and 1270 beyond the
// end.
void GerberFile::WriteSquareCap(PointF end, PointF inner) {
  // The round pen overshoots the end by half its width; the cap squares it off
  // across the full width, reaching as far as the round end does.
  const double dx = double(end.x) - inner.x, dy = double(end.y) - inner.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length;
  const double nx = -uy, ny = ux;
  const double h = pen_ / 2.0;
  auto corner = [&](double sn, double su) {
    return PointI{RoundHalfEven(end.x + sn * h * nx + su * h * ux),
                  yOffset_ + RoundHalfEven(end.y + sn * h * ny + su * h * uy)};
  };
  BeginRegion();
  Polygon({corner(-1, 0), corner(1, 0), corner(1, 1), corner(-1, 1)}, true);
  EndRegion();
}

void GerberFile::WriteZone(const Element& zone, int32_t d, bool clearancePass) {
  const auto& pts = zone.Points;
  if (pts.empty()) return;
  const int32_t width = ClampToInt32(int64_t(zone.LineWidth()) + 2 * int64_t(d));
  if (zone.Hatched() && !zone.Cutout && !clearancePass) {
    // The automatic pitch is twice the grown outline width, and any pitch is raised to at least
    // 5000. With width 0, for example, the pitch becomes 5000 and the pen 2500.
    int32_t pitch = zone.AutomaticHatchWidth() ? ClampToInt32(2 * int64_t(width)) : zone.HatchWidth();
    if (pitch < 5000) pitch = 5000;
    SelectPen(pitch / 2);
    Element grown;
    grown.Kind = KindZone;
    grown.Points = pts;
    grown.SetLineWidth(width);
    grown.Clearance = zone.Clearance;
    for (const auto& [a, b] : HatchSegments(grown, pitch)) {
      // The hatch segments are already integer board points, so only the Y offset is added here.
      MoveTo(a.x, yOffset_ + a.y);
      DrawTo(b.x, yOffset_ + b.y);
    }
  } else {
    std::vector<PointI> points;
    for (const auto& p : pts) points.push_back(G(p));
    BeginRegion();
    Polygon(points, false);
    EndRegion();
  }
  // The outline is stroked with the grown width after the fill, so the zone's edge reaches half a
  // width beyond its vertices.
  if (width >= 1) {
    std::vector<PointI> points;
    for (const auto& p : pts) points.push_back(G(p));
    SelectPen(width);
    Polygon(points, false);
  }
}

void GerberFile::WriteCircle(const Element& circle, int32_t d) {
  // The ring is drawn as one stroke on its centre line. For example, ro = 10000 and ri = 8000 give
  // pen 2000 and a centre-line radius rho of 9000.
  const double ro = double(circle.OuterRadius()) + d, ri = double(circle.InnerRadius()) - d;
  const int32_t pen = RoundHalfEven(ro - ri);
  const double rho = ro - RoundHalfEven(pen / 2.0);
  // Angles are in thousandths of a degree. A sweep under 0.1° or over 359.9° is treated as a full
  // circle that starts and ends at angle 0.
  const int64_t sweep = std::llabs(int64_t(circle.StartAngle()) - circle.EndAngle());
  const bool full = sweep < 100 || sweep > 359900;
  auto at = [&](double thousandths) {
    const double a = thousandths / 1000.0 * std::numbers::pi / 180.0;
    return PointI{RoundHalfEven(circle.X + rho * std::cos(a)), yOffset_ + RoundHalfEven(circle.Y + rho * std::sin(a))};
  };
  const PointI start = full ? at(0) : at(circle.StartAngle());
  const PointI end = full ? at(0) : at(circle.EndAngle());
  SelectPen(pen);
  WriteArc({RoundHalfEven(circle.X), RoundHalfEven(double(circle.Y) + yOffset_)}, start, end, circle.Filled());
}

// The zone is written without any offset and without an outline stroke.
void GerberFile::WriteCutoutRegion(const Element& zone) {
  if (zone.Points.empty()) return;
  std::vector<PointI> points;
  for (const auto& p : zone.Points) points.push_back(G(p));
  BeginRegion();
  Polygon(points, false);
  EndRegion();
}

void GerberFile::WriteSpoke(const std::array<PointF, 4>& corners) {
  BeginRegion();
  Polygon({G(corners[0]), G(corners[1]), G(corners[2]), G(corners[3])}, true);
  EndRegion();
}

void GerberFile::WritePadThermals(const Element& pad, int layer) {
  // The spoke pen is the outer radius ÷ 1.5, scaled by the spoke percentage. For example, R =
  // 15000 at 50 % gives 5000. Bits 0…7 of the mask select spokes 1…8.
  SelectPen(RoundHalfEven(pad.OuterRadius() / 1.5 / 100 * pad.SpokeWidthPercent()));
  const uint8_t mask = SpokeMask(pad, layer);
  for (int k = 1; k <= 8; ++k)
    if (mask & (1 << (k - 1))) WriteSpoke(SpokePolygon(pad, k));
}

void GerberFile::WriteSmdThermals(const Element& smd) {
  // SMD spokes are sized from a third of the pad's shorter side, scaled by the same percentage.
  SelectPen(RoundHalfEven(std::min(smd.SmdSizeX(), smd.SmdSizeY()) / 3.0 / 100 * smd.SpokeWidthPercent()));
  const uint8_t mask = smd.SmdSpokeMask();
  for (int k = 1; k <= 8; ++k)
    if (mask & (1 << (k - 1))) WriteSpoke(SmdSpokePolygon(smd, k));
}

// This must come last. M02 ends the body. A file that used no aperture still gets the single
// definition D10.
void GerberFile::FinishFile() {
  Line("M02*");
  text_ = header_;
  if (apertures_.empty()) {
    text_ += "%ADD10C,2.540*%\r\n";
  } else {
    for (const auto& a : apertures_) {
      text_ += ApertureDefinition(a);
      text_ += "\r\n";
    }
  }
  text_ += body_;
}

}  // namespace lumvek
