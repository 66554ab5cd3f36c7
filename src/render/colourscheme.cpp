/*
 * Small colour rules for the board view, each read from the scheme's background or layer entries.
 */
#include "render/colourscheme.h"

#include "model/rounding.h"

namespace lumvek {

ColourCode LayerColour(const ColourScheme& scheme, int layer) {
  if (layer < 1 || layer > 7) return scheme[ColourOutline];
  return scheme.Colours[layer];  // the layer numbers 1..7 are the roles 1..7
}

bool IsDarkBackground(const ColourScheme& scheme) {
  const ColourCode b = scheme[ColourBackground];
  // (128, 128, 126) adds up to 382 and counts as dark; mid grey (128, 128, 128) at 384 does not.
  return RedOf(b) + GreenOf(b) + BlueOf(b) < 383;
}

// The mask drops the top byte that ~ also sets: black becomes 0xFFFFFF.
ColourCode HighlightColour(const ColourScheme& scheme) { return ~scheme[ColourBackground] & 0xFFFFFF; }

ColourCode SelectionColour(const ColourScheme& scheme) {
  return IsDarkBackground(scheme) ? Rgb(255, 170, 255) : Rgb(255, 0, 255);
}

ColourCode DarkenedColour(ColourCode c) {
  // 255 becomes 153 and 100 becomes 60.
  auto dark = [](int channel) { return RoundHalfEven(channel * 0.6); };
  return Rgb(dark(RedOf(c)), dark(GreenOf(c)), dark(BlueOf(c)));
}

}  // namespace lumvek
