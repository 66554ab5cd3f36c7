/*
 * Dispatches a command name to its handler, and implements the two small commands, info and
 * convert. Each handler returns an exit code: Success, UsageError for wrong arguments, or a code
 * of its own. Exceptions a handler throws pass through RunCommand uncaught.
 */
#include "cli/commands.h"

#include <iostream>

#include "cli/arguments.h"
#include "cli/autoroutecommand.h"
#include "cli/docinfo.h"
#include "cli/drccommand.h"
#include "cli/drillcommand.h"
#include "cli/drilllistcommand.h"
#include "cli/exportcommand.h"
#include "cli/gerbercommand.h"
#include "cli/netscommand.h"
#include "cli/rendercommand.h"
#include "cli/settingscommand.h"
#include "cli/textcommand.h"
#include "cli/textincommand.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"

namespace lumvek::cli {

namespace {

int Info(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {}, {"--json"});
  if (a.Bad || a.Positional.size() != 1) return UsageError;
  LayoutDocument doc;
  // Only the read outcome's Version is used, passed to whichever formatter runs.
  const ReadOutcome outcome = ReadDocumentFile(doc, a.Positional[0], false);
  // The JSON form gets a newline appended; the text form is written as it is returned.
  if (a.Option("--json"))
    out << DocumentInfoJson(doc, outcome.Version) << "\n";
  else
    out << DocumentInfoText(doc, outcome.Version);
  return Success;
}

// Reads the first path and saves the document to the second; the output stream is unused.
int Convert(const std::vector<std::string>& args, std::ostream&) {
  const CliArguments a = ParseArgs(args, {}, {});
  if (a.Bad || a.Positional.size() != 2) return UsageError;
  LayoutDocument doc;
  ReadDocumentFile(doc, a.Positional[0], false);
  SaveDocument(doc, a.Positional[1]);
  return Success;
}

}  // namespace

// Names are compared exactly, one after another. An unknown name is reported on std::cerr, not on
// out.
int RunCommand(const std::string& command, const std::vector<std::string>& args, std::ostream& out) {
  if (command == "info") return Info(args, out);
  if (command == "convert") return Convert(args, out);
  if (command == "text") return RunTextCommand(args, out);
  if (command == "textin") return RunTextInCommand(args, out);
  if (command == "export") return RunExportCommand(args, out);
  if (command == "gerber") return RunGerberCommand(args, out);
  if (command == "drill") return RunDrillCommand(args, out);
  if (command == "drill-list") return RunDrillListCommand(args, out);
  if (command == "render") return RunRenderCommand(args, out);
  if (command == "nets") return RunNetsCommand(args, out);
  if (command == "drc") return RunDrcCommand(args, out);
  if (command == "settings") return RunSettingsCommand(args, out);
  if (command == "autoroute") return RunAutorouteCommand(args, out);
  std::cerr << "lumvek-cli: unknown command \"" << command << "\"\n";
  return UsageError;
}

}  // namespace lumvek::cli
