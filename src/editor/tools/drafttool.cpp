/*
 * Implements the drawing shared by the track and zone tools. The draft element enters the board's
 * list on the first click with its undo step already recorded. Every later click, key or layer
 * change therefore edits it in place and only calls ElementsChanged. Finish decides whether it
 * stays; a draft that is not kept is removed, its undo step dropped and the document's modified
 * flag restored. Mouse and Key first check that draft_ is still in the list, because the list can
 * be replaced under the tool.
 */
#include "editor/tools/drafttool.h"

#include "edit/draftrules.h"
#include "editor/view/boardview.h"

namespace lumvek {

int OtherOuterCopperLayer(int layer) { return layer == LayerC1 ? LayerC2 : LayerC1; }

int NextSilkscreenLayer(int layer) {
  switch (layer) {
    case LayerS1: return LayerS2;
    case LayerS2: return LayerO;
    default: return LayerS1;
  }
}

bool DraftTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  if (!board) return false;
  // Without this check draft_ would point into a list that no longer holds it.
  if (draft_ && !Contains(*board, draft_)) {
    // The list was replaced under the tool (another board, undo): nothing to finish.
    draft_ = nullptr;
    Idle();
  }
  // The cursor point, with capture, is computed once and used by every action below.
  const Capture cursor = ToolCursorPoint(Host(), event);
  switch (action) {
    case BoardMouseAction::Move: ShowCursor(cursor.Point, cursor.Caught); return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:  // a quick second click arrives as a double click
      if (event.Button == Qt::RightButton) {
        if (draft_)
          Finish();
        else
          Host().SetToolMode(ModeEdit);
        return true;
      }
      if (event.Button != Qt::LeftButton) return false;
      if (!draft_) {
        Start(cursor.Point, board->Settings.ActiveLayer);
      } else if (ClickWhileDrawing(cursor.Point)) {
        NodesAdded();
        Host().ElementsChanged();
      }
      // The crosshair keeps its deltas to the last node only while a draft is still open after the
      // click.
      if (draft_) ShowCursor(cursor.Point, cursor.Caught);
      return true;
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

bool DraftTool::ClickWhileDrawing(PointF cursor) { return AddDraftClick(*draft_, cursor, Host().BendMode()); }

bool DraftTool::Key(QKeyEvent& event) {
  Board* board = ActiveBoard();
  // Unlike Mouse, a missing board also clears the draft here, because keys arrive even without a
  // board.
  if (draft_ && (!board || !Contains(*board, draft_))) {
    draft_ = nullptr;
    Idle();
  }
  if (!draft_) return BoardTool::Key(event);
  const int key = event.key();
  switch (key) {
    case Qt::Key_Space:
      // Auto-repeat is ignored, so holding Space advances the bend mode once; the mode wraps
      // modulo BendModeCount.
      if (!event.isAutoRepeat()) {
        Host().SetBendMode((Host().BendMode() + 1) % BendModeCount);
        Host().View().UpdateOverlay();
      }
      return true;
    case Qt::Key_Delete:
      if (RemoveLastDraftNode(*draft_)) {
        Host().ElementsChanged();
        // Key events carry no position, so the crosshair is redrawn at the cursor_ stored by the
        // last mouse event.
        ShowCursor(cursor_, Host().Crosshair().Caught);
      }
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const bool wider = key == Qt::Key_Right || key == Qt::Key_Up;
      // An empty result means the width stays as it is. A new width also becomes the tool's track
      // width, so the next draft starts with it.
      if (const auto width = ChangedDraftWidth(draft_->LineWidth(), wider, IsCtrl(event.modifiers()))) {
        draft_->SetLineWidth(*width);
        NewElementValues values = Host().ToolValues();
        values.TrackWidth = *width;
        Host().SetToolValues(values);
        Host().ElementsChanged();
      }
      return true;
    }
    case Qt::Key_F11:
      // board is non-null here, because a live draft_ survived the check at the top.
      MoveDraftToLayer(NextSilkscreenLayer(board->Settings.ActiveLayer));
      return true;
    default:
      return DraftKey(event);
  }
}

void DraftTool::Start(PointF at, int layer) {
  LayoutDocument& doc = Host().Document();
  // The flag is saved before RecordUndo so that Finish can put it back if the draft is dropped.
  wasModified_ = doc.Modified;
  Host().RecordUndo();
  ElementPtr element = NewDraft(Host().ToolValues().TrackWidth, layer);
  AddPoint(*element, at);
  draft_ = AppendNewElement(Host(), std::move(element));
  Host().ElementsChanged();
  Report({.Drawing = true});
}

bool DraftTool::Finish() {
  if (!draft_) return false;
  Element* element = draft_;
  draft_ = nullptr;
  Board* board = ActiveBoard();
  bool kept = false;
  if (board && Contains(*board, element)) {
    // Cleaning can remove nodes, so the node count is checked again afterwards.
    if (HasEnoughNodes(*element)) CleanTrackNodes(*element, board->Objects, Host().Switches().OptimiseTracks);
    if (HasEnoughNodes(*element)) {
      Host().ElementsChanged();
      kept = true;
    } else {
      // Too few nodes: as if it had never been started.
      RemoveElement(*board, element);
      Host().DropLastUndo();
      Host().Document().Modified = wasModified_;
      Host().SelectionChanged();
    }
  }
  Idle();
  return kept;
}

void DraftTool::MoveDraftToLayer(int layer) {
  draft_->Layer = uint8_t(layer);
  // A cutout only applies on copper, so it is cleared on any other layer.
  if (!IsCopperLayer(layer)) draft_->Cutout = 0;
  Host().SetActiveLayer(layer);
  Host().ElementsChanged();
}

void DraftTool::Idle() {
  Report({});
  CrosshairState& c = Host().Crosshair();
  // The crosshair is reset only when deltas or the line are shown, leaving other crosshair state
  // alone.
  if (c.ShowDeltas || c.ShowLine) ResetCrosshair(Host());
}

void DraftTool::ShowCursor(PointF cursor, bool caught) {
  cursor_ = cursor;
  CrosshairState& c = Host().Crosshair();
  if (draft_ && !draft_->Points.empty()) {
    c.Reference = draft_->Points.back();
    c.ShowDeltas = true;
    c.ShowLine = true;
  } else if (c.ShowDeltas || c.ShowLine) {
    ResetCrosshair(Host());
  }
  ShowCrosshair(Host(), cursor, caught);
}

std::optional<PointF> DraftTool::DraftLastNode() const {
  if (!draft_ || draft_->Points.empty()) return std::nullopt;
  return draft_->Points.back();
}

void DraftTool::PaintPreview(QPainter& painter) {
  const Board* board = ActiveBoard();
  if (!board) return;
  if (!draft_) {
    PaintIdlePreview(painter);
    return;
  }
  if (!Contains(*board, draft_) || draft_->Points.empty()) return;
  // The segments from the last node through the bend point to the cursor.
  auto tail = NewTrack(draft_->LineWidth(), draft_->Layer);
  const PointF last = draft_->Points.back();
  AddPoint(*tail, last);
  // When BendPoint yields nothing, the tail is a single straight segment from the last node to the
  // cursor.
  if (const auto bend = BendPoint(last, cursor_, Host().BendMode())) AddPoint(*tail, *bend);
  AddPoint(*tail, cursor_);
  PaintPreviewElements(Host(), painter, {tail.get()});
}

}  // namespace lumvek
