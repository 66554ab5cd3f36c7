/*
 * Runs the editor's unattended export for the chosen board with the CAM options from the settings
 * file, and lists each written file on out.
 */
#include "cli/exportcommand.h"

#include <optional>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "files/documentreader.h"
#include "files/fileerror.h"
#include "files/inifile.h"
#include "files/settingsfolder.h"
#include "output/batchexport.h"
#include "output/camsettings.h"

namespace lumvek::cli {

int RunExportCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--out", "--board"}, {});
  const std::string* folder = a.Option("--out");
  std::optional<int> requested;
  if (a.Bad || a.Positional.size() != 1 || !folder || !ParseBoardOption(a, requested)) return UsageError;
  const std::string& path = a.Positional[0];
  // The document path and the output folder are both checked before anything is read or written.
  // Any problem text becomes one FileError, which ends in status 2.
  const std::string problems = BatchExportProblems(path, *folder);
  if (!problems.empty()) throw FileError(path, problems);
  LayoutDocument doc;
  ReadDocumentFile(doc, path, false);
  const int board = ChooseBoard(doc, requested, path);
  // The same options as the editor's unattended export: the saved ones, or
  // their defaults when there is no settings file.
  const CamSettings cam = ReadCamSettings(IniFile::Load(SettingsFilePath()));
  // BatchExport decides which files to write and returns their names. This loop only echoes them.
  for (const auto& file : BatchExport(doc, board, *folder, cam.Gerber, cam.Excellon, cam.Suffixes))
    out << "-> " << file << "\n";
  return Success;
}

}  // namespace lumvek::cli
