#pragma once
// 8-bit strings are Windows-1252 in files and UTF-8 in memory.
#include <string>
#include <string_view>

namespace lumvek {

// Every byte becomes its Windows-1252 character; the five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte become '?'; invalid UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace lumvek
