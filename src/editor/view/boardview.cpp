/*
 * Provides the board canvas: a QScrollArea whose viewport holds a DrawingArea that passes its
 * paint, mouse and wheel events back to BoardView. The view geometry lives in one ViewState; zoom
 * and scroll changes made by code go through ApplyView, which updates the scroll bars, marks the
 * frame for a full repaint and emits ViewChanged. Painting keeps a frame image and either rebuilds
 * all of it or repaints only the dirty rectangles that RepaintParts collects, then draws the zoom
 * tool and the overlay on top. Mouse input becomes BoardMouseEvents in world coordinates and goes
 * to the zoom tool in zoom mode, or to ToolMouseHandler otherwise. Middle-button panning, wheel
 * zoom and timed auto-scroll during left drags work on top of that.
 */
#include "editor/view/boardview.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "edit/gridvalues.h"
#include "editor/view/zoomtool.h"
#include "geometry/queries.h"
#include "model/rounding.h"
#include "render/boardpainter.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

// The canvas: as large as the visible client area; hands its events to the view.
class DrawingArea : public QWidget {
 public:
  DrawingArea(BoardView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("Canvas"));
    // Mouse tracking lets moves without a button reach the view, so the cursor readouts and
    // markers follow the pointer.
    setMouseTracking(true);
    // BoardView names this widget as its focus proxy, so keyboard focus ends up here.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the frame
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    view_.CanvasPaint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override { view_.CanvasMouseDown(event); }
  void mouseMoveEvent(QMouseEvent* event) override { view_.CanvasMouseMove(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { view_.CanvasMouseUp(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { view_.CanvasDoubleClick(event); }
  void wheelEvent(QWheelEvent* event) override { view_.CanvasWheel(event); }
  void leaveEvent(QEvent*) override { view_.CanvasLeave(); }

 private:
  BoardView& view_;
};

// Warps the pointer where the platform can; Wayland does not let clients move
// the pointer, and the offscreen and minimal platforms have none to move.
bool WarpPointer(QPoint global) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
      platform.startsWith(QLatin1String("wayland")))
    return false;
  QCursor::setPos(global);
  // Reports success only if the pointer really ended up there, so WheelZoom falls back to
  // scrolling when the platform ignores setPos.
  return QCursor::pos() == global;
}

// Uses a steady clock, so wall-clock changes do not affect the wheel rate limit.
int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

BoardView::BoardView(QWidget* parent) : QScrollArea(parent), zoomTool_(std::make_unique<ZoomTool>(*this)) {
  setObjectName(QStringLiteral("BoardView"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  colours_ = StandardColourScheme();
  // The canvas is a plain child of the viewport sized to it; scrolling repaints the canvas at the
  // new scroll position instead of moving it.
  paintBox_ = new DrawingArea(*this, viewport());
  setFocusProxy(paintBox_);
  // WheelZoom and CanvasWheel reach the pointer warp and the clock only through these members,
  // which are set to the functions above here.
  MovePointer = WarpPointer;
  Clock = SteadyNanoseconds;
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ScrollBarMoved(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ScrollBarMoved(); });
  // Single-shot: each auto-scroll step starts the timer once, and a tick scrolls again only if a
  // drag move arrived in between.
  autoScrollTimer_.setSingleShot(true);
  autoScrollTimer_.setInterval(AutoScrollPacingMs);
  connect(&autoScrollTimer_, &QTimer::timeout, this, [this] { AutoScrollTick(); });
  // Sizes the canvas and takes the first client size into the view state.
  ClientResized();
}

BoardView::~BoardView() = default;

QWidget* BoardView::Canvas() const { return paintBox_; }

// ---- Board and view state ----

void BoardView::SetBoard(Board* board) {
  // Any zoom drag, pan or queued auto-scroll belongs to the old board and is dropped.
  zoomTool_->Cancel();
  panning_ = false;
  lastLeftDrag_.reset();
  pendingAutoScroll_.reset();
  autoScrollTimer_.stop();
  // The centre is taken before the board size changes and passed to SetZoom, whose scroll is then
  // replaced by the stored one.
  const PointF centre = ViewCentre(view_);
  board_ = board;
  // -1 means that no element is left out of the frame.
  options_.LeftOut = -1;
  if (!board_) {
    // Without a board the cache is emptied and the view keeps its geometry; SyncScrollBars then
    // finds empty ranges.
    cache_ = BoardViewCache();
    ApplyView(view_);
    emit ZoomHistoryChanged();
    return;
  }
  const BoardSettings& s = board_->Settings;
  view_.BoardWidth = s.Width;
  view_.BoardHeight = s.Height;
  view_.GridOrigin = {s.ZeroX, s.ZeroY};
  // SetGrid also turns the half grid off and emits GridChanged; a non-positive or non-finite
  // stored grid leaves the current grid in force.
  SetGrid(s.Grid);
  ViewState v = lumvek::SetZoom(view_, s.Zoom, centre);
  v.ScrollX = s.ScrollX;
  v.ScrollY = s.ScrollY;
  cache_.Rebuild(board_->Objects);
  // Clamped because the stored scroll may not fit the current client size.
  ApplyView(ClampedScroll(v));
  emit ZoomHistoryChanged();
}

void BoardView::StoreViewInto(BoardSettings& settings) const {
  // The full grid is stored even while the half grid is on, so the half-grid state is never saved.
  settings.Grid = fullGrid_;
  settings.Zoom = view_.Zoom;
  settings.ScrollX = view_.ScrollX;
  settings.ScrollY = view_.ScrollY;
}

void BoardView::BoardChanged() {
  if (board_) cache_.Rebuild(board_->Objects);
  Redraw();
}

const ExtentIndex* BoardView::ElementIndex() const {
  // The index is returned only while the cache describes the current object list; otherwise this
  // returns null.
  if (!board_ || !cache_.HasIndex() || !cache_.Describes(board_->Objects)) return nullptr;
  return &cache_.Index();
}

void BoardView::BoardSettingsChanged() {
  if (board_) {
    view_.BoardWidth = board_->Settings.Width;
    view_.BoardHeight = board_->Settings.Height;
    view_.GridOrigin = {board_->Settings.ZeroX, board_->Settings.ZeroY};
  }
  // The board may have shrunk, so the scroll is clamped again.
  ApplyView(ClampedScroll(view_));
}

void BoardView::Redraw() {
  // Clearing the dirty parts means the next paint rebuilds the whole frame.
  frameValid_ = false;
  dirty_.clear();
  paintBox_->update();
}

void BoardView::LeaveOutOfFrame(const Element* element) {
  // Skips the scan when the call would only clear a state that is already clear.
  if (!element && options_.LeftOut < 0) return;
  // The element is looked up by pointer; null, or an element that is not on the board, gives -1.
  // An unchanged index causes no redraw.
  int index = -1;
  if (board_ && element)
    for (size_t i = 0; i < board_->Objects.size(); ++i)
      if (board_->Objects[i].get() == element) index = int(i);
  if (index == options_.LeftOut) return;
  options_.LeftOut = index;
  Redraw();
}

void BoardView::SetSelectionDimmed(bool dimmed) {
  if (dimmed == options_.DimmedSelection) return;
  options_.DimmedSelection = dimmed;
  // A partial repaint needs a valid frame painted from this same object list; otherwise the whole
  // frame is redrawn.
  if (!board_ || !frameValid_ || !cache_.Describes(board_->Objects)) {
    Redraw();
    return;
  }
  const ElementList& list = board_->Objects;
  // Only the selected elements change their look, each repainted with a 5-pixel margin.
  RepaintParts([&](size_t i) { return list[i]->Selected ? 5 : -1; });
}

// paintedSelection_ holds the selection as it was at the last paint; a different size means the
// list changed since then.
void BoardView::SelectionChanged() {
  if (!board_ || !frameValid_ || !cache_.Describes(board_->Objects) ||
      paintedSelection_.size() != board_->Objects.size()) {
    Redraw();
    return;
  }
  const ElementList& list = board_->Objects;
  // A single selected track, zone or circle shows edit handles around it:
  // its part is repainted when it becomes or stops being the only one.
  auto onlySelected = [&](auto selected) {
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i)
      if (selected(i)) {
        // A second match means that no element is the only one selected.
        if (found >= 0) return -1;
        found = int(i);
      }
    return found;
  };
  const int singleBefore = onlySelected([&](size_t i) { return paintedSelection_[i] != 0; });
  const int singleAfter = onlySelected([&](size_t i) { return list[i]->Selected != 0; });
  RepaintParts([&](size_t i) {
    const bool handles = int(i) == singleBefore || int(i) == singleAfter;
    // Unchanged elements are skipped unless they gain or lose the handles; those get a 12-pixel
    // margin and the rest 5. Selecting a second track repaints both tracks, and the first with 12
    // because its handles go away.
    if ((list[i]->Selected != 0) == (paintedSelection_[i] != 0) && !handles) return -1;
    return handles ? 12 : 5;
  });
}

// marginOf gives a pixel margin, or a negative value to skip the element. Each rectangle is
// clipped to the client area and added to dirty_, which CanvasPaint repaints.
void BoardView::RepaintParts(const std::function<int(size_t)>& marginOf) {
  const PixelRect client{0, 0, view_.ClientWidth, view_.ClientHeight};
  int64_t area = 0;
  for (size_t i = 0; i < board_->Objects.size(); ++i) {
    const int margin = marginOf(i);
    if (margin < 0) continue;
    PixelRect r = ScreenRectOf(cache_.RedrawExtentOf(int(i)), view_, margin);
    r.Left = std::max(r.Left, client.Left);
    r.Top = std::max(r.Top, client.Top);
    r.Right = std::min(r.Right, client.Right);
    r.Bottom = std::min(r.Bottom, client.Bottom);
    if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
    // Overlapping parts are counted twice. In an 800 by 600 client, parts that add up to more than
    // 240000 pixels cause a full redraw.
    area += int64_t(r.Right - r.Left) * (r.Bottom - r.Top);
    dirty_.push_back(r);
  }
  // Many small parts cost more than one frame: paint everything then.
  if (area * 2 > int64_t(client.Right) * client.Bottom) {
    Redraw();
    return;
  }
  paintBox_->update();
}

void BoardView::UpdateOverlay() { paintBox_->update(); }

// Zoom and scroll changes made by code pass through here, so the scroll bars, the frame and the
// ViewChanged listeners all see the same state.
void BoardView::ApplyView(const ViewState& view) {
  view_ = view;
  SyncScrollBars();
  Redraw();
  emit ViewChanged();
}

// The scroll ranges are those of the virtual paint area; setting them must not
// feed back into the view through ScrollBarMoved.
void BoardView::SyncScrollBars() {
  // The flag makes ScrollBarMoved ignore the valueChanged signals that setRange and setValue emit
  // below.
  syncingScrollBars_ = true;
  const PixelSize area = board_ ? PaintAreaSize(view_) : PixelSize{};
  const PixelSize increment = ScrollIncrement(view_);
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // The range is the part of the paint area beyond the client; without a board the area is empty
  // and both ranges are 0.
  h->setRange(0, std::max(0, area.Width - view_.ClientWidth));
  v->setRange(0, std::max(0, area.Height - view_.ClientHeight));
  h->setPageStep(std::max(1, view_.ClientWidth));
  v->setPageStep(std::max(1, view_.ClientHeight));
  h->setSingleStep(std::max(1, increment.Width));
  v->setSingleStep(std::max(1, increment.Height));
  h->setValue(view_.ScrollX);
  v->setValue(view_.ScrollY);
  // Without a board the ranges are empty; the view keeps what the bars show.
  view_.ScrollX = h->value();
  view_.ScrollY = v->value();
  syncingScrollBars_ = false;
}

// The bar's range already bounds the value, so no clamping is needed here.
void BoardView::ScrollBarMoved() {
  if (syncingScrollBars_) return;
  view_.ScrollX = horizontalScrollBar()->value();
  view_.ScrollY = verticalScrollBar()->value();
  Redraw();
  emit ViewChanged();
}

void BoardView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  ClientResized();
}

void BoardView::ClientResized() {
  const QSize client = viewport()->size();
  // The canvas always matches the viewport, even when the size has not changed.
  paintBox_->setGeometry(0, 0, client.width(), client.height());
  // An unchanged size returns here, with no redraw and no ViewChanged.
  if (client.width() == view_.ClientWidth && client.height() == view_.ClientHeight) return;
  view_.ClientWidth = client.width();
  view_.ClientHeight = client.height();
  ApplyView(ClampedScroll(view_));
}

void BoardView::ScrollTo(int32_t x, int32_t y) {
  ViewState v = view_;
  v.ScrollX = x;
  v.ScrollY = y;
  v = ClampedScroll(v);
  // Nothing is applied when clamping leaves the view unchanged, so there is no extra repaint or
  // signal.
  if (v == view_) return;
  ApplyView(v);
}

void BoardView::ScrollBy(int32_t dx, int32_t dy) {
  const ViewState v = ScrolledBy(view_, dx, dy);
  if (v == view_) return;
  ApplyView(v);
}

// ---- Zoom ----

void BoardView::SetZoom(double zoom, std::optional<PointF> centre) { ApplyView(lumvek::SetZoom(view_, zoom, centre)); }

// The history is kept on the board itself; without a board nothing is stored.
void BoardView::PushZoomHistory() {
  if (!board_) return;
  board_->ZoomHistory.push_back({view_.Zoom, view_.ScrollX, view_.ScrollY});
  emit ZoomHistoryChanged();
}

void BoardView::ZoomBoard() {
  if (!board_) return;
  PushZoomHistory();
  SetZoom(BoardFitZoom(view_));
}

// Unites the bounding boxes; with no matching element the default RectI comes back, and the
// ZoomedTo functions decide whether that gives a zoom.
RectI BoardView::ElementsExtent(bool selectedOnly) const {
  RectI extent;
  if (!board_) return extent;
  for (const auto& e : board_->Objects)
    if (!selectedOnly || e->Selected) extent.Unite(BoundingBox(*e));
  return extent;
}

void BoardView::ZoomObjects() {
  const auto zoomed = ZoomedToObjects(view_, ElementsExtent(false));
  // When no zoom results, no history entry is pushed.
  if (!zoomed) return;
  PushZoomHistory();
  ApplyView(*zoomed);
}

void BoardView::ZoomSelection(int percent) {
  const auto zoomed = ZoomedToSelection(view_, ElementsExtent(true), ElementsExtent(false), percent);
  if (!zoomed) return;
  PushZoomHistory();
  ApplyView(*zoomed);
}

void BoardView::ZoomPrevious() {
  if (!CanZoomPrevious()) return;
  const ZoomEntry entry = board_->ZoomHistory.back();
  board_->ZoomHistory.pop_back();
  ViewState v = view_;
  // The stored zoom is limited again and the scroll clamped, because the board or the client size
  // may have changed since the entry was stored.
  v.Zoom = LimitedZoom(entry.Zoom);
  v.ScrollX = entry.ScrollX;
  v.ScrollY = entry.ScrollY;
  ApplyView(ClampedScroll(v));
  emit ZoomHistoryChanged();
}

void BoardView::ZoomInAt(PointF centre) {
  PushZoomHistory();
  SetZoom(view_.Zoom * ClickZoomFactor, centre);
}

void BoardView::ZoomOutCentre() {
  PushZoomHistory();
  SetZoom(view_.Zoom / ClickZoomFactor);
}

// Returns false, leaving the history and the view unchanged, when the frame gives no zoom.
bool BoardView::ZoomToFrame(QPoint a, QPoint b) {
  const auto zoomed =
      ZoomedToFrame(view_, ScreenPoint{double(a.x()), double(a.y())}, ScreenPoint{double(b.x()), double(b.y())});
  if (!zoomed) return false;
  PushZoomHistory();
  ApplyView(*zoomed);
  return true;
}

void BoardView::ZoomToRectangle(const RectI& rect) {
  const auto zoomed = ZoomedToObjects(view_, rect);
  if (!zoomed) return;
  PushZoomHistory();
  ApplyView(*zoomed);
}

// ---- Grid and display ----

void BoardView::SetGrid(double units) {
  if (!(units > 0) || !std::isfinite(units)) return;  // a damaged record keeps the grid in force
  fullGrid_ = units;
  // A newly set grid always turns the half grid off.
  halfGrid_ = false;
  view_.Grid = units;
  Redraw();
  emit GridChanged(view_.Grid);
}

void BoardView::SetHalfGrid(bool on) {
  if (on == halfGrid_) return;
  halfGrid_ = on;
  // For example, a full grid of 2540 units gives 1270 while the half grid is on.
  view_.Grid = on ? fullGrid_ / 2 : fullGrid_;
  Redraw();
  emit GridChanged(view_.Grid);
}

void BoardView::ApplyModifiers(Qt::KeyboardModifiers modifiers) {
  // Shift alone halves the grid; Shift together with Control does not.
  SetHalfGrid(modifiers.testFlag(Qt::ShiftModifier) && !modifiers.testFlag(Qt::ControlModifier));
}

void BoardView::SelectGridKey(int digit, const std::array<int32_t, 9>& gridHotkeys) {
  if (digit < 1 || digit > 9) return;
  // Digits 1 to 9 index entries 0 to 8; a tag that does not decode leaves the grid as it is.
  const auto mm = DecodeGridTag(gridHotkeys[size_t(digit - 1)]);
  if (!mm) return;
  const double units = *mm * UnitsPerMm;
  // Only a grid that differs from the current one by more than 1e-6 units is set, so pressing the
  // same key again causes no redraw.
  if (std::fabs(units - view_.Grid) > 1e-6) SetGrid(units);
}

void BoardView::SetUnitMil(bool mil) {
  // Only DisplayChanged is emitted; the canvas is not redrawn for the unit.
  if (view_.UnitMil == mil) return;
  view_.UnitMil = mil;
  emit DisplayChanged();
}

void BoardView::SetColourScheme(const ColourScheme& scheme) {
  colours_ = scheme;
  Redraw();
  emit DisplayChanged();
}

void BoardView::SetDisplayOptions(const DisplayOptions& options) {
  // The drag in progress and the blinking highlight keep their own states.
  const int leftOut = options_.LeftOut;
  const bool dimmed = options_.DimmedSelection;
  options_ = options;
  options_.LeftOut = leftOut;
  options_.DimmedSelection = dimmed;
  // The canvas always paints for the screen, whatever target the options carry.
  options_.Target = PaintTarget::Screen;
  Redraw();
}

void BoardView::SetGridStyle(bool visible, bool dots, int marking) {
  view_.GridVisible = visible;
  view_.DotGrid = dots;
  view_.GridMarking = marking;
  Redraw();
  emit DisplayChanged();
}

void BoardView::SetToolMode(int mode) {
  // Switching to another mode cancels a zoom drag in progress; setting the same mode keeps it.
  if (mode != toolMode_) zoomTool_->Cancel();
  toolMode_ = mode;
}

// ---- Painting ----

void BoardView::CanvasPaint(QPainter& painter) {
  // An invalid frame is rebuilt in full. Without a board it is a background-filled image of at
  // least 1 by 1 pixel, so it is never null.
  if (!frameValid_) {
    if (board_) {
      BoardPainter boardPainter(*board_, view_, colours_, options_, &cache_);
      boardPainter.Paint(frame_);
    } else {
      frame_ =
          QImage(std::max(view_.ClientWidth, 1), std::max(view_.ClientHeight, 1), QImage::Format_ARGB32_Premultiplied);
      frame_.fill(ToQColor(colours_[ColourBackground]));
    }
    frameValid_ = true;
    dirty_.clear();
  } else if (board_ && !dirty_.empty()) {
    // Each part painted as a small view of its own and put into the frame.
    QPainter into(&frame_);
    // Source mode replaces the frame pixels instead of blending the part over them.
    into.setCompositionMode(QPainter::CompositionMode_Source);
    // Each dirty rectangle is painted as a small view of its own. Rectangle (100,50)-(140,80) at
    // scroll (300,200) is painted as a 40 by 30 view at scroll (400,250) and copied to (100,50).
    for (const PixelRect& r : dirty_) {
      ViewState part = view_;
      part.ScrollX += r.Left;
      part.ScrollY += r.Top;
      part.ClientWidth = r.Right - r.Left;
      part.ClientHeight = r.Bottom - r.Top;
      BoardPainter partPainter(*board_, part, colours_, options_, &cache_);
      QImage image;
      partPainter.Paint(image);
      into.drawImage(r.Left, r.Top, image);
    }
    dirty_.clear();
  }
  // Records the selection as painted, which SelectionChanged compares against next time.
  if (board_) {
    paintedSelection_.resize(board_->Objects.size());
    for (size_t i = 0; i < board_->Objects.size(); ++i) paintedSelection_[i] = board_->Objects[i]->Selected;
  }
  painter.drawImage(0, 0, frame_);
  // The zoom tool and the overlay are drawn over the frame on every paint, never into it, so
  // UpdateOverlay needs no frame rebuild.
  zoomTool_->Paint(painter);
  if (PaintOverlay) PaintOverlay(painter);
}

// ---- Mouse ----

BoardMouseEvent BoardView::MouseEventOf(const QMouseEvent& event, BoardMouseAction action) const {
  BoardMouseEvent e;
  const QPointF at = event.position();
  e.World = ScreenToWorld(view_, at.x(), at.y());
  e.Client = at.toPoint();
  // A move carries no button; the buttons held down stay in Buttons.
  e.Button = action == BoardMouseAction::Move ? Qt::NoButton : event.button();
  e.Buttons = event.buttons();
  e.Modifiers = event.modifiers();
  return e;
}

bool BoardView::DispatchToTool(BoardMouseAction action, const BoardMouseEvent& event) {
  // Returns false when no handler is set.
  return ToolMouseHandler && ToolMouseHandler(action, event);
}

void BoardView::CanvasMouseDown(QMouseEvent* event) {
  // A middle press starts panning and is not passed to the tools; while panning, other presses are
  // ignored.
  if (event->button() == Qt::MiddleButton) {
    panning_ = true;
    panLast_ = event->position().toPoint();
    return;
  }
  if (panning_) return;
  const BoardMouseEvent e = MouseEventOf(*event, BoardMouseAction::Press);
  // Saved as the drag to replay after an auto-scroll.
  if (e.Button == Qt::LeftButton) lastLeftDrag_ = e;
  if (InZoomMode())
    zoomTool_->MouseDown(e);
  else
    DispatchToTool(BoardMouseAction::Press, e);
}

void BoardView::CanvasMouseMove(QMouseEvent* event) {
  if (panning_) {
    // The board follows the pointer.
    const QPoint at = event->position().toPoint();
    // Scrolling against the pointer's movement keeps the same board point under the pointer.
    ScrollBy(panLast_.x() - at.x(), panLast_.y() - at.y());
    panLast_ = at;
    emit CursorMoved(MouseEventOf(*event, BoardMouseAction::Move).World);
    return;
  }
  const BoardMouseEvent e = MouseEventOf(*event, BoardMouseAction::Move);
  emit CursorMoved(e.World);
  if (InZoomMode())
    zoomTool_->MouseMove(e);
  else
    DispatchToTool(BoardMouseAction::Move, e);
  // Each move with the left button held records the drag and may auto-scroll; any move without it
  // ends the drag.
  if (e.Buttons.testFlag(Qt::LeftButton)) {
    lastLeftDrag_ = e;
    AutoScroll(e.Client.x(), e.Client.y());
  } else {
    lastLeftDrag_.reset();
  }
}

void BoardView::CanvasMouseUp(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panning_ = false;
    return;
  }
  if (panning_) return;
  if (event->button() == Qt::LeftButton) {
    lastLeftDrag_.reset();
    // Releasing the left button ends the replay and drops a queued auto-scroll step.
    pendingAutoScroll_.reset();
  }
  const BoardMouseEvent e = MouseEventOf(*event, BoardMouseAction::Release);
  if (InZoomMode())
    zoomTool_->MouseUp(e);
  else
    DispatchToTool(BoardMouseAction::Release, e);
}

// A double click arrives after the press and release of its first click. In
// zoom mode the second click zooms once more; tools get it as it is.
void BoardView::CanvasDoubleClick(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton || InZoomMode()) {
    // Handled as a press: a middle double click keeps panning, and in zoom mode the zoom tool sees
    // a second press.
    CanvasMouseDown(event);
    return;
  }
  if (panning_) return;
  DispatchToTool(BoardMouseAction::DoubleClick, MouseEventOf(*event, BoardMouseAction::DoubleClick));
}

void BoardView::CanvasLeave() { emit CursorLeft(); }

void BoardView::CanvasWheel(QWheelEvent* event) {
  event->accept();  // the scroll area must not scroll on the wheel
  if (panning_ || !board_) return;
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  // Fine-grained wheels and touchpads send fractions of a notch: one zoom
  // step per notch, whichever way the fractions arrive.
  if ((delta > 0) != (wheelAccumulated_ > 0)) wheelAccumulated_ = 0;
  // A change of direction drops what has built up. With a 120-unit notch, 40, 40, 40 zooms once,
  // while 60 followed by -30 starts again from -30.
  wheelAccumulated_ += delta;
  if (std::abs(wheelAccumulated_) < QWheelEvent::DefaultDeltasPerStep) return;
  const bool zoomIn = wheelAccumulated_ > 0;
  wheelAccumulated_ = 0;
  const int64_t now = Clock();
  // At most one zoom step per WheelMinimumIntervalNs; a notch that arrives sooner is dropped, not
  // deferred, and its built-up delta is already cleared.
  if (wheelHandledBefore_ && now - lastWheelNs_ < WheelMinimumIntervalNs) return;
  wheelHandledBefore_ = true;
  lastWheelNs_ = now;
  // The board point under the pointer may have moved with the zoom (rounding,
  // or no zoom change at the limits): the readouts and the tool's cursor follow
  // it at once, not only on the next pointer move.
  ReplayPointer(WheelZoom(zoomIn, event->position()), event->modifiers());
}

// Wheel up zooms in by 1.3 centred on the board point under the pointer,
// wheel down zooms out around the view centre; afterwards the pointer is over
// the same board point as before: the pointer is moved to it, or, where it
// cannot be moved, the view is scrolled so that the point comes back under it.
QPointF BoardView::WheelZoom(bool zoomIn, QPointF pointer) {
  const PointF under = ScreenToWorld(view_, pointer.x(), pointer.y());
  ViewState zoomed;
  if (zoomIn) {
    // At the zoom limit nothing changes and the pointer position is returned as it is.
    if (!(view_.Zoom < MaxZoom)) return pointer;
    // Zooms in around the board point under the pointer, clamped into the board.
    zoomed = lumvek::SetZoom(view_, view_.Zoom * WheelZoomFactor, ClampedIntoBoard(view_, under));
  } else {
    if (!(view_.Zoom > WheelZoomOutLimit)) return pointer;
    zoomed = lumvek::SetZoom(view_, view_.Zoom / WheelZoomFactor);
  }
  const ScreenPoint target = WorldToScreen(zoomed, under);
  const QPoint targetPixel(RoundHalfEven(target.x), RoundHalfEven(target.y));
  // The pointer is moved only if the target lies inside the canvas and the platform really moved
  // it; otherwise the view zooms so that the point stays under the pointer where it is.
  if (paintBox_->rect().contains(targetPixel) && MovePointer && MovePointer(paintBox_->mapToGlobal(targetPixel))) {
    ApplyView(zoomed);
    return targetPixel;
  }
  ApplyView(ZoomKeepingPoint(view_, zoomed.Zoom, under, ScreenPoint{pointer.x(), pointer.y()}));
  return pointer;
}

// ---- Automatic scrolling ----

void BoardView::AutoScroll(int x, int y) {
  if (autoScrollTimer_.isActive()) {
    pendingAutoScroll_ = QPoint(x, y);  // taken up when the pacing interval is over
    return;
  }
  // The step comes from the pointer position relative to the client; a zero step means no scroll,
  // and the timer is not started.
  const ScrollStep step = AutoScrollStep(view_, x, y);
  if (step.IsZero()) return;
  ApplyView(ScrolledBy(view_, step.dx, step.dy));
  emit AutoScrolled(step.dx, step.dy);
  // Paces further steps: until the timer fires, drag moves only update the queued position.
  autoScrollTimer_.start();
  // The drag sees the board point that is now under the pointer, which has not moved.
  ReplayLeftDrag();
}

void BoardView::AutoScrollTick() {
  // When no move is queued, or the left drag has ended, auto-scrolling stops here.
  if (!pendingAutoScroll_ || !lastLeftDrag_) return;
  const QPoint at = *pendingAutoScroll_;
  pendingAutoScroll_.reset();
  AutoScroll(at.x(), at.y());
}

void BoardView::ReplayPointer(QPointF client, Qt::KeyboardModifiers modifiers) {
  // A point outside the canvas is not replayed.
  if (!paintBox_->rect().contains(client.toPoint())) return;
  BoardMouseEvent e;
  e.World = ScreenToWorld(view_, client.x(), client.y());
  e.Client = client.toPoint();
  // The buttons are read from the application, since no event supplies them here.
  e.Buttons = QGuiApplication::mouseButtons();
  e.Modifiers = modifiers;
  emit CursorMoved(e.World);
  if (InZoomMode())
    zoomTool_->MouseMove(e);
  else
    DispatchToTool(BoardMouseAction::Move, e);
}

// After the view moved under a pointer held still, the drag sees the board
// point now under it, as if the pointer had moved.
void BoardView::ReplayLeftDrag() {
  if (!lastLeftDrag_) return;
  BoardMouseEvent e = *lastLeftDrag_;
  // The client position stays the same, and the world point is computed again from the scrolled
  // view.
  e.World = ScreenToWorld(view_, e.Client.x(), e.Client.y());
  emit CursorMoved(e.World);
  if (InZoomMode())
    zoomTool_->MouseMove(e);
  else
    DispatchToTool(BoardMouseAction::Move, e);
}

}  // namespace lumvek
