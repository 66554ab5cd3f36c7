#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli drill-list FILE [--board N] [--mil]: the drill list of the board
// (default: the active one) as the drill list window shows it: holes per
// diameter and the total, simple drillings and through-holes alike.
int RunDrillListCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
