#include "cli/textincommand.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "files/textexchangereader.h"
#include "files/wholefile.h"
#include "model/insertatowncoordinates.h"

namespace lumvek::cli {

namespace {

// What a fresh editor session would give new elements: its initial track width
// and clearance, and the layer the board was left on (the board's default when
// the stored one is not a layer).
TextReadDefaults NewElementDefaults(const Board& board) {
  TextReadDefaults defaults;
  const int layer = board.Settings.ActiveLayer;
  defaults.ActiveLayer = layer >= LayerC1 && layer <= LayerO ? layer : BoardSettings{}.ActiveLayer;
  return defaults;
}

}  // namespace

int RunTextInCommand(const std::vector<std::string>& args, std::ostream&) {
  const CliArguments a = ParseArgs(args, {"--board", "-o"}, {});
  const std::string* target = a.Option("-o");
  std::optional<int> requested;
  if (a.Bad || a.Positional.size() != 2 || !target || !ParseBoardOption(a, requested)) return UsageError;

  const std::string& documentPath = a.Positional[0];
  const std::string& textPath = a.Positional[1];
  LayoutDocument doc;
  ReadDocumentFile(doc, documentPath, false);
  Board& board = *doc.Boards[ChooseBoard(doc, requested, documentPath)];

  const std::vector<uint8_t> bytes = ReadWholeFile(textPath);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ElementList elements = ReadTextExchange(text, NewElementDefaults(board), textPath);
  try {
    InsertAtOwnCoordinates(board.Objects, elements);
  } catch (const std::overflow_error& error) {
    throw FileError(documentPath, error.what());
  }
  SaveDocument(doc, *target);
  return Success;
}

}  // namespace lumvek::cli
