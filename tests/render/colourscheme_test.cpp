/*
 * Checks the standard colour scheme's fixed entries and the colours derived from it (layer
 * colours, highlight, selection and the darkened shade), and how the background picks between the
 * dark and light variants.
 */
#include <gtest/gtest.h>

#include "model/element.h"
#include "render/colourscheme.h"

namespace lumvek {
namespace {

TEST(ColourScheme, StandardSchemeAndDerivedColours) {
  const ColourScheme s = StandardColourScheme();
  EXPECT_EQ(s[ColourBackground], Rgb(0, 0, 0));
  EXPECT_EQ(s[ColourC1], Rgb(30, 106, 249));
  EXPECT_EQ(s[ColourC2], Rgb(0, 186, 0));
  EXPECT_EQ(s[ColourVia], Rgb(81, 227, 253));
  EXPECT_EQ(s[ColourDotGrid], Rgb(170, 170, 170));
  EXPECT_EQ(LayerColour(s, LayerS2), Rgb(225, 215, 4));
  EXPECT_EQ(LayerColour(s, LayerO), Rgb(255, 255, 255));
  EXPECT_TRUE(IsDarkBackground(s));
  EXPECT_EQ(HighlightColour(s), Rgb(255, 255, 255));
  EXPECT_EQ(SelectionColour(s), 0xFFAAFFu);
  EXPECT_EQ(DarkenedColour(Rgb(0, 186, 0)), Rgb(0, 112, 0));  // 186 × 0.6 = 111.6
}

TEST(ColourScheme, DarkAndLightBackgrounds) {
  ColourScheme s = StandardColourScheme();
  const struct {
    ColourCode background;
    bool dark;
  } cases[] = {{Rgb(127, 128, 127), true}, {Rgb(128, 128, 127), false}, {Rgb(255, 255, 255), false}};
  for (const auto& c : cases) {
    s.Colours[ColourBackground] = c.background;
    EXPECT_EQ(IsDarkBackground(s), c.dark) << std::hex << c.background;
    EXPECT_EQ(SelectionColour(s), c.dark ? 0xFFAAFFu : 0xFF00FFu);
  }
  // The loop leaves the background white, so the highlight turns black.
  EXPECT_EQ(HighlightColour(s), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace lumvek
