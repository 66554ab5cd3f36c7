#pragma once
// The board as manufacturing output sees it. With the user origin in use
// (the "use origin in CAM export" option, on by default) every element is moved
// by (−ox, −oy − H), so that the board's zero point (ox, oy) becomes (0, 0) in
// output coordinates (output Y = H + y). The move is made on a copy: the board
// itself never changes, also when writing fails half-way.
#include <memory>

#include "model/board.h"

namespace lumvek {

class CamBoard {
 public:
  CamBoard(const Board& board, bool useOrigin);

  // The moved copy, or the board itself when the move is zero. Its settings
  // (size, zero point, planes) are the board's.
  const Board& OutputBoard() const { return copy_ ? *copy_ : original_; }
  bool UsesOrigin() const { return useOrigin_; }

 private:
  const Board& original_;
  bool useOrigin_;
  std::unique_ptr<Board> copy_;
};

}  // namespace lumvek
