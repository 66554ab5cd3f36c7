#pragma once
// The cursor overlay of the board view: the crosshair through the cursor
// point, 45° guides, the red capture rails, the line from a reference point,
// the measuring graphics, and the information box with coordinates, offsets,
// distance and angle beside the cursor, with the name of the element under it.
//
// CrosshairState holds what the tools set; the layout of the box and its texts are
// plain functions; PaintCrosshair draws the whole overlay over a frame.
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "render/colourscheme.h"
#include "render/viewstate.h"

namespace lumvek {

enum class CrosshairMode : uint8_t { Plain = 0, Measuring = 1, MovingOrigin = 2 };

struct CrosshairState {
  bool Drawn = false;
  PointF Position;
  CrosshairMode Mode = CrosshairMode::Plain;
  bool Caught = false;
  bool ShowDeltas = false;
  bool ShowLine = false;
  bool ArcData = false;
  PointF Reference;
  double StartAngle = 0, StopAngle = 0;  // degrees
  double Diameter = 0;                   // units
  std::string ElementName;
  // Settings "FK_TextBox", "FK_Diagonal", "FK_TextBig", "FK_Transparent", "FK_TextBlack".
  bool ShowBox = true;
  bool Diagonals = false;
  bool BigText = false;
  bool TransparentBox = true;
  bool BlackBox = true;
};

// The acute angle between the line from the reference point to P and the
// horizontal, in degrees [0, 90].
double MeasuredAngle(PointF reference, PointF p);

struct BoxLine {
  std::string Label;
  std::string Value;
  int ColourRole;  // 0 coordinates, 1 offsets, 2 distance and angle
};

// The lines of the information box. origin: the board's zero point.
std::vector<BoxLine> CrosshairBoxLines(const CrosshairState& c, PointI origin, bool mil);

struct BoxPlacement {
  int Left = 0, Top = 0, Width = 0, Height = 0, LineHeight = 12;
};

// Where the box goes for the cursor at pixel (px, py) in a drawing area of the
// given size; boxWidth is the width of the sample text "Dist: 999,999 mm" + 4.
// drawingLeftUp: a track or zone is being drawn and the cursor lies left of
// and above its last node.
BoxPlacement PlaceCrosshairBox(const CrosshairState& c, int px, int py, int areaWidth, int areaHeight, int boxWidth,
                               bool drawingLeftUp);

// Draws the overlay over the painter's device (the visible drawing area).
// drawingLeftUp as above; returns the box placement (Width 0 when no box).
BoxPlacement PaintCrosshair(QPainter& painter, const CrosshairState& c, const ViewState& view,
                            const ColourScheme& colours, PointI origin, bool drawingLeftUp);

}  // namespace lumvek
