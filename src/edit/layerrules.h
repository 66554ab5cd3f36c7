#pragma once
// The layer rules of the editor as plain functions on a board: the layer the
// F7/F8/F9/F11 keys choose, visibility and active layer kept in the board's
// settings record, ground-plane switches and what stays selectable.
#include <string>

#include "model/board.h"

namespace lumvek {

// The layer name as the layer bar and menus show it: "C1", "S1", "C2", "S2",
// "I1", "I2", "O" (German "K1", "B1", "K2", "B2", "I1", "I2", "U").
std::string LayerName(int layer);

// F8 (forward) and F7 (backward) walk the cycle C1, S1, I1, I2, C2, S2, O;
// I1 and I2 are skipped on boards without inner layers.
int NextLayerInCycle(int layer, bool multilayer, bool forward);

// F9 outside track drawing: C1 → C2, any other layer → C1.
int F9Layer(int active);
// F11: S1 → S2, S2 → O, any other layer → S1.
int F11Layer(int active);

inline bool IsLayerVisible(const BoardSettings& s, int layer) {
  return layer >= 1 && layer <= LayerCount && s.Visible[layer - 1] != 0;
}

// Toggles a layer's visible flag, except for the active layer, which always
// stays visible. Returns whether the flag changed.
bool ToggleLayerVisibility(BoardSettings& settings, int layer);

// Makes a layer the active one, showing it first when it is hidden. Returns
// whether anything changed.
bool MakeActiveLayer(BoardSettings& settings, int layer);

// Deselects every selected element that is no longer selectable (after a layer
// was hidden; see IsSelectable in selectionrules.h). Returns how many were deselected.
int DeselectUnselectable(ElementList& list, const BoardSettings& settings);

int SelectedCount(const ElementList& list);

// The ground-plane switch of the active layer; only copper layers have one.
bool ActiveLayerHasPlaneSwitch(const BoardSettings& settings);
bool ActiveLayerPlaneOn(const BoardSettings& settings);
// Toggles the active copper layer's ground plane. Returns whether it changed.
bool ToggleActiveGroundPlane(BoardSettings& settings);

}  // namespace lumvek
