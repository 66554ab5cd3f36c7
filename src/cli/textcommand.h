#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli text FILE [--board N] [-o OUT]: board N (counted from 0; default
// the document's active board) in the text exchange format, to OUT or to out.
// Returns the exit status; a missing board or an unreadable or unwritable file
// throws FileError.
int RunTextCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
