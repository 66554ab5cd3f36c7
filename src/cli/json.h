#pragma once
// JSON text for the commands' --json output.
#include <string>

namespace lumvek::cli {

// A JSON string literal: quotes, backslashes and control characters escaped;
// the bytes are passed on as they are (UTF-8 in, UTF-8 out).
std::string JsonString(const std::string& s);

}  // namespace lumvek::cli
