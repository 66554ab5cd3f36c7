/*
 * Runs the tracespace drill readers under node and parses what they print into holes per file and
 * per reader generation. Before running, it checks that node is on the path and that both
 * generations' packages are in the tools folder; either gap ends the call with only Error set. The
 * script's standard output and error go to temporary files, which are read and deleted before the
 * exit status is checked. Output lines come in sections: a "file <path>" line selects the entry,
 * and each following "<generation> <x> <y>" line adds one hole to it.
 */
#include "support/tracespace.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fixtures.h"

namespace lumvek::testing {

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Single quotes keep a path with spaces as one shell word.
std::string Quoted(const std::string& word) { return "'" + word + "'"; }

}  // namespace

TracespaceReading TracespaceDrillHoles(const std::vector<std::string>& files) {
  TracespaceReading reading;
  const std::string modules = std::string(LUMVEK_NODE_TOOLS) + "/node_modules";
  if (std::system("command -v node >/dev/null 2>&1") != 0) {
    reading.Error = "node is not installed (scripts/install-deps.sh installs it)";
    return reading;
  }
  if (!std::filesystem::exists(modules + "/@tracespace/plotter") ||
      !std::filesystem::exists(modules + "/gerber-plotter")) {
    reading.Error = "tracespace is not installed in " + modules + " (scripts/install-deps.sh installs it)";
    return reading;
  }
  // Both temporary files are removed whatever the status, so a failed run leaves nothing behind.
  const std::string out = TempPath("tracespace-holes.txt"), err = TempPath("tracespace-errors.txt");
  std::string command =
      "node " + Quoted(std::string(LUMVEK_SOURCE_DIR) + "/tests/support/tracespaceholes.cjs") + " " + Quoted(modules);
  for (const std::string& file : files) command += " " + Quoted(file);
  command += " >" + Quoted(out) + " 2>" + Quoted(err);
  const int status = std::system(command.c_str());
  const std::string text = Slurp(out), errors = Slurp(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  if (status != 0) {
    reading.Error = "tracespace failed (status " + std::to_string(status) + "): " + errors;
    return reading;
  }
  std::istringstream lines(text);
  std::string line;
  TracespaceHoles* current = nullptr;
  while (std::getline(lines, line)) {
    // The path is everything after the five-character "file " prefix; operator[] creates the
    // entry, so a repeated path adds to the same one.
    if (line.rfind("file ", 0) == 0) {
      current = &reading.Files[line.substr(5)];
      continue;
    }
    std::istringstream words(line);
    int generation = 0;
    HoleMm hole;
    // A hole line before any file line, or one without three numbers, stops parsing; holes read so
    // far stay in Files beside the Error.
    if (!current || !(words >> generation >> hole.X >> hole.Y)) {
      reading.Error = "unreadable line from tracespaceholes.cjs: " + line;
      return reading;
    }
    (generation == 5 ? current->Current : current->Older).push_back(hole);
  }
  return reading;
}

}  // namespace lumvek::testing
