#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace lumvek::cli {

// The text exchange export; filled in with the writer.
int RunTextCommand(const std::vector<std::string>&, std::ostream&) {
  std::cerr << "lumvek-cli: text export is not available yet\n";
  return FileError;
}

}  // namespace lumvek::cli
