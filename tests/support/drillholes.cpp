/*
 * Finds hole centres in exported drill text with a regular expression, then compares two lists of
 * holes pair by pair and writes the mismatches as readable lines.
 */
#include "support/drillholes.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace lumvek::testing {

std::vector<HoleMm> HolesOfDrillLines(const std::string& text, double unitMm) {
  std::vector<HoleMm> holes;
  // Only whole lines of the form X<int>Y<int> match, with an optional CR before the line end. With
  // unitMm 25.4, the line X12500Y-3000 gives (31.75, −7.62) mm.
  static const std::regex hole(R"((?:^|\n)X(-?\d+)Y(-?\d+)\r?(?=\n|$))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), hole); it != std::sregex_iterator(); ++it)
    holes.push_back({std::stod((*it)[1]) / 10000 * unitMm, std::stod((*it)[2]) / 10000 * unitMm});
  return holes;
}

std::string HoleDifferences(const std::vector<HoleMm>& expected, const std::vector<HoleMm>& actual,
                            double toleranceMm) {
  std::string differences;
  if (expected.size() != actual.size())
    differences += std::to_string(actual.size()) + " holes instead of " + std::to_string(expected.size()) + "\n";
  // At most five position mismatches are listed, after a line for any count mismatch. Entries
  // beyond the shorter list are never compared.
  int shown = 0;
  for (size_t i = 0; i < expected.size() && i < actual.size() && shown < 5; ++i) {
    const HoleMm& e = expected[i];
    const HoleMm& a = actual[i];
    if (std::abs(e.X - a.X) <= toleranceMm && std::abs(e.Y - a.Y) <= toleranceMm) continue;
    char line[160];
    std::snprintf(line, sizeof line, "hole %zu at (%.4f, %.4f) mm instead of (%.4f, %.4f)\n", i + 1, a.X, a.Y, e.X,
                  e.Y);
    differences += line;
    ++shown;
  }
  return differences;
}

}  // namespace lumvek::testing
