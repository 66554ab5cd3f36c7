/*
 * Places texts made by the text dialog. Enter calls OpenDialog, which sets the numbering start and
 * has MakeFloating build the text at position_. FollowPointer then keeps that floating element at
 * the pointer and inside the board. Place appends it and makes the next text, either with the next
 * number or from a new dialog run; when no next text comes about, the mode falls back to edit
 * mode.
 */
#include "editor/tools/texttool.h"

#include "editor/view/boardview.h"
#include "geometry/queries.h"
#include "geometry/transform.h"
#include "model/language.h"

namespace lumvek {

std::string TextNotMadeMessage() {
  return Tr({"Der Text kann nicht erzeugt werden.", "The text cannot be generated.",
             "Le texte ne peut pas être généré."});
}

std::string TextNotMadeTitle() { return "Layout-text"; }

void TextTool::Enter() {
  BoardTool::Enter();
  floating_.reset();
  const Board* board = ActiveBoard();
  if (!board) return;
  const int layer = board->Settings.ActiveLayer;
  values_.MirrorVertical = false;
  values_.MirrorHorizontal = layer == LayerC2 || layer == LayerS2;
  const CrosshairState& c = Host().Crosshair();
  // The first text appears at the crosshair when it is drawn, otherwise at the centre of the view.
  position_ = c.Drawn ? c.Position : ViewCentre(Host().View().View());
  if (!OpenDialog()) Host().SetToolMode(ModeEdit);
}

bool TextTool::OpenDialog() {
  if (!Host().RunTextDialog(values_, true)) return false;
  number_ = values_.Numbering ? values_.Start : -1;
  if (MakeFloating()) return true;
  Host().Inform(TextNotMadeTitle(), TextNotMadeMessage());
  return false;
}

bool TextTool::MakeFloating() {
  const Board* board = ActiveBoard();
  // A blank string would be laid out as a dot: it makes no text here.
  if (!board || values_.Text.find_first_not_of(" \t") == std::string::npos) return false;
  floating_ = MakeDialogText(values_, position_, board->Settings.ActiveLayer, number_);
  // A text whose layout has no strokes is dropped, and OpenDialog then reports it as not made.
  if (floating_->Strokes.empty()) {
    floating_.reset();
    return false;
  }
  FollowPointer(position_);
  return true;
}

void TextTool::FollowPointer(PointF p) {
  // position_ is stored even with no floating text, so the next text made appears at the last
  // pointer position.
  position_ = p;
  const Board* board = ActiveBoard();
  if (!floating_ || !board) return;
  // Moving by the difference between p and the element's X/Y puts its reference point at p before
  // the board shift is applied.
  Move(*floating_, double(p.x) - floating_->X, double(p.y) - floating_->Y);
  // The whole text stays on the board.
  const PointF inside = ShiftIntoBoard(*board, BoundingBox(*floating_));
  if (inside.x != 0 || inside.y != 0) Move(*floating_, inside.x, inside.y);
  Host().View().UpdateOverlay();
}

bool TextTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  const PointF at = GridPointOf(Host(), event);
  switch (action) {
    case BoardMouseAction::Move:
      FollowPointer(at);
      ShowCrosshair(Host(), at, false);
      return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:
      if (event.Button == Qt::RightButton) {
        Cancel();
        Host().SetToolMode(ModeEdit);
        return true;
      }
      if (event.Button != Qt::LeftButton || !floating_) return false;
      // The text follows first so that it lands where the press happened, not at the last move.
      FollowPointer(at);
      Place();
      return true;
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

void TextTool::Place() {
  Host().RecordUndo();
  floating_->Selected = 0;
  AppendNewElement(Host(), std::move(floating_));
  Host().ElementsChanged();
  if (values_.Numbering) {
    // Start is advanced as well, so a later dialog run offers the next number.
    values_.Start = ++number_;
    if (MakeFloating()) return;
  } else if (OpenDialog()) {
    return;
  }
  Host().SetToolMode(ModeEdit);
}

void TextTool::PaintPreview(QPainter& painter) {
  if (floating_) PaintPreviewElements(Host(), painter, {floating_.get()});
}

}  // namespace lumvek
