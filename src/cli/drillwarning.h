#pragma once
#include "model/board.h"

namespace lumvek::cli {

// Tells on standard error how many drilled pads lie on silkscreen layers, when any do.
void WarnAboutSilkscreenDrills(const Board& board);

}  // namespace lumvek::cli
