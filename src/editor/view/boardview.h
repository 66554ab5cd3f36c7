#pragma once
// BoardView: the scrolled drawing area of the main window (a scroll area with
// the drawing widget, the canvas), its zoom, scrolling, panning, the per-board
// zoom history and the grid.
//
// The paint area is virtual. At the largest zoom a 500 mm board is 10 million
// pixels wide, far beyond what a widget (or a window-system surface) can be, so
// the scroll area holds no content widget: its scroll bars get the ranges the
// paint area (board × zoom + 1) would give them, and the canvas is exactly as
// large as the visible client area and paints the part of the board the scroll
// position shows. ViewState carries zoom, scroll and client size, and all the
// arithmetic lives in render/viewstate.h.
//
// The scroll bars are always shown, so that the client area keeps its size
// while zooming: a bar appearing or vanishing would otherwise shift the view by
// its width and move the rulers against the board.
//
// Frames are painted with BoardPainter into an image that is kept until
// something changes (elements, settings, zoom, scroll, size), so that tool
// previews and the zoom frame are drawn over the last frame without painting
// the board again.
#include <QImage>
#include <QScrollArea>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "edit/toolmodes.h"
#include "model/board.h"
#include "render/boardviewcache.h"
#include "render/colourscheme.h"
#include "render/displayoptions.h"
#include "render/viewstate.h"

namespace lumvek {

// A mouse event on the drawing area as the tool modes see it.
struct BoardMouseEvent {
  PointF World;                           // board point under the pointer, units, not snapped
  QPoint Client;                          // pixels in the visible area
  Qt::MouseButton Button = Qt::NoButton;  // the button that changed (press/release)
  Qt::MouseButtons Buttons;               // buttons held
  Qt::KeyboardModifiers Modifiers;
};
enum class BoardMouseAction { Press, Move, Release, DoubleClick };

class ZoomTool;

constexpr double ClickZoomFactor = 1.4;
constexpr double WheelZoomFactor = 1.3;
constexpr double WheelZoomOutLimit = 0.000105;     // the wheel zooms out only above this zoom
constexpr int64_t WheelMinimumIntervalNs = 50000;  // 0.05 ms: faster wheel events are dropped
constexpr int AutoScrollPacingMs = 30;

class BoardView : public QScrollArea {
  Q_OBJECT
 public:
  explicit BoardView(QWidget* parent = nullptr);
  ~BoardView() override;

  // The board shown (not owned; nullptr shows nothing). SetBoard applies the
  // board's grid, then its zoom centred on the current view centre, then its
  // scroll positions (from board->Settings). Before leaving a board the window
  // calls StoreViewInto(board->Settings): grid, zoom and scroll positions.
  void SetBoard(Board* board);
  Board* ShownBoard() const { return board_; }
  // Stores the full grid (a half grid held with Shift is not kept), the zoom and
  // the scroll positions.
  void StoreViewInto(BoardSettings& settings) const;

  // The current view: zoom, scroll, client size, grid, grid origin (the board's
  // zero point), grid style and unit.
  const ViewState& View() const { return view_; }

  void SetZoom(double zoom, std::optional<PointF> centre = std::nullopt);  // limited, see LimitedZoom
  void PushZoomHistory();                                                  // onto Board()->ZoomHistory
  // The zoom commands push the history first, except where nothing changes
  // (zoom objects or selection on a degenerate extent, no board).
  void ZoomBoard();
  void ZoomObjects();
  void ZoomSelection(int percent = 80);
  void ZoomPrevious();
  bool CanZoomPrevious() const { return board_ && !board_->ZoomHistory.empty(); }
  void ZoomInAt(PointF centre);  // × 1.4, pushes the history (zoom mode, mini map)
  void ZoomOutCentre();          // ÷ 1.4 around the view centre, pushes the history
  // Zoom to a frame drawn on the client area (pushes the history); false, and
  // nothing changes, when the frame is at most 8 pixels wide or high.
  bool ZoomToFrame(QPoint a, QPoint b);
  // Zoom so that the world rectangle fits the client area less 20 pixels,
  // centred on it (pushes the history); nothing for a rectangle narrower or
  // lower than 50 units.
  void ZoomToRectangle(const RectI& rect);

  // Scroll position of the paint area (clamped to the scroll ranges).
  void ScrollTo(int32_t x, int32_t y);
  void ScrollBy(int32_t dx, int32_t dy);
  // During drags with the left button: one scroll increment towards an edge
  // the pointer (client pixels) is near, at most once per 30 ms; emits
  // AutoScrolled with the step so that drag origins kept in pixels can follow.
  void AutoScroll(int x, int y);

  double Grid() const { return view_.Grid; }  // units, with the half grid applied
  double FullGrid() const { return fullGrid_; }
  void SetGrid(double units);  // a new full grid; ends the half grid; emits GridChanged
  void SetHalfGrid(bool on);   // Shift: halves once / doubles back; emits GridChanged
  bool HalfGrid() const { return halfGrid_; }
  // The half grid follows the modifier keys: on while Shift is held without Ctrl.
  // The window calls this on key presses and releases while the modifier-key
  // panel offers the half grid.
  void ApplyModifiers(Qt::KeyboardModifiers modifiers);
  // Selects the grid stored for digit key 1..9 when it differs from the current grid.
  void SelectGridKey(int digit, const std::array<int32_t, 9>& gridHotkeys);

  void SetUnitMil(bool mil);  // rulers and coordinates
  void SetColourScheme(const ColourScheme& scheme);
  const ColourScheme& Colours() const { return colours_; }
  void SetDisplayOptions(const DisplayOptions& options);  // Transparent, planes, drill colour, mask view...
  const DisplayOptions& DisplaySettings() const { return options_; }
  void SetGridStyle(bool visible, bool dots, int marking);

  // The elements of the board changed (added, removed, moved, selected, undo):
  // rebuild the element cache and repaint.
  void BoardChanged();
  // Board size, zero point, visibility, active layer or ground planes changed:
  // resize the paint area and repaint.
  void BoardSettingsChanged();
  // Only the selection changed: the parts of the frame where an element's
  // selection differs from the last paint are painted again (the whole frame
  // when the list changed or the parts would cover half of it).
  void SelectionChanged();
  // Paint the board again (without rebuilding the cache), or only what is
  // drawn over the last frame (tool previews, the zoom frame).
  void Redraw();
  void UpdateOverlay();
  // Paints the frame without this element of the board (nullptr: with all of
  // them again) while a drag shows its new shape over the frame, so that the
  // old shape does not show beside the new one.
  void LeaveOutOfFrame(const Element* element);
  // The blinking highlight of test mode (DisplayOptions::DimmedSelection):
  // only the parts of the frame under selected elements are painted again.
  void SetSelectionDimmed(bool dimmed);
  // The extent index of the board's elements, for picking and capture near a
  // point; nothing while it does not describe the board's list.
  const ExtentIndex* ElementIndex() const;
  // The last frame as painted (client-sized), for previews drawn over it.
  const QImage& LastFrame() const { return frame_; }

  QWidget* Canvas() const;  // keyboard focus and the cursor are set on it
  // The view handles zoom-mode clicks and frames itself in the zoom and photo-view modes.
  void SetToolMode(int mode);
  int ToolMode() const { return toolMode_; }
  // Zoom mode (and the photo view, which zooms as it does): the zoom tool has
  // the pointer, no board tool.
  bool InZoomMode() const { return toolMode_ == ModeZoom || toolMode_ == ModePhotoView; }
  bool IsPanning() const { return panning_; }
  // Tool modes other than zoom get the drawing area's mouse events here (the
  // current mode's tool, see ToolModeController). Return true when handled.
  std::function<bool(BoardMouseAction, const BoardMouseEvent&)> ToolMouseHandler;
  // Draws over the last frame (tool previews, crosshair); called on every paint.
  std::function<void(QPainter&)> PaintOverlay;

  // Moves the mouse pointer to a global position and tells whether it got
  // there. The default warps the pointer where the platform allows it and
  // answers false on platforms that cannot (Wayland, offscreen): the wheel
  // zoom then scrolls the view so that the board point stays under the
  // pointer instead. Replaceable for tests.
  std::function<bool(QPoint global)> MovePointer;
  // A monotonic clock in nanoseconds for the wheel's minimum interval.
  std::function<int64_t()> Clock;

  // Event handlers of the canvas (public so that the canvas can forward to
  // them; tests drive the widget itself).
  void CanvasPaint(QPainter& painter);
  void CanvasMouseDown(QMouseEvent* event);
  void CanvasMouseMove(QMouseEvent* event);
  void CanvasMouseUp(QMouseEvent* event);
  void CanvasDoubleClick(QMouseEvent* event);
  void CanvasWheel(QWheelEvent* event);
  void CanvasLeave();

 signals:
  void CursorMoved(lumvek::PointF world);  // the pointer moved over the drawing area
  void CursorLeft();                       // the pointer left the drawing area
  void ViewChanged();                      // zoom or scroll position changed
  void GridChanged(double units);          // grid value changed (caption of the grid button)
  void ZoomHistoryChanged();               // "Zoom previous" may have become (un)available
  void AutoScrolled(int dx, int dy);       // the view scrolled by this many pixels during a drag
  void DisplayChanged();                   // unit, colours or grid style changed (rulers, mini map)

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Makes `view` the current view: scroll bars, repaint, ViewChanged.
  void ApplyView(const ViewState& view);
  void SyncScrollBars();
  void ScrollBarMoved();
  void ClientResized();
  BoardMouseEvent MouseEventOf(const QMouseEvent& event, BoardMouseAction action) const;
  bool DispatchToTool(BoardMouseAction action, const BoardMouseEvent& event);
  // Returns where the pointer is afterwards (in the drawing area's pixels).
  QPointF WheelZoom(bool zoomIn, QPointF pointer);
  void AutoScrollTick();
  void ReplayLeftDrag();
  void ReplayPointer(QPointF client, Qt::KeyboardModifiers modifiers);
  // Marks the parts of the frame under elements for painting again, each grown by
  // marginOf(i) pixels (negative: not that element); everything when they
  // would cover half the frame.
  void RepaintParts(const std::function<int(size_t)>& marginOf);
  RectI ElementsExtent(bool selectedOnly) const;

  Board* board_ = nullptr;
  ViewState view_;
  double fullGrid_ = 12700;
  bool halfGrid_ = false;
  ColourScheme colours_;
  DisplayOptions options_;
  BoardViewCache cache_;
  QImage frame_;
  bool frameValid_ = false;
  std::vector<uint8_t> paintedSelection_;  // the selected flags the frame shows
  std::vector<PixelRect> dirty_;           // parts of a valid frame to paint again

  QWidget* paintBox_ = nullptr;
  bool syncingScrollBars_ = false;
  int toolMode_ = ModeEdit;
  std::unique_ptr<ZoomTool> zoomTool_;

  bool panning_ = false;
  QPoint panLast_;
  int64_t lastWheelNs_ = 0;
  bool wheelHandledBefore_ = false;
  int wheelAccumulated_ = 0;  // angle delta not yet worth a step (fine-grained wheels)

  QTimer autoScrollTimer_;  // paces automatic scrolling
  std::optional<QPoint> pendingAutoScroll_;
  std::optional<BoardMouseEvent> lastLeftDrag_;  // replayed after an automatic scroll step
};

}  // namespace lumvek
