#pragma once
// AutorouteTool (mode 11): a rubber band under the pointer is highlighted
// (both its pads) and a click routes it with the autorouter panel's settings,
// keeping the design-rule check's copper distance; a track the autorouter
// made is highlighted instead when it is under the pointer, and a click takes
// it back into a rubber band. Each change is one undo step; a run that finds
// no track changes nothing. The panel shows the status and the view the
// window the search is looking at while it runs. A right click
// returns to edit mode.
#include <optional>
#include <utility>

#include "check/autorouter.h"
#include "editor/tools/boardtool.h"

namespace lumvek {

class AutorouteTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  void Enter() override;
  void Leave() override;
  void Cancel() override;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;

  std::optional<std::pair<int, int>> HoveredBand() const { return band_; }
  int HoveredTrack() const { return track_; }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  void Hover(const BoardMouseEvent& event);
  void Route();
  void Unroute();

  std::optional<std::pair<int, int>> band_;
  int track_ = -1;
  RectI searchWindow_;  // the window a running search looks at (empty when none runs)
  Router router_;  // keeps its grid and the connectivity of the board between runs
};

}  // namespace lumvek
