/*
 * Routes the board's mouse events for the edit tool. A left press picks one of five drags: origin,
 * frame, node, arc handle or move. The drag is held in drag_, gets every left-button move and the
 * left release, and then EndDrag drops it. With no drag held, moves only update the node cursor
 * and the crosshair, and presses during a drag are swallowed. Right presses select and ask the
 * host for a node or element menu. Double clicks open a dialog or copy the selection's sizes into
 * the tool values.
 */
#include "editor/tools/edittool.h"

#include <cmath>
#include <cstdlib>

#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "geometry/queries.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// Only these kinds have node or arc handles, so only they can start a node drag or show the node
// cursor.
bool HasHandles(const Element& e) { return e.Kind == KindTrack || e.Kind == KindZone || e.Kind == KindCircle; }

// The single selected element, or −1.
int SingleSelected(const ElementList& list) {
  // A second selected element returns −1 at once, so flags {1,0,1} give −1 at i=2, {0,1,0} give 1,
  // and none gives −1.
  int found = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]->Selected) continue;
    if (found >= 0) return -1;
    found = int(i);
  }
  return found;
}

}  // namespace

// Each group (width, pad, SMD) takes only the first selected element of its kinds in list order.
// Fields of groups with no match pass through unchanged.
NewElementValues ValuesOfSelection(const ElementList& list, NewElementValues values) {
  bool width = false, pad = false, smd = false;
  for (const auto& e : list) {
    if (!e->Selected) continue;
    if (!width && (e->Kind == KindTrack || e->Kind == KindZone)) {
      values.TrackWidth = e->LineWidth();
      width = true;
    } else if (!width && e->Kind == KindCircle) {
      // A circle's ring width is its outer minus inner radius, e.g. 30 − 10 gives 20.
      values.TrackWidth = RoundHalfEven(double(e->OuterRadius()) - e->InnerRadius());
      width = true;
    } else if (!pad && e->Kind == KindPad) {
      values.PadOuter = RoundHalfEven(2.0 * e->OuterRadius());
      // The drill is capped at the outer diameter. For example, outer radius 20 and drill radius
      // 25 give 40 and 40.
      values.PadDrill = std::min(values.PadOuter, RoundHalfEven(2.0 * e->DrillRadius()));
      pad = true;
    } else if (!smd && e->Kind == KindSmdPad) {
      // Absolute values, so a negative SMD size still gives a positive tool value.
      values.SmdX = RoundHalfEven(std::fabs(e->SmdSizeX()));
      values.SmdY = RoundHalfEven(std::fabs(e->SmdSizeY()));
      smd = true;
    }
  }
  return values;
}

bool EditTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  switch (action) {
    case BoardMouseAction::Move:
      // A move without the left button hovers even while a drag is held. The drag stays until the
      // left release.
      if (drag_ && event.Buttons.testFlag(Qt::LeftButton)) {
        drag_->Move(event);
        Report(drag_->Status());
      } else {
        Hover(event);
      }
      return true;
    case BoardMouseAction::Press:
      if (drag_) return true;  // a second button while dragging is ignored
      if (event.Button == Qt::LeftButton) Press(event);
      if (event.Button == Qt::RightButton) RightPress(event);
      // Only left and right presses are consumed. Other buttons are left to the caller.
      return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
    case BoardMouseAction::Release:
      if (event.Button != Qt::LeftButton || !drag_) return false;
      drag_->Release(event);
      // The drag applies itself in Release before it is dropped. Hover then refreshes the cursor
      // for the new state.
      EndDrag();
      Hover(event);
      return true;
    case BoardMouseAction::DoubleClick:
      if (event.Button != Qt::LeftButton || drag_) return false;
      DoubleClick(event);
      return true;
  }
  return false;
}

void EditTool::Press(const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  ElementList& list = board->Objects;
  const ViewState& view = Host().View().View();
  const ScreenPoint origin = WorldToScreen(view, board->Settings.ZeroX, board->Settings.ZeroY);
  // The test runs in screen pixels, so the grab square stays the same size at any zoom. With 8, it
  // is 17 × 17 pixels. It comes before picking, so the origin wins over elements beneath it.
  if (std::fabs(event.Client.x() - origin.x) <= OriginGrabPixels &&
      std::fabs(event.Client.y() - origin.y) <= OriginGrabPixels) {
    drag_ = MakeOriginDrag(Host());
    Report(drag_->Status());
    return;
  }
  const bool shift = IsShift(event.Modifiers), alt = IsAlt(event.Modifiers);
  const int hit = PickAt(Host(), Rounded(event.World));
  if (hit < 0) {
    // Without Shift an empty press clears the selection, signalling only when something was
    // selected. With Shift the selection is kept.
    if (!shift && !SelectedIndices(list).empty()) {
      DeselectAll(list);
      Host().SelectionChanged();
    }
    drag_ = MakeFrameDrag(Host(), event.World, alt);
    Report(drag_->Status());
    return;
  }
  Element& element = *list[hit];
  const bool wasSelected = element.Selected != 0;
  // Without Shift an unselected element replaces the selection. With Shift the element's state
  // toggles.
  if (!wasSelected && !shift) DeselectAll(list);
  SelectElement(list, hit, shift ? !wasSelected : true, alt);
  Host().SelectionChanged();
  // A Shift press that deselects starts no drag.
  if (!element.Selected) return;
  // A node drag needs the element to have been selected before this press and to be the only
  // selection. So the first press selects and a later press on a handle edits.
  if (wasSelected && HasHandles(element) && SingleSelected(list) == hit) {
    const int node = NodeAt(element, Rounded(event.World), view.Zoom);
    if (node >= 0) {
      drag_ = element.Kind == KindCircle ? MakeArcHandleDrag(Host(), element, node)
                                         : MakeNodeDrag(Host(), element, node, event);
      Report(drag_->Status());
      return;
    }
  }
  PointF reference = NearestPoint(element, event.World);
  // {-1,-1} means NearestPoint found no point, so the move is measured from the press itself.
  if (reference == PointF{-1, -1}) reference = event.World;  // kinds without a snapping point
  drag_ = MakeMoveDrag(Host(), event.World, reference);
  Report(drag_->Status());
}

void EditTool::RightPress(const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  ElementList& list = board->Objects;
  const double zoom = Zoom();
  const PointI at = Rounded(event.World);
  const int hit = PickAt(Host(), at);
  // A right click on a selected element keeps the whole selection. On an unselected one it
  // replaces it.
  if (hit >= 0 && !list[hit]->Selected) {
    DeselectAll(list);
    SelectElement(list, hit, true, IsAlt(event.Modifiers));
    Host().SelectionChanged();
  }
  if (hit >= 0 && list[hit]->Selected && SingleSelected(list) == hit &&
      (list[hit]->Kind == KindTrack || list[hit]->Kind == KindZone)) {
    const int node = NodeAt(*list[hit], at, zoom);
    // Segment middles (EdgeNodeBase and up) get the element menu, not the node menu.
    if (node >= 0 && node < EdgeNodeBase) {
      Host().OpenNodeMenu({hit, node, event.World, event.Client});
      return;
    }
  }
  // hit is −1 on empty space.
  Host().OpenElementMenu({hit, event.World, event.Client});
}

void EditTool::DoubleClick(const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  const int hit = PickAt(Host(), Rounded(event.World));
  if (hit >= 0) {
    Element& element = *board->Objects[hit];
    // Alt skips the component dialog and falls through to the text and value handling.
    if (element.Component != 0 && !IsAlt(event.Modifiers)) {
      // The step is recorded before the dialog can change anything, and dropped when the dialog is
      // cancelled.
      Host().RecordUndo();
      if (Host().RunComponentDialog(element.Component) == ComponentDialogOutcome::Cancelled)
        Host().DropLastUndo();
      else
        Host().ElementsChanged();
      return;
    }
    if (element.Kind == KindText) {
      TextDialogValues values = TextDialogValuesOf(element);
      if (Host().RunTextDialog(values, false)) {
        // For text, the step is recorded only after the dialog is accepted.
        Host().RecordUndo();
        ApplyTextDialogValues(element, values);
        Host().ElementsChanged();
      }
      return;
    }
  }
  // Other elements and empty space reach here.
  if (!Host().Switches().DoubleClickTakesValues) return;
  const NewElementValues current = Host().ToolValues();
  const NewElementValues taken = ValuesOfSelection(board->Objects, current);
  // Values are set only when they differ.
  if (!(taken == current)) Host().SetToolValues(taken);
}

void EditTool::Hover(const BoardMouseEvent& event) {
  const Board* board = ActiveBoard();
  bool overNode = false;
  const int single = SingleSelected(board->Objects);
  if (single >= 0 && HasHandles(*board->Objects[single]))
    overNode = NodeAt(*board->Objects[single], Rounded(event.World), Zoom()) >= 0;
  Report({.NodeCursor = overNode});
  const Capture cursor = ToolCursorPoint(Host(), event);
  ShowCrosshair(Host(), cursor.Point, cursor.Caught);
}

void EditTool::EndDrag() {
  drag_.reset();
  // Report({}) clears the drawing and moving status the drag reported.
  Host().View().LeaveOutOfFrame(nullptr);
  ResetCrosshair(Host());
  Report({});
}

void EditTool::Cancel() {
  if (drag_) EndDrag();
}

void EditTool::PaintPreview(QPainter& painter) {
  if (drag_) drag_->Paint(painter);
}

}  // namespace lumvek
