#pragma once
// The order in which the board view draws the seven layers: the active side
// last among the copper layers, so that it ends on top.
#include <array>

namespace lumvek {

// Layer numbers, first drawn first, for the given active layer.
std::array<int, 7> LayerDrawingOrder(int activeLayer);

}  // namespace lumvek
