/*
 * Builds board contents in place: every shape method makes an element through the New* factories,
 * sets its options, and passes it to Add, which fills in a missing clearance and appends it to the
 * board's list. Each method returns the appended element so callers can adjust it further or
 * collect it for Component, Connect and MarkRouted. Those three only change elements already made
 * and add none, except Component, which appends two texts. MakeTrack and MakeZone produce the same
 * elements without a board, for callers that place them elsewhere.
 */
#include "tools/boardbuilder.h"

#include <algorithm>

#include "geometry/padshapes.h"
#include "geometry/strokefont.h"

namespace lumvek {

// A clearance of 0 counts as unset and becomes DefaultClearance; any other value is kept.
Element& BoardBuilder::Add(ElementPtr element) {
  if (element->Clearance == 0) element->Clearance = DefaultClearance;
  board_.Objects.push_back(std::move(element));
  return *board_.Objects.back();
}

Element& BoardBuilder::Pad(PointF centre, float outerRadius, float drillRadius, int form, int layer, bool throughPlated,
                           double clockwiseDegrees) {
  // Only the outline points are turned; the rotation is about the centre, so the centre itself
  // does not move.
  auto pad = NewPad(centre, outerRadius, drillRadius, form, layer);
  pad->ThroughPlated = throughPlated ? 1 : 0;
  // RotatePoints turns counter-clockwise; pad angles count clockwise.
  if (clockwiseDegrees != 0) RotatePoints(pad->Points, centre, -clockwiseDegrees);
  return Add(std::move(pad));
}

Element& BoardBuilder::Via(PointF centre, float outerRadius, float drillRadius) {
  // Same as Pad with the round form, layer C1 and through-plating.
  return Pad(centre, outerRadius, drillRadius, FormRound, LayerC1, true);
}

Element& BoardBuilder::Smd(PointF centre, float sizeX, float sizeY, int layer, double clockwiseDegrees) {
  auto smd = NewSmdPad(centre, sizeX, sizeY, layer);
  // As in Pad, a clockwise angle is passed negated; 30 becomes -30.
  if (clockwiseDegrees != 0) RotatePoints(smd->Points, centre, -clockwiseDegrees);
  return Add(std::move(smd));
}

ElementPtr MakeTrack(int layer, int32_t width, std::vector<PointF> points, uint8_t ends) {
  auto track = NewTrack(width, layer);
  // ends of 3 makes both ends flat, 2 only the last one.
  track->SetFlatEnds((ends & 1) != 0, (ends & 2) != 0);
  track->Points = std::move(points);
  // These elements do not pass through Add, so the default clearance is set here.
  track->Clearance = DefaultClearance;
  return track;
}

ElementPtr MakeZone(int layer, int32_t lineWidth, std::vector<PointF> corners) {
  auto zone = NewZone(lineWidth, layer);
  zone->Points = std::move(corners);
  zone->Clearance = DefaultClearance;
  return zone;
}

Element& BoardBuilder::Track(int layer, int32_t width, const std::vector<PointF>& points, uint8_t ends) {
  return Add(MakeTrack(layer, width, points, ends));
}

Element& BoardBuilder::Zone(int layer, int32_t lineWidth, const std::vector<PointF>& corners) {
  return Add(MakeZone(layer, lineWidth, corners));
}

Element& BoardBuilder::Circle(PointF centre, float outerRadius, float innerRadius, int layer, int32_t startAngle,
                              int32_t endAngle, bool filled) {
  auto circle = NewCircle(centre, outerRadius, innerRadius, layer);
  circle->SetStartAngle(startAngle);
  circle->SetEndAngle(endAngle);
  circle->SetFilled(filled);
  return Add(std::move(circle));
}

Element& BoardBuilder::Text(PointF position, const std::string& text, float height, int layer, int32_t rotation,
                            bool mirrored) {
  auto element = NewText(position, text, height, 1, 1, mirrored, false, rotation, layer);
  element->Clearance = DefaultClearance;
  // The strokes are built before Add, so the text is complete when it reaches the board.
  BuildTextStrokes(*element);
  return Add(std::move(element));
}

Element& BoardBuilder::BoardOutline(int32_t width) {
  // With y growing upwards, a 100 × 80 mm board (Width 1000000, Height 800000) gives corners
  // (0,0), (1000000,0), (1000000,-800000), (0,-800000), and a fifth point back at the origin
  // closes the outline.
  const float w = static_cast<float>(board_.Settings.Width), h = static_cast<float>(board_.Settings.Height);
  return Track(LayerO, width, {{0, 0}, {w, 0}, {w, -h}, {0, -h}, {0, 0}});
}

Element& BoardBuilder::Component(uint16_t number, const std::vector<Element*>& elements, const std::string& id,
                                 const std::string& value, PointF idPosition, PointF valuePosition, int textLayer,
                                 const ComponentData& data, float textHeight, int32_t rotation) {
  for (Element* e : elements) {
    e->Component = number;
    e->Groups.clear();  // a component's elements belong to no group
  }
  // Texts on the bottom side read correctly from below.
  const bool mirrored = textLayer == LayerS2 || textLayer == LayerC2;
  // Only the ID text carries the package, comment and pick-and-place data; the value text gets
  // just its role and the component number.
  Element& idText = Text(idPosition, id, textHeight, textLayer, rotation, mirrored);
  idText.SetRole(TextRoleId);
  idText.Component = number;
  idText.Package = data.Package;
  idText.Comment = data.Comment;
  idText.UsePickPlace = data.UsePickPlace ? 1 : 0;
  idText.PickPlaceRotation = data.PickPlaceRotation;
  idText.PickPlaceCentre = data.PickPlaceCentre;
  idText.PickPlaceOffsetX = data.PickPlaceOffset.x;
  idText.PickPlaceOffsetY = data.PickPlaceOffset.y;
  Element& valueText = Text(valuePosition, value, textHeight, textLayer, rotation, mirrored);
  valueText.SetRole(TextRoleValue);
  valueText.Component = number;
  return idText;
}

void BoardBuilder::Connect(Element& a, Element& b) {
  // Linking an element to itself is ignored; the searches keep each list free of duplicates, so
  // repeated or swapped calls leave one entry on each side.
  if (&a == &b) return;
  if (std::find(a.Connections.begin(), a.Connections.end(), &b) == a.Connections.end()) a.Connections.push_back(&b);
  if (std::find(b.Connections.begin(), b.Connections.end(), &a) == b.Connections.end()) b.Connections.push_back(&a);
}

void BoardBuilder::MarkRouted(Element& track, Element& from, Element& to) {
  // No Connections entry is added here; a rubber band between the two pads needs a separate
  // Connect.
  track.Routed = 1;
  track.RoutedFrom = &from;
  track.RoutedTo = &to;
}

}  // namespace lumvek
