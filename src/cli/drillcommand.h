#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli drill FILE -o OUT [--board N] [--format 3.2|3.3|2.4]
//   [--no-leading-zeros] [--decimal-point] [--m71] [--no-g90] [--no-comments]
//   [--side top|bottom|bottom-hpgl] [--no-simple] [--no-vias]
// The Excellon file of the board (default: the active one) with the drill
// dialog's options (default inch 2.4, top side). Pads on silkscreen layers
// are ignored with a note on standard error.
int RunDrillCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
