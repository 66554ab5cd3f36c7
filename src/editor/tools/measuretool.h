#pragma once
// MeasureTool (mode 13): press at the start (the cursor point, kept inside
// the board), drag to the end (placement rule); the crosshair measures
// (offsets, distance, the acute angle to the horizontal) and ExtraCoordinatesPanel
// shows dX, dY and the distance. The release ends measuring; nothing is kept.
#include <optional>

#include "editor/tools/boardtool.h"

namespace lumvek {

class MeasureTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Cancel() override;

 private:
  std::optional<PointF> start_;
};

}  // namespace lumvek
