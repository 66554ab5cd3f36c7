#pragma once
// TBoardView (ScrollBoxEx1 with PaintBox1 inside): the scrollable drawing area
// of the active board.
#include <QScrollArea>
#include <array>
#include <functional>
#include <optional>

#include "model/board.h"
#include "render/colourscheme.h"
#include "render/displayoptions.h"
#include "render/viewstate.h"

namespace lumvek {

// A mouse event on the drawing area as the tool modes see it.
struct TBoardMouseEvent {
  TPointF World;                  // board point under the pointer, units, not snapped
  QPoint Client;                  // pixels in the visible area
  Qt::MouseButton Button = Qt::NoButton;  // the button that changed (press/release)
  Qt::MouseButtons Buttons;       // buttons held
  Qt::KeyboardModifiers Modifiers;
};
enum class TBoardMouseAction { Press, Move, Release, DoubleClick };

class TBoardView : public QScrollArea {
  Q_OBJECT
 public:
  explicit TBoardView(QWidget* parent = nullptr);
  ~TBoardView() override;

  // The board shown (not owned; nullptr shows nothing). SetBoard applies the
  // board's grid, then its zoom centred on the current view centre, then its
  // scroll positions (from board->Settings). Before leaving a board the window
  // calls StoreViewInto(board->Settings): grid, zoom and scroll positions.
  void SetBoard(TBoard* board);
  TBoard* Board() const;
  void StoreViewInto(TBoardSettings& settings) const;

  // The current view: zoom, scroll, client size, grid, grid origin (the board's
  // zero point), grid style and unit.
  const TViewState& View() const;

  void SetZoom(double zoom, std::optional<TPointF> centre = std::nullopt);  // limited, see LimitedZoom
  void PushZoomHistory();  // onto Board()->ZoomHistory
  void ZoomBoard();
  void ZoomObjects();
  void ZoomSelection(int percent = 80);
  void ZoomPrevious();
  void ZoomInAt(TPointF centre);  // × 1.4, pushes the history (zoom mode, mini map)
  void ZoomOutCentre();           // ÷ 1.4 around the view centre, pushes the history

  double Grid() const;            // units, with the half grid applied
  void SetGrid(double units);     // a new full grid; ends the half grid; emits GridChanged
  void SetHalfGrid(bool on);      // Shift: halves once / doubles back; emits GridChanged
  bool HalfGrid() const;
  // Selects the grid stored for digit key 1..9 when it differs from the current grid.
  void SelectGridKey(int digit, const std::array<int32_t, 9>& gridHotkeys);

  void SetUnitMil(bool mil);      // rulers and coordinates
  void SetColourScheme(const TColourScheme& scheme);
  void SetDisplayOptions(const TDisplayOptions& options);  // Transparent, planes, drill colour, mask view...
  void SetGridStyle(bool visible, bool dots, int marking);

  // The elements of the board changed (added, removed, moved, selected, undo):
  // rebuild the element cache and repaint.
  void BoardChanged();
  // Board size, zero point, visibility, active layer or ground planes changed:
  // resize the paint area and repaint.
  void BoardSettingsChanged();

  QWidget* PaintBox() const;      // PaintBox1: keyboard focus and the cursor are set on it
  // The view handles zoom-mode clicks and frames itself in modes 3 and 16.
  void SetToolMode(int mode);
  // Tool modes other than zoom get the drawing area's mouse events here
  // (drawing and editing tools arrive in a later issue). Return true when handled.
  std::function<bool(TBoardMouseAction, const TBoardMouseEvent&)> ToolMouseHandler;

 signals:
  void CursorMoved(lumvek::TPointF world);  // the pointer moved over the drawing area
  void CursorLeft();                        // the pointer left the drawing area
  void ViewChanged();                       // zoom or scroll position changed
  void GridChanged(double units);           // grid value changed (caption of SB_Raster)
  void ZoomHistoryChanged();                // "Zoom previous" may have become (un)available
};
}  // namespace lumvek
