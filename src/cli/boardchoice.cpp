/*
 * Parses the --board option, checks the number against the document, and returns that board after
 * reading the file.
 */
#include "cli/boardchoice.h"

#include <charconv>

#include "files/documentreader.h"
#include "files/fileerror.h"

namespace lumvek::cli {

bool ParseBoardOption(const CliArguments& args, std::optional<int>& board) {
  // Resetting first makes an absent option leave nullopt.
  board.reset();
  const std::string* text = args.Option("--board");
  if (!text) return true;
  // Decimal digits with an optional sign, nothing else.
  int number = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, number);
  if (ec != std::errc() || ptr != end) return false;
  // A negative number passes here; ChooseBoard rejects it.
  board = number;
  return true;
}

int ChooseBoard(const LayoutDocument& doc, std::optional<int> requested, const std::string& path) {
  const int count = int(doc.Boards.size());
  // The active board is checked too, so an active index outside the boards also throws.
  const int number = requested.value_or(doc.ActiveBoard);
  if (number < 0 || number >= count)
    throw FileError(path, "there is no board " + std::to_string(number) + "; the document has " +
                              std::to_string(count) + " board(s), numbered from 0");
  return number;
}

Board& ReadChosenBoard(LayoutDocument& doc, const std::string& path, std::optional<int> requested) {
  ReadDocumentFile(doc, path, false);
  // The returned reference points into doc, so doc must outlive it.
  return *doc.Boards[ChooseBoard(doc, requested, path)];
}

}  // namespace lumvek::cli
