#include "render/elementpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "geometry/hatch.h"

namespace lumvek {

namespace {
// Pending outlines are filled together while they are few and close: Qt
// rasterises one path in bands, each band walking the whole path, so a path
// spread over the frame costs far more than its parts filled one by one.
constexpr int kBatchContours = 16;
// Vertices of tracks and text strokes closer than this (pixels) to the one
// before are left out: the difference cannot be seen, and a fitted view of a
// big board has thousands of texts a pixel or two high with dozens of vertices.
constexpr double kVertexTolerance = 0.4;
// Discs with a smaller radius (pixels) are drawn as octagons.
constexpr double kSmallDisc = 2.0;
const QPointF kOctagon[8] = {{1, 0},  {0.70711, 0.70711},   {0, 1},  {-0.70711, 0.70711},
                             {-1, 0}, {-0.70711, -0.70711}, {0, -1}, {0.70711, -0.70711}};
constexpr double kBatchPixels = 64;

// Twice the signed area of a contour; positive when it runs counter-clockwise (y up).
double SignedArea2(const Contour& c) {
  double area = 0;
  const size_t n = c.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) area += double(c[j].x) * c[i].y - double(c[i].x) * c[j].y;
  return area;
}
}  // namespace

ElementPainter::ElementPainter(QPainter& painter, const ViewState& view)
    : painter_(painter), zoom_(view.Zoom), scrollX_(view.ScrollX), scrollY_(view.ScrollY) {
  pendingFill_.setFillRule(Qt::WindingFill);
}

void ElementPainter::SetStroke(const QColor& colour, double widthPixels) {
  const double width = std::max(widthPixels, 1.0);
  const QPen& pen = painter_.pen();
  if (pen.style() != Qt::SolidLine || pen.widthF() != width || pen.color() != colour ||
      pen.capStyle() != Qt::RoundCap || pen.joinStyle() != Qt::RoundJoin)
    painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(Qt::NoBrush);
}

void ElementPainter::FillDisc(QPointF centre, double radius, const QColor& colour) {
  SetFill(colour);
  if (radius >= kSmallDisc) {
    painter_.drawEllipse(centre, radius, radius);
    return;
  }
  // Small discs as octagons of the same area: Qt builds ellipses from curves,
  // which costs more than the pixel or two they cover.
  const double r = radius * 1.0539;  // sqrt(π / (2√2))
  QPointF octagon[8];
  for (int k = 0; k < 8; ++k) octagon[k] = centre + r * kOctagon[k];
  painter_.drawPolygon(octagon, 8);
}

void ElementPainter::SetFill(const QColor& colour) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(colour);
}

void ElementPainter::Draw(const Element& e, const QColor& colour) {
  switch (e.Kind) {
    case KindTrack: DrawTrack(e, colour); break;
    case KindZone: DrawZone(e, colour); break;
    case KindPad: DrawPad(e, colour); break;
    case KindSmdPad: DrawSmdPad(e, colour); break;
    case KindCircle: DrawCircle(e, colour); break;
    case KindText: DrawText(e, colour); break;
    case KindLegacyText: DrawLegacyText(e, colour); break;
    default: break;
  }
}

void ElementPainter::FlatEnd(QPointF end, QPointF towards, double widthPixels, const QColor& colour) {
  double dx = end.x() - towards.x(), dy = end.y() - towards.y();
  const double length = std::hypot(dx, dy);
  if (length > 0) {
    dx /= length;
    dy /= length;
  } else {
    dx = 1;
    dy = 0;
  }
  const double h = std::max(widthPixels, 1.0) / 2;
  const QPointF along(dx * h, dy * h), across(-dy * h, dx * h);
  const QPointF square[4] = {end + along + across, end + along - across, end - along - across, end - along + across};
  SetFill(colour);
  painter_.drawPolygon(square, 4);
}

void ElementPainter::MapPolyline(const std::vector<PointF>& points) {
  points_.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    const QPointF p = Map(points[i]);
    if (!points_.empty() && i + 1 < points.size()) {
      const QPointF d = p - points_.back();
      if (d.x() * d.x() + d.y() * d.y() < kVertexTolerance * kVertexTolerance) continue;
    }
    points_.push_back(p);
  }
  if (points_.size() == 2 && points_[0] == points_[1]) points_[1] += QPointF(0.0001, 0);
}

void ElementPainter::DrawTrack(const Element& track, const QColor& colour) {
  if (track.Points.empty()) return;
  MapPolyline(track.Points);
  const bool coincide = std::all_of(points_.begin(), points_.end(), [&](QPointF p) { return p == points_[0]; });
  if (coincide) points_ = {points_[0], points_[0] + QPointF(0.0001, 0)};
  const double width = Pixels(track.LineWidth());
  SetStroke(colour, width);
  painter_.drawPolyline(points_.data(), int(points_.size()));
  if (IsFlatStart(track) || IsFlatEnd(track)) {
    auto distinctFrom = [&](size_t from, int step) {
      for (size_t i = from; i < points_.size(); i += step)
        if (points_[i] != points_[from]) return points_[i];
      return points_[from];
    };
    if (IsFlatStart(track)) FlatEnd(points_.front(), distinctFrom(0, 1), width, colour);
    if (IsFlatEnd(track)) {
      std::reverse(points_.begin(), points_.end());
      FlatEnd(points_.front(), distinctFrom(0, 1), width, colour);
    }
  }
}

void ElementPainter::DrawZone(const Element& zone, const QColor& colour) {
  if (zone.Points.empty()) return;
  points_.clear();
  for (const auto& p : zone.Points) points_.push_back(Map(p));
  const double width = Pixels(zone.LineWidth());
  if (zone.Hatched() && !zone.Cutout) {
    const double pitch = HatchPitch(zone, zone.LineWidth());
    // Line by line: one path of long lines across the zone would be rasterised
    // as a single shape as large as the zone, which is far slower.
    SetStroke(colour, Pixels(pitch / 2));
    for (const auto& s : HatchSegments(zone, pitch)) painter_.drawLine(Map(s.X1, s.Y1), Map(s.X2, s.Y2));
    SetStroke(colour, width);
    painter_.drawPolygon(points_.data(), int(points_.size()));
    return;
  }
  SetStroke(colour, width);
  painter_.setBrush(colour);
  painter_.drawPolygon(points_.data(), int(points_.size()), Qt::OddEvenFill);
}

void ElementPainter::DrawMaskCutoutZone(const Element& zone, const QColor& outline, const QColor& hatch) {
  if (zone.Points.size() < 3) return;
  QPolygonF polygon;
  for (const auto& p : zone.Points) polygon << Map(p);
  QPainterPath clip;
  clip.addPolygon(polygon);
  clip.closeSubpath();
  clip.setFillRule(Qt::OddEvenFill);
  const QRectF box = polygon.boundingRect();
  painter_.save();
  painter_.setClipPath(clip, Qt::IntersectClip);
  painter_.setPen(QPen(hatch, 1.0));
  painter_.setBrush(Qt::NoBrush);
  // Lines x + y = s on the screen, anchored to the board so that they do not
  // move against it while scrolling.
  const double spacing = std::max(Pixels(1000), 10.0);
  const double anchor = -(scrollX_ + scrollY_);
  const double low = box.left() + box.top(), high = box.right() + box.bottom();
  for (double k = std::floor((low - anchor) / spacing); anchor + k * spacing <= high; ++k) {
    const double s = anchor + k * spacing;
    painter_.drawLine(QPointF(s - box.bottom(), box.bottom()), QPointF(s - box.top(), box.top()));
  }
  painter_.restore();
  SetStroke(outline, 1.5);
  painter_.drawPolygon(polygon);
}

void ElementPainter::DrawPad(const Element& pad, const QColor& colour) {
  if (IsBareHole(pad) || pad.Points.size() < 2) return;
  if (pad.Shape() == FormRound) {
    FillDisc(Map(pad.X, pad.Y), Pixels(pad.OuterRadius()), colour);
  } else if (pad.Shape() == FormOvalH || pad.Shape() == FormOvalV) {
    SetStroke(colour, 2 * Pixels(pad.OuterRadius()));
    painter_.drawLine(Map(pad.Points[0]), Map(pad.Points[1]));
  } else {
    points_.clear();
    for (const auto& p : pad.Points) points_.push_back(Map(p));
    SetFill(colour);
    painter_.drawPolygon(points_.data(), int(points_.size()));
  }
}

void ElementPainter::DrawSmdPad(const Element& smd, const QColor& colour) {
  if (smd.Points.size() < 3) return;
  points_.clear();
  for (const auto& p : smd.Points) points_.push_back(Map(p));
  SetFill(colour);
  painter_.drawPolygon(points_.data(), int(points_.size()));
}

void ElementPainter::DrawCircle(const Element& circle, const QColor& colour) {
  const double radius = Pixels((double(circle.OuterRadius()) + circle.InnerRadius()) / 2);
  const double width = Pixels(double(circle.OuterRadius()) - circle.InnerRadius());
  const double start = circle.StartAngle() / 1000.0;
  double sweep = circle.EndAngle() / 1000.0 - start;
  if (circle.EndAngle() == circle.StartAngle()) sweep = 360;
  if (sweep < 0) sweep += 360;
  const QPointF c = Map(circle.X, circle.Y);
  const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.arcMoveTo(box, start);  // world angles run counter-clockwise, as Qt's do on the screen
  arc.arcTo(box, start, sweep);
  SetStroke(colour, width);
  if (circle.Filled()) {
    arc.closeSubpath();
    painter_.setBrush(colour);
  }
  painter_.drawPath(arc);
}

void ElementPainter::DrawText(const Element& text, const QColor& colour) {
  if (!seamless_) {
    // Segment by segment: round caps on every segment make the round joins,
    // and Qt strokes single lines much faster than joined paths.
    for (const auto& stroke : text.Strokes) {
      if (stroke->Points.empty()) continue;
      if (IsFlatStart(*stroke) || IsFlatEnd(*stroke)) {
        DrawTrack(*stroke, colour);
        continue;
      }
      MapPolyline(stroke->Points);
      if (points_.size() == 1) points_.push_back(points_[0] + QPointF(0.0001, 0));
      SetStroke(colour, Pixels(stroke->LineWidth()));
      if (painter_.pen().widthF() <= 1) {
        painter_.drawPolyline(points_.data(), int(points_.size()));
      } else {
        for (size_t i = 1; i < points_.size(); ++i) painter_.drawLine(points_[i - 1], points_[i]);
      }
    }
    return;
  }
  // Blending adds every shape drawn: strokes of the same width go into one
  // path, so that where they overlap the text is not added twice.
  QPainterPath path;
  int32_t pathWidth = -1;
  auto flush = [&] {
    if (path.isEmpty()) return;
    SetStroke(colour, Pixels(pathWidth));
    painter_.drawPath(path);
    path.clear();
  };
  for (const auto& stroke : text.Strokes) {
    if (stroke->Points.empty()) continue;
    if (IsFlatStart(*stroke) || IsFlatEnd(*stroke)) {
      flush();
      DrawTrack(*stroke, colour);
      continue;
    }
    if (stroke->LineWidth() != pathWidth) {
      flush();
      pathWidth = stroke->LineWidth();
    }
    MapPolyline(stroke->Points);
    if (points_.size() == 1) points_.push_back(points_[0] + QPointF(0.0001, 0));
    path.moveTo(points_[0]);
    for (size_t i = 1; i < points_.size(); ++i) path.lineTo(points_[i]);
  }
  flush();
}

void ElementPainter::DrawLegacyText(const Element& label, const QColor& colour) {
  const double height = Pixels(std::fabs(double(label.LegacyTextHeight())));
  if (height < 1 || label.Text.empty()) return;
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(std::max(1, int(std::lround(std::min(height, 100000.0)))));
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(colour);
  painter_.translate(Map(label.X, label.Y));
  painter_.rotate(label.LegacyTextRotation() % 360);  // clockwise on the screen, about the top-left corner
  painter_.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdString(label.Text));
  painter_.restore();
}

void ElementPainter::AddContour(const Contour& contour, const QColor& colour) {
  if (contour.size() < 3) return;
  if (colour != pendingColour_ || pendingContours_ >= kBatchContours || pendingBox_.width() > kBatchPixels ||
      pendingBox_.height() > kBatchPixels) {
    FlushOutlines();
    pendingColour_ = colour;
  }
  // One orientation for every contour, so that the winding rule fills their union.
  const bool reverse = SignedArea2(contour) < 0;
  const size_t n = contour.size();
  const QPointF first = Map(contour[reverse ? n - 1 : 0]);
  pendingFill_.moveTo(first);
  double minX = first.x(), maxX = first.x(), minY = first.y(), maxY = first.y();
  for (size_t k = 1; k < n; ++k) {
    const QPointF p = Map(contour[reverse ? n - 1 - k : k]);
    pendingFill_.lineTo(p);
    minX = std::min(minX, p.x());
    maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y());
    maxY = std::max(maxY, p.y());
  }
  pendingFill_.closeSubpath();
  const QRectF box(QPointF(minX, minY), QPointF(maxX, maxY));
  pendingBox_ = pendingContours_ == 0 ? box : pendingBox_.united(box);
  ++pendingContours_;
}

void ElementPainter::AddOutline(const Outline& outline, const QColor& colour) {
  for (const auto& c : outline) AddContour(c, colour);
}

void ElementPainter::FlushOutlines() {
  if (pendingContours_ == 0) return;
  SetFill(pendingColour_);
  painter_.drawPath(pendingFill_);
  pendingFill_.clear();
  pendingFill_.setFillRule(Qt::WindingFill);
  pendingContours_ = 0;
  pendingBox_ = QRectF();
}

}  // namespace lumvek
