#pragma once
// ExcellonFile: the Excellon drill file of a board, built in memory.
//
// Coordinates are the Gerber ones (X = x, Y = H + y, with the user origin
// moved to (0, 0) when it is in use), written as fixed-point digits: metric
// 3.2 (1/100 mm), metric 3.3 (1/1000 mm at a resolution of 1/100 mm) or
// inch 2.4 (1/10000 inch at a resolution of 1/1000 inch). The header states the
// zero mode and the digit format, so that other readers place the digits
// right. Lines end with CR LF.
#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"
#include "output/drilllist.h"

namespace lumvek {

enum class DrillFormat { Metric32, Metric33, Inch24 };

enum class DrillSide {
  Top,         // as seen from the top
  Bottom,      // x mirrored about the board width (or the zero point), as the Gerber files mirror
  BottomHpgl,  // x mirrored within the extent of all elements, as the HPGL output mirrors
};

// The options of the drill dialog. The first eight are kept in the settings
// (section "Excellon", keys in the comments); the rest live while the program runs.
struct ExcellonOptions {
  DrillFormat Format = DrillFormat::Inch24;    // keys "MM32", "MM33", "Zoll"
  bool DeleteLeadingZeros = false;             // "Zero"
  bool DecimalPoint = false;                   // "Komma"
  bool M71 = false;                            // M71 / M72 instead of METRIC / INCH
  bool SuppressG90 = false;                    // "G90"
  bool SuppressComments = false;               // "Kommentare"
  bool SimpleDrillings = true;
  bool ThroughHoles = true;
  DrillSide Side = DrillSide::Top;
  bool Sort = true;       // shown checked; the holes are always ordered for travel
  bool UseOrigin = true;  // program option: use the origin in CAM export
};

// A coordinate in board units as the format writes it, e.g. 12.34 mm as
// "01234" (3.2), "012340" (3.3) or "004860" (2.4); −1.5 mm in 3.2 as "-00150".
std::string FormatDrillCoordinate(int32_t v, const ExcellonOptions& options);

// A tool's diameter for its "C" value: mm to 3 or inch to 4 decimals, at most
// 4 significant digits, no trailing zeros, ".0" when there is no point (1 mm
// gives "1.0", 0.8 mm "0.8").
std::string DrillDiameterText(int32_t key, bool inch);

class ExcellonFile {
 public:
  ExcellonFile(const Board& board, const ExcellonOptions& options);

  void Generate();
  const std::string& Text() const { return text_; }
  // Through a temporary file renamed when complete; FileError on failure.
  void Save(const std::string& path) const;

 private:
  void Comments();
  void Header();
  void ToolTable();
  void Start();
  void Holes();
  void End();
  void Line(const std::string& line);
  bool Inch() const { return options_.Format == DrillFormat::Inch24; }

  const Board& board_;
  ExcellonOptions options_;
  std::vector<DrillTool> tools_;
  std::string text_;
};

// Builds and saves the drill file.
void WriteExcellonFile(const Board& board, const ExcellonOptions& options, const std::string& path);

}  // namespace lumvek
