#pragma once
// TBoardBuilder: appends elements to a board's list the way the editor would
// leave them, for the programs that generate documents (the demo, the seed
// documents of the fuzzer, the big boards of the benchmarks).
//
// Every element gets the default clearance; texts get their strokes from the
// stroke font. Positions and sizes are world units
// (Mm() converts); y grows upwards and a board spans -height..0.
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/rounding.h"
#include "model/board.h"

namespace lumvek {

constexpr float Mm(double millimetres) { return static_cast<float>(millimetres * 10000.0); }
constexpr TPointF AtMm(double x, double y) { return {Mm(x), Mm(y)}; }
// Widths and other integer lengths.
inline int32_t IntMm(double millimetres) { return RoundHalfEven(millimetres * 10000.0); }

// What a component's ID text holds besides its text.
struct TComponentData {
  std::string Package;
  std::string Comment;
  bool UsePickPlace = false;
  double PickPlaceRotation = 0;  // degrees
  uint8_t PickPlaceCentre = 0;   // 0 copper, 1 silkscreen, 2 both
  TPointF PickPlaceOffset{};
};

class TBoardBuilder {
 public:
  explicit TBoardBuilder(TBoard& board) : board_(board) {}

  // A pad whose outline is turned clockwise by the given degrees about its centre.
  TObjekt& Pad(TPointF centre, float outerRadius, float drillRadius, int form, int layer, bool throughPlated = false,
               double clockwiseDegrees = 0);
  // A through-plated round pad on C1, the usual via.
  TObjekt& Via(TPointF centre, float outerRadius, float drillRadius);
  TObjekt& Smd(TPointF centre, float sizeX, float sizeY, int layer, double clockwiseDegrees = 0);
  // ends: bit 0 flat start, bit 1 flat end.
  TObjekt& Track(int layer, int32_t width, const std::vector<TPointF>& points, uint8_t ends = 0);
  TObjekt& Zone(int layer, int32_t lineWidth, const std::vector<TPointF>& corners);
  // Angles in 1/1000 degree counter-clockwise; equal angles give a full circle.
  TObjekt& Circle(TPointF centre, float outerRadius, float innerRadius, int layer, int32_t startAngle = 0,
                  int32_t endAngle = 0, bool filled = false);
  // rotation in 1/1000 degree clockwise.
  TObjekt& Text(TPointF position, const std::string& text, float height, int layer, int32_t rotation = 0,
                bool mirrored = false);
  // A closed rectangle on the outline layer along the board's edges.
  TObjekt& BoardOutline(int32_t width);

  // Makes a component of the elements: gives them the number and appends the
  // ID text (holding the component data) and the value text. Returns the ID text.
  TObjekt& Component(uint16_t number, const std::vector<TObjekt*>& elements, const std::string& id,
                     const std::string& value, TPointF idPosition, TPointF valuePosition, int textLayer,
                     const TComponentData& data, float textHeight = Mm(1.3), int32_t rotation = 0);

  // A rubber-band connection; each side lists the other once.
  static void Connect(TObjekt& a, TObjekt& b);
  // Makes a track the autorouter's connection of two pads.
  static void MarkRouted(TObjekt& track, TObjekt& from, TObjekt& to);

  TObjekt& Add(ObjektPtr element);

 private:
  TBoard& board_;
};

}  // namespace lumvek
