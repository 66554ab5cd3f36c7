#pragma once
// The values of the tool panel (track width, pad sizes, SMD size, clearance,
// pad form, via switch) and how a change of one of them reaches the selected
// elements of the active board: one undo step per change made by the user,
// then the value applied to every selected element of the matching kind.
//
// All values are world units (1/10000 mm).
#include <cstdint>

#include "model/document.h"

namespace lumvek {

struct ToolFieldValues {
  int32_t TrackWidth = 8000;
  int32_t PadOuter = 18000;  // diameter
  int32_t PadDrill = 6000;   // diameter
  int32_t SmdX = 9000;
  int32_t SmdY = 18000;
  int32_t Clearance = 4000;
  bool operator==(const ToolFieldValues&) const = default;
};

enum class ToolField { TrackWidth, PadOuter, PadDrill, SmdX, SmdY, Clearance };

// The current values (what the fields show and new elements get), the values
// the user last typed per field (restored when the matching tool is chosen),
// the form of new pads and whether new pads are vias.
struct ToolState {
  ToolFieldValues Current;
  ToolFieldValues Remembered;
  int PadForm = 1;
  bool NewPadsAreVias = false;
};

int32_t FieldValue(const ToolFieldValues& values, ToolField field);
void SetFieldValue(ToolFieldValues& values, ToolField field, int32_t value);

// Whether a change of the field would change a selected element: tracks, zones
// and circles for the width, pads for the pad sizes, SMD pads for the SMD
// size, any element for the clearance.
bool AffectsSelection(const ElementList& list, ToolField field);

// The undo step before a change of the field made by the user (the field's
// OnBackup): recorded only when selected elements of the kind exist, so that
// changing a tool value with nothing selected leaves the document unmodified.
// Returns whether a step was recorded.
bool BackupBeforeChange(LayoutDocument& doc, int undoDepth, ToolField field);

// A new value of a field: it becomes the current value (and, when the user
// typed it, the remembered one) and is applied to the selected elements. The
// pad drill never exceeds the outer diameter: a smaller outer diameter pulls
// the drill down with it, a larger drill pushes the outer diameter up; the
// other field's value follows the same way. Returns how many elements changed.
int ChangeToolValue(LayoutDocument& doc, ToolState& state, ToolField field, int32_t value, bool byUser);

// ---- Application to the selection (each returns how many elements changed) ----
// Tracks and zones get the width; circles and arcs the ring width around
// their mid radius (the inner radius stays at least 0).
int ApplyTrackWidth(ElementList& list, int32_t width);
int ApplyPadOuter(ElementList& list, int32_t outer);
int ApplyPadDrill(ElementList& list, int32_t drill);
// SMD pads keep their centre and rotation.
int ApplySmdSize(ElementList& list, int32_t width, int32_t height);
int ApplyClearance(ElementList& list, int32_t clearance);
// Pads get the form (1..9) and their outline is rebuilt.
int ApplyPadForm(ElementList& list, int form);
// Pads on copper layers become vias or stop being vias.
int ApplyVia(ElementList& list, bool on);

// ---- Commands of the tool panel ----
// A pad form chosen in the form popup: the form of new pads and of the
// selected pads (one undo step when pads are selected).
void ChoosePadForm(LayoutDocument& doc, int undoDepth, ToolState& state, int form);

// F12 acts when nothing is selected or the selection holds a pad on a copper layer.
bool ViaSwitchApplies(const ElementList& list);
// F12: one undo step when selected copper pads exist, then the via switch is
// toggled and given to those pads. Returns false when it did not apply.
bool ToggleNewPadsAreVias(LayoutDocument& doc, int undoDepth, ToolState& state);

// FlipSmdButton: width and height exchanged, applied to the selected SMD pads
// (one undo step when there are any).
void FlipSmdSize(LayoutDocument& doc, int undoDepth, ToolState& state);

// A favourite chosen from a list: one undo step when elements of the kind are
// selected, then the field(s) set as if typed.
void ChooseTrackFavourite(LayoutDocument& doc, int undoDepth, ToolState& state, int32_t width);
void ChoosePadFavourite(LayoutDocument& doc, int undoDepth, ToolState& state, int32_t outer, int32_t drill);
void ChooseSmdFavourite(LayoutDocument& doc, int undoDepth, ToolState& state, int32_t width, int32_t height);

}  // namespace lumvek
