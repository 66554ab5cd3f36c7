/*
 * Reads the board chosen by --board (or the active one) from the document and writes its elements
 * in the text exchange format, either to the -o file through WriteFileAtomically or straight to
 * the given stream.
 */
#include "cli/textcommand.h"

#include <optional>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "files/textexchangewriter.h"
#include "files/wholefile.h"

namespace lumvek::cli {

int RunTextCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--board", "-o"}, {});
  std::optional<int> requested;
  // Exactly one positional argument, the document, is accepted, and a --board value that
  // ParseBoardOption rejects also ends in UsageError.
  if (a.Bad || a.Positional.size() != 1 || !ParseBoardOption(a, requested)) return UsageError;

  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  Board& board = ReadChosenBoard(doc, path, requested);

  const std::string text = WriteTextExchange(board.Objects, false);
  if (const std::string* target = a.Option("-o"))
    WriteFileAtomically(*target, std::vector<uint8_t>(text.begin(), text.end()));
  else
    out.write(text.data(), std::streamsize(text.size()));
  return Success;
}

}  // namespace lumvek::cli
