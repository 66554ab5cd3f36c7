#include "render/groundplanepainter.h"

#include "geometry/groundplane.h"
#include "geometry/spokes.h"

namespace lumvek {

TGroundPlanePainter::TGroundPlanePainter(const TBoard& board, const TViewState& view, TBoardViewCache& cache,
                                         const std::vector<int>& inView)
    : board_(board), view_(view), cache_(cache), inView_(inView) {}

void TGroundPlanePainter::PaintGroundPlane(QImage& frame, int layer, const QColor& planeColour,
                                           const QColor& background, bool blendOver,
                                           const std::function<void(QPainter&)>& overFill) {
  if (!HasGroundPlane(board_.Settings, layer)) return;
  if (!blendOver) {
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintShapes(painter, layer, planeColour, background, overFill);
    return;
  }
  if (layerImage_.size() != frame.size()) layerImage_ = QImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
  layerImage_.fill(Qt::transparent);
  {
    QPainter painter(&layerImage_);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintShapes(painter, layer, planeColour, QColor(), overFill);
  }
  QPainter painter(&frame);
  painter.drawImage(0, 0, layerImage_);
}

void TGroundPlanePainter::PaintShapes(QPainter& painter, int layer, const QColor& planeColour,
                                      const QColor& knockOut, const std::function<void(QPainter&)>& overFill) {
  TObjectPainter objects(painter, view_);
  const QPointF topLeft = objects.Map(0, 0);
  const QPointF bottomRight = objects.Map(board_.Settings.Width, -board_.Settings.Height);
  painter.fillRect(QRectF(topLeft, bottomRight), planeColour);
  if (overFill) overFill(painter);

  // An invalid knock-out colour clears the plane's own layer to transparent.
  const bool clear = !knockOut.isValid();
  if (clear) painter.setCompositionMode(QPainter::CompositionMode_Clear);
  const QColor knockOutColour = clear ? QColor(Qt::black) : knockOut;
  for (int i : inView_) {
    const TObjekt& e = *board_.Objects[i];
    if (!e.Drawn || !ObjectOnPlaneLayer(e, layer, board_.Settings)) continue;
    objects.AddOutline(cache_.KnockOutAreaOf(i), knockOutColour);
  }
  objects.FlushOutlines();
  if (clear) painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

  for (int i : inView_) {
    const TObjekt& e = *board_.Objects[i];
    if (e.Drawn && IsAnyPad(e) && e.FlagB && ObjectOnPlaneLayer(e, layer, board_.Settings))
      PaintSpokes(objects, e, layer, planeColour);
  }
  objects.FlushOutlines();
}

void KnockOut(TObjectPainter& painter, const TObjekt& e, const QColor& colour) {
  painter.AddOutline(KnockOutArea(e), colour);
  painter.FlushOutlines();
}

void PaintSpokes(TObjectPainter& painter, const TObjekt& pad, int layer, const QColor& colour) {
  if (!IsAnyPad(pad) || !pad.FlagB) return;
  const uint8_t mask = SpokeMask(pad, layer);
  for (int k = 1; k <= 8; ++k) {
    if (!(mask & (1 << (k - 1)))) continue;
    const auto s = pad.Kind == KindPad ? SpokePolygon(pad, k) : SmdSpokePolygon(pad, k);
    painter.AddContour({Rounded(s[0]), Rounded(s[1]), Rounded(s[2]), Rounded(s[3])}, colour);
  }
}

}  // namespace lumvek
