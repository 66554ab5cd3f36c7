#include "output/camboard.h"

#include "geometry/transform.h"

namespace lumvek {

CamBoard::CamBoard(const Board& board, bool useOrigin) : original_(board), useOrigin_(useOrigin) {
  if (!useOrigin) return;
  const double dx = -double(board.Settings.ZeroX);
  const double dy = -double(board.Settings.ZeroY) - board.Settings.Height;
  if (dx == 0 && dy == 0) return;
  copy_ = std::make_unique<Board>();
  copy_->Name = board.Name;
  copy_->Settings = board.Settings;
  copy_->Objects.reserve(board.Objects.size());
  for (const auto& e : board.Objects) {
    auto moved = NewObject();
    // CopyObject sets the source's copied mark, scratch state of the editor's
    // copy commands; it is put back so that the board is left as it was.
    Element& source = const_cast<Element&>(*e);
    const uint8_t mark = source.CopiedMark;
    CopyObject(source, *moved);
    source.CopiedMark = mark;
    Move(*moved, dx, dy);
    copy_->Objects.push_back(std::move(moved));
  }
}

}  // namespace lumvek
