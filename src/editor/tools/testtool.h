#pragma once
// TestTool (mode 8): a click on copper highlights (selects) everything
// electrically connected to it — by copper and ground planes, and with the
// setting TestLuftlinien through rubber bands too. Without Shift the previous
// highlight goes first, so Shift adds further nets. Moving shows the name of
// the element under the pointer on a label. A right click returns to edit mode.
#include <string>

#include "editor/tools/boardtool.h"

namespace lumvek {

class TestTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Leave() override;
  const std::string& HoveredName() const { return hoveredName_; }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  void Test(const BoardMouseEvent& event);

  std::string hoveredName_;
  QPoint pointer_;
};

// The name label of test mode lies this far right of and below the pointer
// (twice the usual 16 pixels, clear of the test cursor).
constexpr int TestNameLabelOffset = 32;

}  // namespace lumvek
