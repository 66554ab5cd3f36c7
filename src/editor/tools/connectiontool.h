#pragma once
// ConnectionTool (mode 9): draws and cuts rubber bands. The pad or SMD pad on
// a copper layer under the pointer is highlighted; a click on it starts a
// band, drawn as a line to the pointer, and a click on another pad adds the
// band (or removes it when it exists) with one undo step. Without a start pad,
// a band under the pointer shows the cut cursor and a click removes it. A
// right click drops the band being drawn, or else returns to edit mode.
#include <optional>
#include <utility>

#include "editor/tools/boardtool.h"

namespace lumvek {

class ConnectionTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Cancel() override;
  void Leave() override;

  int StartPad() const { return start_; }
  int HoveredPad() const { return hovered_; }
  // The band under the pointer: the indices of its two pads.
  std::optional<std::pair<int, int>> HoveredBand() const { return band_; }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  void Hover(const BoardMouseEvent& event);
  void Click();
  void ReportState();
  const Element* ValidElement(int index) const;

  // Indices into the active board's list (a list change cancels the tool first).
  int start_ = -1;
  int hovered_ = -1;
  std::optional<std::pair<int, int>> band_;
  PointF pointer_;
};

// The pad or SMD pad on C1, C2, I1 or I2 a click of the connection tool at p
// takes (the copper-only pick), or −1.
int ConnectablePadAt(const Board& board, PointI p, double zoom, const ExtentIndex* index = nullptr);

// The rubber band under the pointer (pixels of the view), as the indices of
// its two pads: the first hit in element order (HitRubberBand).
std::optional<std::pair<int, int>> RubberBandUnder(const Board& board, const ViewState& view, QPoint client);

}  // namespace lumvek
