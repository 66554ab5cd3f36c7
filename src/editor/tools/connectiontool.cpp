/*
 * Finds the pads and rubber bands the connection tool acts on and runs its click logic. Hover
 * recomputes the hovered pad and, only when no pad is hovered and no band is being drawn, the band
 * under the pointer. Click then acts on that state: it cuts the band, toggles the band between the
 * start pad and the hovered pad, or takes the hovered pad as the start. start_, hovered_ and band_
 * are indices into the active board's list. ReportState publishes them after each change.
 */
#include "editor/tools/connectiontool.h"

#include "edit/rubberbandhit.h"
#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "model/connections.h"
#include "render/colourscheme.h"
#include "render/viewstate.h"

namespace lumvek {

int ConnectablePadAt(const Board& board, PointI p, double zoom, const ExtentIndex* index) {
  const int picked = Pick(board, p, zoom, true, nullptr, index);
  // Any element other than a pad on C1, C2, I1 or I2 gives −1, not another pick.
  if (picked < 0) return -1;
  const Element& e = *board.Objects[picked];
  const bool copper = e.Layer == LayerC1 || e.Layer == LayerC2 || e.Layer == LayerI1 || e.Layer == LayerI2;
  return IsAnyPad(e) && copper ? picked : -1;
}

std::optional<std::pair<int, int>> RubberBandUnder(const Board& board, const ViewState& view, QPoint client) {
  const auto toPixels = [&view](PointF p) {
    const ScreenPoint s = WorldToScreen(view, p);
    return PixelPoint{s.x, s.y};
  };
  // HitRubberBand measures in pixels, so world points are mapped through the view. It returns
  // element pointers, which the loop below turns back into indices.
  const auto hit = HitRubberBand(board.Objects, toPixels, {double(client.x()), double(client.y())}, view.Zoom);
  if (!hit) return std::nullopt;
  int first = -1, second = -1;
  // The scan stops once both pads are found. If either pointer is missing from the list, there is
  // no band.
  for (size_t i = 0; i < board.Objects.size() && (first < 0 || second < 0); ++i) {
    if (board.Objects[i].get() == hit->First) first = int(i);
    if (board.Objects[i].get() == hit->Second) second = int(i);
  }
  if (first < 0 || second < 0) return std::nullopt;
  return std::pair{first, second};
}

const Element* ConnectionTool::ValidElement(int index) const {
  const Board* board = ActiveBoard();
  if (!board || index < 0 || index >= int(board->Objects.size())) return nullptr;
  return board->Objects[size_t(index)].get();
}

bool ConnectionTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  switch (action) {
    case BoardMouseAction::Move: Hover(event); return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:
      Hover(event);
      if (event.Button == Qt::RightButton) {
        // The first right press only drops the band in progress; leaving needs a right press with
        // no start pad.
        if (start_ >= 0) {
          start_ = -1;
          ReportState();
          Host().View().UpdateOverlay();
        } else {
          Host().SetToolMode(ModeEdit);
        }
        return true;
      }
      if (event.Button != Qt::LeftButton) return false;
      Click();
      return true;
    // Left and right releases are swallowed because the press already did the work.
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

void ConnectionTool::Hover(const BoardMouseEvent& event) {
  const Board& board = *ActiveBoard();
  const BoardView& view = Host().View();
  pointer_ = event.World;
  hovered_ = ConnectablePadAt(board, Rounded(event.World), Zoom(), view.ElementIndex());
  band_.reset();
  // Looking for a band only when no pad is hovered means a click on a pad never also cuts a band.
  if (hovered_ < 0 && start_ < 0) band_ = RubberBandUnder(board, view.View(), event.Client);
  ReportState();
  const Capture cursor = ToolCursorPoint(Host(), event);
  ShowCrosshair(Host(), cursor.Point, cursor.Caught);
}

void ConnectionTool::Click() {
  Board& board = *ActiveBoard();
  if (band_) {
    Host().RecordUndo();
    // band_ is cleared after the cut because the band it names no longer exists.
    RemoveConnection(*board.Objects[size_t(band_->first)], *board.Objects[size_t(band_->second)]);
    band_.reset();
    Host().ElementsChanged();
  } else if (start_ >= 0 && hovered_ >= 0 && hovered_ != start_) {
    Host().RecordUndo();
    ToggleConnection(*board.Objects[size_t(start_)], *board.Objects[size_t(hovered_)]);
    start_ = -1;  // each band takes two clicks
    Host().ElementsChanged();
  } else if (start_ < 0 && hovered_ >= 0) {
    start_ = hovered_;
  }
  ReportState();
  Host().View().UpdateOverlay();
}

void ConnectionTool::ReportState() {
  ToolStatus status;
  status.Drawing = start_ >= 0;  // undo and board changes cancel the band being drawn
  status.StartPad = start_;
  status.OverRubberBand = band_.has_value();
  Report(status);
}

void ConnectionTool::Cancel() {
  start_ = hovered_ = -1;
  band_.reset();
  ReportState();
}

void ConnectionTool::Leave() {
  start_ = hovered_ = -1;
  band_.reset();
  BoardTool::Leave();
}

void ConnectionTool::PaintPreview(QPainter& painter) {
  const Board* board = ActiveBoard();
  if (!board) return;
  std::vector<const Element*> highlighted;
  // ValidElement bounds-checks each index, so −1 or a stale index is skipped rather than read.
  for (int index : {start_, hovered_})
    if (const Element* e = ValidElement(index)) highlighted.push_back(e);
  if (band_)
    for (int index : {band_->first, band_->second})
      if (const Element* e = ValidElement(index)) highlighted.push_back(e);
  const ColourCode selection = SelectionColour(Host().View().Colours());
  PaintElementsInColour(Host(), painter, highlighted,
                        QColor(RedOf(selection), GreenOf(selection), BlueOf(selection), 160));
  if (const Element* start = ValidElement(start_)) {
    const ViewState& view = Host().View().View();
    // The band being drawn runs from the start pad's X/Y to the pointer position stored by the
    // last Hover.
    const ScreenPoint a = WorldToScreen(view, start->X, start->Y), b = WorldToScreen(view, pointer_);
    const ColourCode band = Host().View().Colours()[ColourRubberBand];
    painter.save();
    painter.setPen(QPen(QColor(RedOf(band), GreenOf(band), BlueOf(band)), 1));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    painter.restore();
  }
}

}  // namespace lumvek
