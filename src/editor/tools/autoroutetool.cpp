/*
 * Runs the autoroute tool: hovering finds a rubber band or a routed track under the cursor, and a
 * left press routes the band or unroutes the track. band_ and track_ are the hover state shared by
 * Hover, Route, Unroute and PaintPreview; a track is looked for only when no band is found, so at
 * most one is set. Route runs the router in place with a progress callback that updates
 * searchWindow_ for the overlay and lets Escape stop the search. Entering and leaving the tool
 * show and hide the router panel.
 */
#include "editor/tools/autoroutetool.h"

#include <QGuiApplication>
#include <QPainter>

#include "check/routermessages.h"
#include "edit/routeediting.h"
#include "edit/routerulecheck.h"
#include "editor/tools/connectiontool.h"
#include "editor/tools/toolsupport.h"
#include "editor/view/boardview.h"
#include "render/colourscheme.h"
#include "render/viewstate.h"

namespace lumvek {

void AutorouteTool::Enter() {
  BoardTool::Enter();
  Host().ShowRouterPanel(true);
}

void AutorouteTool::Leave() {
  Cancel();
  Host().ShowRouterPanel(false);
  BoardTool::Leave();
}

void AutorouteTool::Cancel() {
  band_.reset();
  track_ = -1;
}

// A press hovers first so band_ and track_ match the press point even without a prior move. Left
// and right releases are consumed.
bool AutorouteTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  switch (action) {
    case BoardMouseAction::Move: Hover(event); return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:
      if (LeaveOnRightPress(event)) return true;
      if (event.Button != Qt::LeftButton) return false;
      Hover(event);
      if (band_)
        Route();
      else if (track_ >= 0)
        Unroute();
      return true;
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

// The overlay is repainted only when the band or track under the cursor changes; the crosshair
// follows every move.
void AutorouteTool::Hover(const BoardMouseEvent& event) {
  const Board& board = *ActiveBoard();
  const auto band = RubberBandUnder(board, Host().View().View(), event.Client);
  int track = -1;
  if (!band) {
    const int under = PickAt(Host(), Rounded(event.World), true);
    // Only a track element with the Routed flag can be unrouted by a click.
    if (under >= 0 && board.Objects[size_t(under)]->Kind == KindTrack && board.Objects[size_t(under)]->Routed)
      track = under;
  }
  if (band != band_ || track != track_) {
    band_ = band;
    track_ = track;
    Host().View().UpdateOverlay();
  }
  const Capture cursor = ToolCursorPoint(Host(), event);
  ShowCrosshair(Host(), cursor.Point, cursor.Caught);
}

void AutorouteTool::Route() {
  LayoutDocument& doc = Host().Document();
  Board& board = *doc.Active();
  // The band is copied and cleared before routing, so no highlight remains after the route,
  // whether it succeeds or fails.
  const auto [a, b] = *band_;
  band_.reset();
  // Router settings come from the board and the router setup, then the editor grid, the tool's
  // clearance and the undo depth override them.
  RouteOptions options = RouteOptionsFor(board.Settings, Host().RouterSettings());
  options.EditorGrid = Host().View().FullGrid();
  options.TrackClearance = Host().ToolValues().Clearance;
  options.UndoDepth = Host().UndoDepth();
  Host().ShowRouterStatus(RouterMessageText(RouterMessage::Analysing), 0);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  Host().BeginLongRun();
  const RouteProgress progress = [this](const RouteStep& step) {
    if (step.Window != searchWindow_) {
      searchWindow_ = step.Window;
      Host().View().UpdateOverlay();
    }
    Host().ShowRouterStatus(std::to_string(step.Percent) + "%", step.Percent);
    return Host().LongRunGoesOn();  // Escape stops the search; the view paints the window meanwhile
  };
  RouteStatus status = RouteStatus::NotFound;
  // On an exception the search window, the long run and the wait cursor are undone before it is
  // rethrown, so the override cursor stack stays balanced.
  try {
    status = RouteConnection(doc, a, b, options, progress, RuleCheckForRoute(Host().RuleSettings(), options.Clearance),
                             &router_);
  } catch (...) {
    searchWindow_ = {};
    Host().EndLongRun();
    QGuiApplication::restoreOverrideCursor();
    throw;
  }
  searchWindow_ = {};
  Host().EndLongRun();
  QGuiApplication::restoreOverrideCursor();
  Host().ShowRouterStatus(RouterMessageText(MessageFor(status)), 100);
  // A found route changes elements; otherwise only the overlay is repainted to drop the search
  // window.
  if (status == RouteStatus::Routed)
    Host().ElementsChanged();
  else
    Host().View().UpdateOverlay();
}

// track_ is cleared first, so the highlight goes even when UnrouteTrack fails and nothing is
// reported.
void AutorouteTool::Unroute() {
  const int track = track_;
  track_ = -1;
  if (!UnrouteTrack(Host().Document(), track, Host().UndoDepth())) return;
  Host().ShowRouterStatus(RouterMessageText(RouterMessage::Unrouted), 100);
  Host().ElementsChanged();
}

void AutorouteTool::PaintPreview(QPainter& painter) {
  const Board* board = ActiveBoard();
  if (!board) return;
  std::vector<const Element*> highlighted;
  const int count = int(board->Objects.size());
  // Indices outside the object list, such as -1 for no track, are skipped.
  auto add = [&](int i) {
    if (i >= 0 && i < count) highlighted.push_back(board->Objects[size_t(i)].get());
  };
  if (band_) {
    add(band_->first);
    add(band_->second);
  }
  add(track_);
  const ColourCode selection = SelectionColour(Host().View().Colours());
  PaintElementsInColour(Host(), painter, highlighted,
                        QColor(RedOf(selection), GreenOf(selection), BlueOf(selection), 160));
  if (!searchWindow_.IsEmpty()) {
    const ViewState& view = Host().View().View();
    const ScreenPoint a = WorldToScreen(view, searchWindow_.MinX, searchWindow_.MinY);
    const ScreenPoint b = WorldToScreen(view, searchWindow_.MaxX, searchWindow_.MaxY);
    painter.save();
    painter.setPen(QPen(QColor(40, 90, 255), 1));
    painter.setBrush(Qt::NoBrush);
    // The corners are mapped separately and may swap on screen, so the rectangle is normalized
    // before drawing.
    painter.drawRect(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
    painter.restore();
  }
}

}  // namespace lumvek
