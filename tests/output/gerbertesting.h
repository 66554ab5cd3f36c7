#pragma once
// Helpers of the Gerber and drill tests: CR LF texts written as line lists,
// and gerbv's verdict on a text.
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumvek::testing {

// The lines, each followed by CR LF.
inline std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string s;
  for (auto l : lines) {
    s += l;
    s += "\r\n";
  }
  return s;
}

// Writes the text to a temporary file named `name` and returns gerbv's
// complaints about it (empty when it read the file cleanly).
std::string GerbvComplaintsAbout(const std::string& text, const std::string& name);

}  // namespace lumvek::testing
