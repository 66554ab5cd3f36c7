// lumvek-cli: the headless command-line tool. It calls the same library code
// as the editor and never re-implements a rule.
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "edit/commandline.h"
#include "files/fileerror.h"

namespace {

// Printed on standard error after a usage error or when no command is given, and on standard
// output for --help.
const char* kUsage =
    "Usage: lumvek-cli COMMAND ...\n"
    "       lumvek-cli --help | --version\n"
    "\n"
    "Commands:\n"
    "  info FILE [--json]                  show the document as read\n"
    "  text FILE [--board N] [-o OUT]      export board N (default: the active board) in the text exchange format\n"
    "  textin DOC TEXT [--board N] -o OUT  insert the text exchange file TEXT at its own coordinates into board N\n"
    "                                      (default: the active board) of DOC and save the document as OUT\n"
    "  convert IN OUT                      read IN (any version) and write it as a version-6 document\n"
    "  export FILE --out DIR [--board N]   every Gerber file the board can have and the drill file FILE.xln,\n"
    "                                      named after the document, with the default options\n"
    "  gerber FILE --out DIR [--board N] [--kinds K1,K2,...] [--mirror] [--no-origin]\n"
    "         [--punch-drills [--center-punch]] [--mask-offsets LA,SMD,OTHER] [--smd-offset D]\n"
    "         [--inverted-mask] [--inverted-smd] [--no-frame] [--prefix P]\n"
    "                                      chosen Gerber files; kinds K1 K2 B1 B2 I1 I2 U LS1 LS2 SMD1 SMD2\n"
    "                                      (default: all the board has), offsets in mm\n"
    "  drill FILE -o OUT [--board N] [--format 3.2|3.3|2.4] [--no-leading-zeros] [--decimal-point]\n"
    "        [--m71] [--no-g90] [--no-comments] [--side top|bottom|bottom-hpgl] [--no-simple] [--no-vias]\n"
    "                                      the Excellon drill file (default: inch 2.4, top side)\n"
    "  drill-list FILE [--board N] [--mil] holes per drill diameter and the total\n"
    "  render FILE --png OUT [--board N] [--size WxH] [--fit | --zoom Z --scroll X,Y]\n"
    "         [--layer L] [--scheme N] [--transparent] [--mask-view] [--drc]\n"
    "                                      paint board N as the board view shows it (default 1600x1000, fitted);\n"
    "                                      --drc hatches the markers of a complete design rule check\n"
    "  nets FILE [--board N] [--json]      the nets (connected copper without rubber bands, numbered from 1 by\n"
    "                                      their smallest element) and every rubber band, realised or open\n"
    "  drc FILE [--board N] [--json]       the design rule check of the whole board with the \"DRC\" settings of\n"
    "                                      the settings file (or their defaults); exit 3 when it finds violations\n"
    "  settings [INI] [--language 0|1|2] [--json]\n"
    "                                      every section and key of the settings file (default: the editor's)\n"
    "                                      with the value the editor uses after defaults and checks\n"
    "  autoroute FILE -o OUT [--board N] [--connection I | --all]\n"
    "                                      route rubber band I (numbered from 0, each pair once) or all open ones\n"
    "                                      (the default) on the board's active layer with the AutoRouter\n"
    "                                      settings, and save the document as OUT; exit 3 when some were not routed\n"
    "\n"
    "Exit status: 0 success, 1 wrong usage, 2 a file could not be read or written, 3 drc found violations.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // No arguments at all is treated as wrong usage with status 1, while an explicit --help or -h
  // succeeds with status 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::fputs(kUsage, args.empty() ? stderr : stdout);
    return args.empty() ? 1 : 0;
  }
  if (args[0] == "--version") {
    std::fputs(lumvek::VersionText("lumvek-cli").c_str(), stdout);
    return 0;
  }
  // The command name is copied before it is erased, so args keeps only the command's own
  // arguments.
  const std::string command = args[0];
  args.erase(args.begin());
  try {
    // Commands write results to standard output. A UsageError status also prints the usage text,
    // since the commands return it without a message.
    int status = lumvek::cli::RunCommand(command, args, std::cout);
    if (status == lumvek::cli::UsageError) std::fputs(kUsage, stderr);
    return status;
  } catch (const lumvek::FileError& error) {
    // Messages meant for a message box separate paragraphs with CR.
    std::string message = error.Reason.find(error.FileName) != std::string::npos ? error.Reason : error.what();
    // CR separators are turned into line breaks for the terminal.
    for (char& c : message)
      if (c == '\r') c = '\n';
    std::cerr << "lumvek-cli: " << message << "\n";
    return lumvek::cli::FileErrorStatus;
  } catch (const std::exception& error) {
    std::cerr << "lumvek-cli: " << error.what() << "\n";
    return lumvek::cli::FileErrorStatus;
  }
}
