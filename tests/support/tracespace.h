#pragma once
// tracespace, a family of Gerber and drill readers in JavaScript, as a second
// test oracle beside gerbv. scripts/install-deps.sh installs both of its
// generations (4 and 5, which read drill headers differently) into the folder
// that CMake passes as LUMVEK_NODE_TOOLS; the script that drives them is
// tracespaceholes.cjs beside this file.
#include <map>
#include <string>
#include <vector>

#include "support/drillholes.h"

namespace lumvek::testing {

struct TracespaceHoles {
  std::vector<HoleMm> Current;  // @tracespace/plotter 5
  std::vector<HoleMm> Older;    // gerber-plotter 4
};

struct TracespaceReading {
  std::string Error;                             // why nothing was read (node or the readers missing, a reader failed)
  std::map<std::string, TracespaceHoles> Files;  // by path
};

// The holes of each drill file as both generations read them, in mm, in the
// order of the file.
TracespaceReading TracespaceDrillHoles(const std::vector<std::string>& files);

}  // namespace lumvek::testing
