#include "editor/tools/texttool.h"

#include "editor/boardview.h"
#include "geometry/queries.h"
#include "geometry/transform.h"
#include "model/language.h"

namespace lumvek {

std::string TextNotMadeMessage() {
  return Tr({"Der Text kann nicht erzeugt werden.", "The text cannot be generated.",
             "Le texte ne peut pas être généré."});
}

std::string TextNotMadeTitle() { return "Layout-text"; }

void TTextTool::Enter() {
  TBoardTool::Enter();
  floating_.reset();
  const TBoard* board = Board();
  if (!board) return;
  const int layer = board->Settings.ActiveLayer;
  values_.MirrorVertical = false;
  values_.MirrorHorizontal = layer == LayerC2 || layer == LayerS2;
  const TCrosshair& c = Host().Crosshair();
  position_ = c.Drawn ? c.Position : ViewCentre(Host().View().View());
  if (!OpenDialog()) Host().SetToolMode(ToolCode::Edit);
}

bool TTextTool::OpenDialog() {
  if (!Host().RunTextDialog(values_, true)) return false;
  number_ = values_.Numbering ? values_.Start : -1;
  if (MakeFloating()) return true;
  Host().Inform(TextNotMadeTitle(), TextNotMadeMessage());
  return false;
}

bool TTextTool::MakeFloating() {
  const TBoard* board = Board();
  // A blank string would be laid out as a dot: it makes no text here.
  if (!board || values_.Text.find_first_not_of(" \t") == std::string::npos) return false;
  floating_ = MakeDialogText(values_, position_, board->Settings.ActiveLayer, number_);
  if (floating_->Strokes.empty()) {
    floating_.reset();
    return false;
  }
  FollowPointer(position_);
  return true;
}

void TTextTool::FollowPointer(TPointF p) {
  position_ = p;
  const TBoard* board = Board();
  if (!floating_ || !board) return;
  Move(*floating_, double(p.x) - floating_->X, double(p.y) - floating_->Y);
  // The whole text stays on the board.
  const TPointF inside = ShiftIntoBoard(*board, BoundingBox(*floating_));
  if (inside.x != 0 || inside.y != 0) Move(*floating_, inside.x, inside.y);
  Host().View().UpdateOverlay();
}

bool TTextTool::Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) {
  if (!Board()) return false;
  const TPointF at = GridPointOf(Host(), event);
  switch (action) {
    case TBoardMouseAction::Move:
      FollowPointer(at);
      ShowCrosshair(Host(), at, false);
      return true;
    case TBoardMouseAction::Press:
    case TBoardMouseAction::DoubleClick:
      if (event.Button == Qt::RightButton) {
        Cancel();
        Host().SetToolMode(ToolCode::Edit);
        return true;
      }
      if (event.Button != Qt::LeftButton || !floating_) return false;
      FollowPointer(at);
      Place();
      return true;
    case TBoardMouseAction::Release:
      return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

void TTextTool::Place() {
  Host().RecordUndo();
  floating_->Selected = 0;
  AppendNewElement(Host(), std::move(floating_));
  Host().ElementsChanged();
  if (values_.Numbering) {
    values_.Start = ++number_;
    if (MakeFloating()) return;
  } else if (OpenDialog()) {
    return;
  }
  Host().SetToolMode(ToolCode::Edit);
}

void TTextTool::PaintPreview(QPainter& painter) {
  if (floating_) PaintPreviewElements(Host(), painter, {floating_.get()});
}

}  // namespace lumvek
