#pragma once
// The tool modes of the drawing area and the plain rules around them: which
// mode changes keep the selection, the cursor and the status-line text of each
// mode, the tool hotkeys and the modifier-key panel. Nothing here needs a widget.
#include <string>

#include "files/editorsettings.h"

namespace lumvek {

// ToolMode codes. The code is internal and never stored in files; 4 is unused.
enum ToolMode : int {
  ModeEdit = 0,
  ModeTrack = 1,
  ModePad = 2,
  ModeZoom = 3,
  ModeZone = 5,
  ModeCircle = 6,
  ModeText = 7,
  ModeTest = 8,
  ModeConnect = 9,
  ModeSpecialForm = 10,  // transient: the special-form dialog, then ModePlace
  ModeAutoroute = 11,
  ModePlace = 12,  // a floating set of elements follows the cursor
  ModeMeasure = 13,
  ModeSmdPad = 14,
  ModeSolderMask = 15,
  ModePhotoView = 16,  // transient: the photo view, then behaves as ModeZoom
  ModeRectangle = 17,
};

bool IsToolMode(int mode);

// Whether a change of mode keeps the selection: edit ↔ zoom, and test → edit
// (so that the elements a test click highlighted stay selected), and placing
// a floating set → edit (the placed copies stay selected). Every other change
// deselects every element of the active board.
bool KeepsSelection(int from, int to);

// Leaving test mode, or entering or leaving autoroute mode, repaints everything.
bool NeedsFullRepaint(int from, int to);

// The mode that is really entered for a requested one while the special-form
// dialog and the photo view are not part of the editor: the special form
// falls back to edit mode, the photo view to zoom mode.
int EffectiveToolMode(int requested);

enum class CursorShape { Arrow, Magnifier, Test, Changer, Connect, Autoroute, Ring, Split };

// The drawing-area cursor of a mode (the node cursor Changer is chosen by the
// edit mode itself while the pointer is over a node).
CursorShape CursorShapeOf(int mode);

// What the status text of a mode depends on.
struct ModeStatus {
  bool Drawing = false;         // a track or zone is under construction
  bool NodeCursor = false;      // edit mode: the pointer is over a node
  bool FrameDrag = false;       // edit mode: a selection frame is being dragged
  bool StartPadChosen = false;  // connection mode: the first pad is chosen
};

// The help-line text of a mode in the current language; empty for modes without one.
std::string ModeStatusText(int mode, const ModeStatus& status);

// Help-line texts of the tool-panel spin edits: over a knob, and while one is dragged.
std::string KnobHoverText();
std::string KnobDragText();

// ---- Tool hotkeys ----
// The hotkey string holds one character per tool, by position; "_" (or a
// missing character) leaves a tool without a key (ToolHotkeyCount, and the
// string's normalisation, come with the settings).

// The mode of the tool at a hotkey position: 0 Zoom, 1 Track, 2 Pad, 3 SMD pad,
// 4 Circle, 5 Rectangle, 6 Zone, 7 Special form, 8 Text, 9 Connections,
// 10 Autoroute, 11 Test, 12 Measure, 13 Photoview, 14 Solder mask.
int HotkeyPositionMode(int position);

// The first position whose character equals the key (letters compared without
// regard to case); −1 when none does. "_" never matches.
int HotkeyPosition(const std::string& hotkeys, char key);

struct ToolKeyDecision {
  bool Consumed = false;  // the key must not reach anything else
  int Mode = -1;          // the tool to switch to; −1 for none
};

// A key press seen by the window's shortcut handling. Tool keys act only while
// the drawing area has the keyboard focus and neither Alt nor Ctrl is held (so
// Ctrl+letter stays a menu shortcut); a key equal to a hotkey is then consumed.
ToolKeyDecision DecideToolKey(const std::string& hotkeys, char key, bool drawingAreaFocused, bool alt, bool ctrl);

// ---- Modifier-key panel ----
// Visible in modes 1, 2, 5, 6, 7, 10, 12, 13, 14 and 17, and in edit mode while
// a selection is moved or a node dragged.
bool KeyPanelVisible(int mode, bool movingInEditMode);

struct KeyPanelContent {
  std::string CtrlKey, CtrlMeaning;
  std::string ShiftKey, ShiftMeaning;
  std::string SpaceKey, SpaceMeaning;
};
// The panel's labels; Shift reads "no capture" while Ctrl is held, and Ctrl
// reads "fine adjustment" while a tool-panel field is dragged.
KeyPanelContent KeyPanelTexts(bool ctrlHeld, bool fieldDragged);

}  // namespace lumvek
