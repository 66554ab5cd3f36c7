#include "render/boardpainter.h"

#include <algorithm>
#include <cmath>

#include "geometry/groundplane.h"
#include "geometry/queries.h"
#include "render/gridpainter.h"
#include "render/groundplanepainter.h"
#include "render/layerorder.h"
#include "render/objectpainter.h"
#include "render/qtconvert.h"
#include "render/transparency.h"

namespace lumvek {

namespace {

constexpr TColour kDragKnockOut = Rgb(0x46, 0x46, 0x46);
constexpr TColour kMaskHatch = Rgb(0x7F, 0x7F, 0x7F);

bool IsMaskCutoutZone(const TObjekt& e) {
  return e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2);
}

// An element that leaves the solder mask open: the flag on an element of an
// outer copper layer or on a through-plated pad, but never on a bare hole.
bool HasMaskOpening(const TObjekt& e) {
  if (!e.SolderMask || IsBareHole(e) || e.Kind == KindLegacyText) return false;
  return e.Layer == LayerC1 || e.Layer == LayerC2 || (e.Kind == KindPad && e.ThroughPlated);
}

bool IsThroughPlatedPad(const TObjekt& e) { return e.Kind == KindPad && e.ThroughPlated; }

bool Contains(const TRectI& outer, const TRectI& inner) {
  return inner.MinX >= outer.MinX && inner.MaxX <= outer.MaxX && inner.MinY >= outer.MinY && inner.MaxY <= outer.MaxY;
}

}  // namespace

TBoardPainter::TBoardPainter(const TBoard& board, const TViewState& view, const TColourScheme& colours,
                             const TDisplayOptions& options, TBoardViewCache* cache)
    : board_(board), view_(view), colours_(colours), options_(options), cache_(cache) {
  if (options_.Target != TPaintTarget::Screen) view_.ScrollX = view_.ScrollY = 0;
}

TColour TBoardPainter::ObjectColour(const TObjekt& e) const {
  if (options_.AllBlack) return Rgb(0, 0, 0);
  if (e.Selected) return SelectionColour(colours_);
  // Cut-outs are areas without copper: they clear the plane under them.
  if (e.Cutout && !IsAnyPad(e)) return colours_[ColourBackground];
  if (options_.MaskView && (HasMaskOpening(e) || IsMaskCutoutZone(e))) return colours_[ColourOutline];
  if (IsThroughPlatedPad(e)) return colours_[ColourVia];
  return LayerColour(colours_, e.Layer);
}

TColour TBoardPainter::PlaneColour(int layer) const {
  const TColour c = LayerColour(colours_, layer);
  return options_.DarkenPlanes ? DarkenedColour(c) : c;
}

TColour TBoardPainter::DrillHoleColour() const {
  switch (options_.DrillColour) {
    case DrillWhite: return Rgb(255, 255, 255);
    case DrillBlack: return Rgb(0, 0, 0);
    default: return colours_[ColourBackground];
  }
}

void TBoardPainter::FindElementsInView() {
  cache_ = cache_ && cache_->Describes(board_.Objects) ? cache_ : nullptr;
  if (!cache_) {
    frameCache_.Rebuild(board_.Objects, false);
    cache_ = &frameCache_;
  }
  // Two pixels for anti-aliased edges, and the 500 units that thermal spokes
  // reach beyond a pad's clearance.
  TRectI clip = VisibleWorldRect(view_, 2);
  clip = {clip.MinX - 500, clip.MinY - 500, clip.MaxX + 500, clip.MaxY + 500};
  inView_.clear();
  auto consider = [&](int i) {
    const TRectI& quick = cache_->QuickExtentOf(i);
    if (!quick.Intersects(clip)) return;
    // The quick extent contains the redraw extent: when it lies inside the
    // frame, so does the redraw extent, and that need not be computed.
    if (Contains(clip, quick) || cache_->RedrawExtentOf(i).Intersects(clip)) inView_.push_back(i);
  };
  if (cache_->HasIndex()) {
    for (int i : cache_->Index().CandidatesIn(clip)) consider(i);
  } else {
    for (int i = 0; i < int(board_.Objects.size()); ++i) consider(i);
  }
}

bool TBoardPainter::HasPlaneOnScreen() const {
  const int active = board_.Settings.ActiveLayer;
  return options_.Target != TPaintTarget::MacroPreview && options_.Target != TPaintTarget::Overview &&
         HasGroundPlane(board_.Settings, active) && TLayerView::Of(board_.Settings).IsVisible(active);
}

void TBoardPainter::Paint(QImage& frame) {
  const QSize size(std::max(view_.ClientWidth, 0), std::max(view_.ClientHeight, 0));
  if (frame.size() != size || frame.format() != QImage::Format_ARGB32_Premultiplied)
    frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
  frame.fill(ToQColor(colours_[ColourBackground]));
  if (frame.isNull()) return;
  FindElementsInView();

  PaintGroundPlanes(frame);
  {
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!HasPlaneOnScreen() && ShowsTemplate()) PaintTemplate(painter);
  }
  if (view_.GridVisible) PaintGrid(frame, view_, colours_);

  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintLayers(frame, painter);

  const TLayerView layers = TLayerView::Of(board_.Settings);
  TObjectPainter objects(painter, view_);
  const QColor selection = ToQColor(SelectionColour(colours_));
  for (int i : inView_) {
    const TObjekt& e = *board_.Objects[i];
    if (!e.Selected || !IsObjectVisible(e, layers)) continue;
    if (IsMaskCutoutZone(e))
      objects.DrawMaskCutoutZone(e, selection, selection);
    else
      objects.Draw(e, selection);
  }
  if (options_.MaskView) {
    for (int i : inView_) {
      const TObjekt& e = *board_.Objects[i];
      if (!IsObjectVisible(e, layers)) continue;
      if (IsMaskCutoutZone(e))
        objects.DrawMaskCutoutZone(e, ToQColor(ObjectColour(e)), ToQColor(e.Selected ? ObjectColour(e) : kMaskHatch));
      else if (HasMaskOpening(e))
        objects.Draw(e, ToQColor(ObjectColour(e)));
    }
  }
  PaintDrillHoles(painter);
  PaintHandles(painter);

  PaintAnchors(painter);
  PaintRubberBands(painter);
  if (options_.Target == TPaintTarget::Screen) {
    PaintIsolationOverlay(painter);
    PaintOriginMarker(painter);
  }
  PaintDrcMarkers(painter);
}

void TBoardPainter::PaintGroundPlanes(QImage& frame) {
  if (options_.Target == TPaintTarget::MacroPreview || options_.Target == TPaintTarget::Overview) return;
  const TLayerView layers = TLayerView::Of(board_.Settings);
  const int active = board_.Settings.ActiveLayer;
  std::vector<int> planes;
  for (int layer : LayerDrawingOrder(active)) {
    if (!HasGroundPlane(board_.Settings, layer) || !layers.IsVisible(layer)) continue;
    if (options_.AllPlanes || layer == active) planes.push_back(layer);
  }
  TGroundPlanePainter planePainter(board_, view_, *cache_, inView_);
  for (const int layer : planes) {
    std::function<void(QPainter&)> overFill;
    if (layer == active && ShowsTemplate()) overFill = [this](QPainter& painter) { PaintTemplate(painter); };
    planePainter.PaintGroundPlane(frame, layer, ToQColor(PlaneColour(layer)), overFill);
  }
}

bool TBoardPainter::DrawnInLayerPass(const TObjekt& e) const {
  return !e.Selected && !IsThroughPlatedPad(e) && !IsMaskCutoutZone(e) && !(options_.MaskView && HasMaskOpening(e));
}

void TBoardPainter::PaintLayers(QImage& frame, QPainter& painter) {
  const TLayerView layers = TLayerView::Of(board_.Settings);
  const std::array<int, 7> order = LayerDrawingOrder(board_.Settings.ActiveLayer);
  TBlendedLayers blend(painter, frame, options_.Transparent, IsDarkBackground(colours_));
  TObjectPainter objects(painter, view_);
  objects.SetSeamless(options_.Transparent);
  auto pass = [&](auto wanted) {
    for (int i : inView_) {
      const TObjekt& e = *board_.Objects[i];
      if (wanted(e) && IsObjectVisible(e, layers)) {
        if (IsMaskCutoutZone(e))
          objects.DrawMaskCutoutZone(e, blend.Colour(ObjectColour(e)), blend.Colour(kMaskHatch));
        else
          objects.Draw(e, blend.Colour(ObjectColour(e)));
      }
    }
  };
  for (int layer : order)
    if (IsCopperLayer(layer)) pass([&](const TObjekt& e) { return e.Layer == layer && DrawnInLayerPass(e); });
  pass([&](const TObjekt& e) {
    return IsThroughPlatedPad(e) && !e.Selected && !(options_.MaskView && HasMaskOpening(e));
  });
  pass([&](const TObjekt& e) { return IsMaskCutoutZone(e) && !e.Selected && !options_.MaskView; });
  for (int layer : order)
    if (!IsCopperLayer(layer)) pass([&](const TObjekt& e) { return e.Layer == layer && DrawnInLayerPass(e); });
}

void TBoardPainter::PaintDrillHoles(QPainter& painter) {
  const TLayerView layers = TLayerView::Of(board_.Settings);
  TObjectPainter objects(painter, view_);
  const QColor hole = ToQColor(DrillHoleColour());
  painter.setPen(Qt::NoPen);
  for (int i : inView_) {
    const TObjekt& e = *board_.Objects[i];
    if (e.Kind != KindPad || !(e.SizeB > 0) || !IsObjectVisible(e, layers)) continue;
    const QPointF centre = objects.Map(e.X, e.Y);
    double radius = std::max(objects.Pixels(e.SizeB), 0.5);
    if (IsBareHole(e)) {
      // No copper: a circle in the layer's colour with a diagonal cross.
      const QColor colour = ToQColor(e.Selected ? SelectionColour(colours_) : LayerColour(colours_, e.Layer));
      painter.setPen(QPen(colour, 1.0));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(centre, radius, radius);
      const double h = radius / 1.6 - 2;
      if (h > 0) {
        painter.drawLine(centre + QPointF(-h, -h), centre + QPointF(h, h));
        painter.drawLine(centre + QPointF(-h, h), centre + QPointF(h, -h));
      }
      painter.setPen(Qt::NoPen);
      continue;
    }
    if (objects.Pixels(double(e.SizeA) - e.SizeB) < 1) radius = objects.Pixels(e.SizeA) - 1;
    if (radius <= 0) continue;
    painter.setBrush(hole);
    painter.drawEllipse(centre, radius, radius);
  }
}

void TBoardPainter::PaintHandles(QPainter& painter) {
  const TObjekt* only = nullptr;
  int selected = 0;
  for (const auto& e : board_.Objects)
    if (e->Selected && ++selected == 1) only = e.get();
  if (selected != 1 || !IsObjectVisible(*only, TLayerView::Of(board_.Settings))) return;
  if (only->Kind != KindTrack && only->Kind != KindZone && only->Kind != KindCircle) return;
  TObjectPainter objects(painter, view_);
  const double zoom = view_.Zoom;
  const QColor highlight = ToQColor(HighlightColour(colours_));
  const QRectF client(0, 0, view_.ClientWidth, view_.ClientHeight);
  auto ring = [&](QPointF at, double radius, bool dragged) {
    painter.setPen(QPen(highlight, 1.5));
    painter.setBrush(dragged ? QBrush(highlight) : QBrush(Qt::NoBrush));
    painter.drawEllipse(at, radius, radius);
  };
  const int dragged = options_.DraggedHandle;

  if (only->Kind == KindCircle) {
    const double rc = (double(only->SizeA) + only->SizeB) / 2;
    const double radius = std::max((double(only->SizeA) - only->SizeB) / 2.1, 3 / zoom) * zoom;
    ring(objects.Map(PointOnCircle(*only, rc, only->IntB / 1000.0)), radius, dragged == 0);
    ring(objects.Map(PointOnCircle(*only, rc, only->IntA / 1000.0)), radius, dragged == 1);
    return;
  }
  const auto& pts = only->Points;
  const size_t n = pts.size();
  const double vertexRadius = std::max(only->IntA / 2.1, 3 / zoom) * zoom;
  const double edgeRadius = std::max(only->IntA / 2.1, 1 / zoom) * zoom;
  for (size_t i = 0; i < n; ++i) ring(objects.Map(pts[i]), vertexRadius, dragged == int(i));
  const size_t edges = only->Kind == KindZone ? n : (n > 0 ? n - 1 : 0);
  for (size_t i = 0; i < edges; ++i) {
    const QPointF a = objects.Map(pts[i]), b = objects.Map(pts[(i + 1) % n]);
    const QPointF mid = (a + b) / 2;
    const double gap = std::hypot(mid.x() - a.x(), mid.y() - a.y()) - vertexRadius - edgeRadius;
    if (!client.contains(mid) || gap <= 2) continue;
    const bool isDragged = dragged == EdgeNodeBase + int(i);
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight);
    painter.drawEllipse(mid, edgeRadius, edgeRadius);
    if (isDragged) ring(mid, edgeRadius + 2, true);
  }
  // While a vertex is dragged its edges show whether they run at a multiple of 45°.
  if (dragged >= 0 && dragged < int(n)) {
    auto guide = [&](size_t neighbour) {
      const TPointF p = pts[dragged], q = pts[neighbour];
      const double dx = double(p.x) - q.x, dy = double(p.y) - q.y;
      const bool straight = dx == 0 || dy == 0 || std::fabs(dx) == std::fabs(dy);
      const QColor colour = straight ? QColor(0, 255, 0) : QColor(255, 0, 0);
      painter.setPen(QPen(colour, 1.0));
      painter.setBrush(Qt::NoBrush);
      painter.drawLine(objects.Map(q), objects.Map(p));
      painter.drawEllipse(objects.Map(q), 4.0, 4.0);
    };
    const bool closed = only->Kind == KindZone;
    if (dragged > 0 || closed) guide(dragged > 0 ? dragged - 1 : n - 1);
    if (size_t(dragged) + 1 < n || closed) guide((size_t(dragged) + 1) % n);
  }
}

void TBoardPainter::PaintOriginMarker(QPainter& painter) {
  const TScreenPoint o = WorldToScreen(view_, view_.GridOrigin.x, view_.GridOrigin.y);
  const QPointF c(std::floor(o.x) + 0.5, std::floor(o.y) + 0.5);
  const QColor background = ToQColor(colours_[ColourBackground]);
  const QColor highlight = ToQColor(HighlightColour(colours_));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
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

void TBoardPainter::PaintDragPreview(QImage& frame, const QImage& lastFrame, const std::vector<const TObjekt*>& moved,
                                     double dx, double dy) {
  frame = lastFrame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (frame.isNull()) return;
  const int active = board_.Settings.ActiveLayer;
  const QPointF shift(dx * view_.Zoom, -dy * view_.Zoom);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  if (HasPlaneOnScreen()) {
    painter.translate(shift);
    TObjectPainter objects(painter, view_);
    for (const TObjekt* e : moved)
      if (ObjectOnPlaneLayer(*e, active, board_.Settings)) objects.AddOutline(KnockOutArea(*e), ToQColor(kDragKnockOut));
    objects.FlushOutlines();
    painter.resetTransform();
  }
  // The elements are drawn opaque on a layer of their own and laid over the
  // frame at once, so that overlapping strokes of one element do not add up.
  QImage layer(frame.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    layerPainter.translate(shift);
    TObjectPainter objects(layerPainter, view_);
    const QColor hole = ToQColor(colours_[ColourBackground]);
    for (const TObjekt* e : moved) objects.Draw(*e, ToQColor(ObjectColour(*e)));
    for (const TObjekt* e : moved) {
      if (e->Kind != KindPad || !(e->SizeB > 0) || IsBareHole(*e)) continue;
      const double r = std::max(objects.Pixels(e->SizeB), 0.5);
      layerPainter.setPen(Qt::NoPen);
      layerPainter.setBrush(hole);
      layerPainter.drawEllipse(objects.Map(e->X, e->Y), r, r);
    }
  }
  painter.setOpacity((IsDarkBackground(colours_) ? 230 : 170) / 255.0);
  painter.drawImage(0, 0, layer);
}

}  // namespace lumvek
