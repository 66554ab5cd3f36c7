#pragma once
// The twelve colour roles of the board view and the colours derived from them.
// Colours are 0x00BBGGRR (red in the low byte), as the scheme files store them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumvek {

using ColourCode = uint32_t;

enum ColourRole : int {
  ColourBackground = 0,  // also the knock-outs of ground planes and, by default, drill holes
  ColourC1 = 1,
  ColourS1 = 2,
  ColourC2 = 3,
  ColourS2 = 4,
  ColourI1 = 5,
  ColourI2 = 6,
  ColourOutline = 7,     // layer O; solder-mask openings in the solder-mask view
  ColourRubberBand = 8,  // connections; centre line of tracks in test mode
  ColourVia = 9,         // through-plated pads
  ColourLineGrid = 10,
  ColourDotGrid = 11,
};
constexpr int ColourRoleCount = 12;

struct ColourScheme {
  std::array<ColourCode, ColourRoleCount> Colours{};
  ColourCode operator[](ColourRole role) const { return Colours[role]; }
  bool operator==(const ColourScheme&) const = default;
};

constexpr ColourCode Rgb(int r, int g, int b) { return ColourCode(r) | ColourCode(g) << 8 | ColourCode(b) << 16; }
constexpr int RedOf(ColourCode c) { return int(c & 0xFF); }
constexpr int GreenOf(ColourCode c) { return int(c >> 8 & 0xFF); }
constexpr int BlueOf(ColourCode c) { return int(c >> 16 & 0xFF); }

// Scheme 0: black background, fixed values that cannot be edited.
ColourScheme StandardColourScheme();

// A user scheme file: exactly 48 bytes, twelve little-endian 32-bit colours in
// role order. A negative background, C1, S1, C2, S2, connection or via colour
// becomes 0. Any other size gives nothing (the caller falls back to scheme 0).
std::optional<ColourScheme> ColourSchemeFromBytes(const std::vector<uint8_t>& bytes);

// The scheme the settings choose: 0 the standard scheme, 1..3 the user scheme
// file "C_USER<n>.DAT" in the settings folder (path with a trailing "/"). A
// missing or malformed file, or another number, gives the standard scheme.
ColourScheme ChosenColourScheme(const std::string& settingsFolder, int number);

// The colour of a layer (1 C1 .. 7 O); layers outside 1..7 get the outline colour.
ColourCode LayerColour(const ColourScheme& scheme, int layer);

// Dark when the three channels of the background add up to less than 383.
bool IsDarkBackground(const ColourScheme& scheme);
// The complement of the background, for markers that must stand out on it.
ColourCode HighlightColour(const ColourScheme& scheme);
// Light magenta on a dark background, magenta on a light one.
ColourCode SelectionColour(const ColourScheme& scheme);
// A ground-plane fill darkened 40 % towards black.
ColourCode DarkenedColour(ColourCode colour);

}  // namespace lumvek
