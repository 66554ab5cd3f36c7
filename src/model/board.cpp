/*
 * Builds the settings of a new board and turns user-entered names into stored names. Length limits
 * count UTF-8 characters, and trimming removes spaces and tabs from both ends of a tab caption.
 */
#include "model/board.h"

namespace lumvek {

BoardSettings NewBoardSettings(int32_t width, int32_t height, bool originTopLeft) {
  BoardSettings s;
  s.Width = width;
  s.Height = height;
  s.ZeroX = 0;
  // Board Y runs negative downward, so the bottom-left origin puts the zero point one height below
  // the top: height 1000000 gives ZeroY -1000000.
  s.ZeroY = originTopLeft ? 0 : -height;
  return s;
}

std::string CutToCharacters(const std::string& utf8, size_t limit) {
  size_t characters = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      // The cut falls at the lead byte of the (limit+1)-th character: "héllo" with limit 2 returns
      // the first 3 bytes, "hé".
      if (characters == limit) return utf8.substr(0, i);
      ++characters;
    }
  }
  return utf8;
}

std::string TrimmedName(const std::string& caption) {
  const auto first = caption.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = caption.find_last_not_of(" \t");
  return caption.substr(first, last - first + 1);
}

}  // namespace lumvek
