/*
 * Maps the drill command's options onto ExcellonOptions, reads the chosen board, reports
 * silkscreen drills on standard error and writes the Excellon file to the -o path. The out stream
 * is unused: results go only to the file and to standard error. Every option is checked before the
 * document is read.
 */
#include "cli/drillcommand.h"

#include <iostream>
#include <optional>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "cli/drillwarning.h"
#include "output/excellonfile.h"

namespace lumvek::cli {

int RunDrillCommand(const std::vector<std::string>& args, std::ostream&) {
  const CliArguments a = ParseArgs(
      args, {"-o", "--board", "--format", "--side"},
      {"--no-leading-zeros", "--decimal-point", "--m71", "--no-g90", "--no-comments", "--no-simple", "--no-vias"});
  const std::string* target = a.Option("-o");
  std::optional<int> requested;
  // The -o target is required, along with exactly one document path.
  if (a.Bad || a.Positional.size() != 1 || !target || !ParseBoardOption(a, requested)) return UsageError;

  ExcellonOptions options;
  // An unknown format or side string is a usage error and does not fall back to the default.
  // Without the option, the ExcellonOptions default stays.
  if (const std::string* format = a.Option("--format")) {
    if (*format == "3.2")
      options.Format = DrillFormat::Metric32;
    else if (*format == "3.3")
      options.Format = DrillFormat::Metric33;
    else if (*format == "2.4")
      options.Format = DrillFormat::Inch24;
    else
      return UsageError;
  }
  if (const std::string* side = a.Option("--side")) {
    if (*side == "top")
      options.Side = DrillSide::Top;
    else if (*side == "bottom")
      options.Side = DrillSide::Bottom;
    else if (*side == "bottom-hpgl")
      options.Side = DrillSide::BottomHpgl;
    else
      return UsageError;
  }
  options.DeleteLeadingZeros = a.Option("--no-leading-zeros") != nullptr;
  options.DecimalPoint = a.Option("--decimal-point") != nullptr;
  options.M71 = a.Option("--m71") != nullptr;
  options.SuppressG90 = a.Option("--no-g90") != nullptr;
  options.SuppressComments = a.Option("--no-comments") != nullptr;
  // These two switches are negative: simple drillings and through-holes are on unless --no-simple
  // or --no-vias is given.
  options.SimpleDrillings = a.Option("--no-simple") == nullptr;
  options.ThroughHoles = a.Option("--no-vias") == nullptr;

  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  const Board& board = ReadChosenBoard(doc, path, requested);
  // The warning is printed before the file is written, so it appears even if writing then throws.
  WarnAboutSilkscreenDrills(board);
  WriteExcellonFile(board, options, *target);
  return Success;
}

}  // namespace lumvek::cli
