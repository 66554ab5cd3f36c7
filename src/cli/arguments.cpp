/*
 * Splits a command's arguments into positional arguments and options by matching each dash-led
 * argument against the known flags and valued options.
 */
#include "cli/arguments.h"

#include <algorithm>

namespace lumvek::cli {

const std::string* CliArguments::Option(const std::string& name) const {
  for (const auto& [k, v] : Options)
    if (k == name) return &v;
  return nullptr;
}

CliArguments ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                       const std::vector<std::string>& flags) {
  CliArguments parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" is positional.
    if (a.size() > 1 && a[0] == '-') {
      if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
        parsed.Options.emplace_back(a, "");
      } else if (std::find(valued.begin(), valued.end(), a) != valued.end() && i + 1 < args.size()) {
        parsed.Options.emplace_back(a, args[++i]);
      } else {
        parsed.Bad = true;
      }
    } else {
      parsed.Positional.push_back(a);
    }
  }
  return parsed;
}

}  // namespace lumvek::cli
