/*
 * Writes a Gerber text to a temporary file and returns gerbv's complaints about it.
 */
#include "output/gerbertesting.h"

#include <fstream>

#include "support/fixtures.h"
#include "support/gerbv.h"

namespace lumvek::testing {

std::string GerbvComplaintsAbout(const std::string& text, const std::string& name) {
  // The note is never empty, so a test expecting no complaints fails when gerbv is missing.
  if (!GerbvAvailable()) return "gerbv is not installed (scripts/install-deps.sh installs it)";
  const std::string path = TempPath(name);
  // Binary mode keeps the CR LF line ends exactly as written.
  std::ofstream(path, std::ios::binary) << text;
  return GerbvComplaints(path);
}

}  // namespace lumvek::testing
