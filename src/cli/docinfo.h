#pragma once
#include <string>

#include "model/document.h"

namespace lumvek::cli {

// The document as read, as a JSON object (UTF-8) and as readable text.
std::string DocumentInfoJson(const LayoutDocument& doc, int version);
std::string DocumentInfoText(const LayoutDocument& doc, int version);

}  // namespace lumvek::cli
