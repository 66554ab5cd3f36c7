#pragma once
// The twelve colour roles of the board view and the colours derived from them.
// Colours are 0x00BBGGRR (red in the low byte), as the scheme files store them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumvek {

using TColour = uint32_t;

enum TColourRole : int {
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

struct TColourScheme {
  std::array<TColour, ColourRoleCount> Colours{};
  TColour operator[](TColourRole role) const { return Colours[role]; }
  bool operator==(const TColourScheme&) const = default;
};

constexpr TColour Rgb(int r, int g, int b) { return TColour(r) | TColour(g) << 8 | TColour(b) << 16; }
constexpr int RedOf(TColour c) { return int(c & 0xFF); }
constexpr int GreenOf(TColour c) { return int(c >> 8 & 0xFF); }
constexpr int BlueOf(TColour c) { return int(c >> 16 & 0xFF); }

// Scheme 0: black background, fixed values that cannot be edited.
TColourScheme StandardColourScheme();

// A user scheme file: exactly 48 bytes, twelve little-endian 32-bit colours in
// role order. A negative background, C1, S1, C2, S2, connection or via colour
// becomes 0. Any other size gives nothing (the caller falls back to scheme 0).
std::optional<TColourScheme> ColourSchemeFromBytes(const std::vector<uint8_t>& bytes);

// The colour of a layer (1 C1 .. 7 O); layers outside 1..7 get the outline colour.
TColour LayerColour(const TColourScheme& scheme, int layer);

// Dark when the three channels of the background add up to less than 383.
bool IsDarkBackground(const TColourScheme& scheme);
// The complement of the background, for markers that must stand out on it.
TColour HighlightColour(const TColourScheme& scheme);
// Light magenta on a dark background, magenta on a light one.
TColour SelectionColour(const TColourScheme& scheme);
// A ground-plane fill darkened 40 % towards black.
TColour DarkenedColour(TColour colour);

}  // namespace lumvek
