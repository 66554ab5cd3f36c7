#pragma once
// The options shared by the big-board programs: --components N and --seed S.
#include <string>
#include <vector>

#include "bench/bigboard.h"

namespace lumvek {

struct BigBoardOptions {
  int Components = DefaultBigBoardComponents;
  uint32_t Seed = DefaultBigBoardSeed;
  int Repetitions = 15;  // lumvek-bench-document only
  std::vector<std::string> Positional;
};

// Parses the arguments after the program name. Returns false on an unknown
// option, a missing or malformed number, or a number out of range;
// allowRepetitions enables --repetitions N.
bool ParseBigBoardOptions(int argc, char** argv, bool allowRepetitions, BigBoardOptions& options);

}  // namespace lumvek
