#pragma once
// Helpers every tool shares: the tool mode codes, the cursor point of a mouse
// event under the placement rule, the crosshair, previews drawn over the last
// frame, and appending a new element with the values of new elements.
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "editor/boardview.h"
#include "editor/drawingrules.h"
#include "editor/editcommands.h"
#include "editor/tools/toolhost.h"

namespace lumvek {

// The tool mode codes the tools know (ToolMode of the window).
namespace ToolCode {
constexpr int Edit = 0;
constexpr int Track = 1;
constexpr int Pad = 2;
constexpr int Zone = 5;
constexpr int Circle = 6;
constexpr int Text = 7;
constexpr int Place = 12;
constexpr int Measure = 13;
constexpr int SmdPad = 14;
constexpr int SolderMask = 15;
constexpr int Rectangle = 17;
}  // namespace ToolCode

inline bool IsCtrl(Qt::KeyboardModifiers m) { return m.testFlag(Qt::ControlModifier); }
inline bool IsShift(Qt::KeyboardModifiers m) { return m.testFlag(Qt::ShiftModifier); }
inline bool IsAlt(Qt::KeyboardModifiers m) { return m.testFlag(Qt::AltModifier); }

// Pick (selectionrules.h) on the active board with the view's zoom and
// element index; −1 without a board.
int PickAt(TToolHost& host, TPointI p, bool copperOnly = false, const TObjekt* exclude = nullptr);

// The label of a bend mode in the modifier-key panel: "[1/5]" .. "[5/5]".
std::string BendModeLabel(int mode);

// The placement rule at the event's board point: capture (SB_Fang; not with
// Ctrl+Shift), the grid of the view (not with Ctrl), capture again.
TCapture ToolCursorPoint(TToolHost& host, const TBoardMouseEvent& event);
// The event's board point on the view's grid through the zero point (not with Ctrl), without capture.
TPointF GridPointOf(TToolHost& host, const TBoardMouseEvent& event);

// The rubber-band settings of moves on the active board.
TRubberBandSettings RubberBands(TToolHost& host);

// Shows the crosshair at p with the capture mark; withName adds the name of
// the element a click at p would pick. Repaints the overlay. While the
// crosshair shows deltas, P_ExtraKoordinaten gets them when measuring, when
// `moving` (a selection or floating set is moved) or when the box is off.
void ShowCrosshair(TToolHost& host, TPointF p, bool caught, bool withName = true, bool moving = false);
// The crosshair's own operations: MoveCrosshair shows it at p (wherever it
// was drawn before), EraseCrosshair takes it off the screen, SetCaptureMark
// changes the capture mark and redraws it where it is (nothing when unchanged).
void MoveCrosshair(TToolHost& host, TPointF p);
void EraseCrosshair(TToolHost& host);
void SetCaptureMark(TToolHost& host, bool caught);
// Back to the plain crosshair: no measuring, deltas, line or arc data; the
// extra coordinate panel is hidden.
void ResetCrosshair(TToolHost& host);
// The offset lines of the crosshair: dX, dY and the distance (or the arc
// data), and the angle while measuring.
std::vector<TBoxLine> CrosshairDeltaLines(TToolHost& host);

// Draws elements over the view's last frame as the move preview does, moved
// by (dx, dy) units: translucent, knock-outs of a ground plane in dark grey.
void PaintPreviewElements(TToolHost& host, QPainter& painter, const std::vector<const TObjekt*>& elements,
                          double dx = 0, double dy = 0);
// Draws elements straight onto the painter in the given colour.
void PaintElementsInColour(TToolHost& host, QPainter& painter, const std::vector<const TObjekt*>& elements,
                           const QColor& colour);
// The colour the view gives the element (layer, via, selection).
QColor ElementColour(TToolHost& host, const TObjekt& e);

// Appends a new element to the active board with the clearance of new
// elements; returns it. The caller recorded the undo step.
TObjekt* AppendNewElement(TToolHost& host, ObjektPtr element);
// Removes one element of the active board (and every reference to it).
void RemoveElement(TBoard& board, const TObjekt* element);
bool Contains(const TBoard& board, const TObjekt* element);

// The shift that keeps a rectangle inside the board (x in [0, width], y in
// [−height, 0]); a rectangle larger than the board keeps its lower left corner in.
TPointF ShiftIntoBoard(const TBoard& board, const TRectI& r);

}  // namespace lumvek
