#include "editor/tools/zonetool.h"

#include "editor/draftrules.h"

namespace lumvek {

int CutoutLayer(int layer) {
  if (layer == LayerS1) return LayerC1;
  if (layer == LayerS2) return LayerC2;
  return layer;
}

ObjektPtr TZoneTool::NewDraft(int32_t width, int layer) {
  const bool cutout = Host().Switches().CutoutZone;
  ObjektPtr zone = NewZone(width, cutout ? CutoutLayer(layer) : layer);
  zone->Cutout = cutout ? 1 : 0;
  return zone;
}

bool TZoneTool::ClickWhileDrawing(TPointF cursor) {
  switch (AddZoneClick(*draft_, cursor, Host().BendMode())) {
    case TZoneClick::Added: return true;
    case TZoneClick::Closed: Finish(); return false;
    case TZoneClick::Ignored: return false;
  }
  return false;
}

bool TZoneTool::DraftKey(QKeyEvent& event) {
  if (event.key() != Qt::Key_F9 || IsCtrl(event.modifiers())) return false;
  MoveDraftToLayer(OtherOuterCopperLayer(Board()->Settings.ActiveLayer));
  return true;
}

}  // namespace lumvek
