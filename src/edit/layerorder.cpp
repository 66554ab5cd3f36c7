/*
 * Gives the seven-layer drawing order for an active layer. The active layer comes after its
 * counterpart, and O always comes last.
 */
#include "edit/layerorder.h"

#include "model/element.h"

namespace lumvek {

std::array<int, 7> LayerDrawingOrder(int activeLayer) {
  switch (activeLayer) {
    case LayerC2:
    case LayerS2: return {LayerI1, LayerI2, LayerC1, LayerC2, LayerS1, LayerS2, LayerO};
    case LayerI1: return {LayerC1, LayerC2, LayerI2, LayerI1, LayerS1, LayerS2, LayerO};
    case LayerI2: return {LayerC1, LayerC2, LayerI1, LayerI2, LayerS1, LayerS2, LayerO};
    case LayerO: return {LayerC2, LayerS2, LayerI2, LayerI1, LayerC1, LayerS1, LayerO};
    // Also used for any layer value not listed above.
    default:  // C1, S1
      return {LayerI1, LayerI2, LayerC2, LayerC1, LayerS2, LayerS1, LayerO};
  }
}

}  // namespace lumvek
