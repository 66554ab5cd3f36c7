/*
 * Runs the autoroute command. It checks the options, reads the chosen board, numbers its rubber
 * bands, and loads the router and rule-check settings. It then routes the selected bands one by
 * one and saves the document. RouteConnection works on the document's active board, so the chosen
 * board is made active for the loop and the old active index is restored before saving.
 */
#include "cli/autoroutecommand.h"

#include <charconv>
#include <optional>

#include "check/connectivity.h"
#include "check/realisedconnections.h"
#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "edit/routeediting.h"
#include "edit/routerulecheck.h"
#include "files/documentwriter.h"
#include "files/featuresettings.h"
#include "files/fileerror.h"
#include "files/inifile.h"
#include "files/settingsfolder.h"

namespace lumvek::cli {

namespace {

const char* StatusWord(RouteStatus status) {
  switch (status) {
    case RouteStatus::Routed: return "routed";
    case RouteStatus::GridTooFine: return "grid too fine";
    case RouteStatus::NotFound: return "not found";
    case RouteStatus::Cancelled: return "cancelled";
  }
  return "not found";
}

bool ParseIndex(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects empty text, trailing characters and negative numbers; for example, "12a" fails.
  return error == std::errc() && stop == end && value >= 0;
}

}  // namespace

int RunAutorouteCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"-o", "--board", "--connection"}, {"--all"});
  const std::string* target = a.Option("-o");
  const std::string* connection = a.Option("--connection");
  std::optional<int> requested;
  if (a.Bad || a.Positional.size() != 1 || !target || !ParseBoardOption(a, requested)) return UsageError;
  // --connection and --all exclude each other.
  if (connection && a.Option("--all")) return UsageError;
  int chosen = -1;
  if (connection && !ParseIndex(*connection, chosen)) return UsageError;

  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  Board& board = ReadChosenBoard(doc, path, requested);
  const ConnectivityIndex before(board);
  // Bands are numbered from the board as read, before any routing; --connection refers to this
  // numbering.
  const std::vector<std::pair<int, int>> bands = RubberBandPairs(board, before);
  if (connection && chosen >= int(bands.size()))
    throw FileError(
        path, "there is no connection " + std::to_string(chosen) + "; the board has " + std::to_string(bands.size()));

  const IniFile ini = IniFile::Load(SettingsFilePath());
  const AutorouterSettings settings = LoadAutorouterSettings(ini);
  RouteOptions options = RouteOptionsFor(board.Settings, settings);
  // New tracks get the default clearance, whatever the settings say.
  options.TrackClearance = DefaultClearance;
  options.UndoDepth = 1;
  // Routing edits the active board; the document keeps its own active board.
  const int active = doc.ActiveBoard;
  for (int i = 0; i < int(doc.Boards.size()); ++i)
    if (doc.Boards[i].get() == &board) doc.ActiveBoard = i;

  Router router;
  const RouteCheck rules = RuleCheckForRoute(LoadDrcSettings(ini), options.Clearance);
  ConnectivityIndex index(board);
  bool allRouted = true;
  for (int i = 0; i < int(bands.size()); ++i) {
    if (connection && i != chosen) continue;
    const auto [first, partner] = bands[i];
    if (!connection) {
      // Routing adds tracks, so the index is refreshed before each band. It is kept if it still
      // describes the board, extended by TryAppend when that succeeds, and otherwise rebuilt.
      if (!index.Describes(board) && !index.TryAppend(board)) index.Build(board);
      // Bands already joined, at the start or by tracks routed earlier in the loop, are skipped
      // without a status line. A band chosen with --connection is routed without this test.
      if (IsRealised(index, first, partner)) continue;
    }
    const RouteStatus status = RouteConnection(doc, first, partner, options, {}, rules, &router);
    // Skipped bands do not affect the result; only attempted bands do.
    allRouted &= status == RouteStatus::Routed;
    out << "connection " << i << " (" << first << " " << partner << "): " << StatusWord(status) << "\n";
  }
  // Undo steps are cleared on every board, so the saved file carries none.
  for (auto& b : doc.Boards) b->UndoSteps.clear();
  doc.ActiveBoard = active;
  SaveDocument(doc, *target);
  return allRouted ? Success : SomeNotRouted;
}

}  // namespace lumvek::cli
