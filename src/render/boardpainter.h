#pragma once
// BoardPainter: one frame of the board view painted into a 32-bit image with
// QPainter as the anti-aliasing rasteriser. The frame is composed in this order:
// background; ground planes; template (hook); grid; with Transparent the
// copper layers, through-plated pads, solder-mask cut-out zones and the other
// layers blended; selected elements on top in the selection colour; the
// solder-mask view; drill holes; edit handles of a single selected track, zone
// or circle; markers (hooks, the rubber bands between the centres of their
// pads, and the grid-origin marker on the screen).
//
// Only elements whose redraw extent meets the frame are drawn; the test is
// made once per element and frame. The frame is cut into horizontal bands that
// are painted at the same time on the threads of Qt's global pool (everything
// up to the drill holes); the edit handles and the markers follow on the whole
// frame.
#include <QImage>
#include <QPainter>
#include <vector>

#include "model/board.h"
#include "render/boardviewcache.h"
#include "render/colourscheme.h"
#include "render/displayoptions.h"
#include "render/viewstate.h"

namespace lumvek {

class ElementPainter;

class BoardPainter {
 public:
  // cache: kept by the caller between frames (see BoardViewCache); without
  // one, or when it does not describe the board, a cache for this frame is used.
  BoardPainter(const Board& board, const ViewState& view, const ColourScheme& colours, const DisplayOptions& options,
               BoardViewCache* cache = nullptr);
  virtual ~BoardPainter() = default;
  BoardPainter(const BoardPainter&) = delete;
  BoardPainter& operator=(const BoardPainter&) = delete;

  // Paints the frame; the image is made client-sized (ARGB32 premultiplied, opaque).
  void Paint(QImage& frame);

  // Moved elements over the last finished frame: the frame is restored from
  // lastFrame, the elements' knock-outs drawn in dark grey (when the active
  // layer shows a ground plane), then the elements, moved by (dx, dy) world
  // units, at alpha 230 (dark background) or 170, and their drill holes in the
  // background colour.
  void PaintDragPreview(QImage& frame, const QImage& lastFrame, const std::vector<const Element*>& moved, double dx,
                        double dy);

  // Colours as this view draws them (0x00BBGGRR).
  ColourCode ObjectColour(const Element& e) const;
  ColourCode PlaneColour(int layer) const;
  // The colour of selected elements (the blinking highlight's faint phase included).
  ColourCode HighlightedColour() const;
  ColourCode DrillHoleColour() const;

  // The elements found in view by the last Paint, ascending.
  const std::vector<int>& ElementsInView() const { return inView_; }

 protected:
  // Hooks of features that draw over the board; here they draw nothing. Each
  // gets the painter and the view it paints with. The template is painted
  // (when ShowsTemplate) over the fill of the active layer's plane when that is
  // shown, otherwise over the background before the grid; it is called once
  // per band, possibly from several threads at once, and must only read. The
  // other hooks are called once, on the whole frame, after the drill holes.
  virtual bool ShowsTemplate() const { return false; }
  virtual void PaintTemplate(QPainter&, const ViewState&) {}
  virtual void PaintAnchors(QPainter&, const ViewState&) {}
  virtual void PaintIsolationOverlay(QPainter&, const ViewState&) {}

  const Board& PaintedBoard() const { return board_; }
  const ViewState& View() const { return view_; }

 private:
  void FindElementsInView();
  void PaintRubberBands(QImage& frame);
  void ChoosePlanes();
  int BandCount(int height) const;
  void PaintBand(QImage& band, const ViewState& view);
  void PaintLayers(QImage& band, QPainter& painter, const ViewState& view, const std::vector<int>& elements);
  bool DrawnInLayerPass(const Element& e) const;
  bool HasPlaneOnScreen() const;

  const Board& board_;
  ViewState view_;
  ColourScheme colours_;
  DisplayOptions options_;
  BoardViewCache* cache_;
  BoardViewCache frameCache_;  // when the caller's cache cannot be used
  std::vector<int> inView_;
  std::vector<int> planes_;  // layers whose ground plane is shown, in drawing order
};

}  // namespace lumvek
