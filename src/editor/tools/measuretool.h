#pragma once
// TMeasureTool (mode 13): press at the start (the cursor point, kept inside
// the board), drag to the end (placement rule); the crosshair measures
// (offsets, distance, the acute angle to the horizontal) and P_ExtraKoordinaten
// shows dX, dY and the distance. The release ends measuring; nothing is kept.
#include <optional>

#include "editor/tools/boardtool.h"

namespace lumvek {

class TMeasureTool : public TBoardTool {
 public:
  using TBoardTool::TBoardTool;
  bool Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) override;
  void Cancel() override;

 private:
  std::optional<TPointF> start_;
};

}  // namespace lumvek
