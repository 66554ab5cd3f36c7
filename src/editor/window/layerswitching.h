#pragma once
// LayerSwitching: the layer bar and the layer keys. The active layer, the
// visible layers and the ground-plane switch of the active layer are values
// of the active board's settings (layerrules.h); this shows them in the
// status panel and starts the ground-plane cut-out tools.

namespace lumvek {

struct WindowParts;

class LayerSwitching {
 public:
  explicit LayerSwitching(WindowParts& parts) : parts_(parts) {}

  void SetActiveLayer(int layer);
  void SetViewLayer(int layer);
  void SwitchLayerVisibility(int layer);  // a visibility button of the layer bar
  // F7, F8, F9 and F11: the next layer of the cycle; 0 for none.
  void CycleLayer(int layer);
  void UpdateGroundPlaneGroup();
  void ToggleGroundPlane();
  // A cut-out button: the zone (polygon) or rectangle mode draws cut-outs.
  void StartCutout(bool polygon);

 private:
  WindowParts& parts_;
};

}  // namespace lumvek
