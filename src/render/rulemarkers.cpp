#include "render/rulemarkers.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/qtconvert.h"

namespace lumvek {

namespace {

// Markers straight into the image: a one-pixel border and every pixel of a
// diagonal line pattern inside. A complete check can have tens of thousands
// of markers; QPainter's pattern fill sets up each shape on its own and would
// more than double the frame.
class MarkerHatch {
 public:
  MarkerHatch(QImage& image, const ViewState& view, QRgb colour)
      : image_(image), colour_(colour | 0xFF000000u), phase_(int((view.ScrollX + view.ScrollY) & 7)) {}

  void Paint(double left, double top, double right, double bottom) {
    const int x0 = int(std::floor(left)), x1 = int(std::floor(right)), y0 = int(std::floor(top)),
              y1 = int(std::floor(bottom));
    const int w = image_.width(), h = image_.height();
    if (x1 < 0 || y1 < 0 || x0 >= w || y0 >= h) return;
    const int cx0 = std::max(x0, 0), cx1 = std::min(x1, w - 1), cy0 = std::max(y0, 0), cy1 = std::min(y1, h - 1);
    for (int y = cy0; y <= cy1; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      if (y == y0 || y == y1) {
        std::fill(row + cx0, row + cx1 + 1, colour_);
        continue;
      }
      if (x0 == cx0) row[x0] = colour_;
      if (x1 == cx1) row[x1] = colour_;
      Pattern(row, y, cx0, cx1);
    }
  }

  // A polygon (screen points): the pattern where the pixel centres lie inside
  // (even-odd), with the ends of each row's spans as its border.
  void Paint(const std::vector<QPointF>& polygon) {
    if (polygon.size() < 3) return;
    double top = polygon[0].y(), bottom = top;
    for (const QPointF& p : polygon) {
      top = std::min(top, p.y());
      bottom = std::max(bottom, p.y());
    }
    const int h = image_.height(), w = image_.width();
    const int y0 = std::max(0, int(std::ceil(top - 0.5))), y1 = std::min(h - 1, int(std::floor(bottom - 0.5)));
    for (int y = y0; y <= y1; ++y) {
      const double cy = y + 0.5;
      crossings_.clear();
      for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        if ((a.y() > cy) == (b.y() > cy)) continue;
        crossings_.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
      }
      std::sort(crossings_.begin(), crossings_.end());
      QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (size_t k = 0; k + 1 < crossings_.size(); k += 2) {
        const int first = std::max(0, int(std::ceil(crossings_[k] - 0.5)));
        const int last = std::min(w - 1, int(std::floor(crossings_[k + 1] - 0.5)));
        if (first > last) continue;
        // The border: the ends of every span, and the whole first and last rows.
        if (y == y0 || y == y1) {
          std::fill(row + first, row + last + 1, colour_);
          continue;
        }
        row[first] = row[last] = colour_;
        Pattern(row, y, first, last);
      }
    }
  }

 private:
  // The lines run from lower left to upper right, 8 pixels apart, fixed to the board.
  void Pattern(QRgb* row, int y, int first, int last) {
    for (int x = first + ((7 - (first + y + phase_)) & 7); x <= last; x += 8) row[x] = colour_;
  }

  QImage& image_;
  QRgb colour_;
  int phase_;
  std::vector<double> crossings_;
};

void StartPainter(QPainter& painter, QImage& frame, const ViewState& view, const QColor& c) {
  painter.begin(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(c, 0));
  painter.setBrush(QBrush(c, Qt::BDiagPattern));
  painter.setBrushOrigin(-(view.ScrollX % 8), -(view.ScrollY % 8));
}

}  // namespace

void PaintRuleMarkers(QImage& frame, const ViewState& view, std::span<const RuleMarker> markers, ColourCode colour) {
  if (markers.empty() || frame.isNull()) return;
  const bool direct = frame.format() == QImage::Format_ARGB32_Premultiplied || frame.format() == QImage::Format_RGB32;
  const QColor c = ToQColor(colour);
  // One colour for all: straight into the image where it can be, else through a painter.
  MarkerHatch hatch(frame, view, c.rgb());
  QPainter painter;
  std::vector<QPointF> points;
  for (const RuleMarker& marker : markers) {
    if (!marker.Outlines.empty()) {
      for (const Contour& contour : marker.Outlines) {
        points.clear();
        for (const PointI& p : contour) {
          const ScreenPoint s = WorldToScreen(view, p.x, p.y);
          points.emplace_back(s.x, s.y);
        }
        if (direct) {
          hatch.Paint(points);
          continue;
        }
        if (!painter.isActive()) StartPainter(painter, frame, view, c);
        painter.drawPolygon(points.data(), int(points.size()));
      }
      continue;
    }
    if (marker.Rect.IsEmpty()) continue;
    const ScreenPoint a = WorldToScreen(view, marker.Rect.MinX, marker.Rect.MaxY);
    const ScreenPoint b = WorldToScreen(view, marker.Rect.MaxX, marker.Rect.MinY);
    const QRectF r = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
    if (direct) {
      hatch.Paint(r.left(), r.top(), r.right(), r.bottom());
      continue;
    }
    if (!painter.isActive()) StartPainter(painter, frame, view, c);
    painter.drawRect(r);
  }
}

}  // namespace lumvek
