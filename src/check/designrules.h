#pragma once
// The design rule check: the elements of a board against the switchable
// rules of the "DRC" settings (copper distance, hole distance, drill sizes,
// annular rings, track and silkscreen widths, silkscreen on pads, drillings
// in SMD pads, solder mask, distance to the ground plane). The panel and the
// command-line tool run the same function; it takes the board as it is and
// returns plain results (indices, no pointers).
//
// Distances are measured on the copper as the Gerber writer draws it (discs,
// round-pen strokes, arcs, regions; DrawnShapeOf), so 0.3999 mm at a 0.4 mm
// rule is a violation and 0.4 mm is not. Units: world units (1/10000 mm),
// y up, the board spans (0, −height)–(width, 0).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/featuresettings.h"
#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

// In the order the checks run.
enum class ViolationKind {
  HoleDistance,
  DrillTooSmall,
  DrillTooLarge,
  RingTooSmall,
  TrackTooThin,
  SilkscreenTooThin,
  CopperDistance,
  PlaneDistance,
  PlaneShort,
  SilkscreenOnPad,
  DrillOnSmdPad,
  PadWithoutMask,
  MaskOnOtherObject,
};
constexpr int ViolationKindCount = 13;

// The list text of a kind in a language (0 German, 1 English, 2 French).
std::string ViolationText(ViolationKind kind, int languageIndex);
// The same in the current language.
std::string ViolationText(ViolationKind kind);
// A short stable name for machine-readable output ("copper-distance", ...).
const char* ViolationKeyword(ViolationKind kind);

struct Violation {
  ViolationKind Kind = ViolationKind::CopperDistance;
  std::string Text;               // the list text in the current language
  int Layer = 0;                  // 1..7, whose colour marks the list line
  RectI Marker;                   // what the board view hatches, world units
  std::vector<Contour> Outlines;  // a track's segment outlines (widened by 0.2 mm a side), else empty
  std::vector<int> Elements;      // indices into board.Objects
  int32_t Measured = 0;           // world units, 0 where not meaningful
  int32_t Required = 0;
};

// Called after each step of a run with the work done so far and the whole
// work (the object count times the checks that run); returning false stops
// the run: the results found so far stay, later checks are skipped.
using CheckProgress = std::function<bool(int done, int total)>;

// What "Complete..." checks: (0, −height)–(width, 0).
RectI CompleteCheckArea(const BoardSettings& settings);

// Every side moved out by 0.2 mm, then a width or height below 0.5 mm widened
// symmetrically to 0.5 mm.
RectI WidenMarker(RectI marker);

// Checks the elements whose extent meets the area and reports the violations
// whose marker meets it, in the order of the checks and, within a check, in
// board order. threads: how many cores to use (0: all); the results do not
// depend on it.
std::vector<Violation> CheckDesignRules(const Board& board, const DrcSettings& rules, const RectI& area,
                                        const CheckProgress& progress = {}, int threads = 0);

}  // namespace lumvek
