#pragma once
// Draws single elements into a QPainter in screen pixels: tracks, zones (solid,
// hatched, solder-mask cut-out), pads, SMD pads, circles and arcs, stroke-font
// texts and legacy font labels. Strokes have round caps and joins; a stroke
// narrower than one pixel is drawn one pixel wide.
//
// The caller chooses the colour (see BoardPainter) and the composition mode;
// the painter keeps its own pen and brush state between elements.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "geometry/units.h"
#include "model/element.h"
#include "render/viewstate.h"

namespace lumvek {

class ElementPainter {
 public:
  ElementPainter(QPainter& painter, const ViewState& view);

  // The element as the board view shows it. Pads without copper (drill not
  // smaller than the pad) draw nothing here; the drill-hole step shows them.
  void Draw(const Element& e, const QColor& colour);

  void DrawTrack(const Element& track, const QColor& colour);
  void DrawZone(const Element& zone, const QColor& colour);
  // Outline 1.5 pixels wide and a 45° hatch of 1-pixel lines spaced
  // max(1000 units, 10 pixels), clipped to the zone.
  void DrawMaskCutoutZone(const Element& zone, const QColor& outline, const QColor& hatch);
  void DrawPad(const Element& pad, const QColor& colour);
  void DrawSmdPad(const Element& smd, const QColor& colour);
  void DrawCircle(const Element& circle, const QColor& colour);
  void DrawText(const Element& text, const QColor& colour);
  void DrawLegacyText(const Element& label, const QColor& colour);

  // A filled disc; small ones as octagons of the same area.
  void FillDisc(QPointF centre, double radius, const QColor& colour);

  // Fills outlines: the union of their contours, whatever the orientation of
  // each. Outlines are collected and filled together in batches, which is much
  // cheaper than one fill per element; FlushOutlines draws what is pending (and
  // must be called before anything else is drawn over them).
  void AddOutline(const Outline& outline, const QColor& colour);
  void AddContour(const Contour& contour, const QColor& colour);
  void FlushOutlines();

  // Each element as one shape, so that a blending composition mode does not
  // add overlapping parts of it twice (slower for texts).
  void SetSeamless(bool seamless) { seamless_ = seamless; }

  QPointF Map(double x, double y) const { return {x * zoom_ - scrollX_, -y * zoom_ - scrollY_}; }
  QPointF Map(PointF p) const { return Map(p.x, p.y); }
  QPointF Map(PointI p) const { return Map(p.x, p.y); }
  double Pixels(double units) const { return units * zoom_; }
  QPainter& Painter() { return painter_; }

 private:
  // A pen of at least one pixel with round caps and joins.
  void SetStroke(const QColor& colour, double widthPixels);
  void SetFill(const QColor& colour);
  // Fills points_ with the polyline in pixels, nearly coincident vertices left out.
  void MapPolyline(const std::vector<PointF>& points);
  void FlatEnd(QPointF end, QPointF towards, double widthPixels, const QColor& colour);

  QPainter& painter_;
  double zoom_;
  double scrollX_, scrollY_;
  std::vector<QPointF> points_;  // reused for every element
  QPainterPath pendingFill_;
  QColor pendingColour_;
  QRectF pendingBox_;
  int pendingContours_ = 0;
  bool seamless_ = false;
};

}  // namespace lumvek
