#pragma once
// The editor's command line: "lumvek [--language de|en|fr] [FILE [/EXPORT=FOLDER]]",
// and --help and --version, which answer without a window.
#include <string>
#include <vector>

namespace lumvek {

struct CommandLine {
  std::string Document;      // the first argument that is not an option
  std::string ExportFolder;  // from a later "/EXPORT=" argument, trimmed
  bool Help = false;         // --help or -h
  bool Version = false;      // --version
  int Language = -1;         // --language de|en|fr as 0, 1, 2; −1 when not given
  std::string Error = {};    // an unknown option or a bad value, as a sentence; empty when the line is fine
  bool ExportMode() const { return !ExportFolder.empty(); }
};

// Arguments beginning with "--" are options (and "-h"); "--" alone makes every
// later argument a plain one. Of the plain arguments the first is the document;
// any later one beginning with "/EXPORT=" (any case) gives the export folder.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What "lumvek --help" prints, in English as command-line tools do.
std::string UsageText();
// What "lumvek --version" prints: "lumvek 6.0" and a line end.
std::string VersionText(const std::string& programName);

}  // namespace lumvek
