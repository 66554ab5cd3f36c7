#pragma once
// StatusPanel: the coordinates XLabel/YLabel, the layer bar, the
// ground-plane group GroundPlaneGroup, the template buttons, CaptureButton and
// RubberBandButton in the first row; the help line HelpLabel, the modifier-key
// panel and the second coordinate panel ExtraCoordinatesPanel in the second.
#include <QWidget>
#include <vector>

#include "render/crosshair.h"

class QLabel;
class QToolButton;

namespace lumvek {

class KeyPanel;
class LayerBar;
class UnitSpinEdit;
class UnitSetting;

class StatusPanel : public QWidget {
 public:
  StatusPanel(UnitSetting& unit, QWidget* parent = nullptr);

  QLabel* XLabel = nullptr;
  QLabel* YLabel = nullptr;
  LayerBar* Layers = nullptr;
  QWidget* GroundPlaneGroup = nullptr;
  QToolButton* GroundPlaneButton = nullptr;
  UnitSpinEdit* ClearanceEdit = nullptr;
  QToolButton* CutoutPolygonButton = nullptr;
  QToolButton* CutoutRectangleButton = nullptr;
  QToolButton* TemplateButton = nullptr;
  QToolButton* TemplateOnlyButton = nullptr;
  QToolButton* HideTemplateButton = nullptr;
  QToolButton* CaptureButton = nullptr;
  QToolButton* RubberBandButton = nullptr;
  QLabel* HelpLabel = nullptr;
  KeyPanel* Keys = nullptr;
  QWidget* ExtraCoordinatesPanel = nullptr;
  // The offset lines of measuring and moving ("dX:" value ...); an empty list hides the panel.
  void ShowExtraCoordinates(const std::vector<BoxLine>& lines);

  // RubberBandButton's caption for a rubber-band level 0..2.
  void ShowRubberBandLevel(int level);
};

}  // namespace lumvek
