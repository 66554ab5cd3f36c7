#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

constexpr int Success = 0;
constexpr int UsageError = 1;
constexpr int FileErrorStatus = 2;

// Runs one command; returns the exit status. File problems throw FileError.
int RunCommand(const std::string& command, const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
