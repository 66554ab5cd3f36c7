/*
 * WindowToolHost connects the drawing and editing tools to the window by reading and writing the
 * shared WindowParts: tool values, switches, the crosshair, the clipboard and the document all
 * live there, not in the host. ToolHost calls come from the tools. They change that state and then
 * refresh the view and the command enabling, so menus and buttons follow each edit.
 * ToolModeDisplay calls come from the mode controller in parts_.Modes and carry a mode change into
 * the tool panel, the status panel, the cursor and the canvas. The only state the host owns itself
 * is the guard of a long run.
 */
#include "editor/window/windowtoolhost.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "edit/documentcommands.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/tools/toolsupport.h"
#include "editor/panels/autorouterpanel.h"
#include "editor/panels/drcpanel.h"
#include "editor/view/boardview.h"
#include "editor/view/cursors.h"
#include "editor/window/commandenabling.h"
#include "editor/window/contextmenus.h"
#include "editor/window/drawingareakeys.h"
#include "editor/window/drccommands.h"
#include "editor/window/runinputguard.h"
#include "editor/window/layerswitching.h"
#include "editor/window/pointertracker.h"
#include "editor/window/toolvaluefields.h"
#include "editor/window/windowparts.h"
#include "model/language.h"
#include "model/undo.h"

namespace lumvek {

namespace {
// Converts the string Tr gives for a three-language triple into a QString for widgets and menu
// actions.
QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }
}  // namespace

// The modes get this host before the overlay hook is set, and the overlay is forwarded to them.
// The lambda captures this, so the host must outlive the view's use of PaintOverlay.
void WindowToolHost::InstallBoardTools() {
  parts_.Modes->InstallBoardTools(*this);
  View().PaintOverlay = [this](QPainter& painter) { parts_.Modes->PaintOverlay(painter); };
  // The rectangle popup: the rectangle tool draws a track or a zone.
  if (QToolButton* button = parts_.Tools->ToolButton(ModeRectangle)) {
    // The popup is a child of the button, so Qt deletes it with the button. MenuButtonPopup keeps
    // a plain click for choosing the tool and puts the menu on the arrow.
    auto* popup = new QMenu(button);
    popup->setObjectName("RectanglePopup");
    // The window is the context object, so these connections end when the window is destroyed.
    popup->addAction(Text({"Leiterbahn", "Track", "Piste"}), parts_.Window, [this] { SetRectangleAsZone(false); });
    popup->addAction(Text({"Fläche", "Zone", "Zone"}), parts_.Window, [this] { SetRectangleAsZone(true); });
    button->setMenu(popup);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  // The crosshair's look is copied from the settings only here; a later change of the settings
  // shows only after another copy.
  ApplyCrosshairSettings();
}

// The flag goes to the tools through Switches(). If there is no rectangle button, only the flag
// changes and no tooltip is set.
void WindowToolHost::SetRectangleAsZone(bool zone) {
  parts_.RectangleAsZone = zone;
  if (QToolButton* button = parts_.Tools->ToolButton(ModeRectangle))
    button->setToolTip(zone ? Text({"Rechteck als Fläche", "Rectangle as zone", "Rectangle en zone"})
                            : Text({"Rechteck als Leiterbahn", "Rectangle as track", "Rectangle en piste"}));
}

void WindowToolHost::ApplyCrosshairSettings() {
  const EditorSettings& s = parts_.Settings;
  CrosshairState& c = parts_.Crosshair;
  c.ShowBox = s.CrosshairInfoBox;
  c.Diagonals = s.CrosshairDiagonals;
  c.BigText = s.CrosshairBigText;
  c.TransparentBox = s.CrosshairTransparentBox;
  c.BlackBox = s.CrosshairBlackBox;
}

// ---- ToolHost ----

LayoutDocument& WindowToolHost::Document() { return parts_.Doc; }

BoardView& WindowToolHost::View() { return parts_.View(); }

// Joins the current field values with the pad form and via flag, which ToolState keeps outside the
// fields.
NewElementValues WindowToolHost::ToolValues() const {
  const ToolState& tools = parts_.State.Tools;
  const ToolFieldValues& v = tools.Current;
  NewElementValues n;
  n.TrackWidth = v.TrackWidth;
  n.PadOuter = v.PadOuter;
  n.PadDrill = v.PadDrill;
  n.PadForm = tools.PadForm;
  n.NewPadsAreVias = tools.NewPadsAreVias;
  n.SmdX = v.SmdX;
  n.SmdY = v.SmdY;
  n.Clearance = v.Clearance;
  return n;
}

// Current and Remembered are set to the same values. The state is written before the widgets are
// refreshed, because Show() is given no values. The through-pad menu check is set so that it
// matches NewPadsAreVias.
void WindowToolHost::SetToolValues(const NewElementValues& n) {
  ToolState& tools = parts_.State.Tools;
  const ToolFieldValues values{n.TrackWidth, n.PadOuter, n.PadDrill, n.SmdX, n.SmdY, n.Clearance};
  tools.Current = values;
  tools.Remembered = values;
  tools.PadForm = n.PadForm;
  tools.NewPadsAreVias = n.NewPadsAreVias;
  parts_.Values->Show();
  parts_.Tools->ShowPadForm(n.PadForm, n.NewPadsAreVias);
  parts_.Menu.ThroughPadAction->setChecked(n.NewPadsAreVias);
}

// A snapshot taken at the time of the call: the two cutout flags are read live from the status
// panel's buttons, and the rest comes from the state and the settings. A tool sees later changes
// only when it calls again.
ToolSwitches WindowToolHost::Switches() const {
  ToolSwitches s;
  s.AutoCapture = parts_.State.AutoCapture;
  s.RubberBandLevel = parts_.State.RubberBandLevel;
  s.CutoutZone = parts_.Status->CutoutPolygonButton->isChecked();
  s.CutoutRectangle = parts_.Status->CutoutRectangleButton->isChecked();
  s.RectangleAsZone = parts_.RectangleAsZone;
  s.OptimiseTracks = parts_.Settings.OptimiseTrackNodes;
  s.DoubleClickTakesValues = parts_.Settings.DoubleClickTakesSizes;
  return s;
}

int WindowToolHost::BendMode() const { return parts_.State.BendMode; }

// Stores the mode and shows its name, from BendModeLabel, in the key panel.
void WindowToolHost::SetBendMode(int mode) {
  parts_.State.BendMode = mode;
  parts_.Status->Keys->SetBendModeLabel(QString::fromStdString(BendModeLabel(mode)));
}

// Uses the undo depth from the settings, then updates the commands so undo enabling follows the
// new step.
void WindowToolHost::RecordUndo() {
  lumvek::RecordUndo(parts_.Doc, parts_.Settings.UndoDepth);
  parts_.Commands->Update();
}

void WindowToolHost::DropLastUndo() {
  lumvek::DropLastUndo(parts_.Doc);
  parts_.Commands->Update();
}

// Repaints the board, records that elements changed, and only then updates the commands, so the
// update already sees the change.
void WindowToolHost::ElementsChanged() {
  View().BoardChanged();
  parts_.Commands->NoteElementsChanged();
  parts_.Commands->Update();
}

void WindowToolHost::SelectionChanged() {
  View().SelectionChanged();
  parts_.Commands->Update();
}

void WindowToolHost::SetToolMode(ToolMode mode) { parts_.Modes->SetToolMode(mode); }

void WindowToolHost::SetToolStatus(const ToolStatus& status) { parts_.Modes->SetToolStatus(status); }

void WindowToolHost::SetActiveLayer(int layer) { parts_.Layers->SetActiveLayer(layer); }

ElementList& WindowToolHost::Clipboard() { return parts_.Clipboard; }

CrosshairState& WindowToolHost::Crosshair() { return parts_.Crosshair; }

void WindowToolHost::ShowExtraCoordinates(const std::vector<BoxLine>& lines) {
  parts_.Status->ShowExtraCoordinates(lines);
}

void WindowToolHost::ShowCursorCoordinates(PointF p) { parts_.Pointer->ShowCoordinates(p); }

const ConnectivityIndex& WindowToolHost::Connectivity() { return parts_.CurrentConnectivity(); }

bool WindowToolHost::TestFollowsRubberBands() const { return parts_.Settings.TestFollowsRubberBands; }

// Only Answer::Yes gives true; any other answer counts as no.
bool WindowToolHost::AskYesNo(const std::string& text) {
  return parts_.UserAsker->Ask({ProgramName(), text, MessageIcon::Question}, MessageButtons::YesNo) == Answer::Yes;
}

// The router panel gets the editor's grid only when it is shown; hiding it leaves its grid as it
// was.
void WindowToolHost::ShowRouterPanel(bool shown) {
  if (shown) parts_.RouterPanel->SetEditorGrid(View().FullGrid());
  parts_.RouterPanel->setVisible(shown);
}

AutorouterSettings WindowToolHost::RouterSettings() { return parts_.RouterPanel->Settings(); }

// The rules as the check panel shows them now.
DrcSettings WindowToolHost::RuleSettings() const { return parts_.Drc->Panel().Rules(); }

int WindowToolHost::UndoDepth() const { return parts_.Settings.UndoDepth; }

// repaint() paints at once, unlike update(), so the status shows even while the run keeps the
// event loop busy.
void WindowToolHost::ShowRouterStatus(const std::string& text, int percent) {
  parts_.RouterPanel->ShowStatus(text, percent);
  parts_.RouterPanel->repaint();
}

// The guard lives from BeginLongRun to EndLongRun, and a second Begin destroys the first guard.
// With no guard, LongRunGoesOn returns true, so a run outside Begin/End is never stopped.
void WindowToolHost::BeginLongRun() { longRun_ = std::make_unique<RunInputGuard>(); }

bool WindowToolHost::LongRunGoesOn() { return !longRun_ || longRun_->KeepGoing(); }

void WindowToolHost::EndLongRun() { longRun_.reset(); }

// An empty title is replaced by the program's name.
void WindowToolHost::Inform(const std::string& title, const std::string& text) {
  parts_.UserAsker->Tell({title.empty() ? ProgramName() : title, text, MessageIcon::Information});
}

void WindowToolHost::OpenNodeMenu(const NodeMenuRequest& request) { parts_.Menus->ShowNodeMenu(request); }

void WindowToolHost::OpenElementMenu(const ElementMenuRequest& request) {
  parts_.Menus->ShowElementMenu(request.Element, request.At, request.Client);
}

bool WindowToolHost::RunTextDialog(TextDialogValues& values, bool newText) {
  return parts_.UserAsker->EditText(values, newText, parts_.Settings.TextHeightLimited);
}

// With no active board, the result is Cancelled and no dialog opens.
ComponentDialogOutcome WindowToolHost::RunComponentDialog(uint16_t component) {
  Board* board = parts_.Doc.Active();
  if (!board) return ComponentDialogOutcome::Cancelled;
  return parts_.UserAsker->EditComponent(parts_.Unit, board->Objects, component, true);
}

// ---- ToolModeDisplay ----

void WindowToolHost::RedrawBoard() { View().BoardChanged(); }

// The layer controls are disabled only for photo view. Each cutout button stays checked only when
// its own mode is requested: the polygon cutout for ModeZone and the rectangle cutout for
// ModeRectangle. Switches() then reports no cutout in the other modes.
void WindowToolHost::FollowRequestedMode(ToolMode requested) {
  StatusPanel& status = *parts_.Status;
  status.Layers->setEnabled(requested != ModePhotoView);
  if (requested != ModeZone) status.CutoutPolygonButton->setChecked(false);
  if (requested != ModeRectangle) status.CutoutRectangleButton->setChecked(false);
}

bool WindowToolHost::MaskView() const { return parts_.Display.MaskView; }

// The whole display options are handed to the view again, not only the mask flag.
void WindowToolHost::SetMaskView(bool on) {
  parts_.Display.MaskView = on;
  View().SetDisplayOptions(parts_.Display);
}

void WindowToolHost::ShowCursor(CursorShape shape) { View().Canvas()->setCursor(CursorFor(shape)); }

void WindowToolHost::ShowToolValues(bool withPadForm) {
  const ToolState& tools = parts_.State.Tools;
  if (withPadForm) parts_.Tools->ShowPadForm(tools.PadForm, tools.NewPadsAreVias);
  parts_.Values->Show();
}

// Example: ModePlace presses the Edit button, while the view is still told ModePlace.
void WindowToolHost::ShowMode(ToolMode mode) {
  // The floating set shows the Edit button.
  parts_.Tools->PressToolButton(mode == ModePlace ? ModeEdit : mode);
  parts_.Layers->UpdateGroundPlaneGroup();
  View().SetToolMode(mode);
}

// The canvas is repainted and the commands are updated before the help line and the key panel are
// refreshed through ToolStatusChanged.
void WindowToolHost::ModeEntered() {
  View().Canvas()->update();
  parts_.Commands->Update();
  ToolStatusChanged();
}

void WindowToolHost::ToolStatusChanged() {
  parts_.Pointer->RefreshHelpLine();
  parts_.Keys->RefreshKeyPanel();
}

// The tool panel gives the pressed mode as an integer; it is cast back to ToolMode.
ToolMode WindowToolHost::PressedToolButton() const { return static_cast<ToolMode>(parts_.Tools->PressedToolMode()); }

// When a mode has no button, nothing is checked and false tells the caller so.
bool WindowToolHost::PressToolButton(ToolMode mode) {
  QToolButton* button = parts_.Tools->ToolButton(mode);
  if (!button) return false;
  button->setChecked(true);
  return true;
}

// Sends a mouse move at the pointer's present position, so the tools react at once after a change
// without the user moving the mouse. Example: canvas at global (100,50) with the pointer at
// (130,70) gives at = (30,20), which is inside the rect, so the event goes out. sendEvent delivers
// it at once, before this method returns.
void WindowToolHost::ReplayPointerMove() {
  QWidget* box = View().Canvas();
  box->update();
  const QPoint global = QCursor::pos();
  const QPoint at = box->mapFromGlobal(global);
  if (box->rect().contains(at)) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(global), Qt::NoButton, QGuiApplication::mouseButtons(),
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(box, &move);
  }
}

}  // namespace lumvek
