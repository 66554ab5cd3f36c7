#pragma once
// The program's version, "6.0": the one number that the title, the About box
// and both programs' --version show. It comes from the build (the project's
// version in CMakeLists.txt), so that it is set in one place.
#include <string>

namespace lumvek {

std::string ProgramVersion();

}  // namespace lumvek
