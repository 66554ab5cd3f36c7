#pragma once
// Runs build/bin/lumvek-cli as a user would, for the command-line tests.
#include <string>
#include <vector>

namespace lumvek::testing {

struct TCliRun {
  int Status = -1;  // exit status; −1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs lumvek-cli with the arguments (each passed as one word), capturing both streams.
TCliRun RunCli(const std::vector<std::string>& args);

// The same with the arguments given as one line split at blanks (for tests
// whose arguments hold no blanks).
TCliRun RunCliLine(const std::string& arguments);

// The whole content of a file (empty when it cannot be read).
std::string FileContents(const std::string& path);

}  // namespace lumvek::testing
