// MainWindow as the host of the drawing and editing tools: what the tools read
// (tool values, switches, the crosshair) and what they ask of the window
// (undo steps, repaints, the status of the mode, menus, dialogs, questions).
#include <QMenu>
#include <QToolButton>

#include "editor/aids/unitspinedit.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/tools/boardtool.h"
#include "editor/tools/nodemenu.h"
#include "editor/tools/toolset.h"
#include "editor/tools/toolsupport.h"
#include "editor/view/boardview.h"
#include "editor/view/cursors.h"
#include "editor/window/mainwindow.h"
#include "model/language.h"
#include "model/undo.h"

namespace lumvek {

namespace {
QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }
}  // namespace

void MainWindow::InstallBoardTools() {
  for (auto& [mode, tool] : MakeBoardTools(*this)) tools_[mode] = std::move(tool);
  View().PaintOverlay = [this](QPainter& painter) {
    if (auto it = tools_.find(state_.ToolMode); it != tools_.end())
      if (auto* tool = dynamic_cast<BoardTool*>(it->second.get())) tool->PaintOverlay(painter);
  };
  // The rectangle popup: the rectangle tool draws a track or a zone.
  if (QToolButton* button = toolPanel_->ToolButton(ModeRectangle)) {
    auto* popup = new QMenu(button);
    popup->setObjectName("RectanglePopup");
    popup->addAction(Text({"Leiterbahn", "Track", "Piste"}), this, [this] { SetRectangleAsZone(false); });
    popup->addAction(Text({"Fläche", "Zone", "Zone"}), this, [this] { SetRectangleAsZone(true); });
    button->setMenu(popup);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  ApplyCrosshairSettings();
}

void MainWindow::SetRectangleAsZone(bool zone) {
  rectangleAsZone_ = zone;
  if (QToolButton* button = toolPanel_->ToolButton(ModeRectangle))
    button->setToolTip(zone ? Text({"Rechteck als Fläche", "Rectangle as zone", "Rectangle en zone"})
                            : Text({"Rechteck als Leiterbahn", "Rectangle as track", "Rectangle en piste"}));
}

void MainWindow::ApplyCrosshairSettings() {
  crosshair_.ShowBox = settings_.CrosshairInfoBox;
  crosshair_.Diagonals = settings_.CrosshairDiagonals;
  crosshair_.BigText = settings_.CrosshairBigText;
  crosshair_.TransparentBox = settings_.CrosshairTransparentBox;
  crosshair_.BlackBox = settings_.CrosshairBlackBox;
}

NewElementValues MainWindow::ToolValues() const {
  const ToolFieldValues& v = state_.Tools.Current;
  NewElementValues n;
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

void MainWindow::SetToolValues(const NewElementValues& n) {
  const ToolFieldValues values{n.TrackWidth, n.PadOuter, n.PadDrill, n.SmdX, n.SmdY, n.Clearance};
  state_.Tools.Current = values;
  state_.Tools.Remembered = values;
  state_.Tools.PadForm = n.PadForm;
  state_.Tools.NewPadsAreVias = n.NewPadsAreVias;
  ShowToolValues();
  toolPanel_->ShowPadForm(n.PadForm, n.NewPadsAreVias);
  menu_.ThroughPadAction->setChecked(n.NewPadsAreVias);
}

ToolSwitches MainWindow::Switches() const {
  ToolSwitches s;
  s.AutoCapture = state_.AutoCapture;
  s.RubberBandLevel = state_.RubberBandLevel;
  s.CutoutZone = status_->CutoutPolygonButton->isChecked();
  s.CutoutRectangle = status_->CutoutRectangleButton->isChecked();
  s.RectangleAsZone = rectangleAsZone_;
  s.OptimiseTracks = settings_.OptimiseTrackNodes;
  s.DoubleClickTakesValues = settings_.DoubleClickTakesSizes;
  return s;
}

void MainWindow::SetBendMode(int mode) {
  state_.BendMode = mode;
  status_->Keys->SetBendModeLabel(QString::fromStdString(BendModeLabel(mode)));
}

void MainWindow::DropLastUndo() {
  lumvek::DropLastUndo(doc_);
  UpdateCommands();
}

void MainWindow::SelectionChanged() {
  View().SelectionChanged();
  UpdateCommands();
}

void MainWindow::SetToolStatus(const ToolStatus& status) {
  toolStatus_ = status;
  state_.Drawing = status.Drawing;
  const CursorShape shape =
      state_.ToolMode == ModeEdit && status.NodeCursor ? CursorShape::Changer : CursorShapeOf(state_.ToolMode);
  View().Canvas()->setCursor(CursorFor(shape));
  RefreshHelpLine();
  RefreshKeyPanel();
}

void MainWindow::ShowExtraCoordinates(const std::vector<BoxLine>& lines) { status_->ShowExtraCoordinates(lines); }

bool MainWindow::AskYesNo(const std::string& text) {
  return asker_->Ask({ProgramName(), text, MessageIcon::Question}, MessageButtons::YesNo) == Answer::Yes;
}

void MainWindow::Inform(const std::string& title, const std::string& text) {
  asker_->Tell({title.empty() ? ProgramName() : title, text, MessageIcon::Information});
}

void MainWindow::OpenNodeMenu(const NodeMenuRequest& request) {
  Board* board = doc_.Active();
  if (!board || request.Element < 0 || request.Element >= int(board->Objects.size())) return;
  const NodeMenuChoices items = NodeMenuItems(*board->Objects[request.Element], request.Node);
  QMenu menu(this);
  menu.setObjectName("NodeMenu");
  auto add = [&](const Triple& caption, bool enabled, NodeCommand command) {
    QAction* a = menu.addAction(Text(caption), this, [this, request, command] {
      if (RunNodeCommand(*this, request, command)) ElementsChanged();
    });
    a->setEnabled(enabled);
  };
  add({"Knoten entfernen", "Remove node", "Supprimer le noeud"}, items.RemoveNode, NodeCommand::RemoveNode);
  add({"Knoten am Raster ausrichten", "Snap node to grid", "Aligner le noeud sur la grille"}, items.SnapNode,
      NodeCommand::SnapNode);
  add({"Alle Knoten am Raster ausrichten", "Snap all nodes to grid", "Aligner tous les noeuds sur la grille"},
      items.SnapAllNodes, NodeCommand::SnapAllNodes);
  add({"Leiterbahn trennen", "Split track", "Couper la piste"}, items.SplitTrack, NodeCommand::SplitTrack);
  add({"Leiterbahnen verbinden", "Join tracks", "Joindre les pistes"}, items.JoinTracks, NodeCommand::JoinTracks);
  if (nodeMenuHook_) {
    nodeMenuHook_(menu);
    return;
  }
  menu.exec(View().Canvas()->mapToGlobal(request.Client));
}

void MainWindow::OpenElementMenu(const ElementMenuRequest& request) {
  ShowElementMenu(request.Element, request.At, request.Client);
}

bool MainWindow::RunTextDialog(TextDialogValues& values, bool newText) {
  return asker_->EditText(values, newText, settings_.TextHeightLimited);
}

ComponentDialogOutcome MainWindow::RunComponentDialog(uint16_t component) {
  Board* board = doc_.Active();
  if (!board) return ComponentDialogOutcome::Cancelled;
  return asker_->EditComponent(unit_, board->Objects, component, true);
}

}  // namespace lumvek
