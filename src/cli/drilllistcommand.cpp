/*
 * Prints the drill list of the chosen board one line per entry, in millimetres or in mil with
 * --mil, after reporting silkscreen drills on standard error.
 */
#include "cli/drilllistcommand.h"

#include <iostream>
#include <optional>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "cli/drillwarning.h"
#include "output/drilllist.h"

namespace lumvek::cli {

int RunDrillListCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--board"}, {"--mil"});
  std::optional<int> requested;
  if (a.Bad || a.Positional.size() != 1 || !ParseBoardOption(a, requested)) return UsageError;
  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  const Board& board = ReadChosenBoard(doc, path, requested);
  WarnAboutSilkscreenDrills(board);
  for (const auto& line : DrillListLines(BuildDrillList(board), a.Option("--mil") != nullptr)) out << line << "\n";
  return Success;
}

}  // namespace lumvek::cli
