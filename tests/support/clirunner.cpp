/*
 * Runs the command-line program through the shell with each argument quoted, sends its output and
 * error streams to files in the test temporary folder, and reads them back. A static counter
 * numbers each run's pair of files, so a later run does not overwrite an earlier capture.
 */
#include "support/clirunner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "support/fixtures.h"

namespace lumvek::testing {

namespace {
// Wraps s in single quotes for the shell and turns each embedded quote into '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

std::string FileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string CliConfigFolder() { return TempPath("cli-config"); }

CliRun RunCli(const std::vector<std::string>& args) {
  static int runs = 0;
  const std::string out = TempPath("cli-out-" + std::to_string(runs));
  const std::string err = TempPath("cli-err-" + std::to_string(runs));
  ++runs;
  std::string command = "XDG_CONFIG_HOME=" + Quoted(CliConfigFolder()) + " " +
                        Quoted(std::string(LUMVEK_BIN_DIR) + "/lumvek-cli");
  for (const auto& a : args) command += " " + Quoted(a);
  command += " >" + Quoted(out) + " 2>" + Quoted(err) + " </dev/null";
  const int raw = std::system(command.c_str());
  CliRun run;
  // std::system returns a wait status, not an exit code. Only a normal exit yields a code; a
  // signal yields −1.
  run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.Out = FileContents(out);
  run.Err = FileContents(err);
  return run;
}

CliRun RunCliLine(const std::string& arguments) {
  std::vector<std::string> args;
  std::istringstream words(arguments);
  for (std::string word; words >> word;) args.push_back(word);
  return RunCli(args);
}

}  // namespace lumvek::testing
