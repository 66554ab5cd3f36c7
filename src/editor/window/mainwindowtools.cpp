// MainWindow: tool modes, layers, keys of the drawing area and tool values.
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "edit/coordinatedisplay.h"
#include "edit/favourites.h"
#include "edit/gridvalues.h"
#include "edit/layerrules.h"
#include "edit/selectionrules.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/tools/tool.h"
#include "editor/view/boardarea.h"
#include "editor/view/boardview.h"
#include "editor/view/cursors.h"
#include "editor/window/mainwindow.h"
#include "model/rounding.h"
#include "model/undo.h"

namespace lumvek {

// ---- Tool modes ----

void MainWindow::SetToolMode(lumvek::ToolMode mode) { SetToolModeKeepingMask(mode, false); }

void MainWindow::SetToolModeKeepingMask(int requested, bool keepMaskView) {
  const int old = state_.ToolMode;
  Board* board = doc_.Active();

  // 1.-2. Whatever is under construction is finished by its tool; overlays go.
  if (auto it = tools_.find(old); it != tools_.end()) {
    it->second->Cancel();
    it->second->Leave();
  }
  state_.Drawing = false;

  // 3. Most changes deselect; edit ↔ zoom and test → edit keep the selection.
  if (board && !KeepsSelection(old, requested) && SelectedCount(board->Objects) > 0) {
    DeselectAll(board->Objects);
    View().BoardChanged();
  }

  // 4. The photo view disables the layer bar and the ground-plane group.
  status_->Layers->setEnabled(requested != ModePhotoView);

  // 5. References into the element list end with the mode.
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;

  // 7. The cutout buttons stay pressed only for their own modes.
  if (requested != ModeZone) status_->CutoutPolygonButton->setChecked(false);
  if (requested != ModeRectangle) status_->CutoutRectangleButton->setChecked(false);

  // 8., 11., 12. The text, special-form and photo-view dialogs are not part
  // of the editor yet: text and special form fall back to edit mode, the
  // photo view behaves as zoom mode.
  const int mode = EffectiveToolMode(requested);

  // 9. The solder-mask view belongs to the solder-mask mode (a temporary zoom keeps it).
  const bool maskView = keepMaskView ? display_.MaskView : mode == ModeSolderMask;
  if (maskView != display_.MaskView) {
    display_.MaskView = maskView;
    View().SetDisplayOptions(display_);
  }

  // 6. The cursor of the mode.
  View().Canvas()->setCursor(CursorFor(CursorShapeOf(mode)));

  // 10. The remembered tool values come back into the fields.
  ToolFieldValues& current = state_.Tools.Current;
  const ToolFieldValues& remembered = state_.Tools.Remembered;
  if (mode == ModeTrack) current.TrackWidth = remembered.TrackWidth;
  if (mode == ModePad) {
    current.PadOuter = remembered.PadOuter;
    current.PadDrill = remembered.PadDrill;
    toolPanel_->ShowPadForm(state_.Tools.PadForm, state_.Tools.NewPadsAreVias);
  }
  if (mode == ModeSmdPad) {
    current.SmdX = remembered.SmdX;
    current.SmdY = remembered.SmdY;
  }
  current.Clearance = remembered.Clearance;
  ShowToolValues();

  // 13. The mode is stored; its button shows it (the floating set of mode 12
  // shows the Edit button).
  state_.ToolMode = mode;
  toolPanel_->PressToolButton(mode == ModePlace ? ModeEdit : mode);
  UpdateGroundPlaneGroup();
  View().SetToolMode(mode);
  if (auto it = tools_.find(mode); it != tools_.end()) it->second->Enter();
  if (NeedsFullRepaint(old, mode)) View().BoardChanged();
  View().Canvas()->update();
  UpdateCommands();
  RefreshHelpLine();
  RefreshKeyPanel();
}

void MainWindow::ToolButtonClicked(int mode) {
  // The text and special-form tools: the button repaints as pressed
  // before their dialog would open.
  if (mode == ModeText || mode == ModeSpecialForm) {
    modeTimer_.start();
    return;
  }
  SetToolMode(static_cast<lumvek::ToolMode>(mode));
}

void MainWindow::EnterDelayedDialogMode() {
  modeTimer_.stop();
  const int pressed = toolPanel_->PressedToolMode();
  if (pressed == ModeText || pressed == ModeSpecialForm) SetToolMode(static_cast<lumvek::ToolMode>(pressed));
}

void MainWindow::PressToolButton(int mode) {
  QToolButton* button = toolPanel_->ToolButton(mode);
  if (!button) return;
  button->setChecked(true);
  ToolButtonClicked(mode);
  QWidget* box = View().Canvas();
  box->update();
  // Replay a mouse move so that the new tool's cursor preview appears at once.
  const QPoint global = QCursor::pos();
  const QPoint at = box->mapFromGlobal(global);
  if (box->rect().contains(at)) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(global), Qt::NoButton, QGuiApplication::mouseButtons(),
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(box, &move);
  }
}

std::string MainWindow::StatusText() const {
  ModeStatus status;
  status.Drawing = state_.Drawing;
  status.NodeCursor = toolStatus_.NodeCursor;
  status.FrameDrag = toolStatus_.FrameDrag;
  status.StartPadChosen = state_.ConnectionStartPad >= 0;
  return ModeStatusText(state_.ToolMode, status);
}

void MainWindow::SetTool(int mode, std::unique_ptr<Tool> tool) {
  if (tool)
    tools_[mode] = std::move(tool);
  else
    tools_.erase(mode);
}

bool MainWindow::DispatchToolMouse(BoardMouseAction action, const BoardMouseEvent& event) {
  const auto it = tools_.find(state_.ToolMode);
  return it != tools_.end() && it->second->Mouse(action, event);
}

// ---- Layers ----

void MainWindow::SetActiveLayer(int layer) {
  Board* board = doc_.Active();
  if (!board) return;
  if (!MakeActiveLayer(board->Settings, layer)) {
    status_->Layers->Show(board->Settings, scheme_);  // a click on the checked radio button changes nothing
    return;
  }
  status_->Layers->Show(board->Settings, scheme_);
  UpdateGroundPlaneGroup();
  UpdateCommands();
  View().BoardSettingsChanged();
}

void MainWindow::SetViewLayer(int layer) {
  if (Board* board = doc_.Active()) status_->Layers->SetViewLayer(layer, board->Settings, scheme_);
}

void MainWindow::SwitchLayerVisibility(int layer) {
  Board* board = doc_.Active();
  if (!board || !ToggleLayerVisibility(board->Settings, layer)) return;
  SetViewLayer(layer);
  // Elements on a hidden layer cannot stay selected (test mode keeps its highlight).
  if (!IsLayerVisible(board->Settings, layer) && state_.ToolMode != ModeTest &&
      DeselectUnselectable(board->Objects, board->Settings) > 0)
    ElementsChanged();
  View().BoardSettingsChanged();
}

void MainWindow::CycleLayer(int layer) {
  if (layer != 0) SetActiveLayer(layer);
}

void MainWindow::UpdateGroundPlaneGroup() {
  const Board* board = doc_.Active();
  const bool copper = board && ActiveLayerHasPlaneSwitch(board->Settings);
  status_->GroundPlaneGroup->setEnabled(copper && state_.ToolMode != ModePhotoView);
  status_->GroundPlaneButton->setChecked(board && ActiveLayerPlaneOn(board->Settings));
}

void MainWindow::ToggleGroundPlane() {
  Board* board = doc_.Active();
  if (!board || !ToggleActiveGroundPlane(board->Settings)) {
    UpdateGroundPlaneGroup();
    return;
  }
  status_->CutoutPolygonButton->setChecked(false);
  status_->CutoutRectangleButton->setChecked(false);
  doc_.Modified = true;
  UpdateGroundPlaneGroup();
  View().BoardSettingsChanged();
}

void MainWindow::StartCutout(bool polygon) {
  QToolButton* button = polygon ? status_->CutoutPolygonButton : status_->CutoutRectangleButton;
  const lumvek::ToolMode mode = polygon ? ModeZone : ModeRectangle;
  SetToolMode(mode);
  button->setChecked(true);
}

// ---- Keys of the drawing area ----

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (area_ && watched == View().Canvas()) {
    if (event->type() == QEvent::KeyPress) return DrawingAreaKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease) return DrawingAreaKeyRelease(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Enter) RefreshHelpLine();
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::DrawingAreaKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool shift = modifiers & Qt::ShiftModifier;
  if (modifiers & Qt::AltModifier) return false;
  Board* board = doc_.Active();
  const int key = event->key();

  if (key == Qt::Key_Shift || key == Qt::Key_Control) {
    shiftHeld_ = shift || key == Qt::Key_Shift;
    ctrlHeld_ = ctrl || key == Qt::Key_Control;
    // The half grid, while the modifier-key panel shows the Shift entry.
    const bool panelShowsShift = KeyPanelVisible(state_.ToolMode, toolStatus_.Moving);
    View().SetHalfGrid(shiftHeld_ && !ctrlHeld_ && panelShowsShift);
    RefreshKeyPanel();
    return false;
  }
  // The tool of the mode sees the other keys first (Space for bend modes,
  // arrow keys for sizes, F9 for vias...).
  if (key != Qt::Key_Escape)
    if (auto it = tools_.find(state_.ToolMode); it != tools_.end() && it->second->Key(*event)) return true;
  if (key == Qt::Key_Escape) {
    SetToolMode(ModeEdit);  // which first cancels what the tool has under construction
    return true;
  }
  if (key == Qt::Key_Delete) {
    DeleteSelectionCommand();  // the tools took Delete when it meant "remove the last node"
    return true;
  }
  if (key == Qt::Key_Space) {
    if (event->isAutoRepeat()) return true;
    const int mode = state_.ToolMode;
    if (mode != ModeZoom && mode != ModeText && mode != ModeSpecialForm && state_.SpaceReturnMode < 0 &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      state_.SpaceReturnMode = mode;
      SetToolModeKeepingMask(ModeZoom, true);
    }
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    View().Canvas()->setFocus();
    return true;
  }
  if (board && !ctrl) {
    switch (key) {
      case Qt::Key_F8:
        CycleLayer(NextLayerInCycle(board->Settings.ActiveLayer, board->IsMultilayer(), true));
        return true;
      case Qt::Key_F7:
        CycleLayer(NextLayerInCycle(board->Settings.ActiveLayer, board->IsMultilayer(), false));
        return true;
      case Qt::Key_F9: CycleLayer(F9Layer(board->Settings.ActiveLayer)); return true;
      case Qt::Key_F11: CycleLayer(F11Layer(board->Settings.ActiveLayer)); return true;
      default: break;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
      View().SelectGridKey(key - Qt::Key_0, settings_.GridHotkeys);
      return true;
    }
    if (key == Qt::Key_0) {
      SetOriginCommand(OriginChoice::At, cursor_);
      return true;
    }
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const ToolKeyDecision decision =
        DecideToolKey(settings_.Hotkeys, static_cast<char>(key), View().Canvas()->hasFocus(), false, ctrl);
    if (decision.Mode >= 0) PressToolButton(decision.Mode);
    return decision.Consumed;
  }
  return false;
}

bool MainWindow::DrawingAreaKeyRelease(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space && !event->isAutoRepeat() && state_.SpaceReturnMode >= 0) {
    const int back = state_.SpaceReturnMode;
    state_.SpaceReturnMode = -1;
    if (back == ModePlace)
      SetToolMode(ModePlace);
    else
      PressToolButton(back);
    return true;
  }
  if (key == Qt::Key_Shift || key == Qt::Key_Control) {
    if (key == Qt::Key_Shift) shiftHeld_ = false;
    if (key == Qt::Key_Control) ctrlHeld_ = false;
    View().SetHalfGrid(shiftHeld_ && !ctrlHeld_ && KeyPanelVisible(state_.ToolMode, toolStatus_.Moving));
    RefreshKeyPanel();
  }
  return false;
}

void MainWindow::CursorMoved(PointF world) {
  cursor_ = world;
  const Board* board = doc_.Active();
  if (!board) return;
  const PointI zero{board->Settings.ZeroX, board->Settings.ZeroY};
  const PointF snapped = SnapToGrid(world, zero, View().Grid());
  const CoordinateReadout texts = CoordinateTexts(snapped, zero, unit_.Mil());
  status_->XLabel->setText(QString::fromStdString("X: " + texts.X));
  status_->YLabel->setText(QString::fromStdString("Y: " + texts.Y));
  area_->ShowMarkers(snapped);
}

// ---- Tool values ----

void MainWindow::ShowToolValues() {
  const ToolFieldValues& v = state_.Tools.Current;
  toolPanel_->WidthEdit->SetWorldUnits(v.TrackWidth);
  toolPanel_->PadOuterEdit->SetWorldUnits(v.PadOuter);
  toolPanel_->PadDrillEdit->SetWorldUnits(v.PadDrill);
  toolPanel_->SmdWidthEdit->SetWorldUnits(v.SmdX);
  toolPanel_->SmdHeightEdit->SetWorldUnits(v.SmdY);
  status_->ClearanceEdit->SetWorldUnits(v.Clearance);
}

void MainWindow::ToolFieldBackup(ToolField field) {
  if (BackupBeforeChange(doc_, settings_.UndoDepth, field)) UpdateCommands();
}

void MainWindow::ToolFieldChanged(ToolField field) {
  UnitSpinEdit* source = nullptr;
  switch (field) {
    case ToolField::TrackWidth: source = toolPanel_->WidthEdit; break;
    case ToolField::PadOuter: source = toolPanel_->PadOuterEdit; break;
    case ToolField::PadDrill: source = toolPanel_->PadDrillEdit; break;
    case ToolField::SmdX: source = toolPanel_->SmdWidthEdit; break;
    case ToolField::SmdY: source = toolPanel_->SmdHeightEdit; break;
    case ToolField::Clearance: source = status_->ClearanceEdit; break;
  }
  const int changed = ChangeToolValue(doc_, state_.Tools, field, source->GetWorldUnits(), true);
  // Only the partner pad field may need to follow; the edited field keeps its text.
  if (field == ToolField::PadOuter) toolPanel_->PadDrillEdit->SetWorldUnits(state_.Tools.Current.PadDrill);
  if (field == ToolField::PadDrill) toolPanel_->PadOuterEdit->SetWorldUnits(state_.Tools.Current.PadOuter);
  if (changed > 0) ElementsChanged();
}

void MainWindow::AfterToolValueCommand() {
  ShowToolValues();
  toolPanel_->ShowPadForm(state_.Tools.PadForm, state_.Tools.NewPadsAreVias);
  menu_.ThroughPadAction->setChecked(state_.Tools.NewPadsAreVias);
  ElementsChanged();
}

void MainWindow::FavouriteAdd(FavouriteList list) {
  const ToolFieldValues& v = state_.Tools.Current;
  switch (list) {
    case FavouriteList::Tracks: InsertTrackFavourite(settings_.TrackFavourites, v.TrackWidth); break;
    case FavouriteList::Pads: AddPadFavourite(settings_.PadFavourites, {v.PadOuter, v.PadDrill}); break;
    case FavouriteList::Smd: AddSmdFavourite(settings_.SmdFavourites, {v.SmdX, v.SmdY}); break;
  }
  toolPanel_->RebuildFavourites(settings_, unit_.Mil());
}

void MainWindow::FavouriteRemove(FavouriteList list, int index) {
  switch (list) {
    case FavouriteList::Tracks: RemoveFavourite(settings_.TrackFavourites, index); break;
    case FavouriteList::Pads: RemoveFavourite(settings_.PadFavourites, index); break;
    case FavouriteList::Smd: RemoveFavourite(settings_.SmdFavourites, index); break;
  }
  toolPanel_->RebuildFavourites(settings_, unit_.Mil());
}

}  // namespace lumvek
