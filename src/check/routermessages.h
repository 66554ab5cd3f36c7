#pragma once
// The status texts of the autorouter's panel, in the three languages. The
// panel shows them after one blank.
#include <string>

#include "check/autorouter.h"

namespace lumvek {

enum class RouterMessage { Ready, Analysing, GridTooFine, NotFound, Routed, Unrouted };

// The message a finished run leaves (a cancelled run counts as not found).
RouterMessage MessageFor(RouteStatus status);

// The text in the current language.
std::string RouterMessageText(RouterMessage message);

}  // namespace lumvek
