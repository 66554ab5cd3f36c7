#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli export FILE --out DIR [--board N]: what the editor's unattended
// export writes: every Gerber file the board (default: the active one) can
// have, named after the document, and the drill file FILE-name.xln, with the
// default options. Lists the files on out. A missing document or folder
// throws FileError with both problems.
int RunExportCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
