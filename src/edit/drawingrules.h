#pragma once
// The geometry of drawing with the mouse: the bend point of the five bend
// modes, automatic capture of pad centres and nodes, the cursor point of the
// placement rule, and the clean-up of a finished track or zone. Plain
// functions on the board, tested without a window.
#include <optional>

#include "model/board.h"

namespace lumvek {

class ExtentIndex;

constexpr int BendModeCount = 5;

// The intermediate node between the last node L and the cursor C for bend mode
// 0..4; nothing when the mode has none or the point equals L or C.
std::optional<PointF> BendPoint(PointF last, PointF cursor, int mode);

// How far from its catch point an element catches the cursor, in units,
// clamped to 8..50 pixels at the zoom.
double CatchRadius(const Element& e, double zoom);

struct Capture {
  PointF Point;
  bool Caught = false;
};

struct CaptureRequest {
  double Zoom = 0.001;
  bool SkipSelected = false;
  // While a selection is moved: the point the move started from, caught within
  // 10 pixels before anything else.
  std::optional<PointF> MoveReference;
  // The board view's extent index: only the elements near the point are
  // looked at (the result is the same). Ignored when it does not describe
  // the board's list.
  const ExtentIndex* Index = nullptr;
};

// Pass 1: centres of selectable pads and SMD pads; only when none is in reach,
// pass 2: nodes of tracks and zones, circle centres and arc end points. The
// nearest candidate within its radius wins (earlier ones on ties).
Capture AutoCapture(const Board& board, PointF p, const CaptureRequest& request);

struct PlacementRule {
  double Zoom = 0.001;
  double Grid = 12700;
  bool CaptureOn = true;               // CaptureButton
  bool Ctrl = false;                   // no grid
  bool Shift = false;                  // with Ctrl: no capture either
  const ExtentIndex* Index = nullptr;  // as in CaptureRequest
};

// The cursor point: capture; failing that (and without Ctrl) the grid point
// through the board's zero point, captured again.
Capture CursorPoint(const Board& board, PointF raw, const PlacementRule& rule);

// Clean-up of a finished track (or zone): nodes within width/500 of the next
// one go (keeping 2 nodes, 3 for zones); with `optimise`, middle nodes on a
// straight run go unless a pad on the layer has its centre within 0.5 mm.
// Zones look across the closing edge too.
void CleanTrackNodes(Element& track, const ElementList& list, bool optimise);

// Whether a finished track or zone is worth keeping (2 or 3 nodes).
bool HasEnoughNodes(const Element& e);

// The measure values between two points: distance and the acute angle to the
// horizontal in degrees.
struct Measurement {
  double Dx = 0, Dy = 0, Distance = 0, AngleDegrees = 0;
};
Measurement Measure(PointF start, PointF end);

// Solder mask back to its default: on for pads and SMD pads on copper layers,
// off for everything else.
void ResetSolderMask(ElementList& list);

}  // namespace lumvek
