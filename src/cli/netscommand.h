#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "model/board.h"

namespace lumvek::cli {

// lumvek-cli nets FILE [--board N] [--json]: the nets of the board (default:
// the active one), that is its connected copper without rubber bands, each
// alone included, numbered from 1 by their smallest element index; then every
// rubber band once (a < b), realised or open, with the nets of its ends.
int RunNetsCommand(const std::vector<std::string>& args, std::ostream& out);

// The listing as text and as a JSON object. An element in no net (it carries
// no current) shows its net as "-" in the text and null in JSON.
std::string NetsText(const Board& board);
std::string NetsJson(const Board& board);

}  // namespace lumvek::cli
