#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// settings [INI] [--language 0|1|2] [--json]: every section and key of the
// settings file (default: the editor's LUMVEK60.INI) with the value the editor
// uses after defaults and validation; keys it does not know are shown as read.
int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
