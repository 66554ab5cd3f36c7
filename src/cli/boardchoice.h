#pragma once
// The board a command works on: the one given with --board N (counted from 0)
// or the document's active board.
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "model/document.h"

namespace lumvek::cli {

// The number given with --board (nullopt when the option is absent). Returns
// false when the value is not a whole number, which is wrong usage.
bool ParseBoardOption(const CliArguments& args, std::optional<int>& board);

// The index of the requested board, or of the active board when none was
// requested. A board the document does not have throws FileError for path.
int ChooseBoard(const LayoutDocument& doc, std::optional<int> requested, const std::string& path);

// Reads the document file into doc and returns the requested board of it (the
// active one when none was requested). Throws FileError when the file cannot
// be read or has no such board.
Board& ReadChosenBoard(LayoutDocument& doc, const std::string& path, std::optional<int> requested);

}  // namespace lumvek::cli
