/*
 * Applies the layer keys and layer switches to a board's settings record and element list. Layers
 * are numbered from 1, so the per-layer flags Visible and GroundPlane are read at layer - 1.
 * ToggleLayerVisibility never hides the active layer, and MakeActiveLayer shows the layer it
 * activates, so together they keep the active layer visible.
 */
#include "edit/layerrules.h"

#include <array>

#include "edit/selectionrules.h"
#include "model/language.h"

namespace lumvek {

// Inner layers keep the same name in every language, and a value outside the layers gives an empty
// string.
std::string LayerName(int layer) {
  switch (layer) {
    case LayerC1: return Tr({"K1", "C1", "C1"});
    case LayerS1: return Tr({"B1", "S1", "S1"});
    case LayerC2: return Tr({"K2", "C2", "C2"});
    case LayerS2: return Tr({"B2", "S2", "S2"});
    case LayerI1: return "I1";
    case LayerI2: return "I2";
    case LayerO: return Tr({"U", "O", "O"});
    default: return {};
  }
}

int NextLayerInCycle(int layer, bool multilayer, bool forward) {
  static constexpr std::array<int, LayerCount> cycle{LayerC1, LayerS1, LayerI1, LayerI2, LayerC2, LayerS2, LayerO};
  // A layer that is not in the cycle is treated as C1.
  int at = 0;
  for (int i = 0; i < LayerCount; ++i)
    if (cycle[i] == layer) at = i;
  // Stepping by LayerCount - 1 modulo LayerCount moves one position back without going negative.
  // Forward from S1 on a board without inner layers, I1 and I2 are passed over and C2 is returned.
  const int step = forward ? 1 : LayerCount - 1;
  for (int n = 0; n < LayerCount; ++n) {
    at = (at + step) % LayerCount;
    const int candidate = cycle[at];
    if (multilayer || (candidate != LayerI1 && candidate != LayerI2)) return candidate;
  }
  return layer;
}

int F9Layer(int active) { return active == LayerC1 ? LayerC2 : LayerC1; }

int F11Layer(int active) {
  if (active == LayerS1) return LayerS2;
  if (active == LayerS2) return LayerO;
  return LayerS1;
}

bool ToggleLayerVisibility(BoardSettings& settings, int layer) {
  // Refusing the active layer keeps the layer being worked on visible.
  if (layer < 1 || layer > LayerCount || layer == settings.ActiveLayer) return false;
  uint8_t& flag = settings.Visible[layer - 1];
  flag = flag ? 0 : 1;
  return true;
}

bool MakeActiveLayer(BoardSettings& settings, int layer) {
  if (layer < 1 || layer > LayerCount) return false;
  bool changed = false;
  // Activating a hidden layer also shows it, and this counts as a change even when the layer was
  // already the active one.
  if (!IsLayerVisible(settings, layer)) {
    settings.Visible[layer - 1] = 1;
    changed = true;
  }
  if (settings.ActiveLayer != layer) {
    settings.ActiveLayer = layer;
    changed = true;
  }
  return changed;
}

int DeselectUnselectable(ElementList& list, const BoardSettings& settings) {
  const LayerView view = LayerView::Of(settings);
  int count = 0;
  for (auto& e : list)
    if (e->Selected && !IsSelectable(*e, view)) {
      e->Selected = 0;
      ++count;
    }
  return count;
}

int SelectedCount(const ElementList& list) {
  int count = 0;
  for (const auto& e : list) count += e->Selected ? 1 : 0;
  return count;
}

bool ActiveLayerHasPlaneSwitch(const BoardSettings& settings) { return IsCopperLayer(settings.ActiveLayer); }

bool ActiveLayerPlaneOn(const BoardSettings& settings) {
  // The copper check runs first, so GroundPlane is only read for a copper layer.
  return ActiveLayerHasPlaneSwitch(settings) && settings.GroundPlane[settings.ActiveLayer - 1] != 0;
}

bool ToggleActiveGroundPlane(BoardSettings& settings) {
  if (!ActiveLayerHasPlaneSwitch(settings)) return false;
  uint8_t& flag = settings.GroundPlane[settings.ActiveLayer - 1];
  flag = flag ? 0 : 1;
  return true;
}

}  // namespace lumvek
