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

inline bool IsLayerVisible(const TBoardSettings& s, int layer) {
  return layer >= 1 && layer <= LayerCount && s.Visible[layer - 1] != 0;
}

// Toggles a layer's visible flag, except for the active layer, which always
// stays visible. Returns whether the flag changed.
bool ToggleLayerVisibility(TBoardSettings& settings, int layer);

// Makes a layer the active one, showing it first when it is hidden. Returns
// whether anything changed.
bool MakeActiveLayer(TBoardSettings& settings, int layer);

// A through-plated pad on a copper layer: present on every copper layer.
bool IsVia(const TObjekt& e);

// Whether the element can be selected: its layer is visible, or it is a via
// and a copper layer is visible; a ground-plane cut-out only while its layer
// is the active one and has its ground plane switched on.
bool IsSelectable(const TObjekt& e, const TBoardSettings& settings);

// Deselects every selected element that is no longer selectable (after a layer
// was hidden). Returns how many were deselected.
int DeselectUnselectable(ObjektList& list, const TBoardSettings& settings);

int SelectedCount(const ObjektList& list);
void DeselectAll(ObjektList& list);
// Selects every selectable element. Returns how many are selected.
int SelectAllSelectable(ObjektList& list, const TBoardSettings& settings);

// The ground-plane switch of the active layer; only copper layers have one.
bool ActiveLayerHasPlaneSwitch(const TBoardSettings& settings);
bool ActiveLayerPlaneOn(const TBoardSettings& settings);
// Toggles the active copper layer's ground plane. Returns whether it changed.
bool ToggleActiveGroundPlane(TBoardSettings& settings);

}  // namespace lumvek
