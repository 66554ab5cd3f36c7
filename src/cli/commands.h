#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

constexpr int Success = 0;
constexpr int UsageError = 1;
constexpr int FileError = 2;

// Runs one command; returns the exit status. File problems throw TFileError.
int RunCommand(const std::string& command, const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
