#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli autoroute FILE -o OUT [--board N] [--connection I | --all]:
// routes rubber bands of the board (default: the active one) on its active
// layer and grid with the "AutoRouter" settings of the settings file (or
// their defaults); new tracks get the 0.4 mm clearance. Bands are numbered
// from 0, each pair once, by first pad and then partner; --all (the default)
// takes those whose pads are not yet joined. One status line per band; the
// document is saved as OUT. Exit 0 when every band was routed, 3 when some
// were not.
int RunAutorouteCommand(const std::vector<std::string>& args, std::ostream& out);

constexpr int SomeNotRouted = 3;

}  // namespace lumvek::cli
