/*
 * Walks the arguments once: each known option takes the next argument as its number, parsed by
 * std::from_chars and checked against its range, and every other argument is kept, in order, as
 * positional.
 */
#include "bench/commandline.h"

#include <charconv>
#include <cstdint>

namespace lumvek {

namespace {
template <typename T>
bool ParseNumber(const std::string& text, T low, T high, T& value) {
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Partial text such as "12x", empty text or an overflow fails here, leaving value unchanged.
  if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}
}  // namespace

bool ParseBigBoardOptions(int argc, char** argv, bool allowRepetitions, BigBoardOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--components" && hasValue) {
      if (!ParseNumber(argv[++i], 1, MaxBigBoardComponents, options.Components)) return false;
    } else if (arg == "--seed" && hasValue) {
      if (!ParseNumber<uint32_t>(argv[++i], 0, UINT32_MAX, options.Seed)) return false;
    } else if (allowRepetitions && arg == "--repetitions" && hasValue) {
      if (!ParseNumber(argv[++i], 1, 10000, options.Repetitions)) return false;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return false;
    } else {
      options.Positional.push_back(arg);
    }
  }
  return true;
}

}  // namespace lumvek
