#pragma once
// The design-rule check a new autorouted track must pass before it is laid:
// the copper rules around it, with the larger of the router's clearance and
// the copper distance of the check (when that rule is on), the track's own
// ground-plane knock-out included. A track that adds any violation there —
// against itself, or an island its knock-out cuts off — is not laid.
#include <cstdint>

#include "check/autorouter.h"
#include "files/featuresettings.h"
#include "model/board.h"

namespace lumvek {

// A check for RouteConnection on this board (the board the router is given):
// the track is put into the board's list for the check and taken out again.
RouteCheck RuleCheckForRoute(Board& board, const DrcSettings& rules, int32_t routeClearance);

}  // namespace lumvek
