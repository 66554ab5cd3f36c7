#pragma once
// The twelve colour roles of the board view, the standard scheme and the files
// that keep colours: the user schemes "C_USER1..3.DAT" and the colour picker's
// custom colours "COLORS.DAT", both in the settings folder.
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
constexpr int UserColourSchemeCount = 3;  // schemes 1..3; scheme 0 is the standard one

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
// The 48 bytes of a user scheme file; ColourSchemeFromBytes reads them back.
std::vector<uint8_t> ColourSchemeBytes(const ColourScheme& scheme);

// "C_USER<n>.DAT" in the settings folder (path with a trailing "/").
std::string UserColourSchemePath(const std::string& settingsFolder, int number);

// The scheme the settings choose: 0 the standard scheme, 1..3 the user scheme
// file "C_USER<n>.DAT" in the settings folder (path with a trailing "/"). A
// missing or malformed file, or another number, gives the standard scheme.
ColourScheme ChosenColourScheme(const std::string& settingsFolder, int number);

// Writes user scheme 1..3 to its file, replacing it in one step. Throws
// FileError when it cannot be written; other numbers write nothing.
void WriteUserColourScheme(const std::string& settingsFolder, int number, const ColourScheme& scheme);

// The colour picker's custom colours, at most this many.
constexpr int CustomColourCount = 16;

// "COLORS.DAT": one colour a line as "#RRGGBB" (hex digits in either case).
// Lines that are not such a colour are skipped; reading stops after
// CustomColourCount colours.
std::vector<ColourCode> CustomColoursFromText(const std::string& text);
// The text of "COLORS.DAT" for at most the first CustomColourCount colours;
// the bits above the blue byte are dropped.
std::string CustomColoursText(const std::vector<ColourCode>& colours);

// "COLORS.DAT" in the settings folder; a missing or unreadable file gives no colours.
std::vector<ColourCode> ReadCustomColours(const std::string& settingsFolder);
// Writes "COLORS.DAT"; throws FileError when it cannot be written.
void WriteCustomColours(const std::string& settingsFolder, const std::vector<ColourCode>& colours);

}  // namespace lumvek
