#pragma once
// lumvek-cli drc: the design rule check of a board, as the panel's
// "Complete..." runs it, with the "DRC" settings of the settings file.
#include <ostream>
#include <string>
#include <vector>

#include "check/designrules.h"

namespace lumvek::cli {

constexpr int ViolationsFound = 3;

// One line per violation and the count.
std::string DrcText(const std::vector<Violation>& violations);
// {"board", "rules", "violations": [...], "count"}, lengths in mm.
std::string DrcJson(int board, const DrcSettings& rules, const std::vector<Violation>& violations);

int RunDrcCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
