#include "cli/commands.h"

#include <algorithm>
#include <iostream>

#include "cli/docinfo.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"

namespace lumvek::cli {

namespace {

// Splits "--flag value" options from positional arguments.
struct TArgs {
  std::vector<std::string> Positional;
  std::vector<std::pair<std::string, std::string>> Options;
  bool Bad = false;

  const std::string* Option(const std::string& name) const {
    for (const auto& [k, v] : Options)
      if (k == name) return &v;
    return nullptr;
  }
};

TArgs ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                const std::vector<std::string>& flags) {
  TArgs parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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

int Info(const std::vector<std::string>& args, std::ostream& out) {
  const TArgs a = ParseArgs(args, {}, {"--json"});
  if (a.Bad || a.Positional.size() != 1) return UsageError;
  TLayoutDocument doc;
  const TReadOutcome outcome = ReadDocumentFile(doc, a.Positional[0], false);
  if (a.Option("--json"))
    out << DocumentInfoJson(doc, outcome.Version) << "\n";
  else
    out << DocumentInfoText(doc, outcome.Version);
  return Success;
}

int Convert(const std::vector<std::string>& args, std::ostream&) {
  const TArgs a = ParseArgs(args, {}, {});
  if (a.Bad || a.Positional.size() != 2) return UsageError;
  TLayoutDocument doc;
  ReadDocumentFile(doc, a.Positional[0], false);
  SaveDocument(doc, a.Positional[1]);
  return Success;
}

}  // namespace

int RunTextCommand(const std::vector<std::string>& args, std::ostream& out);

int RunCommand(const std::string& command, const std::vector<std::string>& args, std::ostream& out) {
  if (command == "info") return Info(args, out);
  if (command == "convert") return Convert(args, out);
  if (command == "text") return RunTextCommand(args, out);
  std::cerr << "lumvek-cli: unknown command \"" << command << "\"\n";
  return UsageError;
}

}  // namespace lumvek::cli
