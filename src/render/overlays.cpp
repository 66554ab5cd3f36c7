/*
 * Draws the marks laid over the board elements: drill holes, the edit handles of one track, zone
 * or circle, the grid-origin cross and the name label at the pointer. Every function takes a
 * painter that is already active. Element functions map world coordinates to pixels through
 * ElementPainter. PaintOriginMarker and PaintNameLabel save and restore the painter state, so the
 * caller's pen, brush and hints survive them.
 */
#include "render/overlays.h"

#include <algorithm>
#include <cmath>

#include "geometry/queries.h"
#include "render/qtconvert.h"

namespace lumvek {

void PaintDrillHoles(ElementPainter& objects, const Board& board, const std::vector<int>& elements,
                     ColourCode holeColour, const ColourScheme& colours) {
  QPainter& painter = objects.Painter();
  const LayerView layers = LayerView::Of(board.Settings);
  const QColor hole = ToQColor(holeColour);
  for (int i : elements) {
    const Element& e = *board.Objects[i];
    // The negated test also skips a NaN drill radius, not only zero or negative ones.
    if (e.Kind != KindPad || !(e.DrillRadius() > 0) || !IsObjectVisible(e, layers)) continue;
    const QPointF centre = objects.Map(e.X, e.Y);
    double radius = std::max(objects.Pixels(e.DrillRadius()), 0.5);
    // Bare holes use a pen, not a disc, so the half-pixel minimum radius still gives a visible
    // ring.
    if (IsBareHole(e)) {
      // No copper: a circle in the layer's colour with a diagonal cross.
      const QColor colour = ToQColor(e.Selected ? SelectionColour(colours) : LayerColour(colours, e.Layer));
      painter.setPen(QPen(colour, 1.0));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(centre, radius, radius);
      // The cross arms reach to radius / 1.6 − 2 each way, e.g. 4.25 pixels for a 10-pixel hole;
      // under about 3.2 pixels there is no cross.
      const double h = radius / 1.6 - 2;
      if (h > 0) {
        painter.drawLine(centre + QPointF(-h, -h), centre + QPointF(h, h));
        painter.drawLine(centre + QPointF(-h, h), centre + QPointF(h, -h));
      }
      continue;
    }
    // When the copper ring is under a pixel wide, the hole shrinks to the pad's pixel radius minus
    // one, so one pixel of copper stays visible; a pad under a pixel gets no disc.
    if (objects.Pixels(double(e.OuterRadius()) - e.DrillRadius()) < 1) radius = objects.Pixels(e.OuterRadius()) - 1;
    if (radius > 0) objects.FillDisc(centre, radius, hole);
  }
}

void PaintEditHandles(ElementPainter& objects, const Element& e, const ViewState& view, ColourCode highlightColour,
                      int dragged) {
  if (e.Kind != KindTrack && e.Kind != KindZone && e.Kind != KindCircle) return;
  QPainter& painter = objects.Painter();
  const double zoom = view.Zoom;
  const QColor highlight = ToQColor(highlightColour);
  const QRectF client(0, 0, view.ClientWidth, view.ClientHeight);
  auto ring = [&](QPointF at, double radius, bool filled) {
    painter.setPen(QPen(highlight, 1.5));
    painter.setBrush(filled ? QBrush(highlight) : QBrush(Qt::NoBrush));
    painter.drawEllipse(at, radius, radius);
  };
  if (e.Kind == KindCircle) {
    // The circle's handles sit midway across its band, at its start and end angles.
    const double rc = (double(e.OuterRadius()) + e.InnerRadius()) / 2;
    // Sizes are taken in world units and multiplied by zoom; the max keeps a handle at least 3
    // pixels across however far out the view is.
    const double radius = std::max((double(e.OuterRadius()) - e.InnerRadius()) / 2.1, 3 / zoom) * zoom;
    ring(objects.Map(PointOnCircle(e, rc, e.StartAngle() / 1000.0)), radius, dragged == 0);
    ring(objects.Map(PointOnCircle(e, rc, e.EndAngle() / 1000.0)), radius, dragged == 1);
    return;
  }
  const auto& pts = e.Points;
  const size_t n = pts.size();
  const double vertexRadius = std::max(e.LineWidth() / 2.1, 3 / zoom) * zoom;
  const double edgeRadius = std::max(e.LineWidth() / 2.1, 1 / zoom) * zoom;
  for (size_t i = 0; i < n; ++i) ring(objects.Map(pts[i]), vertexRadius, dragged == int(i));
  // Zones are closed, so their last edge wraps back to the first vertex through the modulo below;
  // tracks have one edge fewer than vertices.
  const size_t edges = e.Kind == KindZone ? n : (n > 0 ? n - 1 : 0);
  for (size_t i = 0; i < edges; ++i) {
    const QPointF a = objects.Map(pts[i]), b = objects.Map(pts[(i + 1) % n]);
    const QPointF mid = (a + b) / 2;
    // Only where it can be told apart from the vertex rings.
    const double gap = std::hypot(mid.x() - a.x(), mid.y() - a.y()) - vertexRadius - edgeRadius;
    if (!client.contains(mid) || gap <= 2) continue;
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight);
    painter.drawEllipse(mid, edgeRadius, edgeRadius);
    // Edge handles are numbered from EdgeNodeBase, so they never clash with vertex indices.
    if (dragged == EdgeNodeBase + int(i)) ring(mid, edgeRadius + 2, false);
  }
  // Guides are drawn only while a vertex, not an edge, is being dragged.
  if (dragged < 0 || dragged >= int(n)) return;
  auto guide = [&](size_t neighbour) {
    const PointF p = pts[dragged], q = pts[neighbour];
    const double dx = double(p.x) - q.x, dy = double(p.y) - q.y;
    // Exact comparison in world units: horizontal, vertical or exactly 45°.
    const bool straight = dx == 0 || dy == 0 || std::fabs(dx) == std::fabs(dy);
    painter.setPen(QPen(straight ? QColor(0, 255, 0) : QColor(255, 0, 0), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(objects.Map(q), objects.Map(p));
    painter.drawEllipse(objects.Map(q), 4.0, 4.0);
  };
  const bool closed = e.Kind == KindZone;
  // A track's end vertices have only one neighbour; a zone wraps round to the last or first
  // vertex.
  if (dragged > 0 || closed) guide(dragged > 0 ? size_t(dragged) - 1 : n - 1);
  if (size_t(dragged) + 1 < n || closed) guide((size_t(dragged) + 1) % n);
}

void PaintOriginMarker(QPainter& painter, const ViewState& view, const ColourScheme& colours) {
  const ScreenPoint o = WorldToScreen(view, view.GridOrigin.x, view.GridOrigin.y);
  // Antialiasing is off below, and a one-pixel line through a pixel centre fills exactly one pixel
  // row or column.
  const QPointF c(std::floor(o.x) + 0.5, std::floor(o.y) + 0.5);  // the middle of the pixel
  const QColor background = ToQColor(colours[ColourBackground]);
  const QColor highlight = ToQColor(HighlightColour(colours));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The wider background cross, one pixel longer each way, outlines the highlight cross so it
  // shows on any colour.
  painter.setPen(QPen(background, 3));
  painter.drawLine(c + QPointF(-16, 0), c + QPointF(16, 0));
  painter.drawLine(c + QPointF(0, -16), c + QPointF(0, 16));
  painter.setPen(QPen(highlight, 1));
  painter.drawLine(c + QPointF(-15, 0), c + QPointF(15, 0));
  painter.drawLine(c + QPointF(0, -15), c + QPointF(0, 15));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(highlight, 3));
  painter.setBrush(background);
  painter.drawEllipse(c, 2.0, 2.0);
  painter.restore();
}

QRectF PaintNameLabel(QPainter& painter, const QString& name, QPointF pointer, int offset, const QRectF& area) {
  const QFontMetricsF metrics(painter.font());
  // Four pixels of padding each side horizontally and two vertically around the text.
  const QSizeF size(metrics.horizontalAdvance(name) + 8, metrics.height() + 4);
  double left = pointer.x() + offset, top = pointer.y() + offset;
  // Only the right and bottom edges of the area are tested; a flipped label can still leave the
  // area on the left or top.
  if (left + size.width() > area.right()) left = pointer.x() - offset - size.width();
  if (top + size.height() > area.bottom()) top = pointer.y() - offset - size.height();
  const QRectF label(QPointF(left, top), size);
  painter.save();
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
  painter.drawRect(label);
  painter.setPen(Qt::black);
  painter.drawText(label, Qt::AlignCenter, name);
  painter.restore();
  return label;
}

}  // namespace lumvek
