#include "cli/textcommand.h"

#include <charconv>
#include <cstdint>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "files/textexchangewriter.h"

namespace lumvek::cli {

namespace {

// A board number as typed: decimal digits with an optional sign, nothing else.
bool ParseBoardNumber(const std::string& text, int& number) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  return ec == std::errc() && ptr == end;
}

}  // namespace

int RunTextCommand(const std::vector<std::string>& args, std::ostream& out) {
  const TArgs a = ParseArgs(args, {"--board", "-o"}, {});
  if (a.Bad || a.Positional.size() != 1) return UsageError;
  int boardNumber = -1;
  if (const std::string* board = a.Option("--board"); board && !ParseBoardNumber(*board, boardNumber))
    return UsageError;

  const std::string& path = a.Positional[0];
  TLayoutDocument doc;
  ReadDocumentFile(doc, path, false);
  const int count = int(doc.Boards.size());
  if (!a.Option("--board")) boardNumber = doc.ActiveBoard;
  if (boardNumber < 0 || boardNumber >= count)
    throw TFileError(path, "there is no board " + std::to_string(boardNumber) + "; the document has " +
                               std::to_string(count) + " board(s), numbered from 0");

  const std::string text = WriteTextExchange(doc.Boards[boardNumber]->Objects, false);
  if (const std::string* target = a.Option("-o"))
    WriteFileAtomically(*target, std::vector<uint8_t>(text.begin(), text.end()));
  else
    out.write(text.data(), std::streamsize(text.size()));
  return Success;
}

}  // namespace lumvek::cli
