#pragma once
// PointerTracker: the pointer over the drawing area. It shows the snapped
// coordinates and the ruler markers, keeps the pointer inside the drawing
// area while something is drawn or placed, and keeps the help line: the
// mode's text while the pointer is over the drawing area, the hint of the
// control under it elsewhere.
#include <QString>

#include "model/element.h"

namespace lumvek {

struct WindowParts;

class PointerTracker {
 public:
  explicit PointerTracker(WindowParts& parts) : parts_(parts) {}

  // The pointer moved to the board point `world`. The readout shows the
  // crosshair's point while a board tool shows it (the tool calls
  // ShowCoordinates), otherwise the grid point.
  void CursorMoved(PointF world);
  // XLabel, YLabel and the ruler markers at the board point p.
  void ShowCoordinates(PointF p);
  // The pointer left the drawing area: it is put back while confined,
  // otherwise the coordinates' markers and the cursor overlays go.
  void CursorLeft();
  // Shows the coordinates again (the unit or the origin changed).
  void RefreshCoordinates();
  void RefreshHelpLine();
  // A status tip of the control under the mouse.
  void ShowStatusTip(const QString& tip);

 private:
  bool PointerConfined() const;
  bool CrosshairShown() const;
  bool ConfinePointer();  // true when the pointer was put back into the drawing area

  WindowParts& parts_;
};

}  // namespace lumvek
