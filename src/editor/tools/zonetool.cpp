/*
 * Zone drawing on top of DraftTool: the draft's layer and cut-out flag come from the cut-out
 * switch, clicks go through AddZoneClick, and F9 moves the draft across outer copper layers.
 */
#include "editor/tools/zonetool.h"

#include "edit/draftrules.h"

namespace lumvek {

int CutoutLayer(int layer) {
  if (layer == LayerS1) return LayerC1;
  if (layer == LayerS2) return LayerC2;
  return layer;
}

ElementPtr ZoneTool::NewDraft(int32_t width, int layer) {
  const bool cutout = Host().Switches().CutoutZone;
  ElementPtr zone = NewZone(width, cutout ? CutoutLayer(layer) : layer);
  zone->Cutout = cutout ? 1 : 0;
  return zone;
}

bool ZoneTool::ClickWhileDrawing(PointF cursor) {
  // Only an added node returns true; a closing click finishes the zone first.
  switch (AddZoneClick(*draft_, cursor, Host().BendMode())) {
    case ZoneClick::Added: return true;
    case ZoneClick::Closed: Finish(); return false;
    case ZoneClick::Ignored: return false;
  }
  return false;
}

bool ZoneTool::DraftKey(QKeyEvent& event) {
  if (event.key() != Qt::Key_F9 || IsCtrl(event.modifiers())) return false;
  MoveDraftToLayer(OtherOuterCopperLayer(ActiveBoard()->Settings.ActiveLayer));
  return true;
}

}  // namespace lumvek
