// TForm1 as the host of the drawing and editing tools: what the tools read
// (tool values, switches, the crosshair) and what they ask of the window
// (undo steps, repaints, the status of the mode, menus, dialogs, questions).
#include <QMenu>
#include <QToolButton>

#include "editor/aids/lumvekspinedit60.h"
#include "editor/boardview.h"
#include "editor/cursors.h"
#include "editor/keypanel.h"
#include "editor/mainwindow.h"
#include "editor/statuspanel.h"
#include "editor/toolpanel.h"
#include "editor/tools/boardtool.h"
#include "editor/tools/nodemenu.h"
#include "editor/tools/toolset.h"
#include "editor/tools/toolsupport.h"
#include "model/language.h"
#include "model/undo.h"

namespace lumvek {

namespace {
// Converts the string Tr gives for a three-language triple into a QString.
QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }
}  // namespace

// Each tool from MakeBoardTools is moved into tools_ under its mode, replacing any tool already
// stored for that mode.
void TForm1::InstallBoardTools() {
  for (auto& [mode, tool] : MakeBoardTools(*this)) tools_[mode] = std::move(tool);
  View().PaintOverlay = [this](QPainter& painter) {
    // Paints only when the current mode has a tool and that tool is a TBoardTool; otherwise
    // nothing is drawn over the board.
    if (auto it = tools_.find(state_.ToolMode); it != tools_.end())
      if (auto* tool = dynamic_cast<TBoardTool*>(it->second.get())) tool->PaintOverlay(painter);
  };
  // Popup_Rechteck: the rectangle tool draws a track or a zone.
  if (QToolButton* button = toolPanel_->ToolButton(ModeRectangle)) {
    // Parented to the button, so it is deleted with it; the arrow opens the menu and a plain click
    // still chooses the tool.
    auto* popup = new QMenu(button);
    popup->setObjectName("Popup_Rechteck");
    popup->addAction(Text({"Leiterbahn", "Track", "Piste"}), this, [this] { SetRectangleAsZone(false); });
    popup->addAction(Text({"Fläche", "Zone", "Zone"}), this, [this] { SetRectangleAsZone(true); });
    button->setMenu(popup);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  ApplyCrosshairSettings();
}

// The flag reaches the tools through Switches(); without a rectangle button, only the flag is set.
void TForm1::SetRectangleAsZone(bool zone) {
  rectangleAsZone_ = zone;
  if (QToolButton* button = toolPanel_->ToolButton(ModeRectangle))
    button->setToolTip(zone ? Text({"Rechteck als Fläche", "Rectangle as zone", "Rectangle en zone"})
                            : Text({"Rechteck als Leiterbahn", "Rectangle as track", "Rectangle en piste"}));
}

void TForm1::ApplyCrosshairSettings() {
  crosshair_.ShowBox = settings_.FkTextBox;
  crosshair_.Diagonals = settings_.FkDiagonal;
  crosshair_.BigText = settings_.FkTextBig;
  crosshair_.TransparentBox = settings_.FkTransparent;
  crosshair_.BlackBox = settings_.FkTextBlack;
}

TNewElementValues TForm1::ToolValues() const {
  const TToolValues& v = state_.Tools.Current;
  TNewElementValues n;
  n.TrackWidth = v.TrackWidth;
  n.PadOuter = v.PadOuter;
  n.PadDrill = v.PadDrill;
  n.PadForm = state_.Tools.PadForm;
  n.NewPadsAreVias = state_.Tools.NewPadsAreVias;
  n.SmdX = v.SmdX;
  n.SmdY = v.SmdY;
  n.Clearance = v.Clearance;
  return n;
}

// Current and Remembered get the same values before the fields, the pad form and the through-pad
// check are refreshed.
void TForm1::SetToolValues(const TNewElementValues& n) {
  const TToolValues values{n.TrackWidth, n.PadOuter, n.PadDrill, n.SmdX, n.SmdY, n.Clearance};
  state_.Tools.Current = values;
  state_.Tools.Remembered = values;
  state_.Tools.PadForm = n.PadForm;
  state_.Tools.NewPadsAreVias = n.NewPadsAreVias;
  ShowToolValues();
  toolPanel_->ShowPadForm(n.PadForm, n.NewPadsAreVias);
  menu_.Durchkontaktierung1->setChecked(n.NewPadsAreVias);
}

// A copy taken at the time of the call; the cutout flags are read live from the status panel
// buttons.
TToolSwitches TForm1::Switches() const {
  TToolSwitches s;
  s.AutoCapture = state_.AutoCapture;
  s.RubberBandLevel = state_.RubberBandLevel;
  s.CutoutZone = status_->SB_Sperrflaeche_Polygon->isChecked();
  s.CutoutRectangle = status_->SB_Sperrflaeche_Rect->isChecked();
  s.RectangleAsZone = rectangleAsZone_;
  s.OptimiseTracks = settings_.TracksOptimieren;
  s.DoubleClickTakesValues = settings_.DoppelklickZumFangen;
  return s;
}

void TForm1::SetBendMode(int mode) {
  state_.BendMode = mode;
  status_->KeyPanel->SetBendModeLabel(QString::fromStdString(BendModeLabel(mode)));
}

// Commands are updated after the drop, so undo enabling follows the shorter history.
void TForm1::DropLastUndo() {
  lumvek::DropLastUndo(doc_);
  UpdateCommands();
}

void TForm1::SelectionChanged() {
  View().SelectionChanged();
  UpdateCommands();
}

// Status and drawing flag are stored before the cursor, help line and key panel are refreshed from
// them.
void TForm1::SetToolStatus(const TToolStatus& status) {
  toolStatus_ = status;
  state_.Drawing = status.Drawing;
  const TCursorShape shape =
      state_.ToolMode == ModeEdit && status.NodeCursor ? TCursorShape::Changer : CursorShapeOf(state_.ToolMode);
  View().PaintBox()->setCursor(CursorFor(shape));
  RefreshHelpLine();
  RefreshKeyPanel();
}

void TForm1::ShowExtraCoordinates(const std::vector<TBoxLine>& lines) { status_->ShowExtraCoordinates(lines); }

bool TForm1::AskYesNo(const std::string& text) {
  return asker_->Ask({ProgramName(), text, TMessageIcon::Question}, TButtons::YesNo) == TAnswer::Yes;
}

void TForm1::Inform(const std::string& title, const std::string& text) {
  asker_->Tell({title.empty() ? ProgramName() : title, text, TMessageIcon::Information});
}

void TForm1::OpenNodeMenu(const TNodeMenuRequest& request) {
  TBoard* board = doc_.Active();
  // Returns quietly when no board is active or the index is outside 0..size−1. Example: Element
  // −1, or Element equal to Objects.size().
  if (!board || request.Element < 0 || request.Element >= int(board->Objects.size())) return;
  const TNodeMenuItems items = NodeMenuItems(*board->Objects[request.Element], request.Node);
  QMenu menu(this);
  menu.setObjectName("KnotenPopup");
  // Each action captures request and command by value and runs on them as they were when the menu
  // opened. ElementsChanged follows only when RunNodeCommand reports a change.
  auto add = [&](const TTriple& caption, bool enabled, TNodeCommand command) {
    QAction* a = menu.addAction(Text(caption), this, [this, request, command] {
      if (RunNodeCommand(*this, request, command)) ElementsChanged();
    });
    a->setEnabled(enabled);
  };
  add({"Knoten entfernen", "Remove node", "Supprimer le noeud"}, items.RemoveNode, TNodeCommand::RemoveNode);
  add({"Knoten am Raster ausrichten", "Snap node to grid", "Aligner le noeud sur la grille"}, items.SnapNode,
      TNodeCommand::SnapNode);
  add({"Alle Knoten am Raster ausrichten", "Snap all nodes to grid", "Aligner tous les noeuds sur la grille"},
      items.SnapAllNodes, TNodeCommand::SnapAllNodes);
  add({"Leiterbahn trennen", "Split track", "Couper la piste"}, items.SplitTrack, TNodeCommand::SplitTrack);
  add({"Leiterbahnen verbinden", "Join tracks", "Joindre les pistes"}, items.JoinTracks, TNodeCommand::JoinTracks);
  // With a hook set, the menu goes to the hook and is never shown. The menu is local and is
  // destroyed on return, so the hook must finish with it within the call.
  if (nodeMenuHook_) {
    nodeMenuHook_(menu);
    return;
  }
  // exec blocks until a choice or dismissal; the client point is mapped from the paint box to
  // global coordinates.
  menu.exec(View().PaintBox()->mapToGlobal(request.Client));
}

void TForm1::OpenElementMenu(const TElementMenuRequest& request) {
  ShowElementMenu(request.Element, request.At, request.Client);
}

bool TForm1::RunTextDialog(TTextDialogValues& values, bool newText) {
  return asker_->EditText(values, newText, settings_.SchrifthoeheBegrenzen);
}

// With no active board, the result is Cancelled and no dialog opens.
TComponentDialogOutcome TForm1::RunComponentDialog(uint16_t component) {
  TBoard* board = doc_.Active();
  if (!board) return TComponentDialogOutcome::Cancelled;
  return asker_->EditComponent(unit_, board->Objects, component, true);
}

}  // namespace lumvek
