#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli textin DOC TEXTFILE [--board N] -o OUT: reads the text exchange
// file, inserts its elements into board N of DOC (counted from 0; default the
// active board) at their own coordinates, selected, and saves the document as
// OUT. Returns the exit status; an unreadable file, a malformed text file or a
// missing board throws FileError, and OUT is then not written.
int RunTextInCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
