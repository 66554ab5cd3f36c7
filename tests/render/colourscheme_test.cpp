#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  EXPECT_EQ(HighlightColour(s), Rgb(0, 0, 0));
}

TEST(ColourScheme, SchemeFiles) {
  std::vector<uint8_t> bytes(48, 0);
  for (int i = 0; i < 12; ++i) bytes[4 * i] = uint8_t(i + 1);  // red channel
  bytes[4 * 1 + 3] = 0x80;  // C1 negative: becomes 0
  bytes[4 * 5 + 3] = 0x80;  // I1 negative: kept as read
  const auto scheme = ColourSchemeFromBytes(bytes);
  ASSERT_TRUE(scheme);
  EXPECT_EQ((*scheme)[ColourBackground], 1u);
  EXPECT_EQ((*scheme)[ColourC1], 0u);
  EXPECT_EQ((*scheme)[ColourI1], 0x80000006u);
  EXPECT_EQ((*scheme)[ColourDotGrid], 12u);
  bytes.pop_back();
  EXPECT_FALSE(ColourSchemeFromBytes(bytes));
}

// The settings choose scheme 0 (built in) or a user file C_USER1..3.DAT in the
// settings folder; whatever is wrong with the file, the standard scheme paints.
TEST(ColourScheme, ChosenSchemeComesFromTheSettingsFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumvek-schemes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string prefix = folder.string() + "/";
  std::vector<char> white(48, 0);
  for (int i = 0; i < 3; ++i) white[i] = char(0xFF);  // background white, the rest black
  std::ofstream(prefix + "C_USER2.DAT", std::ios::binary).write(white.data(), std::streamsize(white.size()));
  std::ofstream(prefix + "C_USER3.DAT", std::ios::binary) << "short";
  std::filesystem::create_directories(prefix + "C_USER1.DAT");  // a folder, not a file

  const struct {
    int Number;
    ColourCode Background;
  } cases[] = {{0, Rgb(0, 0, 0)}, {1, Rgb(0, 0, 0)}, {2, Rgb(255, 255, 255)},
               {3, Rgb(0, 0, 0)}, {4, Rgb(0, 0, 0)}, {-1, Rgb(0, 0, 0)}};
  for (const auto& c : cases)
    EXPECT_EQ(ChosenColourScheme(prefix, c.Number)[ColourBackground], c.Background) << c.Number;
  EXPECT_EQ(ChosenColourScheme(prefix + "missing/", 2), StandardColourScheme());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lumvek
