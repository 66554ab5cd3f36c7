#pragma once
// Point rotation, the outline points of pads and SMD pads, and new pads and
// SMD pads (their outline is part of the element).
// Angles of pads and SMD pads are degrees clockwise as seen on the board
// (y up, so an edge pointing to the lower right has a positive angle).
#include <vector>

#include "model/element.h"

namespace lumvek {

// Counter-clockwise rotation about centre by the given degrees (world, y up).
PointF RotatePoint(PointF p, PointF centre, double degrees);
void RotatePoints(std::vector<PointF>& points, PointF centre, double degrees);

// Clockwise direction of the vector from -> to in radians, [0, 2π); exact on
// the axes (down π/2, left π, up 3π/2, right or zero length 0).
double DirectionClockwise(PointF from, PointF to);

// Outline points of a pad form at rotation 0 (2, 4 or 8 points; none for
// forms outside 1..9). margin grows the shape while it is outlined with a gap.
std::vector<PointF> PadShapePoints(PointF centre, double padRadius, int form, double margin);

// Point count that the stored outline of a pad form has (0 for invalid forms).
int PadShapePointCount(int form);

// Rotation of a pad derived from its outline points, degrees clockwise, 0.01° steps, [0, 360).
double PadAngle(const Element& pad);

// Rebuilds a pad's outline at its centre with the margin and turns it back to
// its angle. With newForm (1..9) the form changes first; elongated forms swap
// orientation (4↔7, 5↔8, 6↔9) when the pad stands at 45..135° or 225..315°.
void RebuildPad(Element& pad, int newForm, double margin);

// The four corners of an SMD pad at rotation 0: (−w/2,+h/2), (+w/2,+h/2), (+w/2,−h/2), (−w/2,−h/2).
std::vector<PointF> SmdCorners(PointF centre, double w, double h);
double SmdAngle(const Element& smd);   // clockwise direction from corner 0 to corner 1, degrees
PointF SmdCentre(const Element& smd);  // midpoint of corners 0 and 2

// ---- New pads (the other element kinds are made in model/element.h) ----
// A through-hole pad of the form at rotation 0 with the default thermal spokes
// and solder mask.
ElementPtr NewPad(PointF centre, float outerRadius, float drillRadius, int form, int layer);
ElementPtr NewSmdPad(PointF centre, float sizeX, float sizeY, int layer);

}  // namespace lumvek
