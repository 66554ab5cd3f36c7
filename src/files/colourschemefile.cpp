/*
 * Converts the board view's colour schemes and the colour picker's custom colours to and from
 * their files in the settings folder. User schemes are fixed 48-byte binary records, read by
 * ColourSchemeFromBytes and written by ColourSchemeBytes. Custom colours are lines of "#RRGGBB"
 * text, read by CustomColoursFromText and written by CustomColoursText. The read functions fall
 * back to the standard scheme or to an empty list when a FileError is thrown. The write functions
 * let FileError pass and replace the whole file through WriteFileAtomically.
 */
#include "files/colourschemefile.h"

#include <cstdio>

#include "files/fileerror.h"
#include "files/wholefile.h"

namespace lumvek {

namespace {

constexpr const char* CustomColoursFileName = "COLORS.DAT";

// Gives the value of one hex digit in either case, or -1 for any other character, which
// ColourOfLine takes as a malformed line.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB", surrounded by nothing but spaces, tabs and a carriage return.
std::optional<ColourCode> ColourOfLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  // After trimming, exactly '#' and six digits must remain: "#1a2B3c" passes, while "#1a2b3" and
  // "1a2b3c4" are rejected.
  if (line.size() != 7 || line[0] != '#') return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(line[1 + 2 * i]);
    const int low = HexDigit(line[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one channel: "1a" gives 1*16+10 = 26.
    channels[i] = high * 16 + low;
  }
  // The channels are in text order (red, green, blue), and Rgb puts red in the low byte.
  return Rgb(channels[0], channels[1], channels[2]);
}

}  // namespace

ColourScheme StandardColourScheme() {
  return {{Rgb(0, 0, 0), Rgb(30, 106, 249), Rgb(255, 0, 0), Rgb(0, 186, 0), Rgb(225, 215, 4), Rgb(194, 124, 20),
           Rgb(238, 182, 98), Rgb(255, 255, 255), Rgb(215, 215, 215), Rgb(81, 227, 253), Rgb(70, 70, 70),
           Rgb(170, 170, 170)}};
}

std::optional<ColourScheme> ColourSchemeFromBytes(const std::vector<uint8_t>& bytes) {
  // Any size other than 48 rejects the whole file rather than reading part of it.
  if (bytes.size() != 4 * ColourRoleCount) return std::nullopt;
  ColourScheme scheme;
  for (int i = 0; i < ColourRoleCount; ++i) {
    // Each role takes four bytes, low byte first: the bytes 01 02 03 00 give 0x00030201.
    const uint32_t v = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
                       uint32_t(bytes[4 * i + 3]) << 24;
    // This covers roles 0 to 4 (background, C1, S1, C2, S2) plus connections and vias.
    const bool mustBePositive = i <= ColourS2 || i == ColourRubberBand || i == ColourVia;
    // For these roles only, a value with the top bit set, such as 0xFFFFFFFF, becomes 0. The other
    // roles keep such a value as read.
    scheme.Colours[i] = (mustBePositive && (v & 0x80000000u)) ? 0 : v;
  }
  return scheme;
}

std::vector<uint8_t> ColourSchemeBytes(const ColourScheme& scheme) {
  std::vector<uint8_t> bytes;
  bytes.reserve(4 * ColourRoleCount);
  for (ColourCode c : scheme.Colours)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(c >> shift));
  return bytes;
}

std::string UserColourSchemePath(const std::string& settingsFolder, int number) {
  return settingsFolder + "C_USER" + std::to_string(number) + ".DAT";
}

ColourScheme ChosenColourScheme(const std::string& settingsFolder, int number) {
  // Scheme 0 and out-of-range numbers never touch the disk.
  if (number < 1 || number > UserColourSchemeCount) return StandardColourScheme();
  try {
    const auto user = ColourSchemeFromBytes(ReadWholeFile(UserColourSchemePath(settingsFolder, number)));
    // A file of the wrong size yields nullopt here, and so the standard scheme.
    return user.value_or(StandardColourScheme());
  } catch (const FileError&) {
    // A scheme file that was deleted or cannot be read: the view still paints.
    return StandardColourScheme();
  }
}

void WriteUserColourScheme(const std::string& settingsFolder, int number, const ColourScheme& scheme) {
  if (number < 1 || number > UserColourSchemeCount) return;
  WriteFileAtomically(UserColourSchemePath(settingsFolder, number), ColourSchemeBytes(scheme));
}

std::vector<ColourCode> CustomColoursFromText(const std::string& text) {
  std::vector<ColourCode> colours;
  std::string_view rest(text);
  // Stops after 16 colours even if more valid lines follow. A last line without a newline is still
  // read.
  while (!rest.empty() && colours.size() < CustomColourCount) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // With no newline left, this line is the last one and rest becomes empty.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (const auto colour = ColourOfLine(line)) colours.push_back(*colour);
  }
  return colours;
}

std::string CustomColoursText(const std::vector<ColourCode>& colours) {
  std::string text;
  for (size_t i = 0; i < colours.size() && i < CustomColourCount; ++i) {
    char line[16];
    // Prints upper-case hex and ignores any bits above blue, so Rgb(26, 43, 60) gives "#1A2B3C".
    std::snprintf(line, sizeof line, "#%02X%02X%02X\n", RedOf(colours[i]), GreenOf(colours[i]), BlueOf(colours[i]));
    text += line;
  }
  return text;
}

std::vector<ColourCode> ReadCustomColours(const std::string& settingsFolder) {
  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(settingsFolder + CustomColoursFileName);
    // The bytes are taken as text unchanged; ColourOfLine strips carriage returns and blanks from
    // each line.
    return CustomColoursFromText(std::string(bytes.begin(), bytes.end()));
  } catch (const FileError&) {
    return {};  // no custom colours chosen yet
  }
}

void WriteCustomColours(const std::string& settingsFolder, const std::vector<ColourCode>& colours) {
  const std::string text = CustomColoursText(colours);
  WriteFileAtomically(settingsFolder + CustomColoursFileName, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace lumvek
