#pragma once
// GerberFile: the text of one extended Gerber (RS-274X) file, built in memory.
//
// Coordinates are integers in board units (1/10000 mm), declared by
// "%FSLAX34Y34*%" and "%MOMM*%". Board points map to Gerber points as
// X = round(x), Y = H + round(y), so a board (which spans y = −H..0) lies in
// the first quadrant. Every line ends with CR LF.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

// One aperture. Two requests share an aperture when all fields but the number
// agree, so round pads (kind 1) of equal size but different drills get two D
// codes with the same definition.
struct Aperture {
  enum : uint8_t { RoundPen = 0, RoundPad = 1, Rectangle = 3 };
  uint8_t Kind = RoundPen;
  uint32_t Number = 0;      // the D code, from 10 in order of creation
  int32_t DrillRadius = 0;  // round pad: the pad's drill radius (never written)
  int32_t Size = 0;         // round pen: diameter; round pad: outer radius
  int32_t Width = 0;        // rectangle
  int32_t Height = 0;
};

// The aperture definition line without CR LF, e.g. "%ADD10C,0.254*%".
std::string ApertureDefinition(const Aperture& aperture);

// v / 10000 with exactly three decimals and "." whatever the locale (2540 → "0.254").
std::string FormatMillimetres(int32_t v);

class GerberFile {
 public:
  // With mirror on every X written becomes mirrorAxis − X. yOffset is the
  // board height H that turns board y into Gerber Y.
  GerberFile(bool mirror, int32_t mirrorAxis, int32_t yOffset);

  // Format statements with the layer tag; the body starts in dark polarity.
  void BeginFile(const std::string& layerTag);

  // Gerber coordinates; X is mirrored here when mirroring is on.
  void MoveTo(int32_t x, int32_t y);
  void DrawTo(int32_t x, int32_t y);
  // A select line is written on every request, even for the current aperture.
  void SelectPen(int32_t diameter);
  // Flash at the current point (move there first).
  void FlashRound(int32_t drillRadius, int32_t outerRadius);
  void FlashRect(int32_t width, int32_t height);
  // Flash the current aperture at the current point ("D03*").
  void Flash();
  void BeginRegion();
  void EndRegion();
  void SetClear();
  void SetDark();
  // The layer of punched drill holes: clear polarity until the end of the file.
  void BeginDrillMarks();
  // A counter-clockwise arc in Gerber coordinates (start == end: full circle).
  // Mirroring swaps start and end so that the arc stays counter-clockwise.
  // A filled arc is followed by the same arc as a region and a draw back to
  // the start, which lays the current pen along the chord.
  void WriteArc(PointI centre, PointI start, PointI end, bool filled);

  // One element grown by `offset` on every side (widths grow by 2 × offset);
  // the element itself is not changed. In the clearance pass bare holes are
  // written too and hatched zones are solid. Kinds without Gerber output are ignored.
  void WriteObject(const Element& e, int32_t offset, bool clearancePass);
  // A zone as a bare region over its vertices (solder-mask cut-outs).
  void WriteCutoutRegion(const Element& zone);
  // The thermal spokes of a through-hole pad on a copper layer, and of an SMD pad.
  void WritePadThermals(const Element& pad, int layer);
  void WriteSmdThermals(const Element& smd);

  // Ends the body and completes the header with the aperture definitions
  // ("%ADD10C,2.540*%" when no aperture was used).
  void FinishFile();
  // The whole file after FinishFile: header, then body.
  const std::string& Text() const { return text_; }

  const std::vector<Aperture>& Apertures() const { return apertures_; }
  int32_t CurrentPen() const { return pen_; }

 private:
  void Line(std::string_view line);
  void Coordinates(char code, int32_t x, int32_t y);
  Aperture& ApertureFor(const Aperture& wanted);
  void Select(const Aperture& wanted);
  PointI G(PointF p) const;  // board point → Gerber point (not mirrored)
  void Polygon(const std::vector<PointI>& points, bool closeAlways);

  void WritePad(const Element& pad, int32_t d, bool clearancePass);
  void WriteSmd(const Element& smd, int32_t d);
  void WriteTrack(const Element& track, int32_t d);
  void WriteSquareCap(PointF end, PointF inner);
  void WriteZone(const Element& zone, int32_t d, bool clearancePass);
  void WriteCircle(const Element& circle, int32_t d);
  void WriteSpoke(const std::array<PointF, 4>& corners);

  bool mirror_;
  int32_t axis_;
  int32_t yOffset_;
  int32_t pen_ = 0;
  uint32_t nextNumber_ = 10;
  std::vector<Aperture> apertures_;
  std::string header_;
  std::string body_;
  std::string text_;
};

}  // namespace lumvek
