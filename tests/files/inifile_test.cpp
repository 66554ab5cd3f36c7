/*
 * Checks IniFile, the INI store under the settings code: parsing without errors, lookup that
 * ignores case, typed reads and writes, and text output. Parse builds the store from text.
 * ReadString, ReadInteger, ReadDouble, ReadBool and ReadFlag return the given default when a key
 * is missing or does not convert. Writes keep the order of existing sections and keys and append
 * new ones; Text renders the store, and Save and Load move it to and from disk. Limits on line
 * length and key count bound what Parse keeps.
 */
#include "files/inifile.h"

#include <clocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/fileerror.h"
#include "support/fixtures.h"
#include "support/numericlocale.h"

namespace lumvek {
namespace {

constexpr const char* Missing = "<missing>";

// The store as "[Section] key=value key=value | [Section] ..." so that a
// failed comparison shows everything that was read.
std::string Describe(const IniFile& ini) {
  // Sections are joined with " | " and keys are written in stored order, so a difference in order
  // also fails the comparison.
  std::string text;
  for (const std::string& section : ini.SectionNames()) {
    if (!text.empty()) text += " | ";
    text += "[" + section + "]";
    for (const std::string& key : ini.KeyNames(section)) text += " " + key + "=" + ini.ReadString(section, key, Missing);
  }
  return text;
}

TEST(IniFile, ParsesTolerantly) {
  struct Case {
    const char* Name;
    std::string Text;
    std::string Expected;  // Describe() of the result
  };
  // Every malformed line is skipped instead of failing the parse. Section and key names match
  // without case: a later duplicate key overwrites the value but keeps the first spelling and
  // place, and a repeated section merges into the first.
  const Case cases[] = {
      {"plain", "[Main]\nA=1\nB=two\n", "[Main] A=1 B=two"},
      {"blanks around names and values", "  [ Main ]  \n \t Key  =  a value \t\n", "[Main] Key=a value"},
      {"value keeps inner = and ;", "[S]\nPath=a=b;c\n", "[S] Path=a=b;c"},
      {"empty value", "[S]\nK=\n", "[S] K="},
      {"comments", "; first\n[S]\n  ; K=1\nL=2\n", "[S] L=2"},
      {"lines before a section", "K=1\n[S]\nL=2\n", "[S] L=2"},
      {"garbage lines", "[S]\nno equals sign\n=no key\n\n\x01\x02\nK=1\n", "[S] K=1"},
      {"CR LF", "[S]\r\nA=1\r\nB=2\r\n", "[S] A=1 B=2"},
      {"CR", "[S]\rA=1\rB=2", "[S] A=1 B=2"},
      {"mixed, no final line end", "[S]\nA=1\r\n\r\rB=2", "[S] A=1 B=2"},
      {"byte order mark", "\xEF\xBB\xBF[S]\nA=1\n", "[S] A=1"},
      {"last duplicate wins, first spelling kept", "[S]\nKey=1\nOther=x\nKEY=2\n", "[S] Key=2 Other=x"},
      {"repeated section merges", "[A]\nx=1\n[B]\ny=2\n[a]\nz=3\nX=4\n", "[A] x=4 z=3 | [B] y=2"},
      {"section without ]", "[Open\nK=1\n", "[Open] K=1"},
      {"text after ]", "[S] trailing\nK=1\n", "[S] K=1"},
      {"empty section", "[S]\n[T]\nK=1\n", "[S] | [T] K=1"},
      {"empty text", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Describe(IniFile::Parse(c.Text)), c.Expected);
  }
}

TEST(IniFile, LooksUpNamesWithoutCase) {
  const IniFile ini = IniFile::Parse("[Fenster]\nBreite=800\n");
  EXPECT_EQ(ini.ReadString("FENSTER", "breite", Missing), "800");
  EXPECT_EQ(ini.ReadString("fenster", "BREITE", Missing), "800");
  EXPECT_EQ(ini.ReadString("Fenster", "Hoehe", Missing), Missing);
  EXPECT_EQ(ini.ReadString("Other", "Breite", Missing), Missing);
  EXPECT_EQ(ini.KeyNames("Other"), std::vector<std::string>{});
}

TEST(IniFile, ReadsNumbersAndBools) {
  struct Case {
    const char* Value;
    int Integer;  // default -7
    double Double;  // default -0.5
    int Bool;  // -1: the default
  };
  // ReadInteger needs a whole decimal number that fits in an int, so 2147483648 gives the default.
  // ReadDouble also takes a point and an exponent, but not a comma, hex, inf, nan or an overflow
  // like 1e999. ReadBool accepts only 0, 1 and true or false in any case.
  const Case cases[] = {
      {"42", 42, 42.0, -1},
      {"-13", -13, -13.0, -1},
      {"+5", 5, 5.0, -1},
      {"0", 0, 0.0, 0},
      {"1", 1, 1.0, 1},
      {"2147483647", 2147483647, 2147483647.0, -1},
      {"-2147483648", std::numeric_limits<int>::min(), -2147483648.0, -1},
      {"2147483648", -7, 2147483648.0, -1},
      {"-99999999999999999999", -7, -99999999999999999999.0, -1},
      {"12abc", -7, -0.5, -1},
      {"1.5", -7, 1.5, -1},
      {"2.5e-3", -7, 0.0025, -1},
      {"1,5", -7, -0.5, -1},
      {"0x10", -7, -0.5, -1},
      {"+-3", -7, -0.5, -1},
      {"- 3", -7, -0.5, -1},
      {"", -7, -0.5, -1},
      {"inf", -7, -0.5, -1},
      {"nan", -7, -0.5, -1},
      {"1e999", -7, -0.5, -1},
      {"TRUE", -7, -0.5, 1},
      {"False", -7, -0.5, 0},
      {"yes", -7, -0.5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    const IniFile ini = IniFile::Parse(std::string("[S]\nK=") + c.Value + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", -7), c.Integer);
    EXPECT_DOUBLE_EQ(ini.ReadDouble("S", "K", -0.5), c.Double);
    EXPECT_EQ(ini.ReadBool("S", "K", true), c.Bool == -1 ? true : c.Bool == 1);
    EXPECT_EQ(ini.ReadBool("S", "K", false), c.Bool == -1 ? false : c.Bool == 1);
  }
}

// Settings written on a German desktop must read the same as anywhere else.
TEST(IniFile, DoublesIgnoreTheLocale) {
  // The test needs the German locale active, because that locale uses a comma as the decimal
  // separator.
  testing::ScopedNumericLocale german("de_DE.UTF-8");
  ASSERT_TRUE(german.Active()) << "scripts/install-deps.sh installs de_DE.UTF-8";
  IniFile ini = IniFile::Parse("[S]\nA=1.25\nB=1,25\n");
  ini.WriteDouble("S", "C", 0.1);
  const double a = ini.ReadDouble("S", "A", 0);
  const double b = ini.ReadDouble("S", "B", -1);
  const std::string c = ini.ReadString("S", "C", Missing);
  EXPECT_EQ(a, 1.25);
  // "1,25" is rejected under the German locale too, so the default -1 comes back.
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, "0.1");
}

TEST(IniFile, WritesKeepOrderAndReadBack) {
  IniFile ini = IniFile::Parse("; comment\n[Fenster]\nLinks=10\nOben=20\n[Raster]\nSchritt=0.5\n");
  // Updating an existing key keeps its place and spelling even when a different case is passed in.
  ini.WriteInteger("fenster", "OBEN", -30);  // existing: place and spelling stay
  // Outer blanks are trimmed and CR and LF each become a space, so the value is stored as "Platine
  // Eins".
  ini.WriteString("Fenster", "Titel", "  Platine\r\nEins ");
  ini.WriteBool("Neu", "An", true);
  ini.WriteDouble("Raster", "Schritt", 0.254);
  ini.WriteDouble("Neu", "Gross", 1e300);
  // The leading comment is not written back. A new section is appended after a blank line, and
  // doubles are written in their shortest form, such as 0.254 and 1e+300.
  const std::string expected =
      "[Fenster]\nLinks=10\nOben=-30\nTitel=Platine  Eins\n"
      "\n[Raster]\nSchritt=0.254\n"
      "\n[Neu]\nAn=1\nGross=1e+300\n";
  EXPECT_EQ(ini.Text(), expected);
  const IniFile again = IniFile::Parse(ini.Text());
  EXPECT_EQ(again.Text(), expected);
  EXPECT_EQ(again.ReadDouble("Raster", "Schritt", 0), 0.254);
  EXPECT_EQ(again.ReadDouble("Neu", "Gross", 0), 1e300);
  EXPECT_TRUE(again.ReadBool("Neu", "An", false));
  EXPECT_EQ(again.ReadString("Fenster", "Titel", Missing), ini.ReadString("Fenster", "Titel", ""));
}

TEST(IniFile, EraseSection) {
  IniFile ini = IniFile::Parse("[A]\nx=1\n[B]\ny=2\n[C]\nz=3\n");
  // Erasing matches names without case; a missing section is ignored.
  ini.EraseSection("b");
  ini.EraseSection("missing");
  EXPECT_EQ(Describe(ini), "[A] x=1 | [C] z=3");
  ini.WriteString("C", "w", "4");
  // A section written after it was erased is appended at the end instead of taking its old place.
  ini.WriteString("B", "y", "5");
  EXPECT_EQ(Describe(ini), "[A] x=1 | [C] z=3 w=4 | [B] y=5");
}

TEST(IniFile, RefusesNamesThatCannotBeStored) {
  IniFile ini;
  // Each pair has a name that the parser could not read back: a bracket, a leading or trailing
  // blank, a line break, an empty key, '=' or a leading ';'.
  const std::pair<const char*, const char*> bad[] = {
      {"S]", "K"}, {" S", "K"}, {"S\n", "K"}, {"S", ""}, {"S", "a=b"}, {"S", "[K"}, {"S", ";K"}, {"S", "K "},
  };
  for (const auto& [section, key] : bad) {
    SCOPED_TRACE(std::string(section) + "/" + key);
    EXPECT_THROW(ini.WriteString(section, key, "v"), std::invalid_argument);
  }
  // A refused write must leave the store unchanged.
  EXPECT_EQ(ini.Text(), "");
}

TEST(IniFile, BoundsLinesAndKeys) {
  const std::string longValue(IniFile::MaxLineLength, 'x');
  // A line longer than MaxLineLength is dropped. The "A=" line is two characters too long; the
  // "B=" line is exactly MaxLineLength and is kept.
  const IniFile lines = IniFile::Parse("[S]\nA=" + longValue + "\nB=" + longValue.substr(2) + "\nC=3\n");
  EXPECT_EQ(lines.KeyNames("S"), (std::vector<std::string>{"B", "C"}));

  std::string many = "[S]\n";
  // MaxKeys + 1 keys are written, and then K0 again.
  for (size_t i = 0; i <= IniFile::MaxKeys; ++i) many += "K" + std::to_string(i) + "=1\n";
  many += "K0=changed\n";
  const IniFile keys = IniFile::Parse(many);
  EXPECT_EQ(keys.KeyNames("S").size(), IniFile::MaxKeys);
  // Once the limit is reached, later lines are ignored, even ones that would only update a key
  // already stored.
  EXPECT_EQ(keys.ReadString("S", "K0", Missing), "1");  // the rest after the limit is ignored
}

TEST(IniFile, SaveAndLoad) {
  const std::string path = testing::TempPath("settings.ini");
  IniFile ini;
  ini.WriteString("Dateien", "Letzte", "/home/user/platine.lvk6");
  ini.WriteInteger("Dateien", "Anzahl", 4);
  ini.Save(path);
  const IniFile loaded = IniFile::Load(path);
  EXPECT_EQ(loaded.Text(), ini.Text());
  EXPECT_EQ(loaded.ReadInteger("Dateien", "Anzahl", 0), 4);
  std::filesystem::remove(path);
}

TEST(IniFile, MissingFileIsEmptyAndFolderFails) {
  EXPECT_EQ(IniFile::Load(testing::TempPath("does-not-exist.ini")).Text(), "");
  const std::string folder = testing::TempPath("a-folder.ini");
  std::filesystem::create_directories(folder);
  // A missing file loads as an empty store, but a folder at the path is an error.
  EXPECT_THROW(IniFile::Load(folder), FileError);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

// Unlike ReadBool, ReadFlag takes any nonzero integer, including -1, as true. A value that is
// neither a number nor true or false, like "yes", returns the default.
TEST(IniFile, FlagsAreReadLeniently) {
  const IniFile ini = IniFile::Parse("[S]\nA=7\nB=0\nC=true\nD=yes\nE=-1\n");
  EXPECT_TRUE(ini.ReadFlag("S", "A", false)) << "any non-zero integer";
  EXPECT_FALSE(ini.ReadFlag("S", "B", true));
  EXPECT_TRUE(ini.ReadFlag("S", "C", false));
  EXPECT_TRUE(ini.ReadFlag("S", "D", true)) << "not a switch: the default";
  EXPECT_FALSE(ini.ReadFlag("S", "D", false));
  EXPECT_TRUE(ini.ReadFlag("S", "E", false));
  EXPECT_TRUE(ini.ReadFlag("S", "Missing", true));
}

}  // namespace
}  // namespace lumvek
