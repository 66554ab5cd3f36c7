#include "model/programversion.h"

// The build defines LUMVEK_VERSION for this file alone, so a new version
// compiles only this file again.
#ifndef LUMVEK_VERSION
#error "LUMVEK_VERSION is defined by the build from the project's version"
#endif

namespace lumvek {

std::string ProgramVersion() { return LUMVEK_VERSION; }

}  // namespace lumvek
