/*
 * Turns the editor's argument list into a CommandLine in one pass. Arguments beginning with "--",
 * and "-h", are handled as options; all others are collected as plain arguments, the first of
 * which is the document, while later "/export=" entries give the folder. Only the first error is
 * kept, but parsing goes on to the end, so help and version flags after a bad option are still
 * seen. UsageText and VersionText build the fixed help and version output.
 */
#include "edit/commandline.h"

#include <cctype>

#include "model/programversion.h"

namespace lumvek {

namespace {

std::string Lowercase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The language index of a --language value, −1 for an unknown one.
int LanguageCode(const std::string& value) {
  const std::string code = Lowercase(value);
  if (code == "de") return 0;
  if (code == "en") return 1;
  if (code == "fr") return 2;
  return -1;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> plain;
  bool optionsEnded = false;
  // Only the first reason is kept; with "--x --language xx" the error names the unknown option
  // --x.
  const auto fail = [&line](const std::string& reason) {
    if (line.Error.empty()) line.Error = reason;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A single-dash argument other than "-h", such as "-v", counts as plain rather than as an
    // unknown option; after "--" even "--help" is plain.
    if (optionsEnded || (!argument.starts_with("--") && argument != "-h")) {
      plain.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      line.Help = true;
    } else if (argument == "--version") {
      line.Version = true;
    } else if (argument == "--language" || argument.starts_with("--language=")) {
      std::string value;
      // Longer than the 10 characters of "--language" means the "--language=" form, so the value
      // starts at index 11: "--language=fr" gives "fr". "--language" as the last argument leaves
      // the value empty, and that fails below.
      if (argument.size() > 10) {
        value = argument.substr(11);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      line.Language = LanguageCode(value);
      if (line.Language < 0) fail("--language needs de, en or fr, not \"" + value + "\"");
    } else {
      fail("unknown option " + argument);
    }
  }
  if (plain.empty()) return line;
  line.Document = plain[0];
  const std::string key = "/export=";
  for (size_t i = 1; i < plain.size(); ++i)
    if (Lowercase(plain[i].substr(0, key.size())) == key) line.ExportFolder = Trimmed(plain[i].substr(key.size()));
  return line;
}

std::string UsageText() {
  return "Usage: lumvek [--language de|en|fr] [FILE]\n"
         "       lumvek FILE /EXPORT=FOLDER\n"
         "\n"
         "Lumvek, an editor for printed circuit boards, opens FILE (a .lvk6 document or an older one).\n"
         "With /EXPORT=FOLDER it writes the Gerber and drill files of the document's active board into\n"
         "FOLDER without showing a window, and ends with status 0 when every file was written.\n"
         "\n"
         "Options:\n"
         "  --language de|en|fr  speak German, English or French for this run; without it the file\n"
         "                       SPRACHE.INI beside the program decides, or else the user's locale\n"
         "  -h, --help           show this help and end\n"
         "  --version            show the version and end\n"
         "\n"
         "Exit status: 0 success, 1 wrong usage or a failed export.\n";
}

std::string VersionText(const std::string& programName) { return programName + " " + ProgramVersion() + "\n"; }

}  // namespace lumvek
