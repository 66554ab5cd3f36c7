/*
 * Carries out the Edit, Functions and Extras menu commands on the active board. Most selection
 * commands first pass EditAllowed (an active board, a selection, undo not blocked) and then
 * ChangeSelection, which ends any tool operation, records an undo step, applies a lambda to the
 * board's element list, marks the document modified and tells the host that the elements changed.
 * Connect must run once before the menus are used: it builds the rotation-angle and alignment
 * drop-downs and binds every menu action to its method. rotationAngle_ follows
 * parts_.Settings.RotationAngle, and UpdateRotationMenu keeps the drop-down's checks in line with
 * it.
 */
#include "editor/window/editmenucommands.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <cmath>

#include "edit/documentcommands.h"
#include "edit/drawingrules.h"
#include "edit/editcommands.h"
#include "edit/rotationangle.h"
#include "edit/selectionrules.h"
#include "edit/textalignment.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/tools/toolsupport.h"
#include "editor/view/boardview.h"
#include "editor/window/commandenabling.h"
#include "editor/window/drawingareakeys.h"
#include "editor/window/pointertracker.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"
#include "files/listcleaning.h"
#include "geometry/strokefont.h"
#include "model/components.h"
#include "model/language.h"
#include "model/rounding.h"
#include "model/undo.h"

namespace lumvek {

namespace {

std::string Text(const Triple& triple) { return Tr(triple); }

// Asked by ConfirmComponentChange before a mirror or a side change that touches a complete
// component; \r separates the lines of the message.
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

// ---- Undo and redo ----

void EditMenuCommands::UndoCommand() {
  EditorState& state = parts_.State;
  // The elements are about to be replaced: no reference may survive.
  if (!UndoBlocked(state)) parts_.Modes->FinishToolOperation();
  // The pad and hover indices are reset even when undo is blocked, since they point into the
  // element list that undo replaces.
  state.ConnectionStartPad = -1;
  state.HoveredElement = -1;
  // The block is checked again after the tool operation ends; when Undo reports nothing to undo,
  // nothing is repainted.
  if (UndoBlocked(state) || !lumvek::Undo(parts_.Doc)) return;
  // After a successful undo the view reloads the board settings and the host the elements.
  parts_.View().BoardSettingsChanged();
  parts_.Host->ElementsChanged();
}

void EditMenuCommands::RedoCommand() {
  // The same steps as UndoCommand, with Redo in place of Undo.
  EditorState& state = parts_.State;
  if (!UndoBlocked(state)) parts_.Modes->FinishToolOperation();
  state.ConnectionStartPad = -1;
  state.HoveredElement = -1;
  if (UndoBlocked(state) || !lumvek::Redo(parts_.Doc)) return;
  parts_.View().BoardSettingsChanged();
  parts_.Host->ElementsChanged();
}

// ---- The selection ----

bool EditMenuCommands::EditAllowed() const {
  // The gate of every selection command: an active board, a selection according to the command
  // flags, and undo not blocked.
  return parts_.Doc.Active() && parts_.Commands->Flags().SelectionPresent && !UndoBlocked(parts_.State);
}

// Records the undo step, runs the change on the active board's list and
// repaints: the shape of every selection command.
void EditMenuCommands::ChangeSelection(const std::function<void(ElementList&)>& change) {
  // The tool operation is ended before the undo step is taken.
  parts_.Modes->FinishToolOperation();
  parts_.Host->RecordUndo();
  // Active() is used without a check: every caller has passed EditAllowed, which needs an active
  // board.
  change(parts_.Doc.Active()->Objects);
  parts_.Doc.Modified = true;
  parts_.Host->ElementsChanged();
}

void EditMenuCommands::CopyToClipboard() {
  if (!EditAllowed()) return;
  CopySelection(parts_.Doc.Active()->Objects, parts_.Clipboard);
  // The clipboard changed, so the commands' enabling is refreshed; PasteClipboard does nothing
  // while the clipboard is empty.
  parts_.Commands->Update();
}

void EditMenuCommands::CutToClipboard() {
  if (!EditAllowed()) return;
  // Cut is Copy followed by Delete; each step checks EditAllowed again, and Delete records the
  // undo step.
  CopyToClipboard();
  DeleteSelectionCommand();
}

void EditMenuCommands::PasteClipboard() {
  // Unlike the other commands, Paste needs no selection, only a non-empty clipboard.
  if (parts_.Clipboard.empty() || !parts_.Doc.Active() || UndoBlocked(parts_.State)) return;
  parts_.Modes->FinishToolOperation();
  DeselectAll(parts_.Doc.Active()->Objects);
  // The selection is cleared before place mode starts.
  parts_.Modes->SetToolMode(ModePlace);
  // The floating set appears at the pointer once it moves: nudge it.
  QCursor::setPos(QCursor::pos() + QPoint(0, 12));
  parts_.Host->ElementsChanged();
}

void EditMenuCommands::DuplicateSelection() {
  if (!EditAllowed()) return;
  // Duplicate is Copy followed by Paste, through parts_.Clipboard.
  CopyToClipboard();
  PasteClipboard();
}

void EditMenuCommands::DeleteSelectionCommand() {
  if (!EditAllowed()) return;
  ChangeSelection([](ElementList& list) { DeleteSelection(list); });
}

void EditMenuCommands::SetRotationAngle(double degrees, bool user) {
  rotationAngle_ = degrees;
  // An angle typed in the dialog is also kept as UserRotationAngle, the text of the drop-down's
  // last item; Settings.RotationAngle is always kept in step.
  if (user) parts_.Settings.UserRotationAngle = degrees;
  parts_.Settings.RotationAngle = degrees;
}

void EditMenuCommands::RotateSelectionCommand(bool otherWay) {
  if (!EditAllowed()) return;
  // Shift turns the other way by negating the angle: 45 becomes −45.
  const double angle = otherWay ? -rotationAngle_ : rotationAngle_;
  const bool readable = parts_.Settings.KeepIdValueReadable;
  // The lambda takes angle and readable by reference; ChangeSelection runs it before returning,
  // while both are still alive.
  ChangeSelection([&](ElementList& list) { RotateSelection(list, angle, readable, RubberBands(*parts_.Host)); });
}

void EditMenuCommands::AskUserRotationAngle() {
  const auto text =
      parts_.UserAsker->AskText("Lumvek", Text({"Drehwinkel [°]", "Rotation angle [°]", "Angle de rotation [°]"}),
                                RotationAngleText(parts_.Settings.UserRotationAngle));
  // Cancel leaves the angle and the menu as they are.
  if (!text) return;
  // Not a number, or out of range: the angle stays as it was.
  if (const auto angle = ParseRotationAngle(*text)) SetRotationAngle(*angle, true);
  // Runs after a failed parse too, so the checks, which Qt flipped on the click, show the
  // unchanged angle again.
  UpdateRotationMenu();
}

bool EditMenuCommands::ConfirmComponentChange() {
  // Needs an active board, which its callers have checked through EditAllowed; a selection without
  // a complete component passes without a question.
  if (!SelectionHasCompleteComponent(parts_.Doc.Active()->Objects)) return true;
  return parts_.UserAsker->Ask({ProgramName(), MirrorWarning(), MessageIcon::Warning}, MessageButtons::OkCancel) ==
         Answer::Ok;
}

void EditMenuCommands::MirrorSelectionCommand(bool horizontal) {
  if (!EditAllowed() || !ConfirmComponentChange()) return;
  ChangeSelection([&](ElementList& list) { MirrorSelection(list, horizontal, RubberBands(*parts_.Host)); });
}

void EditMenuCommands::AlignSelectionCommand(int tag) {
  // Grouping and aligning must be allowed by the command flags, and the tag must lie within 1..6;
  // the tag is cast straight to Alignment.
  if (!EditAllowed() || !parts_.Commands->Flags().GroupAndAlign || tag < 1 || tag > 6) return;
  ChangeSelection([tag](ElementList& list) { AlignSelection(list, Alignment(tag)); });
}

void EditMenuCommands::SnapSelectionToGridCommand() {
  if (!EditAllowed()) return;
  const BoardSettings& s = parts_.Doc.Active()->Settings;
  ChangeSelection([&](ElementList& list) {
    // Snaps to the view's full grid measured from the board's origin (ZeroX, ZeroY).
    SnapSelectionToGrid(list, parts_.View().FullGrid(), {s.ZeroX, s.ZeroY}, RubberBands(*parts_.Host));
  });
}

void EditMenuCommands::GroupSelection() {
  if (!EditAllowed() || !parts_.Commands->Flags().GroupAndAlign) return;
  ChangeSelection([](ElementList& list) { GroupSelected(list); });
}

void EditMenuCommands::UngroupSelection() {
  if (!EditAllowed() || !parts_.Commands->Flags().Ungroup) return;
  ChangeSelection([](ElementList& list) { UngroupSelected(list); });
}

void EditMenuCommands::ChangeSideOfSelection() {
  if (!EditAllowed() || !ConfirmComponentChange()) return;
  ChangeSelection([](ElementList& list) { ChangeBoardSide(list); });
}

void EditMenuCommands::MoveSelectionToLayer(int layer) {
  if (!EditAllowed() || layer < 1 || layer > LayerCount) return;
  // Layers count from 1 to LayerCount; the inner layers I1 and I2 are accepted only on a
  // multilayer board.
  if ((layer == LayerI1 || layer == LayerI2) && !parts_.Doc.Active()->IsMultilayer()) return;
  ChangeSelection([layer](ElementList& list) { SetSelectionLayer(list, layer); });
}

void EditMenuCommands::RenameSelection() {
  if (!EditAllowed()) return;
  // The dialog starts with the first selected element's name; cancel returns before any undo step
  // is recorded.
  const auto name = parts_.UserAsker->AskText("Lumvek", Text({"Name:", "Name:", "Nom :"}),
                                              FirstSelectedName(parts_.Doc.Active()->Objects));
  if (!name) return;
  ChangeSelection([&](ElementList& list) { NameSelection(list, *name); });
}

void EditMenuCommands::SelectElementsByName(int clicked) {
  Board* board = parts_.Doc.Active();
  if (!board) return;
  const std::string name = NameToSelect(board->Objects, clicked);
  // When NameToSelect gives an empty name, the selection stays as it is; selecting by name records
  // no undo step.
  if (name.empty()) return;
  SelectByName(board->Objects, name);
  parts_.Host->SelectionChanged();
}

void EditMenuCommands::EditComponent(int clicked) {
  Board* board = parts_.Doc.Active();
  if (!board || UndoBlocked(parts_.State)) return;
  Asker& asker = *parts_.UserAsker;
  WindowToolHost& host = *parts_.Host;
  ElementList& list = board->Objects;
  uint16_t component = 0;
  // A clicked element without a component leaves 0, and the loop then takes the first selected
  // element whose component is not 0.
  if (clicked >= 0 && clicked < int(list.size())) component = list[clicked]->Component;
  for (size_t i = 0; component == 0 && i < list.size(); ++i)
    if (list[i]->Selected) component = list[i]->Component;
  // No component found: the selected elements can be turned into a new one once the user agrees.
  if (component == 0) {
    if (!parts_.Commands->Flags().SelectionPresent) return;
    const std::string question = Text({"Soll aus den markierten Elementen ein Bauteil erstellt werden?",
                                       "Do you want to create a component from the selected elements?",
                                       "Désirez vous créer un composant à partir des éléments sélectionnés ?"});
    if (asker.Ask({ProgramName(), question, MessageIcon::Question}, MessageButtons::OkCancel) != Answer::Ok) return;
    host.RecordUndo();
    ComponentTextStyle style;
    const uint16_t made = MakeComponentWithAlignedTexts(list, style);
    // Nothing was made, so the undo step just taken is dropped again.
    if (made == 0) {
      host.DropLastUndo();
      return;
    }
    if (asker.EditComponent(parts_.Unit, list, made, false) == ComponentDialogOutcome::Cancelled) {
      // Cancelling the dialog of a new component undoes its creation.
      Undo(parts_.Doc);
      // Clearing the redo steps keeps the undone creation from coming back through Redo.
      parts_.Doc.Active()->RedoSteps.clear();
    }
  } else {
    host.RecordUndo();
    // An existing component is edited inside one undo step, which is dropped when the dialog is
    // cancelled.
    if (asker.EditComponent(parts_.Unit, list, component, true) == ComponentDialogOutcome::Cancelled)
      host.DropLastUndo();
  }
  parts_.View().BoardSettingsChanged();
  host.ElementsChanged();
}

void EditMenuCommands::SetOriginCommand(OriginChoice choice, std::optional<PointF> point) {
  Board* board = parts_.Doc.Active();
  if (!board || UndoBlocked(parts_.State)) return;
  parts_.Modes->FinishToolOperation();
  PointI origin{0, 0};
  switch (choice) {
    case OriginChoice::TopLeft: origin = {0, 0}; break;
    // The board's y runs from −Height to 0, so the bottom left corner is (0, −Height).
    case OriginChoice::BottomLeft: origin = {0, -board->Settings.Height}; break;
    case OriginChoice::At:
      if (!point) return;
      // With Ctrl held the origin goes to the rounded point, otherwise to the point snapped to the
      // view's full grid.
      origin = parts_.Keys->CtrlHeld() ? Rounded(*point) : SnapToAbsoluteGrid(*point, parts_.View().FullGrid());
      break;
  }
  // An unchanged origin records no undo step.
  if (board->Settings.ZeroX == origin.x && board->Settings.ZeroY == origin.y) return;
  parts_.Host->RecordUndo();
  SetOrigin(*board, origin);
  // Only the zero point moved: the view, the coordinates and the commands follow.
  parts_.View().BoardSettingsChanged();
  parts_.Pointer->RefreshCoordinates();
  parts_.Commands->Update();
}

void EditMenuCommands::DeleteElementsOutsideBoard() {
  Board* board = parts_.Doc.Active();
  // When nothing lies outside the board, the method returns before any undo step is recorded.
  if (!board || UndoBlocked(parts_.State) || !HasUnitsOutsideBoard(*board)) return;
  parts_.Modes->FinishToolOperation();
  parts_.Host->RecordUndo();
  RemoveUnitsOutsideBoard(*board);
  // Groups and components are renumbered after the removal, over the elements that are left.
  RenumberGroupsAndComponents(board->Objects);
  parts_.Host->ElementsChanged();
}

void EditMenuCommands::ResetSolderMaskCommand() {
  Board* board = parts_.Doc.Active();
  if (!board || UndoBlocked(parts_.State)) return;
  parts_.Modes->FinishToolOperation();
  Asker& asker = *parts_.UserAsker;
  const std::string question =
      Text({"Diese Funktion macht alle manuellen Änderungen an der Lötstoppmaske rückgängig\rund stellt die "
            "Standardmaske wieder her (alle Pads und SMD-Pads).\r\rFortfahren?",
            "This function undoes every manual change of the solder mask\rand restores the default solder mask\r(all "
            "pads and SMD pads).\r\rContinue?",
            "Cette fonction vous permettra d´annuler tous les changements manuels\reffectués sur le masque soudure en "
            "récupérant le masque soudure\rpar défaut (toutes les pastilles et pastilles « CMS »).\r\rContinuer?"});
  // The question comes before the undo step; the tool operation has already ended even when the
  // user cancels.
  if (asker.Ask({ProgramName(), question, MessageIcon::Question}, MessageButtons::OkCancel) != Answer::Ok) return;
  parts_.Host->RecordUndo();
  ResetSolderMask(board->Objects);
  parts_.Host->ElementsChanged();
  asker.Tell({ProgramName(),
              Text({"Die Lötstoppmaske wurde zurückgesetzt.", "The solder mask has been reset.",
                    "Le masque soudure a été réinitialisé."}),
              MessageIcon::Information});
}

// ---- Menus ----

void EditMenuCommands::BuildPopups(QObject* context) {
  const MainMenu& m = parts_.Menu;
  rotationAnglePopup_ = new QMenu(parts_.Window);
  for (double angle : {90.0, 45.0, 15.0, 5.0}) {
    // Each standard angle action keeps its angle in data(), which UpdateRotationMenu compares with
    // rotationAngle_.
    QAction* a = rotationAnglePopup_->addAction(QString::number(angle) + "°", context, [this, angle] {
      SetRotationAngle(angle, false);
      UpdateRotationMenu();
    });
    a->setCheckable(true);
    a->setData(angle);
  }
  // The last item has no angle data; UpdateRotationMenu tells it apart by its pointer.
  userAngleAction_ = rotationAnglePopup_->addAction("...", context, [this] { AskUserRotationAngle(); });
  userAngleAction_->setCheckable(true);
  m.RotateButtonAction->setMenu(rotationAnglePopup_);

  alignPopup_ = new QMenu(parts_.Window);
  const Triple aligns[6] = {{"Oben", "Top", "Haut"},
                            {"Unten", "Bottom", "Bas"},
                            {"Links", "Left", "Gauche"},
                            {"Rechts", "Right", "Droite"},
                            {"Horizontal zentriert", "Horizontal centre", "Centre horizontal"},
                            {"Vertikal zentriert", "Vertical centre", "Centre vertical"}};
  // tag runs from 1 to 6 and picks aligns[tag − 1], so the captions keep the order of the tags
  // AlignSelectionCommand takes.
  for (int tag = 1; tag <= 6; ++tag)
    alignPopup_->addAction(QString::fromStdString(Tr(aligns[tag - 1])), context,
                           [this, tag] { AlignSelectionCommand(tag); });
  m.AlignAction->setMenu(alignPopup_);
  // rotationAngle_ is read from the settings only here; until then it holds its default of 45.
  rotationAngle_ = parts_.Settings.RotationAngle;
  UpdateRotationMenu();
}

void EditMenuCommands::UpdateRotationMenu() {
  bool standard = false;
  for (QAction* a : rotationAnglePopup_->actions()) {
    if (a == userAngleAction_) continue;
    // A standard angle is checked when it matches rotationAngle_ within 1e-9; when none matches,
    // the user item is checked instead.
    const bool on = std::fabs(a->data().toDouble() - rotationAngle_) < 1e-9;
    a->setChecked(on);
    standard = standard || on;
  }
  userAngleAction_->setText(QString::fromStdString(RotationAngleText(parts_.Settings.UserRotationAngle) + "° ..."));
  userAngleAction_->setChecked(!standard);
}

void EditMenuCommands::Connect(QObject* context) {
  // Built first: the Rotate button's menu and the Align lambda need the popups.
  BuildPopups(context);
  const MainMenu& m = parts_.Menu;
  QObject::connect(m.UndoAction, &QAction::triggered, context, [this] { UndoCommand(); });
  QObject::connect(m.RedoAction, &QAction::triggered, context, [this] { RedoCommand(); });
  QObject::connect(m.CopyAction, &QAction::triggered, context, [this] { CopyToClipboard(); });
  QObject::connect(m.CutAction, &QAction::triggered, context, [this] { CutToClipboard(); });
  QObject::connect(m.PasteAction, &QAction::triggered, context, [this] { PasteClipboard(); });
  QObject::connect(m.DuplicateAction, &QAction::triggered, context, [this] { DuplicateSelection(); });
  QObject::connect(m.DeleteAction, &QAction::triggered, context, [this] { DeleteSelectionCommand(); });
  for (QAction* rotate : {m.RotateAction, m.RotateButtonAction})
    QObject::connect(rotate, &QAction::triggered, context,
                     [this] { RotateSelectionCommand(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
  QObject::connect(m.MirrorHorizontalAction, &QAction::triggered, context, [this] { MirrorSelectionCommand(true); });
  QObject::connect(m.MirrorVerticalAction, &QAction::triggered, context, [this] { MirrorSelectionCommand(false); });
  QObject::connect(m.AlignAction, &QAction::triggered, context, [this] { alignPopup_->popup(QCursor::pos()); });
  for (QAction* snap : {m.SnapToGridAction, m.SnapToGridButtonAction})
    QObject::connect(snap, &QAction::triggered, context, [this] { SnapSelectionToGridCommand(); });
  QObject::connect(m.GroupAction, &QAction::triggered, context, [this] { GroupSelection(); });
  QObject::connect(m.UngroupAction, &QAction::triggered, context, [this] { UngroupSelection(); });
  QObject::connect(m.ChangeSideAction, &QAction::triggered, context, [this] { ChangeSideOfSelection(); });
  // Action layer − 1 of SetToLayerActions moves the selection to layer.
  for (int layer = 1; layer <= LayerCount; ++layer)
    QObject::connect(m.SetToLayerActions[layer - 1], &QAction::triggered, context,
                     [this, layer] { MoveSelectionToLayer(layer); });
  QObject::connect(m.DeleteOutsideAction, &QAction::triggered, context, [this] { DeleteElementsOutsideBoard(); });
  QObject::connect(m.ResetSolderMaskAction, &QAction::triggered, context, [this] { ResetSolderMaskCommand(); });
  m.ResetSolderMaskAction->setEnabled(true);
}

}  // namespace lumvek
