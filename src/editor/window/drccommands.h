#pragma once
// DrcCommands: the design rule check in the main window. It gives the "DRC"
// dock its panel (rules read from the settings file when made, written back
// when the window closes), runs the check on the active board for
// "Complete..." (the whole board) and "Window..." (the part the view shows),
// keeps the results, hands the selected lines' markers to the board view and
// zooms to a line on a double click.
//
// During a run the board takes no input (RunInputGuard drops it) and Escape
// stops the run; the results found so far stay. Results are cleared whenever
// the panel is shown or hidden and whenever a board is entered; they never
// follow edits, so a marker stays where its violation was found.
#include <QMetaObject>
#include <vector>

#include "check/designrules.h"
#include "geometry/bounds.h"
#include "render/rulemarkers.h"

class QDockWidget;

namespace lumvek {

struct WindowParts;
class DrcPanel;
class RunInputGuard;

// Where a double click on a line zooms to: the marker grown on every side by
// twice its width, normalised and clipped to the board ((0, −height) to
// (width, 0)).
RectI ViolationZoomRectangle(const RectI& marker, int32_t boardWidth, int32_t boardHeight);
// The zoom applies only to a rectangle at least this wide and high (0.5 mm).
constexpr int32_t MinimumViolationZoomSize = 5000;

class DrcCommands {
 public:
  DrcCommands(WindowParts& parts, QDockWidget& dock);
  ~DrcCommands();
  DrcCommands(const DrcCommands&) = delete;
  DrcCommands& operator=(const DrcCommands&) = delete;

  DrcPanel& Panel() const { return *panel_; }
  const std::vector<Violation>& Results() const { return results_; }
  bool Running() const { return guard_ != nullptr; }

  void RunComplete();
  void RunWindow();
  // Checks the active board within the area (world units); ignored while a run is on.
  void Run(const RectI& area);
  // No results, no markers.
  void Clear();
  // The board view hatches the markers of the selected lines.
  void SelectionChanged();
  // Deselects the board's elements and zooms to the line's marker.
  void ZoomToResult(int row);
  // The rules into the settings file's "DRC" section (not yet written to disk).
  void WriteSettings();

 private:
  void PanelShownOrHidden();
  void ApplyMarkers();
  void DeselectBoard();

  WindowParts& parts_;
  QDockWidget& dock_;
  DrcPanel* panel_ = nullptr;  // owned by the dock
  std::vector<Violation> results_;
  std::vector<RuleMarker> markers_;  // the selected lines' markers, as the view paints them
  bool panelShown_ = false;
  RunInputGuard* guard_ = nullptr;  // while a run is on
  QMetaObject::Connection visibility_;
};

}  // namespace lumvek
