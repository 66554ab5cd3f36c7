/*
 * Turns pointer positions over the drawing area into the status bar's X and Y readout and the
 * ruler markers, keeps the pointer inside the drawing area while drawing or placing, and fills the
 * help line. CursorMoved stores the pointer in parts_.Cursor and snaps it to the grid before
 * ShowCoordinates formats it. While the crosshair is drawn outside zoom mode, the readout is left
 * to the crosshair's point. RefreshCoordinates replays whichever source is current. CursorLeft
 * first tries ConfinePointer and clears the cursor and overlays only when the pointer was not put
 * back.
 */
#include "editor/window/pointertracker.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>

#include "edit/coordinatedisplay.h"
#include "edit/documentcontroller.h"
#include "edit/gridvalues.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/statuspanel.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/tools/toolsupport.h"
#include "editor/view/boardarea.h"
#include "editor/view/boardview.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"

namespace lumvek {

// The raw point is stored before the early return, so RefreshCoordinates can replay it later even
// while the crosshair owns the readout.
void PointerTracker::CursorMoved(PointF world) {
  parts_.Cursor = world;
  const Board* board = parts_.Doc.Active();
  if (!board || CrosshairShown()) return;
  ShowCoordinates(SnapToGrid(world, {board->Settings.ZeroX, board->Settings.ZeroY}, parts_.View().Grid()));
}

void PointerTracker::ShowCoordinates(PointF p) {
  const Board* board = parts_.Doc.Active();
  if (!board) return;
  const CoordinateReadout texts = CoordinateTexts(p, {board->Settings.ZeroX, board->Settings.ZeroY}, parts_.Unit.Mil());
  parts_.Status->XLabel->setText(QString::fromStdString("X: " + texts.X));
  parts_.Status->YLabel->setText(QString::fromStdString("Y: " + texts.Y));
  parts_.Area->ShowMarkers(p);
}

// In zoom mode a drawn crosshair does not count, so the readout follows the pointer's grid point.
bool PointerTracker::CrosshairShown() const { return parts_.Crosshair.Drawn && !parts_.View().InZoomMode(); }

void PointerTracker::RefreshCoordinates() {
  if (CrosshairShown())
    ShowCoordinates(parts_.Crosshair.Position);
  else if (parts_.Cursor)
    CursorMoved(*parts_.Cursor);
}

void PointerTracker::CursorLeft() {
  if (ConfinePointer()) return;
  parts_.Cursor.reset();
  parts_.Area->HideMarkers();
  // All cursor overlays go when the pointer leaves the drawing area.
  EraseCrosshair(*parts_.Host);
}

bool PointerTracker::PointerConfined() const {
  const int mode = parts_.State.ToolMode;
  // Track, zone, circle and rectangle modes confine only in the middle of drawing, while text and
  // place modes confine at any time. In all cases this window must be active with no modal dialog
  // or popup open, so the pointer can still reach those.
  const bool drawing =
      parts_.State.Drawing && (mode == ModeTrack || mode == ModeZone || mode == ModeCircle || mode == ModeRectangle);
  return (drawing || mode == ModeText || mode == ModePlace) && parts_.Window->isActiveWindow() &&
         !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

bool PointerTracker::ConfinePointer() {
  // While something is drawn or placed the pointer stays in the drawing area:
  // it is put back where it left (where the platform lets a program move it).
  if (!PointerConfined()) return false;
  QWidget* box = parts_.View().Canvas();
  // The rectangle is shrunk by one pixel at the top-left and two at the bottom-right, so the
  // clamped point lies strictly inside the canvas. For example, a 400×300 canvas gives x in 1..397
  // and y in 1..297.
  const QRect inside = box->rect().adjusted(1, 1, -2, -2);
  // A canvas narrower or lower than 4 pixels gives an empty rectangle, and std::clamp needs its
  // low bound not above its high bound, so such a canvas is not confined.
  if (inside.isEmpty()) return false;
  const QPoint at = box->mapFromGlobal(QCursor::pos());
  const QPoint back(std::clamp(at.x(), inside.left(), inside.right()),
                    std::clamp(at.y(), inside.top(), inside.bottom()));
  QCursor::setPos(box->mapToGlobal(back));
  // Reading the position back tells whether setPos took effect. Where the platform ignores it,
  // false is returned and CursorLeft clears the cursor as usual.
  return box->mapFromGlobal(QCursor::pos()) == back;
}

void PointerTracker::RefreshHelpLine() {
  // The drawing area's status tip always gets the mode text. The help label is left alone during
  // auto-save and shows the knob-drag text while a knob is dragged. Otherwise it takes the mode
  // text only when the pointer is over the canvas or the label is empty, so another control's tip
  // is not overwritten.
  const QString modeText = QString::fromStdString(parts_.Modes->StatusText());
  QWidget* box = parts_.View().Canvas();
  box->setStatusTip(modeText);
  if (parts_.Documents->Autosaving()) return;
  QLabel* help = parts_.Status->HelpLabel;
  if (UnitSpinEdit::KnobDragActive()) {
    help->setText(QString::fromStdString(KnobDragText()));
    return;
  }
  if (box->underMouse() || help->text().isEmpty()) help->setText(modeText);
}

// The knob marker's text is shown even during auto-save, when other tips are held back.
void PointerTracker::ShowStatusTip(const QString& tip) {
  // The knobs of the spin edits carry a marker that stands for their help text.
  if (tip == QLatin1String(UnitSpinEdit::KnobHint))
    parts_.Status->HelpLabel->setText(QString::fromStdString(KnobHoverText()));
  else if (!parts_.Documents->Autosaving())
    parts_.Status->HelpLabel->setText(tip);
}

}  // namespace lumvek
