#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/utf8.h"

namespace lumvek {
namespace {

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t pos = 0; pos < s.size();) out.push_back(NextCodePoint(s, pos));
  return out;
}

TEST(Utf8, DecodesAndReplacesInvalidSequencesOnce) {
  const struct {
    std::string utf8;
    std::vector<char32_t> expected;
  } cases[] = {
      {"A\xC3\xA4", {U'A', 0xE4}},                    // ä
      {"\xE2\x82\xAC", {0x20AC}},                     // €
      {"\xF0\x9F\x98\x80", {0x1F600}},                // four bytes
      {"\xFF" "b", {0xFFFD, U'b'}},                   // no lead byte
      {"\xE2\x82", {0xFFFD}},                         // cut off at the end
      {"\xE2\x82z", {0xFFFD, U'z'}},                  // cut off before a plain character
      {"\x80\x80", {0xFFFD, 0xFFFD}},                 // stray continuation bytes
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.utf8), c.expected) << c.utf8;
}

}  // namespace
}  // namespace lumvek
