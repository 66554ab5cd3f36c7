#include "tools/boardbuilder.h"

#include <algorithm>

#include "geometry/padshapes.h"
#include "geometry/strokefont.h"

namespace lumvek {

TObjekt& TBoardBuilder::Add(ObjektPtr element) {
  if (element->Clearance == 0) element->Clearance = DefaultClearance;
  board_.Objects.push_back(std::move(element));
  return *board_.Objects.back();
}

TObjekt& TBoardBuilder::Pad(TPointF centre, float outerRadius, float drillRadius, int form, int layer,
                            bool throughPlated, double clockwiseDegrees) {
  auto pad = NewPad(centre, outerRadius, drillRadius, form, layer);
  pad->ThroughPlated = throughPlated ? 1 : 0;
  // RotatePoints turns counter-clockwise; pad angles count clockwise.
  if (clockwiseDegrees != 0) RotatePoints(pad->Points, centre, -clockwiseDegrees);
  return Add(std::move(pad));
}

TObjekt& TBoardBuilder::Via(TPointF centre, float outerRadius, float drillRadius) {
  return Pad(centre, outerRadius, drillRadius, FormRound, LayerC1, true);
}

TObjekt& TBoardBuilder::Smd(TPointF centre, float sizeX, float sizeY, int layer, double clockwiseDegrees) {
  auto smd = NewSmdPad(centre, sizeX, sizeY, layer);
  if (clockwiseDegrees != 0) RotatePoints(smd->Points, centre, -clockwiseDegrees);
  return Add(std::move(smd));
}

TObjekt& TBoardBuilder::Track(int layer, int32_t width, const std::vector<TPointF>& points, uint8_t ends) {
  auto track = NewTrack(width, layer);
  track->Form = ends;
  track->Points = points;
  return Add(std::move(track));
}

TObjekt& TBoardBuilder::Zone(int layer, int32_t lineWidth, const std::vector<TPointF>& corners) {
  auto zone = NewZone(lineWidth, layer);
  zone->Points = corners;
  return Add(std::move(zone));
}

TObjekt& TBoardBuilder::Circle(TPointF centre, float outerRadius, float innerRadius, int layer, int32_t startAngle,
                               int32_t endAngle, bool filled) {
  auto circle = NewCircle(centre, outerRadius, innerRadius, layer);
  circle->IntB = startAngle;
  circle->IntA = endAngle;
  circle->FlagA = filled ? 1 : 0;
  return Add(std::move(circle));
}

TObjekt& TBoardBuilder::Text(TPointF position, const std::string& text, float height, int layer, int32_t rotation,
                             bool mirrored) {
  auto element = NewText(position, text, height, 1, 1, mirrored, false, rotation, layer);
  element->Clearance = DefaultClearance;
  BuildTextStrokes(*element);
  return Add(std::move(element));
}

TObjekt& TBoardBuilder::BoardOutline(int32_t width) {
  const float w = static_cast<float>(board_.Settings.Width), h = static_cast<float>(board_.Settings.Height);
  return Track(LayerO, width, {{0, 0}, {w, 0}, {w, -h}, {0, -h}, {0, 0}});
}

TObjekt& TBoardBuilder::Component(uint16_t number, const std::vector<TObjekt*>& elements, const std::string& id,
                                  const std::string& value, TPointF idPosition, TPointF valuePosition,
                                  int textLayer, const TComponentData& data, float textHeight, int32_t rotation) {
  for (TObjekt* e : elements) {
    e->Component = number;
    e->Groups.clear();  // a component's elements belong to no group
  }
  // Texts on the bottom side read correctly from below.
  const bool mirrored = textLayer == LayerS2 || textLayer == LayerC2;
  TObjekt& idText = Text(idPosition, id, textHeight, textLayer, rotation, mirrored);
  idText.Form = 1;
  idText.Component = number;
  idText.Package = data.Package;
  idText.Comment = data.Comment;
  idText.UsePickPlace = data.UsePickPlace ? 1 : 0;
  idText.PickPlaceRotation = data.PickPlaceRotation;
  idText.PickPlaceCentre = data.PickPlaceCentre;
  idText.PickPlaceOffsetX = data.PickPlaceOffset.x;
  idText.PickPlaceOffsetY = data.PickPlaceOffset.y;
  TObjekt& valueText = Text(valuePosition, value, textHeight, textLayer, rotation, mirrored);
  valueText.Form = 2;
  valueText.Component = number;
  return idText;
}

void TBoardBuilder::Connect(TObjekt& a, TObjekt& b) {
  if (&a == &b) return;
  if (std::find(a.Connections.begin(), a.Connections.end(), &b) == a.Connections.end()) a.Connections.push_back(&b);
  if (std::find(b.Connections.begin(), b.Connections.end(), &a) == b.Connections.end()) b.Connections.push_back(&a);
}

void TBoardBuilder::MarkRouted(TObjekt& track, TObjekt& from, TObjekt& to) {
  track.Routed = 1;
  track.RoutedFrom = &from;
  track.RoutedTo = &to;
}

}  // namespace lumvek
