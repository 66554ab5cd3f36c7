// TForm1: the commands of the Edit, Functions and Extras menus that work on
// the selection of the active board (copy, paste, delete, rotate, mirror,
// align, snap, groups, layers, name, component, origin, clean-ups). Each
// records one undo step before it changes the board; the rules are in
// editcommands.h, nodecommands.h and components.h.
#include <QAction>
#include <QGuiApplication>
#include <QCursor>
#include <QMenu>
#include <cmath>
#include <cstdio>

#include "editor/boardview.h"
#include "editor/drawingrules.h"
#include "editor/editcommands.h"
#include "editor/mainwindow.h"
#include "editor/selectionrules.h"
#include "editor/tool.h"
#include "editor/tools/toolsupport.h"
#include "geometry/strokefont.h"
#include "model/components.h"
#include "model/language.h"
#include "model/listcleaning.h"
#include "model/undo.h"

namespace lumvek {

namespace {

std::string Text(const TTriple& triple) { return Tr(triple); }

std::string MirrorWarning() {
  return Text({"Spiegeln oder Seitenwechsel von Bauteilen kann dazu führen, dass sie sich nicht mehr bestücken "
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

// Shared gate of the selection commands: a board must be active, something must be selected and
// the state must not block undo. Each command that ends in ChangeSelection checks it first, which
// is what makes doc_.Active() non-null inside the change.
bool TForm1::EditAllowed() const {
  return doc_.Active() && commandFlags_.SelectionPresent && !UndoBlocked(state_);
}

// Records the undo step, runs the change on the active board's list and
// repaints: the shape of every selection command.
void TForm1::FinishToolOperation() {
  // A drag of the edit tool (or a circle, rectangle or measure drag) holds
  // references into the element list: it ends before a command replaces or
  // changes the list.
  if (!state_.Drawing) return;
  // Only a mode with a registered tool gets Cancel, so its drag can let go of the element list;
  // other modes just have the flag cleared.
  if (auto it = tools_.find(state_.ToolMode); it != tools_.end()) it->second->Cancel();
  // Cleared whether or not a tool was found, so no later command sees a drag as still running.
  state_.Drawing = false;
}

// The order matters: the drag ends before the undo snapshot so that the step holds no half-done
// drag, and the change runs only after the snapshot so that undo restores the list as it was. The
// board is then flagged modified and ElementsChanged refreshes the view.
void TForm1::ChangeSelection(const std::function<void(ObjektList&)>& change) {
  FinishToolOperation();
  RecordUndo();
  change(doc_.Active()->Objects);
  doc_.Modified = true;
  ElementsChanged();
}

void TForm1::SB_CopyClick() {
  if (!EditAllowed()) return;
  // Copying leaves the board unchanged, so no undo step is recorded; only the command states are
  // refreshed after the clipboard is filled.
  CopySelection(doc_.Active()->Objects, clipboard_);
  UpdateCommands();
}

void TForm1::SB_CutClick() {
  if (!EditAllowed()) return;
  // Cut is copy followed by delete, so only the delete records an undo step.
  SB_CopyClick();
  SB_DelClick();
}

void TForm1::SB_InsertClick() {
  // Unlike the other commands, paste needs no selection, only a filled clipboard and an active
  // board.
  if (clipboard_.empty() || !doc_.Active() || UndoBlocked(state_)) return;
  FinishToolOperation();
  // The old selection is cleared before the place mode takes over.
  DeselectAll(doc_.Active()->Objects);
  SetToolMode(ModePlace);
  // The floating set appears at the pointer once it moves: nudge it.
  QCursor::setPos(QCursor::pos() + QPoint(0, 12));
  ElementsChanged();
}

void TForm1::Duplizieren1Click() {
  if (!EditAllowed()) return;
  SB_CopyClick();
  // Duplicate goes through the clipboard, so the clipboard then holds the duplicated selection.
  SB_InsertClick();
}

void TForm1::SB_DelClick() {
  if (!EditAllowed()) return;
  ChangeSelection([](ObjektList& list) { DeleteSelection(list); });
}

double TForm1::RotationAngle() const { return rotationAngle_; }

// rotationAngle_ is the angle rotate uses and RotWinkel stores it. UserRotWinkel changes only when
// user is true, so picking a preset such as 45 keeps the custom angle shown in the "..." entry.
void TForm1::SetRotationAngle(double degrees, bool user) {
  rotationAngle_ = degrees;
  if (user) settings_.UserRotWinkel = degrees;
  settings_.RotWinkel = degrees;
}

void TForm1::SB_RotateClick(bool otherWay) {
  if (!EditAllowed()) return;
  // Shift, read in ConnectEditCommands, turns the other way by negating the angle: 45 becomes -45.
  const double angle = otherWay ? -rotationAngle_ : rotationAngle_;
  ChangeSelection([&](ObjektList& list) { RotateSelection(list, angle, settings_.BezWertFlip, RubberBands(*this)); });
}

void TForm1::UserRotationAngleClick() {
  char current[32];
  // %g keeps the text short: 90 is shown as "90" and 22.5 as "22.5".
  std::snprintf(current, sizeof current, "%g", settings_.UserRotWinkel);
  const auto text = asker_->AskText("Lumvek", Text({"Drehwinkel [°]", "Rotation angle [°]", "Angle de rotation [°]"}),
                                    current);
  if (!text) return;
  try {
    std::string typed = *text;
    // A comma is taken as the decimal separator: "22,5" becomes "22.5".
    for (char& c : typed)
      if (c == ',') c = '.';
    // std::stod reads a leading number and ignores what follows, so "12abc" gives 12. Text with no
    // number throws and leaves the angle unchanged.
    const double value = std::stod(typed);
    // A non-finite value or one outside -360..360 is dropped without a message.
    if (!std::isfinite(value) || value < -360 || value > 360) return;
    // Rounded to three decimals: 12.34567 gives round(12345.67) = 12346, and then 12.346.
    SetRotationAngle(std::round(value * 1000) / 1000, true);
  } catch (const std::exception&) {
    // Not a number: the angle stays as it was.
  }
  // Reached after a stored angle or after a non-number. A cancelled dialog and an out-of-range
  // value return before this line.
  UpdateRotationMenu();
}

// The dialog appears only when the selection holds a complete component; otherwise the command
// goes ahead without asking.
bool TForm1::ConfirmComponentChange() {
  if (!SelectionHasCompleteComponent(doc_.Active()->Objects)) return true;
  return asker_->Ask({ProgramName(), MirrorWarning(), TMessageIcon::Warning}, TButtons::OkCancel) == TAnswer::Ok;
}

void TForm1::MirrorClick(bool horizontal) {
  // Because of the short-circuit, the question is asked only after EditAllowed has passed, so the
  // active board exists.
  if (!EditAllowed() || !ConfirmComponentChange()) return;
  ChangeSelection([&](ObjektList& list) { MirrorSelection(list, horizontal, RubberBands(*this)); });
}

// Tags 1 to 6 are cast straight to TAlignment in the popup's order: top, bottom, left, right,
// horizontal centre, vertical centre. Any other tag is ignored.
void TForm1::Ausrichten1Click(int tag) {
  if (!EditAllowed() || !commandFlags_.GroupAndAlign || tag < 1 || tag > 6) return;
  ChangeSelection([tag](ObjektList& list) { AlignSelection(list, TAlignment(tag)); });
}

void TForm1::SB_AusrichtenClick() {
  if (!EditAllowed()) return;
  const TBoardSettings& s = doc_.Active()->Settings;
  ChangeSelection([&](ObjektList& list) {
    // The board's zero point is passed with the full grid, so the grid positions are counted from
    // the origin and not from the board corner.
    SnapSelectionToGrid(list, View().FullGrid(), {s.ZeroX, s.ZeroY}, RubberBands(*this));
  });
}

void TForm1::SB_GruppierenClick() {
  if (!EditAllowed() || !commandFlags_.GroupAndAlign) return;
  ChangeSelection([](ObjektList& list) { GroupSelected(list); });
}

void TForm1::SB_GruppeAufloesenClick() {
  if (!EditAllowed() || !commandFlags_.Ungroup) return;
  ChangeSelection([](ObjektList& list) { UngroupSelected(list); });
}

void TForm1::Layerwechseln1Click() {
  if (!EditAllowed() || !ConfirmComponentChange()) return;
  ChangeSelection([](ObjektList& list) { ChangeBoardSide(list); });
}

void TForm1::SetzeAufLayerClick(int layer) {
  // Layers are numbered 1..LayerCount. The inner layers LayerI1 and LayerI2 are refused on a board
  // that is not multilayer, matching the menu states set in UpdateEditCommands.
  if (!EditAllowed() || layer < 1 || layer > LayerCount) return;
  if ((layer == LayerI1 || layer == LayerI2) && !doc_.Active()->IsMultilayer()) return;
  ChangeSelection([layer](ObjektList& list) { SetSelectionLayer(list, layer); });
}

void TForm1::Benennen1Click() {
  if (!EditAllowed()) return;
  // The question is pre-filled with the first selected name. Cancelling returns no value and
  // changes nothing; an accepted empty text is still applied.
  const auto name = asker_->AskText("Lumvek", Text({"Name:", "Name:", "Nom :"}),
                                    FirstSelectedName(doc_.Active()->Objects));
  if (!name) return;
  ChangeSelection([&](ObjektList& list) { NameSelection(list, *name); });
}

// Changes only selection flags, so no undo step is recorded and SelectionChanged is called instead
// of ElementsChanged. clicked is the element under the popup, and an empty name means there is
// nothing to select.
void TForm1::MarkiereNamen1Click(int clicked) {
  TBoard* board = doc_.Active();
  if (!board) return;
  const std::string name = NameToSelect(board->Objects, clicked);
  if (name.empty()) return;
  SelectByName(board->Objects, name);
  SelectionChanged();
}

void TForm1::Bauteil1Click(int clicked) {
  TBoard* board = doc_.Active();
  if (!board || UndoBlocked(state_)) return;
  ObjektList& list = board->Objects;
  uint16_t component = 0;
  // clicked is the index of the element under the popup; a negative or out-of-range index is
  // skipped. Component 0 means the element belongs to no component.
  if (clicked >= 0 && clicked < int(list.size())) component = list[clicked]->Component;
  // Without a component under the pointer, the first selected element that has a component is
  // used.
  for (size_t i = 0; component == 0 && i < list.size(); ++i)
    if (list[i]->Selected) component = list[i]->Component;
  if (component == 0) {
    // With no component found and nothing selected, there is nothing to build a component from.
    if (!commandFlags_.SelectionPresent) return;
    const std::string question = Text(
        {"Soll aus den markierten Elementen ein Bauteil erstellt werden?",
         "Do you want to create a component from the selected elements?",
         "Désirez vous créer un composant à partir des éléments sélectionnés ?"});
    if (asker_->Ask({ProgramName(), question, TMessageIcon::Question}, TButtons::OkCancel) != TAnswer::Ok) return;
    // The snapshot comes before MakeComponent so that a cancelled dialog can be rolled back. When
    // MakeComponent returns 0 the snapshot is discarded, so no empty step is left.
    RecordUndo();
    TComponentTextStyle style;
    const uint16_t made = MakeComponent(list, style, BuildTextStrokes);
    if (made == 0) {
      DropLastUndo();
      return;
    }
    // The last argument is false for a newly made component and true for an existing one.
    if (asker_->EditComponent(unit_, list, made, false) == TComponentDialogOutcome::Cancelled) {
      // Cancelling the dialog of a new component undoes its creation.
      Undo(doc_);
      doc_.Active()->RedoSteps.clear();
    }
  } else {
    RecordUndo();
    // For an existing component a cancelled dialog only discards the snapshot; it is not undone.
    if (asker_->EditComponent(unit_, list, component, true) == TComponentDialogOutcome::Cancelled)
      DropLastUndo();
  }
  // Reached after both saved and cancelled dialogs.
  View().BoardSettingsChanged();
  ElementsChanged();
}

void TForm1::SetOriginCommand(TOriginChoice choice, std::optional<TPointF> point) {
  TBoard* board = doc_.Active();
  if (!board || UndoBlocked(state_)) return;
  FinishToolOperation();
  TPointI origin{0, 0};
  switch (choice) {
    case TOriginChoice::TopLeft: origin = {0, 0}; break;
    // Bottom-left uses minus the board height for y: a board of Height 1000000 gets the origin (0,
    // -1000000).
    case TOriginChoice::BottomLeft: origin = {0, -board->Settings.Height}; break;
    case TOriginChoice::At:
      // Only the "at click position" entry of the popup passes a point; without one nothing
      // happens.
      if (!point) return;
      // With Ctrl held, the clicked point is only rounded; otherwise it snaps to the absolute
      // grid.
      origin = ctrlHeld_ ? Rounded(*point) : SnapToAbsoluteGrid(*point, View().FullGrid());
      break;
  }
  // An unchanged origin records no undo step.
  if (board->Settings.ZeroX == origin.x && board->Settings.ZeroY == origin.y) return;
  RecordUndo();
  SetOrigin(*board, origin);
  // Only the zero point moved: the view, the coordinates and the commands follow.
  View().BoardSettingsChanged();
  // The pointer is reported again so that the coordinates shown are counted from the new origin.
  if (cursor_) CursorMoved(*cursor_);
  UpdateCommands();
}

void TForm1::LscheElementeausserhalb1Click() {
  TBoard* board = doc_.Active();
  // With nothing outside the board, no undo step is recorded.
  if (!board || UndoBlocked(state_) || !HasUnitsOutsideBoard(*board)) return;
  FinishToolOperation();
  RecordUndo();
  RemoveUnitsOutsideBoard(*board);
  RenumberGroupsAndComponents(board->Objects);
  ElementsChanged();
}

void TForm1::LS_ResetClick() {
  TBoard* board = doc_.Active();
  if (!board || UndoBlocked(state_)) return;
  // The drag ends before the question, so it stays ended even when the user answers Cancel.
  FinishToolOperation();
  const std::string question = Text(
      {"Diese Funktion macht alle manuellen Änderungen an der Lötstoppmaske rückgängig\rund stellt die "
       "Standardmaske wieder her (alle Pads und SMD-Pads).\r\rFortfahren?",
       "This function undoes every manual change of the solder mask\rand restores the default solder mask\r(all "
       "pads and SMD pads).\r\rContinue?",
       "Cette fonction vous permettra d´annuler tous les changements manuels\reffectués sur le masque soudure en "
       "récupérant le masque soudure\rpar défaut (toutes les pastilles et pastilles « CMS »).\r\rContinuer?"});
  if (asker_->Ask({ProgramName(), question, TMessageIcon::Question}, TButtons::OkCancel) != TAnswer::Ok) return;
  // The undo step is recorded only after the user confirms.
  RecordUndo();
  ResetSolderMask(board->Objects);
  ElementsChanged();
  asker_->Tell({ProgramName(),
                Text({"Die Lötstoppmaske wurde zurückgesetzt.", "The solder mask has been reset.",
                      "Le masque soudure a été réinitialisé."}),
                TMessageIcon::Information});
}

// Builds the drop-down menus of the rotate and align toolbar buttons. It must run before any call
// to UpdateRotationMenu, which uses winkelPopup_ and userAngleAction_.
void TForm1::BuildEditPopups() {
  const TMainMenu& m = menu_;
  winkelPopup_ = new QMenu(this);
  for (double angle : {90.0, 45.0, 15.0, 5.0}) {
    QAction* a = winkelPopup_->addAction(QString::number(angle) + "°", this, [this, angle] {
      // false: choosing a preset leaves the user's own angle untouched.
      SetRotationAngle(angle, false);
      UpdateRotationMenu();
    });
    a->setCheckable(true);
    // The preset angle is stored in the action's data, which UpdateRotationMenu compares with the
    // current angle.
    a->setData(angle);
  }
  // The "..." caption is replaced by UpdateRotationMenu with the user's angle.
  userAngleAction_ = winkelPopup_->addAction("...", this, [this] { UserRotationAngleClick(); });
  userAngleAction_->setCheckable(true);
  m.TB_Rotieren->setMenu(winkelPopup_);

  ausrichtenPopup_ = new QMenu(this);
  const TTriple aligns[6] = {{"Oben", "Top", "Haut"},
                             {"Unten", "Bottom", "Bas"},
                             {"Links", "Left", "Gauche"},
                             {"Rechts", "Right", "Droite"},
                             {"Horizontal zentriert", "Horizontal centre", "Centre horizontal"},
                             {"Vertikal zentriert", "Vertical centre", "Centre vertical"}};
  // Each tag is its index plus one, so it falls in the range 1 to 6 that Ausrichten1Click accepts.
  for (int tag = 1; tag <= 6; ++tag)
    ausrichtenPopup_->addAction(QString::fromStdString(Tr(aligns[tag - 1])), this, [this, tag] { Ausrichten1Click(tag); });
  m.TB_Ausrichten->setMenu(ausrichtenPopup_);
  rotationAngle_ = settings_.RotWinkel;
  UpdateRotationMenu();
}

void TForm1::UpdateRotationMenu() {
  bool standard = false;
  for (QAction* a : winkelPopup_->actions()) {
    // The user entry carries no angle data, so only the presets are compared.
    if (a == userAngleAction_) continue;
    // Compared with a tolerance rather than with ==, because both values are doubles.
    const bool on = std::fabs(a->data().toDouble() - rotationAngle_) < 1e-9;
    a->setChecked(on);
    standard = standard || on;
  }
  char caption[48];
  std::snprintf(caption, sizeof caption, "%g° ...", settings_.UserRotWinkel);
  userAngleAction_->setText(caption);
  // The user entry is checked exactly when no preset matches. With an angle of 22.5 it reads
  // "22.5° ..." and is checked; with 45 the 45° preset is checked instead.
  userAngleAction_->setChecked(!standard);
}

void TForm1::ShowElementMenu(int element, TPointF at, QPoint client) {
  TBoard* board = doc_.Active();
  if (!board) return;
  // Kept in members because the entry lambdas read them when triggered, after the menu has been
  // built.
  popupElement_ = element;
  popupPoint_ = at;
  const TMainMenu& m = menu_;
  QMenu menu(this);
  menu.setObjectName("PopupMenu");
  QAction* properties = menu.addAction(QString::fromStdString(Text({"Eigenschaften", "Properties", "Propriétés"})));
  properties->setEnabled(false);  // the properties panel comes later
  menu.addSeparator();
  // The shared main-menu actions are reused, so the enabled states from UpdateEditCommands apply
  // here too.
  for (QAction* a : {m.SB_Copy, m.SB_Cut, m.SB_Insert, m.Duplizieren1, m.SB_Del}) menu.addAction(a);
  menu.addSeparator();
  menu.addAction(m.Kacheln1);
  menu.addAction(QString::fromStdString(Text({"Benennen...", "Name...", "Nommer..."})), this,
                 &TForm1::Benennen1Click)
      ->setEnabled(commandFlags_.SelectionPresent);
  // The name of the element under the pointer. When it is empty, the select entry is disabled.
  const std::string name = NameToSelect(board->Objects, element);
  QAction* byName = menu.addAction(QString::fromStdString(Text({"Markieren: ", "Select: ", "Sélectionner : "}) + name),
                                   this, [this] { MarkiereNamen1Click(popupElement_); });
  byName->setObjectName("MarkiereNamen1");
  byName->setEnabled(!name.empty());
  menu.addAction(QString::fromStdString(Text({"Bauteil...", "Component...", "Composant..."})), this,
                 [this] { Bauteil1Click(popupElement_); })
      ->setEnabled(commandFlags_.SelectionPresent);
  menu.addSeparator();
  for (QAction* a : {m.SB_Rotate, m.SB_HSpiegeln, m.SB_VSpiegeln, m.Layerwechseln1}) menu.addAction(a);
  QMenu* layers = menu.addMenu(QString::fromStdString(Text({"Auf Layer setzen", "Set to layer", "Placer sur la couche"})));
  for (QAction* a : m.SetzeAufLayer) layers->addAction(a);
  menu.addSeparator();
  for (QAction* a : {m.SB_Gruppieren, m.SB_GruppeAufloesen, m.SB_Ausrichten}) menu.addAction(a);
  menu.addSeparator();
  QMenu* origin = menu.addMenu(QString::fromStdString(Text({"Nullpunkt setzen", "Set origin", "Placer l'origine"})));
  origin->addAction(QString::fromStdString(Text({"Oben/links", "Set to top/left", "En haut/à gauche"})), this,
                    [this] { SetOriginCommand(TOriginChoice::TopLeft); });
  origin->addAction(QString::fromStdString(Text({"Unten/links", "Set to bottom/left", "En bas/à gauche"})), this,
                    [this] { SetOriginCommand(TOriginChoice::BottomLeft); });
  origin->addAction(QString::fromStdString(Text({"Auf Klickposition", "Set to click-position", "A la position du clic"})),
                    this, [this] { SetOriginCommand(TOriginChoice::At, popupPoint_); });
  // When a hook is installed, it receives the finished menu instead of having it shown. The menu
  // is local, so the hook must use it before this function returns.
  if (elementMenuHook_) {
    elementMenuHook_(menu);
    return;
  }
  // client is relative to the paint box and is mapped to screen coordinates for exec.
  menu.exec(View().PaintBox()->mapToGlobal(client));
}

void TForm1::ConnectEditCommands() {
  const TMainMenu& m = menu_;
  connect(m.SB_Copy, &QAction::triggered, this, &TForm1::SB_CopyClick);
  connect(m.SB_Cut, &QAction::triggered, this, &TForm1::SB_CutClick);
  connect(m.SB_Insert, &QAction::triggered, this, &TForm1::SB_InsertClick);
  connect(m.Duplizieren1, &QAction::triggered, this, &TForm1::Duplizieren1Click);
  connect(m.SB_Del, &QAction::triggered, this, &TForm1::SB_DelClick);
  for (QAction* rotate : {m.SB_Rotate, m.TB_Rotieren})
    connect(rotate, &QAction::triggered, this,
            [this] { SB_RotateClick(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
  connect(m.SB_HSpiegeln, &QAction::triggered, this, [this] { MirrorClick(true); });
  connect(m.SB_VSpiegeln, &QAction::triggered, this, [this] { MirrorClick(false); });
  // The toolbar align button opens its popup at the pointer instead of acting by itself.
  connect(m.TB_Ausrichten, &QAction::triggered, this, [this] { ausrichtenPopup_->popup(QCursor::pos()); });
  for (QAction* snap : {m.SB_Ausrichten, m.TB_AmRasterAusrichten})
    connect(snap, &QAction::triggered, this, &TForm1::SB_AusrichtenClick);
  connect(m.SB_Gruppieren, &QAction::triggered, this, &TForm1::SB_GruppierenClick);
  connect(m.SB_GruppeAufloesen, &QAction::triggered, this, &TForm1::SB_GruppeAufloesenClick);
  connect(m.Layerwechseln1, &QAction::triggered, this, &TForm1::Layerwechseln1Click);
  for (int layer = 1; layer <= LayerCount; ++layer)
    connect(m.SetzeAufLayer[layer - 1], &QAction::triggered, this, [this, layer] { SetzeAufLayerClick(layer); });
  connect(m.LscheElementeausserhalb1, &QAction::triggered, this, &TForm1::LscheElementeausserhalb1Click);
  connect(m.LS_Reset, &QAction::triggered, this, &TForm1::LS_ResetClick);
  // Enabled once here; UpdateEditCommands never changes it.
  m.LS_Reset->setEnabled(true);
}

void TForm1::UpdateEditCommands() {
  const TMainMenu& m = menu_;
  const TCommandFlags& f = commandFlags_;
  // These actions need nothing but a selection.
  for (QAction* a : {m.SB_Copy, m.SB_Cut, m.SB_Del, m.Duplizieren1, m.SB_Rotate, m.TB_Rotieren, m.SB_HSpiegeln,
                     m.SB_VSpiegeln, m.SB_Ausrichten, m.TB_AmRasterAusrichten, m.Layerwechseln1})
    a->setEnabled(f.SelectionPresent);
  for (int layer = 1; layer <= LayerCount; ++layer)
    m.SetzeAufLayer[layer - 1]->setEnabled(f.SelectionPresent &&
                                           (layer != LayerI1 && layer != LayerI2 ? true : f.InnerLayerItems));
  m.SB_Insert->setEnabled(f.Paste);
  m.SB_Gruppieren->setEnabled(f.GroupAndAlign);
  m.TB_Ausrichten->setEnabled(f.GroupAndAlign);
  m.SB_GruppeAufloesen->setEnabled(f.Ungroup);
  // Comes from the unitsOutsideBoard_ member rather than from the command flags.
  m.LscheElementeausserhalb1->setEnabled(unitsOutsideBoard_);
}

}  // namespace lumvek
