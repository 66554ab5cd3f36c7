#pragma once
// The automatic ground plane on the screen, from the same shapes that the
// Gerber writer and the design rule check use (geometry/groundplane.h): the
// board filled with the plane colour, the knock-out area of every element in
// view removed, then the thermal spokes of its pads added back.
//
// The plane is laid over the frame with its knock-outs transparent, so they
// show the background or the planes painted before. Knock-outs and spokes are
// rasterised into coverage masks rather than filled one by one with QPainter:
// a fitted view of a big board has tens of thousands of them.
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "geometry/coveragemask.h"
#include "model/board.h"
#include "render/boardviewcache.h"
#include "render/elementpainter.h"
#include "render/viewstate.h"

namespace lumvek {

class GroundPlanePainter {
 public:
  // inView: indices of the elements whose redraw extent meets the frame; only
  // their knock-outs and spokes are drawn. The cache must hold the knock-out
  // areas already when several painters share it from several threads (see
  // BoardViewCache::KnockOutAreaOf).
  GroundPlanePainter(const Board& board, const ViewState& view, BoardViewCache& cache, const std::vector<int>& inView);

  // Lays the plane of `layer` over the frame (nothing when the layer has no
  // plane). overFill, when given, paints over the plane fill before the
  // knock-outs are made (the scanned template of the active layer).
  void PaintGroundPlane(QImage& frame, int layer, const QColor& planeColour,
                        const std::function<void(QPainter&)>& overFill = {});

 private:
  void Compose(QImage& frame, CoverageMask& knockOuts, CoverageMask& spokes, const QColor& planeColour,
               const QImage* fill);

  const Board& board_;
  const ViewState& view_;
  BoardViewCache& cache_;
  const std::vector<int>& inView_;
  std::vector<MaskPoint> contour_;
};

// The element's knock-out area (KnockOutArea) in the colour, e.g. the dark grey
// of moved elements during a drag.
void KnockOut(ElementPainter& painter, const Element& e, const QColor& colour);

// Thermal spokes of the pad on the layer as contours in world units (none
// unless it is a pad with its thermal flag set).
std::vector<Contour> SpokeContours(const Element& pad, int layer);

}  // namespace lumvek
