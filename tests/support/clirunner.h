#pragma once
// Runs build/bin/lumvek-cli as a user would, for the command-line tests.
#include <string>
#include <vector>

namespace lumvek::testing {

struct CliRun {
  int Status = -1;  // exit status; −1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs lumvek-cli with the arguments (each passed as one word), capturing both
// streams. The program sees CliConfigFolder() as its XDG config folder, so it
// never reads the settings of the user running the tests.
CliRun RunCli(const std::vector<std::string>& args);

// The same with the arguments given as one line split at blanks (for tests
// whose arguments hold no blanks).
CliRun RunCliLine(const std::string& arguments);

// The config folder of the runs; a test that wants settings writes
// CliConfigFolder() + "/Lumvek60/LUMVEK60.INI" (and removes it afterwards).
std::string CliConfigFolder();

// The whole content of a file (empty when it cannot be read).
std::string FileContents(const std::string& path);

}  // namespace lumvek::testing
