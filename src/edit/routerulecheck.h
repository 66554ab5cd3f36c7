#pragma once
// The design-rule check a new autorouted track must pass before it is laid:
// the copper distance of the check (when that rule is on) or the router's
// clearance, whichever is larger, measured exactly on the shapes that are
// manufactured, from the track to all copper of its layer outside the nets of
// its two pads. The router has kept its own clearance to the plane's spokes
// and to everything else already; this adds the check's larger distance and
// its exact measure.
#include <cstdint>

#include "check/autorouter.h"
#include "files/featuresettings.h"

namespace lumvek {

RouteCheck RuleCheckForRoute(const DrcSettings& rules, int32_t routeClearance);

}  // namespace lumvek
