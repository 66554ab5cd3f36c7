#pragma once
// The automatic ground plane on the screen, from the same shapes that the
// Gerber writer and the design rule check use (geometry/groundplane.h): the
// board filled with the plane colour, the knock-out area of every element in
// view removed, then the thermal spokes of its pads added back.
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "model/board.h"
#include "render/boardviewcache.h"
#include "render/objectpainter.h"
#include "render/viewstate.h"

namespace lumvek {

class TGroundPlanePainter {
 public:
  // inView: indices of the elements whose redraw extent meets the frame,
  // ascending; only their knock-outs and spokes are drawn.
  TGroundPlanePainter(const TBoard& board, const TViewState& view, TBoardViewCache& cache,
                      const std::vector<int>& inView);

  // Paints the plane of `layer` into the frame. With blendOver the plane is
  // painted on a transparent layer of its own, its knock-outs cleared, and laid
  // over the frame, so that knock-outs show the planes painted before it;
  // otherwise it goes straight into the frame with knock-outs in `background`
  // (the same picture when the frame holds nothing but the background).
  // overFill runs right after the fill (the template of the active layer).
  void PaintGroundPlane(QImage& frame, int layer, const QColor& planeColour, const QColor& background, bool blendOver,
                        const std::function<void(QPainter&)>& overFill = {});

 private:
  void PaintShapes(QPainter& painter, int layer, const QColor& planeColour, const QColor& knockOut,
                   const std::function<void(QPainter&)>& overFill);

  const TBoard& board_;
  const TViewState& view_;
  TBoardViewCache& cache_;
  const std::vector<int>& inView_;
  QImage layerImage_;
};

// The element's knock-out area (KnockOutArea) in the colour, e.g. the dark grey
// of moved elements during a drag.
void KnockOut(TObjectPainter& painter, const TObjekt& e, const QColor& colour);

// Thermal spokes of the pad on the layer, in the colour (nothing unless it is
// a pad with its thermal flag set).
void PaintSpokes(TObjectPainter& painter, const TObjekt& pad, int layer, const QColor& colour);

}  // namespace lumvek
