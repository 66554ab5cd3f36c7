#include "render/rulemarkers.h"

#include <QPolygonF>

#include "render/qtconvert.h"

namespace lumvek {

void PaintRuleMarkers(QPainter& painter, const ViewState& view, std::span<const RuleMarker> markers,
                      ColourCode colour) {
  if (markers.empty()) return;
  const QColor c = ToQColor(colour);
  painter.save();
  painter.setPen(QPen(c, 0));
  QBrush hatch(c, Qt::BDiagPattern);
  painter.setBrush(hatch);
  painter.setBrushOrigin(-(view.ScrollX % 8), -(view.ScrollY % 8));
  for (const RuleMarker& marker : markers) {
    if (!marker.Outlines.empty()) {
      for (const Contour& contour : marker.Outlines) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(contour.size()));
        for (const PointI& p : contour) {
          const ScreenPoint s = WorldToScreen(view, p.x, p.y);
          polygon << QPointF(s.x, s.y);
        }
        painter.drawPolygon(polygon);
      }
      continue;
    }
    if (marker.Rect.IsEmpty()) continue;
    const ScreenPoint a = WorldToScreen(view, marker.Rect.MinX, marker.Rect.MaxY);
    const ScreenPoint b = WorldToScreen(view, marker.Rect.MaxX, marker.Rect.MinY);
    painter.drawRect(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
  }
  painter.restore();
}

}  // namespace lumvek
