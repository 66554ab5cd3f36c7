/*
 * Paints a board view into a QImage. The elements in view are found through a cache, and the
 * ground-plane layers to show are chosen. The frame is then split into horizontal bands, painted
 * on pool threads or on the calling thread. Each band paints planes, template, grid, layer passes,
 * selection, mask view and drill holes. inView_, planes_ and the cache's knock-out areas are
 * filled before the bands start and are only read while they run. Edit handles, rubber bands,
 * overlays and rule markers are then drawn on the whole frame. PaintDragPreview instead reuses an
 * earlier frame and lays the moved elements over it.
 */
#include "render/boardpainter.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <functional>
#include <latch>

#include "edit/layerorder.h"
#include "geometry/groundplane.h"
#include "geometry/queries.h"
#include "model/parallel.h"
#include "render/elementpainter.h"
#include "render/gridpainter.h"
#include "render/groundplanepainter.h"
#include "render/hairlines.h"
#include "render/overlays.h"
#include "render/qtconvert.h"
#include "render/rulemarkers.h"
#include "render/transparentlayers.h"

namespace lumvek {

namespace {

// This fills the knock-outs of moved elements on the active plane while they are dragged.
constexpr ColourCode kDragKnockOut = Rgb(0x46, 0x46, 0x46);
constexpr ColourCode kMaskHatch = Rgb(0x7F, 0x7F, 0x7F);

bool IsMaskCutoutZone(const Element& e) {
  return e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2);
}

// An element that leaves the solder mask open: the flag on an element of an
// outer copper layer or on a through-plated pad, but never on a bare hole.
bool HasMaskOpening(const Element& e) {
  if (!e.SolderMask || IsBareHole(e) || e.Kind == KindLegacyText) return false;
  return e.Layer == LayerC1 || e.Layer == LayerC2 || (e.Kind == KindPad && e.ThroughPlated);
}

bool IsThroughPlatedPad(const Element& e) { return e.Kind == KindPad && e.ThroughPlated; }

bool Contains(const RectI& outer, const RectI& inner) {
  return inner.MinX >= outer.MinX && inner.MaxX <= outer.MaxX && inner.MinY >= outer.MinY && inner.MaxY <= outer.MaxY;
}

}  // namespace

BoardPainter::BoardPainter(const Board& board, const ViewState& view, const ColourScheme& colours,
                           const DisplayOptions& options, BoardViewCache* cache)
    : board_(board), view_(view), colours_(colours), options_(options), cache_(cache) {
  // Targets other than the screen paint from an unscrolled view.
  if (options_.Target != PaintTarget::Screen) view_.ScrollX = view_.ScrollY = 0;
}

// The tests apply in this order: all black, selection, cut-out, mask view, through-plated pad, and
// only then the layer colour.
ColourCode BoardPainter::ObjectColour(const Element& e) const {
  if (options_.AllBlack) return Rgb(0, 0, 0);
  if (e.Selected) return HighlightedColour();
  // Cut-outs are areas without copper: they clear the plane under them.
  if (e.Cutout && !IsAnyPad(e)) return colours_[ColourBackground];
  if (options_.MaskView && (HasMaskOpening(e) || IsMaskCutoutZone(e))) return colours_[ColourOutline];
  if (IsThroughPlatedPad(e)) return colours_[ColourVia];
  return LayerColour(colours_, e.Layer);
}

ColourCode BoardPainter::HighlightedColour() const {
  const ColourCode s = SelectionColour(colours_);
  if (!options_.DimmedSelection) return s;
  // The faint phase of the blinking highlight: 20 % of it over the background.
  const ColourCode b = colours_[ColourBackground];
  // This blends 2 parts selection to 8 parts background and rounds the result. For example, 255
  // over 0 gives (510 + 5) / 10 = 51.
  auto blend = [](int selection, int background) { return (selection * 2 + background * 8 + 5) / 10; };
  return Rgb(blend(RedOf(s), RedOf(b)), blend(GreenOf(s), GreenOf(b)), blend(BlueOf(s), BlueOf(b)));
}

ColourCode BoardPainter::PlaneColour(int layer) const {
  const ColourCode c = LayerColour(colours_, layer);
  return options_.DarkenPlanes ? DarkenedColour(c) : c;
}

ColourCode BoardPainter::DrillHoleColour() const {
  switch (options_.DrillColour) {
    case DrillWhite: return Rgb(255, 255, 255);
    case DrillBlack: return Rgb(0, 0, 0);
    // By default holes take the background colour, so they look empty.
    default: return colours_[ColourBackground];
  }
}

void BoardPainter::FindElementsInView() {
  // A supplied cache is used only while it describes the board's current objects. Otherwise the
  // painter's own frameCache_ is rebuilt and used instead.
  cache_ = cache_ && cache_->Describes(board_.Objects) ? cache_ : nullptr;
  if (!cache_) {
    frameCache_.Rebuild(board_.Objects, false);
    cache_ = &frameCache_;
  }
  // Two pixels for anti-aliased edges, and the 500 units that thermal spokes
  // reach beyond a pad's clearance.
  RectI clip = VisibleWorldRect(view_, 2);
  clip = {clip.MinX - 500, clip.MinY - 500, clip.MaxX + 500, clip.MaxY + 500};
  inView_.clear();
  auto consider = [&](int i) {
    // The element at index LeftOut is never drawn in this frame.
    if (i == options_.LeftOut) return;
    const RectI& quick = cache_->QuickExtentOf(i);
    if (!quick.Intersects(clip)) return;
    // The quick extent contains the redraw extent: when it lies inside the
    // frame, so does the redraw extent, and that need not be computed.
    if (Contains(clip, quick) || cache_->RedrawExtentOf(i).Intersects(clip)) inView_.push_back(i);
  };
  // With a spatial index, only its candidates for the clip are tested. Without one, every element
  // is tested.
  if (cache_->HasIndex()) {
    for (int i : cache_->Index().CandidatesIn(clip)) consider(i);
  } else {
    for (int i = 0; i < int(board_.Objects.size()); ++i) consider(i);
  }
}

bool BoardPainter::HasPlaneOnScreen() const {
  const int active = board_.Settings.ActiveLayer;
  return options_.Target != PaintTarget::MacroPreview && options_.Target != PaintTarget::Overview &&
         HasGroundPlane(board_.Settings, active) && LayerView::Of(board_.Settings).IsVisible(active);
}

// Overviews and macro previews show no planes. Otherwise only the active layer's plane is shown,
// unless AllPlanes is set, and the planes follow the layer drawing order.
void BoardPainter::ChoosePlanes() {
  planes_.clear();
  if (options_.Target == PaintTarget::MacroPreview || options_.Target == PaintTarget::Overview) return;
  const LayerView layers = LayerView::Of(board_.Settings);
  const int active = board_.Settings.ActiveLayer;
  for (int layer : LayerDrawingOrder(active)) {
    if (!HasGroundPlane(board_.Settings, layer) || !layers.IsVisible(layer)) continue;
    if (options_.AllPlanes || layer == active) planes_.push_back(layer);
  }
  // The bands read the knock-out areas from the cache at the same time, so
  // the missing ones are made here, before they start.
  for (int i : inView_)
    for (int layer : planes_)
      if (ObjectOnPlaneLayer(*board_.Objects[i], layer, board_.Settings)) {
        // A single area per element is enough, so the loop stops at the first plane layer that
        // holds the element.
        cache_->KnockOutAreaOf(i);
        break;
      }
}

// For example, height 300 with 8 threads gives min(8, 300 / 64 = 4) = 4 bands, and height 100
// gives 1 band.
int BoardPainter::BandCount(int height) const {
  constexpr int kMinimumBandHeight = 64;
  int threads = options_.Threads > 0 ? options_.Threads : std::clamp(QThread::idealThreadCount(), 1, 8);
  return std::max(1, std::min(threads, height / kMinimumBandHeight));
}

void BoardPainter::Paint(QImage& frame) {
  const QSize size(std::max(view_.ClientWidth, 0), std::max(view_.ClientHeight, 0));
  // The frame is reallocated only when its size or format has changed.
  if (frame.size() != size || frame.format() != QImage::Format_ARGB32_Premultiplied)
    frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
  frame.fill(ToQColor(colours_[ColourBackground]));
  // A zero-sized client area leaves a null image, which is returned untouched.
  if (frame.isNull()) return;
  FindElementsInView();
  ChoosePlanes();

  const int bands = BandCount(frame.height());
  if (bands == 1) {
    PaintBand(frame, view_);
  } else {
    // Each band is an image over its rows of the frame, with the view scrolled to them.
    std::vector<QImage> parts;
    std::vector<ViewState> views;
    for (int b = 0; b < bands; ++b) {
      // The rows are split by integer division. For example, height 10 in 3 bands gives rows 0–3,
      // 3–6 and 6–10.
      const int top = frame.height() * b / bands, bottom = frame.height() * (b + 1) / bands;
      // Each part wraps the frame's own pixel memory, so painting a band writes straight into the
      // frame.
      parts.emplace_back(frame.bits() + size_t(top) * frame.bytesPerLine(), frame.width(), bottom - top,
                         frame.bytesPerLine(), frame.format());
      ViewState view = view_;
      view.ScrollY += top;
      view.ClientHeight = bottom - top;
      views.push_back(view);
    }
    // A band that finds no free thread in the pool is painted here, so that a
    // caller that is itself on a busy pool thread never waits for itself.
    std::latch done(bands);
    // Band 0 is always painted on the calling thread.
    std::vector<int> here{0};
    for (int b = 1; b < bands; ++b) {
      const bool started = QThreadPool::globalInstance()->tryStart([this, &parts, &views, &done, b] {
        PaintBand(parts[b], views[b]);
        done.count_down();
      });
      if (!started) here.push_back(b);
    }
    for (int b : here) {
      PaintBand(parts[b], views[b]);
      done.count_down();
    }
    // The pool tasks capture locals by reference, so this wait keeps parts, views and the latch
    // alive until every band has finished.
    done.wait();
  }

  {
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    ElementPainter objects(painter, view_);
    const Element* only = nullptr;
    int selected = 0;
    // Edit handles are drawn only when exactly one element is selected. They are skipped when that
    // element is the one left out of the frame.
    for (const auto& e : board_.Objects)
      if (e->Selected && ++selected == 1) only = e.get();
    const bool onlyLeftOut = options_.LeftOut >= 0 && size_t(options_.LeftOut) < board_.Objects.size() &&
                             board_.Objects[size_t(options_.LeftOut)].get() == only;
    if (selected == 1 && !onlyLeftOut && IsObjectVisible(*only, LayerView::Of(board_.Settings)))
      PaintEditHandles(objects, *only, view_, HighlightColour(colours_), options_.DraggedHandle);
    PaintAnchors(painter, view_);
  }
  // Rubber bands are drawn after the handles and before the screen-only overlays.
  PaintRubberBands(frame);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  if (options_.Target == PaintTarget::Screen) {
    PaintIsolationOverlay(painter, view_);
    PaintOriginMarker(painter, view_, colours_);
  }
  painter.end();
  if (options_.RuleMarkers && options_.Target == PaintTarget::Screen)
    PaintRuleMarkers(frame, view_, *options_.RuleMarkers, LayerColour(colours_, LayerO));
}

// Straight lines between the centres of the two pads of each band, one pixel
// wide; a band is shown while both its pads are. The bands outside the view
// are passed over on the cached centres, without touching the elements; the
// frame is drawn in stripes of rows on all cores.
void BoardPainter::PaintRubberBands(QImage& frame) {
  const std::vector<std::pair<int, int>>& bands = cache_->RubberBands();
  if (bands.empty()) return;
  const std::vector<std::pair<PointF, PointF>>& ends = cache_->RubberBandEnds();
  const LayerView layers = LayerView::Of(board_.Settings);
  const QRgb colour = ToQColor(colours_[ColourRubberBand]).rgb();
  const int stripes = BandCount(frame.height());
  frame.bits();  // the image is detached here, before the threads share it
  // Each stripe draws only into its own rows. The endpoints are mapped with the whole frame's
  // view, and DrawHairlines clips the lines to top…bottom.
  RunInParallel(stripes, [&](int, int stripe) {
    const int top = frame.height() * stripe / stripes, bottom = frame.height() * (stripe + 1) / stripes;
    ViewState rows = view_;
    rows.ScrollY += top;
    rows.ClientHeight = bottom - top;
    const RectI visible = VisibleWorldRect(rows, 2);
    const float minX = float(visible.MinX), minY = float(visible.MinY);
    const float maxX = float(visible.MaxX), maxY = float(visible.MaxY);
    std::vector<Hairline> lines;
    for (size_t k = 0; k < bands.size(); ++k) {
      const auto& [from, to] = ends[k];
      // Bands whose bounding box misses this stripe's visible world rectangle are skipped before
      // the elements are looked up.
      if (std::max(from.x, to.x) < minX || std::min(from.x, to.x) > maxX || std::max(from.y, to.y) < minY ||
          std::min(from.y, to.y) > maxY)
        continue;
      if (!IsObjectVisible(*board_.Objects[size_t(bands[k].first)], layers) ||
          !IsObjectVisible(*board_.Objects[size_t(bands[k].second)], layers))
        continue;
      const ScreenPoint p = WorldToScreen(view_, from.x, from.y), q = WorldToScreen(view_, to.x, to.y);
      lines.push_back({p.x, p.y, q.x, q.y});
    }
    DrawHairlines(frame, lines, colour, top, bottom);
  });
}

void BoardPainter::PaintBand(QImage& band, const ViewState& view) {
  // The elements of the frame that reach into this band.
  RectI clip = VisibleWorldRect(view, 2);
  // This uses the same 500-unit margin as FindElementsInView, so spokes beyond a pad's extent
  // still reach the band.
  clip = {clip.MinX - 500, clip.MinY - 500, clip.MaxX + 500, clip.MaxY + 500};
  std::vector<int> elements;
  elements.reserve(inView_.size());
  for (int i : inView_)
    if (cache_->QuickExtentOf(i).Intersects(clip)) elements.push_back(i);

  GroundPlanePainter planes(board_, view, *cache_, elements);
  const int active = board_.Settings.ActiveLayer;
  for (const int layer : planes_) {
    std::function<void(QPainter&)> overFill;
    // On the active plane the template is painted over the plane's fill. Without any plane on
    // screen, the branch below paints it directly on the band.
    if (layer == active && ShowsTemplate()) overFill = [this, &view](QPainter& p) { PaintTemplate(p, view); };
    planes.PaintGroundPlane(band, layer, ToQColor(PlaneColour(layer)), overFill);
  }
  if (!HasPlaneOnScreen() && ShowsTemplate()) {
    QPainter painter(&band);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintTemplate(painter, view);
  }
  if (view.GridVisible) PaintGrid(band, view, colours_);

  QPainter painter(&band);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintLayers(band, painter, view, elements);

  const LayerView layers = LayerView::Of(board_.Settings);
  ElementPainter objects(painter, view);
  const QColor selection = ToQColor(HighlightedColour());
  // Selected elements are drawn after all layer passes, so the highlight lies on top of them.
  for (int i : elements) {
    const Element& e = *board_.Objects[i];
    if (!e.Selected || !IsObjectVisible(e, layers)) continue;
    if (IsMaskCutoutZone(e))
      objects.DrawMaskCutoutZone(e, selection, selection);
    else
      objects.Draw(e, selection);
  }
  // In mask view, the openings are drawn over the layers in the outline colour. An unselected mask
  // cut-out zone is hatched in grey.
  if (options_.MaskView) {
    for (int i : elements) {
      const Element& e = *board_.Objects[i];
      if (!IsObjectVisible(e, layers)) continue;
      if (IsMaskCutoutZone(e))
        objects.DrawMaskCutoutZone(e, ToQColor(ObjectColour(e)), ToQColor(e.Selected ? ObjectColour(e) : kMaskHatch));
      else if (HasMaskOpening(e))
        objects.Draw(e, ToQColor(ObjectColour(e)));
    }
  }
  // Drill holes come last, so no copper covers them.
  PaintDrillHoles(objects, board_, elements, DrillHoleColour(), colours_);
}

// This excludes the elements that the other passes or the selection draw, so no element is painted
// twice.
bool BoardPainter::DrawnInLayerPass(const Element& e) const {
  return !e.Selected && !IsThroughPlatedPad(e) && !IsMaskCutoutZone(e) && !(options_.MaskView && HasMaskOpening(e));
}

void BoardPainter::PaintLayers(QImage& band, QPainter& painter, const ViewState& view,
                               const std::vector<int>& elements) {
  const LayerView layers = LayerView::Of(board_.Settings);
  const std::array<int, 7> order = LayerDrawingOrder(board_.Settings.ActiveLayer);
  TransparentLayers blend(painter, band, options_.Transparent, IsDarkBackground(colours_));
  ElementPainter objects(painter, view);
  objects.SetSeamless(options_.Transparent);
  auto pass = [&](auto wanted) {
    for (int i : elements) {
      const Element& e = *board_.Objects[i];
      if (wanted(e) && IsObjectVisible(e, layers)) {
        if (IsMaskCutoutZone(e))
          objects.DrawMaskCutoutZone(e, blend.Colour(ObjectColour(e)), blend.Colour(kMaskHatch));
        else
          objects.Draw(e, blend.Colour(ObjectColour(e)));
      }
    }
  };
  // Copper layers are drawn first, in drawing order. Then come through-plated pads and mask
  // cut-out zones, and finally the non-copper layers over all of them.
  for (int layer : order)
    if (IsCopperLayer(layer)) pass([&](const Element& e) { return e.Layer == layer && DrawnInLayerPass(e); });
  pass([&](const Element& e) {
    return IsThroughPlatedPad(e) && !e.Selected && !(options_.MaskView && HasMaskOpening(e));
  });
  pass([&](const Element& e) { return IsMaskCutoutZone(e) && !e.Selected && !options_.MaskView; });
  for (int layer : order)
    if (!IsCopperLayer(layer)) pass([&](const Element& e) { return e.Layer == layer && DrawnInLayerPass(e); });
}

void BoardPainter::PaintDragPreview(QImage& frame, const QImage& lastFrame, const std::vector<const Element*>& moved,
                                    double dx, double dy) {
  frame = lastFrame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (frame.isNull()) return;
  const int active = board_.Settings.ActiveLayer;
  // World Y points up and screen Y points down, so the vertical shift is negated. Both shifts are
  // scaled by the zoom.
  const QPointF shift(dx * view_.Zoom, -dy * view_.Zoom);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  if (HasPlaneOnScreen()) {
    painter.translate(shift);
    ElementPainter objects(painter, view_);
    for (const Element* e : moved)
      if (ObjectOnPlaneLayer(*e, active, board_.Settings)) KnockOut(objects, *e, ToQColor(kDragKnockOut));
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
    ElementPainter objects(layerPainter, view_);
    const QColor hole = ToQColor(colours_[ColourBackground]);
    for (const Element* e : moved) objects.Draw(*e, ToQColor(ObjectColour(*e)));
    // Drilled pads get their hole in the background colour again, at least half a pixel in radius,
    // so it stays visible at low zoom.
    for (const Element* e : moved)
      if (e->Kind == KindPad && e->DrillRadius() > 0 && !IsBareHole(*e))
        objects.FillDisc(objects.Map(e->X, e->Y), std::max(objects.Pixels(e->DrillRadius()), 0.5), hole);
  }
  // The moved elements are laid over the frame at opacity 230/255 on a dark background and 170/255
  // on a light one.
  painter.setOpacity((IsDarkBackground(colours_) ? 230 : 170) / 255.0);
  painter.drawImage(0, 0, layer);
}

}  // namespace lumvek
