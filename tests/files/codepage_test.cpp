#include <gtest/gtest.h>

#include "files/codepage.h"

namespace lumvek {
namespace {

TEST(Codepage, Windows1252MapsBothWays) {
  const struct {
    std::string cp1252;
    std::string utf8;
  } cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"\xC4\xD6\xDC\xDF\xE4\xF6\xFC", "ÄÖÜßäöü"},
      {"\x80", "€"},
      {"\xB0\xB5", "°µ"},
      {"\x84\x93\x94\x96\x97", "„“”–—"},
      {"\x8A\x9A\x9F", "ŠšŸ"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Codepage, CharactersOutsideThePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("Ω→漢"), "???");
  EXPECT_EQ(Utf8ToCp1252("\xFF\xC3"), "??");       // invalid and truncated UTF-8
  EXPECT_EQ(Utf8ToCp1252("ok\xE2\x82"), "ok?");  // a cut-off euro sign
  // Unassigned bytes survive a round trip through UTF-8.
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D")), "\x81\x8D\x8F\x90\x9D");
}

}  // namespace
}  // namespace lumvek
