#pragma once
// BoardBuilder: appends elements to a board's list the way the editor would
// leave them, for the programs that generate documents (the demo, the seed
// documents of the fuzzer, the big boards of the benchmarks).
//
// Every element gets the default clearance; texts get their strokes from the
// stroke font. Positions and sizes are world units
// (Mm() converts); y grows upwards and a board spans -height..0.
#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/rounding.h"

namespace lumvek {

constexpr float Mm(double millimetres) { return static_cast<float>(millimetres * 10000.0); }
constexpr PointF AtMm(double x, double y) { return {Mm(x), Mm(y)}; }
// Widths and other integer lengths.
inline int32_t IntMm(double millimetres) { return RoundHalfEven(millimetres * 10000.0); }

// Free-standing elements, not yet on any board, made as the builder makes them
// (default clearance), for lists, strokes and tests that assemble their own.
// ends: bit 0 flat start, bit 1 flat end.
ElementPtr MakeTrack(int layer, int32_t width, std::vector<PointF> points, uint8_t ends = 0);
ElementPtr MakeZone(int layer, int32_t lineWidth, std::vector<PointF> corners);

// What a component's ID text holds besides its text.
struct ComponentData {
  std::string Package;
  std::string Comment;
  bool UsePickPlace = false;
  double PickPlaceRotation = 0;  // degrees
  uint8_t PickPlaceCentre = 0;   // 0 copper, 1 silkscreen, 2 both
  PointF PickPlaceOffset{};
};

class BoardBuilder {
 public:
  explicit BoardBuilder(Board& board) : board_(board) {}

  // A pad whose outline is turned clockwise by the given degrees about its centre.
  Element& Pad(PointF centre, float outerRadius, float drillRadius, int form, int layer, bool throughPlated = false,
               double clockwiseDegrees = 0);
  // A through-plated round pad on C1, the usual via.
  Element& Via(PointF centre, float outerRadius, float drillRadius);
  Element& Smd(PointF centre, float sizeX, float sizeY, int layer, double clockwiseDegrees = 0);
  // ends: bit 0 flat start, bit 1 flat end.
  Element& Track(int layer, int32_t width, const std::vector<PointF>& points, uint8_t ends = 0);
  Element& Zone(int layer, int32_t lineWidth, const std::vector<PointF>& corners);
  // Angles in 1/1000 degree counter-clockwise; equal angles give a full circle.
  Element& Circle(PointF centre, float outerRadius, float innerRadius, int layer, int32_t startAngle = 0,
                  int32_t endAngle = 0, bool filled = false);
  // rotation in 1/1000 degree clockwise.
  Element& Text(PointF position, const std::string& text, float height, int layer, int32_t rotation = 0,
                bool mirrored = false);
  // A closed rectangle on the outline layer along the board's edges.
  Element& BoardOutline(int32_t width);

  // Makes a component of the elements: gives them the number and appends the
  // ID text (holding the component data) and the value text. Returns the ID text.
  Element& Component(uint16_t number, const std::vector<Element*>& elements, const std::string& id,
                     const std::string& value, PointF idPosition, PointF valuePosition, int textLayer,
                     const ComponentData& data, float textHeight = Mm(1.3), int32_t rotation = 0);

  // A rubber-band connection; each side lists the other once.
  static void Connect(Element& a, Element& b);
  // Makes a track the autorouter's connection of two pads.
  static void MarkRouted(Element& track, Element& from, Element& to);

  Element& Add(ElementPtr element);

 private:
  Board& board_;
};

}  // namespace lumvek
