#pragma once
// Helpers every tool shares: the cursor point of a mouse event under the placement rule, the crosshair, previews drawn
// over the last frame, and appending a new element with the values of new elements.
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "edit/drawingrules.h"
#include "edit/editcommands.h"
#include "edit/toolmodes.h"
#include "editor/tools/toolhost.h"
#include "editor/view/boardview.h"

namespace lumvek {

inline bool IsCtrl(Qt::KeyboardModifiers m) { return m.testFlag(Qt::ControlModifier); }
inline bool IsShift(Qt::KeyboardModifiers m) { return m.testFlag(Qt::ShiftModifier); }
inline bool IsAlt(Qt::KeyboardModifiers m) { return m.testFlag(Qt::AltModifier); }

// Pick (selectionrules.h) on the active board with the view's zoom and
// element index; −1 without a board.
int PickAt(ToolHost& host, PointI p, bool copperOnly = false, const Element* exclude = nullptr);

// The label of a bend mode in the modifier-key panel: "[1/5]" .. "[5/5]".
std::string BendModeLabel(int mode);

// The placement rule at the event's board point: capture (CaptureButton; not with
// Ctrl+Shift), the grid of the view (not with Ctrl), capture again.
Capture ToolCursorPoint(ToolHost& host, const BoardMouseEvent& event);
// The event's board point on the view's grid through the zero point (not with Ctrl), without capture.
PointF GridPointOf(ToolHost& host, const BoardMouseEvent& event);

// The rubber-band settings of moves on the active board.
RubberBandSettings RubberBands(ToolHost& host);

// Shows the crosshair at p with the capture mark; withName adds the name of
// the element a click at p would pick. Repaints the overlay. While the
// crosshair shows deltas, ExtraCoordinatesPanel gets them when measuring, when
// `moving` (a selection or floating set is moved) or when the box is off.
void ShowCrosshair(ToolHost& host, PointF p, bool caught, bool withName = true, bool moving = false);
// The crosshair's own operations: MoveCrosshair shows it at p (wherever it
// was drawn before), EraseCrosshair takes it off the screen, SetCaptureMark
// changes the capture mark and redraws it where it is (nothing when unchanged).
void MoveCrosshair(ToolHost& host, PointF p);
void EraseCrosshair(ToolHost& host);
void SetCaptureMark(ToolHost& host, bool caught);
// Back to the plain crosshair: no measuring, deltas, line or arc data; the
// extra coordinate panel is hidden.
void ResetCrosshair(ToolHost& host);
// The offset lines of the crosshair: dX, dY and the distance (or the arc
// data), and the angle while measuring.
std::vector<BoxLine> CrosshairDeltaLines(ToolHost& host);

// Draws elements over the view's last frame as the move preview does, moved
// by (dx, dy) units: translucent, knock-outs of a ground plane in dark grey.
void PaintPreviewElements(ToolHost& host, QPainter& painter, const std::vector<const Element*>& elements, double dx = 0,
                          double dy = 0);
// Draws elements straight onto the painter in the given colour.
void PaintElementsInColour(ToolHost& host, QPainter& painter, const std::vector<const Element*>& elements,
                           const QColor& colour);
// The colour the view gives the element (layer, via, selection).
QColor ElementColour(ToolHost& host, const Element& e);

// Appends a new element to the active board with the clearance of new
// elements; returns it. The caller recorded the undo step.
Element* AppendNewElement(ToolHost& host, ElementPtr element);
// Removes one element of the active board (and every reference to it).
void RemoveElement(Board& board, const Element* element);
bool Contains(const Board& board, const Element* element);

// The shift that keeps a rectangle inside the board (x in [0, width], y in
// [−height, 0]); a rectangle larger than the board keeps its lower left corner in.
PointF ShiftIntoBoard(const Board& board, const RectI& r);

}  // namespace lumvek
