#include "render/colourscheme.h"

#include "files/fileerror.h"
#include "files/wholefile.h"
#include "model/rounding.h"

namespace lumvek {

ColourScheme StandardColourScheme() {
  return {{Rgb(0, 0, 0), Rgb(30, 106, 249), Rgb(255, 0, 0), Rgb(0, 186, 0), Rgb(225, 215, 4), Rgb(194, 124, 20),
           Rgb(238, 182, 98), Rgb(255, 255, 255), Rgb(215, 215, 215), Rgb(81, 227, 253), Rgb(70, 70, 70),
           Rgb(170, 170, 170)}};
}

std::optional<ColourScheme> ColourSchemeFromBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 4 * ColourRoleCount) return std::nullopt;
  ColourScheme scheme;
  for (int i = 0; i < ColourRoleCount; ++i) {
    const uint32_t v = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
                       uint32_t(bytes[4 * i + 3]) << 24;
    const bool mustBePositive = i <= ColourS2 || i == ColourRubberBand || i == ColourVia;
    scheme.Colours[i] = (mustBePositive && (v & 0x80000000u)) ? 0 : v;
  }
  return scheme;
}

ColourCode LayerColour(const ColourScheme& scheme, int layer) {
  if (layer < 1 || layer > 7) return scheme[ColourOutline];
  return scheme.Colours[layer];  // the layer numbers 1..7 are the roles 1..7
}

bool IsDarkBackground(const ColourScheme& scheme) {
  const ColourCode b = scheme[ColourBackground];
  return RedOf(b) + GreenOf(b) + BlueOf(b) < 383;
}

ColourCode HighlightColour(const ColourScheme& scheme) { return ~scheme[ColourBackground] & 0xFFFFFF; }

ColourCode SelectionColour(const ColourScheme& scheme) {
  return IsDarkBackground(scheme) ? Rgb(255, 170, 255) : Rgb(255, 0, 255);
}

ColourCode DarkenedColour(ColourCode c) {
  auto dark = [](int channel) { return RoundHalfEven(channel * 0.6); };
  return Rgb(dark(RedOf(c)), dark(GreenOf(c)), dark(BlueOf(c)));
}

ColourScheme ChosenColourScheme(const std::string& settingsFolder, int number) {
  if (number < 1 || number > 3) return StandardColourScheme();
  try {
    const auto user = ColourSchemeFromBytes(ReadWholeFile(settingsFolder + "C_USER" + std::to_string(number) + ".DAT"));
    return user.value_or(StandardColourScheme());
  } catch (const FileError&) {
    // A scheme file that was deleted or cannot be read: the view still paints.
    return StandardColourScheme();
  }
}

}  // namespace lumvek
