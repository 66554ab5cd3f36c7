#pragma once
// ToolHost: the narrow interface through which the drawing and editing tools
// talk to the main window. A tool never reaches for a widget of the window:
// it reads the document, the board view, the tool-panel values and the
// window's switches here, and asks the window to record undo steps, repaint,
// change the mode, open its menus and dialogs and ask its questions. The
// window's WindowToolHost (editor/window/windowtoolhost.h) implements it;
// tests use a scripted host.
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "check/connectivity.h"
#include "edit/toolmodes.h"
#include "editor/dialogs/componentdialog.h"
#include "editor/dialogs/textdialog.h"
#include "files/featuresettings.h"
#include "model/document.h"
#include "render/crosshair.h"

namespace lumvek {

class BoardView;

// What new elements get: the values of the tool panel's fields, in world
// units (the pad sizes are diameters).
struct NewElementValues {
  int32_t TrackWidth = 8000;             // WidthEdit: tracks, zone outlines, circle rings
  int32_t PadOuter = 18000;              // PadOuterEdit
  int32_t PadDrill = 6000;               // PadDrillEdit, never above PadOuter
  int PadForm = FormRound;               // 1..9, PadFormMenu
  bool NewPadsAreVias = false;           // ThroughPadAction (F12)
  int32_t SmdX = 9000;                   // SmdWidthEdit
  int32_t SmdY = 18000;                  // SmdHeightEdit
  int32_t Clearance = DefaultClearance;  // ClearanceEdit
  bool operator==(const NewElementValues&) const = default;
};

// The window's switches and settings the tools follow.
struct ToolSwitches {
  bool AutoCapture = true;             // CaptureButton
  int RubberBandLevel = 0;             // RubberBandButton: 0 off, 1 pad centres, 2 pad outlines
  bool CutoutZone = false;             // CutoutPolygonButton is down: zones become ground-plane cut-outs
  bool CutoutRectangle = false;        // CutoutRectangleButton is down: rectangles become cut-out zones
  bool RectangleAsZone = false;        // the rectangle popup: "Zone" chosen instead of "Track"
  bool OptimiseTracks = true;          // setting OptimiseTrackNodes
  bool DoubleClickTakesValues = true;  // setting DoubleClickTakesSizes
};

// What the window shows about the current tool: the help line, the node
// cursor and the modifier-key panel depend on it.
struct ToolStatus {
  // A multi-click or drag operation is in progress (EditorState's drawing
  // flag): a track or zone under construction, a frame, move, node, origin,
  // circle, rectangle or measure drag.
  bool Drawing = false;
  bool NodeCursor = false;  // edit mode: the pointer is over a node of the single selected track, zone or arc
  bool FrameDrag = false;   // edit mode: a selection frame is being dragged
  bool Moving = false;      // edit mode: a selection is moved or a node, handle or the origin dragged
  bool OverRubberBand = false;  // connection mode: a click cuts the band under the pointer
  int StartPad = -1;            // connection mode: the pad a band is being drawn from (index), −1 none
  bool operator==(const ToolStatus&) const = default;
};

// A right click on a node handle of the single selected track or zone.
struct NodeMenuRequest {
  int Element = -1;  // index in the active board's list
  int Node = -1;     // node index (below EdgeNodeBase)
  PointF At;         // board point of the click
  QPoint Client;     // pixels in the drawing area, where the menu opens
};

// A right click anywhere else: the context menu.
struct ElementMenuRequest {
  int Element = -1;  // the right-clicked element, −1 for none
  PointF At;
  QPoint Client;
};

class ToolHost {
 public:
  virtual ~ToolHost() = default;

  // ---- Document and view ----
  virtual LayoutDocument& Document() = 0;
  Board* ActiveBoard() { return Document().Active(); }
  // The drawing area: zoom, grid (with the half grid of Shift applied), the
  // last frame for previews, UpdateOverlay() to repaint only the overlay.
  virtual BoardView& View() = 0;

  // Which copper of the active board is connected: the index is built again
  // first when the board changed since (see ConnectivityIndex::Describes).
  virtual const ConnectivityIndex& Connectivity() = 0;
  // The settings of test mode: rubber bands are followed (TestLuftlinien).
  virtual bool TestFollowsRubberBands() const = 0;

  // ---- Tool values and switches ----
  virtual NewElementValues ToolValues() const = 0;
  // The tools changed tool values (arrow keys while drawing or placing, a
  // double click taking the sizes of the selection): they become the current
  // and the remembered values and the fields show them. Unlike a change typed
  // into a field, this never applies them to the selected elements and
  // records no undo step.
  virtual void SetToolValues(const NewElementValues& values) = 0;
  virtual ToolSwitches Switches() const = 0;
  // BendMode 0..4 of tracks and zones (EditorState); setting it also shows
  // BendModeLabel(mode) in the modifier-key panel.
  virtual int BendMode() const = 0;
  virtual void SetBendMode(int mode) = 0;

  // ---- Changes ----
  // One undo step of the active board, with the window's undo depth; marks the
  // document modified.
  virtual void RecordUndo() = 0;
  // Removes the newest undo step (an operation that recorded it came to nothing).
  virtual void DropLastUndo() = 0;
  // Elements of the active board (or its zero point) changed: the document is
  // modified, the view rebuilds its element cache and repaints, the commands
  // and panels are updated.
  virtual void ElementsChanged() = 0;
  // Only the selection changed: repaint and update the commands; the document
  // stays unmodified.
  virtual void SelectionChanged() = 0;

  // ---- Window state ----
  // Changes the tool mode as the tool buttons do (ToolModeController::SetToolMode).
  // A tool may call it from its handlers and from Enter() (the text tool falls
  // back to edit mode when its dialog is cancelled); the mode switch must
  // therefore allow a nested call from Enter() and not undo its effect.
  virtual void SetToolMode(ToolMode mode) = 0;
  virtual void SetToolStatus(const ToolStatus& status) = 0;
  // The layer bar's SetActiveLayer (F9 and F11 while a track or zone is drawn).
  virtual void SetActiveLayer(int layer) = 0;
  // The one clipboard list of element copies (paste, duplicate, macros).
  virtual ElementList& Clipboard() = 0;
  // The window's cursor overlay; its look (FK_ settings) is set by the window,
  // the tools set position, mode, reference point and texts. Drawn means
  // "show it"; the window clears it when the pointer leaves the drawing area.
  virtual CrosshairState& Crosshair() = 0;
  // ExtraCoordinatesPanel: the offset lines (dX, dY, distance or the arc data)
  // while measuring and moving; an empty list hides the panel.
  virtual void ShowExtraCoordinates(const std::vector<BoxLine>& lines) = 0;
  // The coordinate readout (XLabel, YLabel and the ruler markers) shows the
  // point the crosshair shows, so that both readouts always agree.
  virtual void ShowCursorCoordinates(PointF p) = 0;

  // ---- Autorouter (mode 11) ----
  // Its panel is shown while the mode is on; it gives the routing settings and
  // shows the status of a run. The design-rule settings are those a routed
  // track must keep (the check's copper distance).
  virtual void ShowRouterPanel(bool shown) = 0;
  virtual AutorouterSettings RouterSettings() = 0;
  virtual DrcSettings RuleSettings() const = 0;
  virtual int UndoDepth() const = 0;
  virtual void ShowRouterStatus(const std::string& text, int percent) = 0;
  // A long computation of a tool (a route) runs between Begin and End: the
  // window keeps painting, the user's input is dropped, and Escape asks the
  // computation to stop (LongRunGoesOn turns false).
  virtual void BeginLongRun() = 0;
  virtual bool LongRunGoesOn() = 0;
  virtual void EndLongRun() = 0;

  // ---- Questions, menus, dialogs (never a modal box from a tool) ----
  // A Yes/No question titled with the program name; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // An information or warning box.
  virtual void Inform(const std::string& title, const std::string& text) = 0;
  // The node menu at the click; its items run RunNodeCommand.
  virtual void OpenNodeMenu(const NodeMenuRequest& request) = 0;
  // The context menu, remembering the element and the click position.
  virtual void OpenElementMenu(const ElementMenuRequest& request) = 0;
  // The text dialog TextDialog with the values; OK stores the edited
  // values and returns true. newText offers the numbering (placing new texts);
  // editing an existing text hides it.
  virtual bool RunTextDialog(TextDialogValues& values, bool newText) = 0;
  // The component dialog ComponentDialog for an existing component of the active
  // board, carried out with RunComponentDialog (componentdialog.h). The caller
  // records the undo step before and drops it when the result is Cancelled.
  virtual ComponentDialogOutcome RunComponentDialog(uint16_t component) = 0;
};

}  // namespace lumvek
