/*
 * Switches the active layer, the view layer, layer visibility and the active layer's ground plane
 * on the active board, and keeps the status bar's layer panel and ground-plane buttons in step.
 * The methods that read the board return when there is none; the others change the board settings
 * through the layer rules, then refresh the status panel, the commands' enabling and the view.
 * UpdateGroundPlaneGroup is the common refresh of the ground-plane group after a layer or plane
 * change.
 */
#include "editor/window/layerswitching.h"

#include <QToolButton>

#include "edit/layerrules.h"
#include "edit/selectionrules.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/view/boardview.h"
#include "editor/window/commandenabling.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"

namespace lumvek {

void LayerSwitching::SetActiveLayer(int layer) {
  Board* board = parts_.Doc.Active();
  if (!board) return;
  if (!MakeActiveLayer(board->Settings, layer)) {
    parts_.Status->Layers->Show(board->Settings, parts_.Scheme);  // a click on the checked radio button changes nothing
    return;
  }
  parts_.Status->Layers->Show(board->Settings, parts_.Scheme);
  UpdateGroundPlaneGroup();
  parts_.Commands->Update();
  parts_.View().BoardSettingsChanged();
}

void LayerSwitching::SetViewLayer(int layer) {
  if (Board* board = parts_.Doc.Active()) parts_.Status->Layers->SetViewLayer(layer, board->Settings, parts_.Scheme);
}

void LayerSwitching::SwitchLayerVisibility(int layer) {
  Board* board = parts_.Doc.Active();
  if (!board || !ToggleLayerVisibility(board->Settings, layer)) return;
  SetViewLayer(layer);
  // Elements on a hidden layer cannot stay selected (test mode keeps its highlight).
  if (!IsLayerVisible(board->Settings, layer) && parts_.State.ToolMode != ModeTest &&
      DeselectUnselectable(board->Objects, board->Settings) > 0)
    parts_.Host->ElementsChanged();
  parts_.View().BoardSettingsChanged();
}

void LayerSwitching::CycleLayer(int layer) {
  // 0 stands for no layer to switch to and is ignored.
  if (layer != 0) SetActiveLayer(layer);
}

void LayerSwitching::UpdateGroundPlaneGroup() {
  const Board* board = parts_.Doc.Active();
  const bool copper = board && ActiveLayerHasPlaneSwitch(board->Settings);
  // The group can be used only on a layer that has a plane switch, and never in photo view.
  parts_.Status->GroundPlaneGroup->setEnabled(copper && parts_.State.ToolMode != ModePhotoView);
  parts_.Status->GroundPlaneButton->setChecked(board && ActiveLayerPlaneOn(board->Settings));
}

void LayerSwitching::ToggleGroundPlane() {
  Board* board = parts_.Doc.Active();
  // A refused toggle still refreshes the group, so the button shows the unchanged state again.
  if (!board || !ToggleActiveGroundPlane(board->Settings)) {
    UpdateGroundPlaneGroup();
    return;
  }
  // Switching the plane unchecks both cutout buttons.
  parts_.Status->CutoutPolygonButton->setChecked(false);
  parts_.Status->CutoutRectangleButton->setChecked(false);
  parts_.Doc.Modified = true;
  UpdateGroundPlaneGroup();
  parts_.View().BoardSettingsChanged();
}

void LayerSwitching::StartCutout(bool polygon) {
  QToolButton* button = polygon ? parts_.Status->CutoutPolygonButton : parts_.Status->CutoutRectangleButton;
  // The zone mode draws a polygon cutout and the rectangle mode a rectangular one; the button is
  // checked after the mode switch.
  parts_.Modes->SetToolMode(polygon ? ModeZone : ModeRectangle);
  button->setChecked(true);
}

}  // namespace lumvek
