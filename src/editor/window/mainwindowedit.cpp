// MainWindow: the commands of the Edit, Functions and Extras menus that work on
// the selection of the active board (copy, paste, delete, rotate, mirror,
// align, snap, groups, layers, name, component, origin, clean-ups). Each
// records one undo step before it changes the board; the rules are in
// editcommands.h, nodecommands.h and components.h.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <cmath>

#include "edit/drawingrules.h"
#include "edit/editcommands.h"
#include "edit/rotationangle.h"
#include "edit/selectionrules.h"
#include "edit/textalignment.h"
#include "editor/tools/tool.h"
#include "editor/tools/toolsupport.h"
#include "editor/view/boardview.h"
#include "editor/window/mainwindow.h"
#include "files/listcleaning.h"
#include "geometry/strokefont.h"
#include "model/components.h"
#include "model/language.h"
#include "model/undo.h"

namespace lumvek {

namespace {

// Shorthand for Tr, used for the texts of this file.
std::string Text(const Triple& triple) { return Tr(triple); }

std::string MirrorWarning() {
  return Text(
      {"Spiegeln oder Seitenwechsel von Bauteilen kann dazu führen, dass sie sich nicht mehr bestücken "
       "lassen.\rAuch die Drehungsangaben der Bauteile (für Pick+Place-Daten) können danach falsch sein.\r\r"
       "Fortfahren?",
       "Mirroring components or changing their board side can make them impossible to insert.\rThe "
       "rotation data of the components (for Pick+Place data) may also become wrong.\r\rDo you want to "
       "continue?",
       "La fonction miroir ou le changement de face des composants pourra aboutir à ce que les composants "
       "ne puissent plus être insérés.\rDe plus les informations de rotation du composant (pour les données "
       "Pick+Place) pourront être incorrectes.\r\rDésirez-vous continuer?"});
}

}  // namespace

// Needs an active board, a selection according to the last computed command flags, and no blocking
// of undo.
bool MainWindow::EditAllowed() const { return doc_.Active() && commandFlags_.SelectionPresent && !UndoBlocked(state_); }

// Records the undo step, runs the change on the active board's list and
// repaints: the shape of every selection command.
void MainWindow::FinishToolOperation() {
  // A drag of the edit tool (or a circle, rectangle or measure drag) holds
  // references into the element list: it ends before a command replaces or
  // changes the list.
  if (!state_.Drawing) return;
  // Unlike EndBoardOperation, the tool mode stays as it is, and nothing happens when no drag is
  // running.
  if (auto it = tools_.find(state_.ToolMode); it != tools_.end()) it->second->Cancel();
  state_.Drawing = false;
}

void MainWindow::ChangeSelection(const std::function<void(ElementList&)>& change) {
  // Order: end the drag, take the undo snapshot before the change, change the list, then mark the
  // document and repaint. The active board must exist; callers check it through EditAllowed.
  FinishToolOperation();
  RecordUndo();
  change(doc_.Active()->Objects);
  doc_.Modified = true;
  ElementsChanged();
}

void MainWindow::CopyToClipboard() {
  if (!EditAllowed()) return;
  // Only the clipboard is replaced; the board list is unchanged, so no undo step is recorded, and
  // UpdateCommands enables Paste.
  CopySelection(doc_.Active()->Objects, clipboard_);
  UpdateCommands();
}

void MainWindow::CutToClipboard() {
  if (!EditAllowed()) return;
  // The copy comes first, so the clipboard holds what the single undo step of the delete removes.
  CopyToClipboard();
  DeleteSelectionCommand();
}

void MainWindow::PasteClipboard() {
  // Pasting needs a filled clipboard and an active board, but no selection.
  if (clipboard_.empty() || !doc_.Active() || UndoBlocked(state_)) return;
  FinishToolOperation();
  // The existing elements are deselected, so that after placing only the pasted set is selected.
  DeselectAll(doc_.Active()->Objects);
  SetToolMode(ModePlace);
  // The floating set appears at the pointer once it moves: nudge it.
  QCursor::setPos(QCursor::pos() + QPoint(0, 12));
  ElementsChanged();
}

void MainWindow::DuplicateSelection() {
  if (!EditAllowed()) return;
  // Goes through the clipboard, so a duplicate replaces what was copied before.
  CopyToClipboard();
  PasteClipboard();
}

void MainWindow::DeleteSelectionCommand() {
  if (!EditAllowed()) return;
  ChangeSelection([](ElementList& list) { DeleteSelection(list); });
}

double MainWindow::RotationAngle() const { return rotationAngle_; }

void MainWindow::SetRotationAngle(double degrees, bool user) {
  // user true also makes the angle the one shown by the "..." entry; the saved RotationAngle
  // setting follows in every case.
  rotationAngle_ = degrees;
  if (user) settings_.UserRotationAngle = degrees;
  settings_.RotationAngle = degrees;
}

void MainWindow::RotateSelectionCommand(bool otherWay) {
  if (!EditAllowed()) return;
  // The reversed direction negates the angle, for example 45 becomes -45.
  const double angle = otherWay ? -rotationAngle_ : rotationAngle_;
  ChangeSelection(
      [&](ElementList& list) { RotateSelection(list, angle, settings_.KeepIdValueReadable, RubberBands(*this)); });
}

void MainWindow::AskUserRotationAngle() {
  // The text field starts with the current user angle.
  const auto text = asker_->AskText("Lumvek", Text({"Drehwinkel [°]", "Rotation angle [°]", "Angle de rotation [°]"}),
                                    RotationAngleText(settings_.UserRotationAngle));
  if (!text) return;
  // Not a number, or out of range: the angle stays as it was.
  if (const auto angle = ParseRotationAngle(*text)) SetRotationAngle(*angle, true);
  // The menu is refreshed even when the angle stayed the same.
  UpdateRotationMenu();
}

bool MainWindow::ConfirmComponentChange() {
  // The warning is asked only when the selection contains a complete component; otherwise the
  // change goes ahead.
  if (!SelectionHasCompleteComponent(doc_.Active()->Objects)) return true;
  return asker_->Ask({ProgramName(), MirrorWarning(), MessageIcon::Warning}, MessageButtons::OkCancel) == Answer::Ok;
}

void MainWindow::MirrorSelectionCommand(bool horizontal) {
  if (!EditAllowed() || !ConfirmComponentChange()) return;
  ChangeSelection([&](ElementList& list) { MirrorSelection(list, horizontal, RubberBands(*this)); });
}

void MainWindow::AlignSelectionCommand(int tag) {
  // Tags 1 to 6 follow the order of the align popup: top, bottom, left, right, horizontal centre,
  // vertical centre.
  if (!EditAllowed() || !commandFlags_.GroupAndAlign || tag < 1 || tag > 6) return;
  ChangeSelection([tag](ElementList& list) { AlignSelection(list, Alignment(tag)); });
}

void MainWindow::SnapSelectionToGridCommand() {
  if (!EditAllowed()) return;
  const BoardSettings& s = doc_.Active()->Settings;
  ChangeSelection([&](ElementList& list) {
    // The grid is applied relative to the board's zero point, so snapped elements land on grid
    // lines counted from the origin.
    SnapSelectionToGrid(list, View().FullGrid(), {s.ZeroX, s.ZeroY}, RubberBands(*this));
  });
}

void MainWindow::GroupSelection() {
  if (!EditAllowed() || !commandFlags_.GroupAndAlign) return;
  ChangeSelection([](ElementList& list) { GroupSelected(list); });
}

void MainWindow::UngroupSelection() {
  if (!EditAllowed() || !commandFlags_.Ungroup) return;
  ChangeSelection([](ElementList& list) { UngroupSelected(list); });
}

void MainWindow::ChangeSideOfSelection() {
  if (!EditAllowed() || !ConfirmComponentChange()) return;
  ChangeSelection([](ElementList& list) { ChangeBoardSide(list); });
}

void MainWindow::MoveSelectionToLayer(int layer) {
  if (!EditAllowed() || layer < 1 || layer > LayerCount) return;
  // Inner layers are refused on a board that is not multilayer, independently of the menu's
  // enabling.
  if ((layer == LayerI1 || layer == LayerI2) && !doc_.Active()->IsMultilayer()) return;
  ChangeSelection([layer](ElementList& list) { SetSelectionLayer(list, layer); });
}

void MainWindow::RenameSelection() {
  if (!EditAllowed()) return;
  // The field starts with the first selected name; cancelling records no undo step.
  const auto name =
      asker_->AskText("Lumvek", Text({"Name:", "Name:", "Nom :"}), FirstSelectedName(doc_.Active()->Objects));
  if (!name) return;
  ChangeSelection([&](ElementList& list) { NameSelection(list, *name); });
}

void MainWindow::SelectElementsByName(int clicked) {
  Board* board = doc_.Active();
  if (!board) return;
  // The name of the clicked element decides; an empty name selects nothing.
  const std::string name = NameToSelect(board->Objects, clicked);
  if (name.empty()) return;
  // Only selection flags change, so there is no undo step and SelectionChanged suffices.
  SelectByName(board->Objects, name);
  SelectionChanged();
}

void MainWindow::EditComponent(int clicked) {
  Board* board = doc_.Active();
  if (!board || UndoBlocked(state_)) return;
  ElementList& list = board->Objects;
  uint16_t component = 0;
  // Component 0 means none: the clicked element decides first, then the first selected element
  // that has a nonzero component.
  if (clicked >= 0 && clicked < int(list.size())) component = list[clicked]->Component;
  for (size_t i = 0; component == 0 && i < list.size(); ++i)
    if (list[i]->Selected) component = list[i]->Component;
  if (component == 0) {
    // Without a component, creating a new one needs a selection and the user's consent.
    if (!commandFlags_.SelectionPresent) return;
    const std::string question = Text({"Soll aus den markierten Elementen ein Bauteil erstellt werden?",
                                       "Do you want to create a component from the selected elements?",
                                       "Désirez vous créer un composant à partir des éléments sélectionnés ?"});
    if (asker_->Ask({ProgramName(), question, MessageIcon::Question}, MessageButtons::OkCancel) != Answer::Ok) return;
    RecordUndo();
    ComponentTextStyle style;
    const uint16_t made = MakeComponentWithAlignedTexts(list, style);
    if (made == 0) {
      // Nothing was made, so the step recorded for it is dropped and the history stays as before.
      DropLastUndo();
      return;
    }
    if (asker_->EditComponent(unit_, list, made, false) == ComponentDialogOutcome::Cancelled) {
      // Cancelling the dialog of a new component undoes its creation.
      Undo(doc_);
      // The creation is undone, and clearing the redo steps keeps it from being redone.
      doc_.Active()->RedoSteps.clear();
    }
  } else {
    RecordUndo();
    // The step for editing an existing component is recorded before the dialog and dropped when
    // the dialog is cancelled.
    if (asker_->EditComponent(unit_, list, component, true) == ComponentDialogOutcome::Cancelled) DropLastUndo();
  }
  // Runs after both branches, whatever the dialog's outcome.
  View().BoardSettingsChanged();
  ElementsChanged();
}

void MainWindow::SetOriginCommand(OriginChoice choice, std::optional<PointF> point) {
  Board* board = doc_.Active();
  if (!board || UndoBlocked(state_)) return;
  FinishToolOperation();
  PointI origin{0, 0};
  switch (choice) {
    case OriginChoice::TopLeft: origin = {0, 0}; break;
    // Example: a board 1000 high gives the bottom-left origin (0, -1000).
    case OriginChoice::BottomLeft: origin = {0, -board->Settings.Height}; break;
    case OriginChoice::At:
      if (!point) return;
      // With Ctrl held the click point is only rounded; otherwise it snaps to the grid.
      origin = ctrlHeld_ ? Rounded(*point) : SnapToAbsoluteGrid(*point, View().FullGrid());
      break;
  }
  // An unchanged origin records no undo step.
  if (board->Settings.ZeroX == origin.x && board->Settings.ZeroY == origin.y) return;
  RecordUndo();
  SetOrigin(*board, origin);
  // Only the zero point moved: the view, the coordinates and the commands follow.
  View().BoardSettingsChanged();
  // The pointer's coordinates are recomputed against the new zero point.
  if (cursor_) CursorMoved(*cursor_);
  UpdateCommands();
}

void MainWindow::DeleteElementsOutsideBoard() {
  Board* board = doc_.Active();
  // Nothing outside the board means no undo step and no change.
  if (!board || UndoBlocked(state_) || !HasUnitsOutsideBoard(*board)) return;
  FinishToolOperation();
  RecordUndo();
  RemoveUnitsOutsideBoard(*board);
  // The removal can leave gaps in group and component numbers, which are renumbered.
  RenumberGroupsAndComponents(board->Objects);
  ElementsChanged();
}

void MainWindow::ResetSolderMaskCommand() {
  Board* board = doc_.Active();
  if (!board || UndoBlocked(state_)) return;
  // The drag ends before the question, so cancelling still ends it.
  FinishToolOperation();
  const std::string question =
      Text({"Diese Funktion macht alle manuellen Änderungen an der Lötstoppmaske rückgängig\rund stellt die "
            "Standardmaske wieder her (alle Pads und SMD-Pads).\r\rFortfahren?",
            "This function undoes every manual change of the solder mask\rand restores the default solder mask\r(all "
            "pads and SMD pads).\r\rContinue?",
            "Cette fonction vous permettra d´annuler tous les changements manuels\reffectués sur le masque soudure en "
            "récupérant le masque soudure\rpar défaut (toutes les pastilles et pastilles « CMS »).\r\rContinuer?"});
  if (asker_->Ask({ProgramName(), question, MessageIcon::Question}, MessageButtons::OkCancel) != Answer::Ok) return;
  RecordUndo();
  ResetSolderMask(board->Objects);
  ElementsChanged();
  asker_->Tell({ProgramName(),
                Text({"Die Lötstoppmaske wurde zurückgesetzt.", "The solder mask has been reset.",
                      "Le masque soudure a été réinitialisé."}),
                MessageIcon::Information});
}

void MainWindow::BuildEditPopups() {
  const MainMenu& m = menu_;
  rotationAnglePopup_ = new QMenu(this);
  for (double angle : {90.0, 45.0, 15.0, 5.0}) {
    // A fixed angle is not stored as the user angle, so the "..." entry keeps its value.
    QAction* a = rotationAnglePopup_->addAction(QString::number(angle) + "°", this, [this, angle] {
      SetRotationAngle(angle, false);
      UpdateRotationMenu();
    });
    a->setCheckable(true);
    // The angle in the data is what UpdateRotationMenu compares with.
    a->setData(angle);
  }
  userAngleAction_ = rotationAnglePopup_->addAction("...", this, [this] { AskUserRotationAngle(); });
  userAngleAction_->setCheckable(true);
  m.RotateButtonAction->setMenu(rotationAnglePopup_);

  alignPopup_ = new QMenu(this);
  const Triple aligns[6] = {{"Oben", "Top", "Haut"},
                            {"Unten", "Bottom", "Bas"},
                            {"Links", "Left", "Gauche"},
                            {"Rechts", "Right", "Droite"},
                            {"Horizontal zentriert", "Horizontal centre", "Centre horizontal"},
                            {"Vertikal zentriert", "Vertical centre", "Centre vertical"}};
  for (int tag = 1; tag <= 6; ++tag)
    alignPopup_->addAction(QString::fromStdString(Tr(aligns[tag - 1])), this,
                           [this, tag] { AlignSelectionCommand(tag); });
  m.AlignAction->setMenu(alignPopup_);
  // The popup must exist before UpdateRotationMenu, which reads rotationAnglePopup_ and
  // userAngleAction_.
  rotationAngle_ = settings_.RotationAngle;
  UpdateRotationMenu();
}

void MainWindow::UpdateRotationMenu() {
  bool standard = false;
  for (QAction* a : rotationAnglePopup_->actions()) {
    if (a == userAngleAction_) continue;
    // A tolerance of 1e-9 absorbs rounding: with 45 the 45° entry is checked; with 30 no fixed
    // entry is, so "..." is checked.
    const bool on = std::fabs(a->data().toDouble() - rotationAngle_) < 1e-9;
    a->setChecked(on);
    standard = standard || on;
  }
  // The caption shows the user angle even while a fixed angle is in force.
  userAngleAction_->setText(QString::fromStdString(RotationAngleText(settings_.UserRotationAngle) + "° ..."));
  userAngleAction_->setChecked(!standard);
}

void MainWindow::ShowElementMenu(int element, PointF at, QPoint client) {
  Board* board = doc_.Active();
  if (!board) return;
  // Stored so that the actions' lambdas read the element and point when they are triggered.
  popupElement_ = element;
  popupPoint_ = at;
  const MainMenu& m = menu_;
  QMenu menu(this);
  menu.setObjectName("ElementMenu");
  QAction* properties = menu.addAction(QString::fromStdString(Text({"Eigenschaften", "Properties", "Propriétés"})));
  properties->setEnabled(false);  // the properties panel comes later
  menu.addSeparator();
  // These are the shared menu actions, so their enabled state comes from UpdateEditCommands.
  for (QAction* a : {m.CopyAction, m.CutAction, m.PasteAction, m.DuplicateAction, m.DeleteAction}) menu.addAction(a);
  menu.addSeparator();
  menu.addAction(m.TileAction);
  menu.addAction(QString::fromStdString(Text({"Benennen...", "Name...", "Nommer..."})), this,
                 &MainWindow::RenameSelection)
      ->setEnabled(commandFlags_.SelectionPresent);
  const std::string name = NameToSelect(board->Objects, element);
  QAction* byName = menu.addAction(QString::fromStdString(Text({"Markieren: ", "Select: ", "Sélectionner : "}) + name),
                                   this, [this] { SelectElementsByName(popupElement_); });
  byName->setObjectName("SelectByNameAction");
  byName->setEnabled(!name.empty());
  menu.addAction(QString::fromStdString(Text({"Bauteil...", "Component...", "Composant..."})), this,
                 [this] { EditComponent(popupElement_); })
      ->setEnabled(commandFlags_.SelectionPresent);
  menu.addSeparator();
  for (QAction* a : {m.RotateAction, m.MirrorHorizontalAction, m.MirrorVerticalAction, m.ChangeSideAction})
    menu.addAction(a);
  QMenu* layers =
      menu.addMenu(QString::fromStdString(Text({"Auf Layer setzen", "Set to layer", "Placer sur la couche"})));
  for (QAction* a : m.SetToLayerActions) layers->addAction(a);
  menu.addSeparator();
  for (QAction* a : {m.GroupAction, m.UngroupAction, m.SnapToGridAction}) menu.addAction(a);
  menu.addSeparator();
  QMenu* origin = menu.addMenu(QString::fromStdString(Text({"Nullpunkt setzen", "Set origin", "Placer l'origine"})));
  origin->addAction(QString::fromStdString(Text({"Oben/links", "Set to top/left", "En haut/à gauche"})), this,
                    [this] { SetOriginCommand(OriginChoice::TopLeft); });
  origin->addAction(QString::fromStdString(Text({"Unten/links", "Set to bottom/left", "En bas/à gauche"})), this,
                    [this] { SetOriginCommand(OriginChoice::BottomLeft); });
  origin->addAction(
      QString::fromStdString(Text({"Auf Klickposition", "Set to click-position", "A la position du clic"})), this,
      [this] { SetOriginCommand(OriginChoice::At, popupPoint_); });
  // When a hook is set it receives the built menu, and exec is not called.
  if (elementMenuHook_) {
    elementMenuHook_(menu);
    return;
  }
  // The client point is mapped from the drawing area to screen coordinates.
  menu.exec(View().Canvas()->mapToGlobal(client));
}

void MainWindow::ConnectEditCommands() {
  const MainMenu& m = menu_;
  connect(m.CopyAction, &QAction::triggered, this, &MainWindow::CopyToClipboard);
  connect(m.CutAction, &QAction::triggered, this, &MainWindow::CutToClipboard);
  connect(m.PasteAction, &QAction::triggered, this, &MainWindow::PasteClipboard);
  connect(m.DuplicateAction, &QAction::triggered, this, &MainWindow::DuplicateSelection);
  connect(m.DeleteAction, &QAction::triggered, this, &MainWindow::DeleteSelectionCommand);
  for (QAction* rotate : {m.RotateAction, m.RotateButtonAction})
    connect(rotate, &QAction::triggered, this,
            [this] { RotateSelectionCommand(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
  connect(m.MirrorHorizontalAction, &QAction::triggered, this, [this] { MirrorSelectionCommand(true); });
  connect(m.MirrorVerticalAction, &QAction::triggered, this, [this] { MirrorSelectionCommand(false); });
  connect(m.AlignAction, &QAction::triggered, this, [this] { alignPopup_->popup(QCursor::pos()); });
  for (QAction* snap : {m.SnapToGridAction, m.SnapToGridButtonAction})
    connect(snap, &QAction::triggered, this, &MainWindow::SnapSelectionToGridCommand);
  connect(m.GroupAction, &QAction::triggered, this, &MainWindow::GroupSelection);
  connect(m.UngroupAction, &QAction::triggered, this, &MainWindow::UngroupSelection);
  connect(m.ChangeSideAction, &QAction::triggered, this, &MainWindow::ChangeSideOfSelection);
  for (int layer = 1; layer <= LayerCount; ++layer)
    connect(m.SetToLayerActions[layer - 1], &QAction::triggered, this, [this, layer] { MoveSelectionToLayer(layer); });
  connect(m.DeleteOutsideAction, &QAction::triggered, this, &MainWindow::DeleteElementsOutsideBoard);
  connect(m.ResetSolderMaskAction, &QAction::triggered, this, &MainWindow::ResetSolderMaskCommand);
  m.ResetSolderMaskAction->setEnabled(true);
}

void MainWindow::UpdateEditCommands() {
  const MainMenu& m = menu_;
  const CommandFlags& f = commandFlags_;
  for (QAction* a : {m.CopyAction, m.CutAction, m.DeleteAction, m.DuplicateAction, m.RotateAction, m.RotateButtonAction,
                     m.MirrorHorizontalAction, m.MirrorVerticalAction, m.SnapToGridAction, m.SnapToGridButtonAction,
                     m.ChangeSideAction})
    a->setEnabled(f.SelectionPresent);
  for (int layer = 1; layer <= LayerCount; ++layer)
    m.SetToLayerActions[layer - 1]->setEnabled(f.SelectionPresent &&
                                               (layer != LayerI1 && layer != LayerI2 ? true : f.InnerLayerItems));
  m.PasteAction->setEnabled(f.Paste);
  m.GroupAction->setEnabled(f.GroupAndAlign);
  m.AlignAction->setEnabled(f.GroupAndAlign);
  m.UngroupAction->setEnabled(f.Ungroup);
  // unitsOutsideBoard_ alone decides, independently of the selection.
  m.DeleteOutsideAction->setEnabled(unitsOutsideBoard_);
}

}  // namespace lumvek
