/*
 * Edits a board element in place by moving, rotating, mirroring and resizing it. Move, the mirrors
 * and Rotate (except for legacy text) transform the anchor X, Y and, through ForEachPoint, the
 * element's own points and those of its strokes. Kind-specific state follows: circle start and end
 * angles and text rotation in thousandths of a degree, kept in [0, 360000) by WrapThousandths; pad
 * spoke masks through MirroredSpokeMask; SMD corners through ResizeSmd. Grow and Shrink share
 * Resize, which Shrink calls with -d, except for KindPad elements, which Shrink rebuilds with no
 * margin.
 */
#include "geometry/transform.h"

#include <cmath>

#include "geometry/padshapes.h"
#include "geometry/units.h"
#include "model/rounding.h"

namespace lumvek {

namespace {
// The % keeps the sign of its left side, so -5000 stays -5000 and then becomes 355000, while
// 725000 gives 5000.
int32_t WrapThousandths(int64_t angle) {
  angle %= 360000;
  if (angle < 0) angle += 360000;
  return static_cast<int32_t>(angle);
}

void ForEachPoint(Element& e, auto&& f) {
  for (auto& p : e.Points) f(p);
  for (auto& s : e.Strokes)
    for (auto& p : s->Points) f(p);
}

// SMD pads have one spoke mask and KindPad elements have one per listed layer, each remapped;
// other kinds are left untouched.
void MirrorSpokes(Element& e) {
  if (e.Kind == KindSmdPad) {
    e.SetSmdSpokeMask(MirroredSpokeMask(e.SmdSpokeMask(), false));
  } else if (e.Kind == KindPad) {
    for (int layer : {LayerC1, LayerC2, LayerI1, LayerI2})
      SetThermalMask(e, MirroredSpokeMask(ThermalMaskOf(e, layer), e.Shape() == FormOvalV), layer);
  }
}

// Circle angles after mirroring about an axis through `base` (180000 for a
// vertical axis, 360000 for a horizontal one); start and stop swap roles.
void MirrorCircleAngles(Element& e, int64_t base) {
  // Example with base 180000: start 30000 and end 90000 become start 90000 and end 150000, so the
  // arc keeps its extent of 60000.
  const int32_t start = WrapThousandths(base - e.StartAngle());
  const int32_t stop = WrapThousandths(base - e.EndAngle());
  e.SetStartAngle(stop);
  e.SetEndAngle(start);
}
}  // namespace

void Move(Element& e, double dx, double dy) {
  e.X = static_cast<float>(e.X + dx);
  e.Y = static_cast<float>(e.Y + dy);
  ForEachPoint(e, [&](PointF& p) { p = {static_cast<float>(p.x + dx), static_cast<float>(p.y + dy)}; });
  // A legacy line keeps its end point apart from Points, so it is shifted here separately.
  if (e.Kind == KindLegacyLine) {
    const PointF end = e.LegacyLineEnd();
    e.SetLegacyLineEnd({static_cast<float>(end.x + dx), static_cast<float>(end.y + dy)});
  }
}

void Rotate(Element& e, PointF pivot, double degrees) {
  if (e.Kind == KindLegacyText) {
    // Font labels only know quarter turns.
    const PointF corner = RotatePoint({e.X, e.Y}, pivot, -90);
    const PointF other = RotatePoint(e.LegacyTextCorner(), pivot, -90);
    e.X = corner.x;
    e.Y = corner.y;
    e.SetLegacyTextCorner(other);
    // The label's own rotation is in whole degrees, stepped by 90 and kept below 360.
    e.SetLegacyTextRotation((e.LegacyTextRotation() + 90) % 360);
    return;
  }
  const PointF centre = RotatePoint({e.X, e.Y}, pivot, -degrees);
  e.X = centre.x;
  e.Y = centre.y;
  ForEachPoint(e, [&](PointF& p) { p = RotatePoint(p, pivot, -degrees); });
  // The turn in thousandths: 90 degrees gives 90000, so a circle starting at 30000 ends at 300000,
  // while a text at 0 goes to 90000. Circle angles drop and text rotation rises.
  const int64_t turn = RoundHalfEven64(degrees * 1000);
  if (e.Kind == KindCircle) {
    e.SetStartAngle(WrapThousandths(e.StartAngle() - turn));
    e.SetEndAngle(WrapThousandths(e.EndAngle() - turn));
  } else if (e.Kind == KindText) {
    e.SetTextRotation(WrapThousandths(e.TextRotation() + turn));
  }
}

// Example without the oval rule: mask 0b00000011 (directions 0 and 1) maps to directions 4 and 3,
// giving 0b00011000. With it, they map to 0 and 7, giving 0b10000001.
uint8_t MirroredSpokeMask(uint8_t mask, bool verticalOval) {
  uint8_t out = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(mask & (1 << i))) continue;
    const int j = verticalOval ? (8 - i) % 8 : (4 - i + 8) % 8;
    out |= static_cast<uint8_t>(1 << j);
  }
  return out;
}

void MirrorHorizontal(Element& e, double axisX) {
  e.X = static_cast<float>(2 * axisX - e.X);
  ForEachPoint(e, [&](PointF& p) { p.x = static_cast<float>(2 * axisX - p.x); });
  MirrorSpokes(e);
  if (e.Kind == KindCircle) MirrorCircleAngles(e, 180000);
  if (e.Kind == KindText) {
    e.SetMirroredHorizontally(!e.MirroredHorizontally());
    // A left-right mirror negates the text rotation: 30000 becomes 330000, and 0 wraps from 360000
    // back to 0.
    e.SetTextRotation(WrapThousandths(360000 - int64_t(e.TextRotation())));
  }
}

void MirrorVertical(Element& e, double axisY) {
  e.Y = static_cast<float>(2 * axisY - e.Y);
  ForEachPoint(e, [&](PointF& p) { p.y = static_cast<float>(2 * axisY - p.y); });
  MirrorSpokes(e);
  if (e.Kind == KindCircle) MirrorCircleAngles(e, 360000);
  // Unlike the left-right mirror, the text rotation is left as it is here; only the flag flips.
  if (e.Kind == KindText) e.SetMirroredVertically(!e.MirroredVertically());
}

void ResizeSmd(Element& smd, double w, double h) {
  // With fewer than four corners the pad is left unchanged; edges 0-1 and 1-2 are read below.
  if (smd.Points.size() < 4) return;
  if (w < 0) w = Distance(smd.Points[0], smd.Points[1]);
  if (h < 0) h = Distance(smd.Points[1], smd.Points[2]);
  // Centre and angle are taken before the corners are replaced, because the new corners are built
  // from them and then turned back by that angle.
  const PointF centre = SmdCentre(smd);
  const double angle = SmdAngle(smd);
  smd.Points = SmdCorners(centre, w, h);
  RotatePoints(smd.Points, centre, -angle);
  smd.SetSmdSizeX(static_cast<float>(w));
  smd.SetSmdSizeY(static_cast<float>(h));
}

namespace {
void Resize(Element& e, double d) {
  switch (e.Kind) {
    case KindPad:
      // The margin is round(d/2), half to even: d = 101 gives 50. A zero or negative d gives
      // margin 0.
      RebuildPad(e, 0, d > 0 ? RoundHalfEven(d / 2) : 0);
      break;
    case KindTrack:
    case KindZone: e.SetLineWidth(RoundHalfEven(e.LineWidth() + d)); break;
    case KindCircle:
      // The ring widens by d in all: the outer radius moves out by d/2 and the inner radius in by
      // d/2.
      e.SetOuterRadius(static_cast<float>(e.OuterRadius() + d / 2));
      e.SetInnerRadius(static_cast<float>(e.InnerRadius() - d / 2));
      break;
    case KindText:
      for (auto& s : e.Strokes) s->SetLineWidth(RoundHalfEven(s->LineWidth() + d));
      break;
    case KindSmdPad:
      // Each side grows by d from its current edge length. Grow and Shrink check for the four
      // corners this reads.
      ResizeSmd(e, Distance(e.Points[0], e.Points[1]) + d, Distance(e.Points[1], e.Points[2]) + d);
      break;
    default:
      break;
  }
}
}  // namespace

void Grow(Element& e, double d) {
  if (e.Kind == KindSmdPad && e.Points.size() < 4) return;
  Resize(e, d);
}

void Shrink(Element& e, double d) {
  if (e.Kind == KindSmdPad && e.Points.size() < 4) return;
  if (e.Kind == KindPad) {
    // d is not used for pads; the pad gets margin 0.
    RebuildPad(e, 0, 0);  // shrinking rebuilds the stored shape
    return;
  }
  Resize(e, -d);
}

}  // namespace lumvek
