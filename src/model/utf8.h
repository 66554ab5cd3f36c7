#pragma once
// Decoding of the UTF-8 strings held in memory (element texts, names).
#include <string_view>

namespace lumvek {

// Decodes one code point from UTF-8 at pos (advancing it); invalid input gives
// U+FFFD. An invalid or cut-off sequence counts as one replacement character
// and consumes the lead byte and the continuation bytes that do follow it.
// pos must be less than utf8.size().
char32_t NextCodePoint(std::string_view utf8, size_t& pos);

}  // namespace lumvek
