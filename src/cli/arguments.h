#pragma once
// The command-line arguments of one command: positional arguments and
// options, some of which take the following argument as their value.
#include <string>
#include <utility>
#include <vector>

namespace lumvek::cli {

struct CliArguments {
  std::vector<std::string> Positional;
  std::vector<std::pair<std::string, std::string>> Options;
  bool Bad = false;  // an unknown option, or a valued option without its value

  // The value of the first occurrence of the option, or null when it is absent.
  const std::string* Option(const std::string& name) const;
};

// valued: options followed by a value ("--board 2"); flags: options without one.
CliArguments ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                       const std::vector<std::string>& flags);

}  // namespace lumvek::cli
