#include "files/colourschemefile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/fileerror.h"
#include "files/wholefile.h"

namespace lumvek {
namespace {

TEST(ColourSchemeFile, SchemeFiles) {
  std::vector<uint8_t> bytes(48, 0);
  for (int i = 0; i < 12; ++i) bytes[4 * i] = uint8_t(i + 1);  // red channel
  bytes[4 * 1 + 3] = 0x80;                                     // C1 negative: becomes 0
  bytes[4 * 5 + 3] = 0x80;                                     // I1 negative: kept as read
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
TEST(ColourSchemeFile, ChosenSchemeComesFromTheSettingsFolder) {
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

// What the writer makes is what the reader reads, also for colours with the
// sign bit set in the roles that keep them (I1 here).
TEST(ColourSchemeFile, WrittenSchemeReadsBack) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumvek-scheme-write-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string prefix = folder.string() + "/";
  ColourScheme scheme = StandardColourScheme();
  scheme.Colours[ColourBackground] = Rgb(250, 240, 230);
  scheme.Colours[ColourI1] = 0x80123456u;
  WriteUserColourScheme(prefix, 2, scheme);
  const std::vector<uint8_t> bytes = ReadWholeFile(prefix + "C_USER2.DAT");
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes[0], 250);  // red first: 0x00BBGGRR little-endian
  EXPECT_EQ(bytes[2], 230);
  EXPECT_EQ(bytes[20 + 3], 0x80);
  EXPECT_EQ(ChosenColourScheme(prefix, 2), scheme);
  // The standard scheme has no file; numbers outside 1..3 write nothing.
  WriteUserColourScheme(prefix, 0, scheme);
  WriteUserColourScheme(prefix, 4, scheme);
  EXPECT_FALSE(std::filesystem::exists(prefix + "C_USER0.DAT"));
  EXPECT_FALSE(std::filesystem::exists(prefix + "C_USER4.DAT"));
  EXPECT_THROW(WriteUserColourScheme(prefix + "missing/", 1, scheme), FileError);
  std::filesystem::remove_all(folder);
}

TEST(ColourSchemeFile, CustomColourLines) {
  const struct {
    const char* Text;
    std::vector<ColourCode> Colours;
  } cases[] = {
      {"", {}},
      {"#FF0000\n#00ff80\r\n", {Rgb(255, 0, 0), Rgb(0, 255, 128)}},
      {"  #0000FF  \n", {Rgb(0, 0, 255)}},
      {"#12345\n#1234567\nFF0000\n#GG0000\n\n#-10000\n#ABCDEF", {Rgb(0xAB, 0xCD, 0xEF)}},
      {"#010203 #040506\n", {}},   // two colours on a line: a bad line
      {"#0A0B0C\r#0D0E0F\n", {}},  // old Mac line ends are not lines of their own
  };
  for (const auto& c : cases) EXPECT_EQ(CustomColoursFromText(c.Text), c.Colours) << c.Text;

  std::string seventeen;
  for (int i = 0; i < 17; ++i) seventeen += "#0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
  const std::vector<ColourCode> sixteen = CustomColoursFromText(seventeen);
  ASSERT_EQ(sixteen.size(), 16u);
  EXPECT_EQ(sixteen.back(), Rgb(0, 0, 0x15));
  EXPECT_EQ(CustomColoursFromText(CustomColoursText(sixteen)), sixteen);
  // Written: upper-case hex, the bits above blue dropped, at most sixteen lines.
  EXPECT_EQ(CustomColoursText({Rgb(0xab, 0, 0x0c) | 0xFF000000u}), "#AB000C\n");
  std::vector<ColourCode> twenty(20, Rgb(1, 2, 3));
  EXPECT_EQ(CustomColoursFromText(CustomColoursText(twenty)).size(), 16u);
}

TEST(ColourSchemeFile, CustomColoursFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumvek-custom-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string prefix = folder.string() + "/";
  EXPECT_TRUE(ReadCustomColours(prefix).empty());  // no file yet
  WriteCustomColours(prefix, {Rgb(1, 2, 3), Rgb(250, 251, 252)});
  EXPECT_EQ(ReadCustomColours(prefix), (std::vector<ColourCode>{Rgb(1, 2, 3), Rgb(250, 251, 252)}));
  EXPECT_THROW(WriteCustomColours(prefix + "missing/", {}), FileError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lumvek
