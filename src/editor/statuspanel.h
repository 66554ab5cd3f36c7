#pragma once
// TStatusPanel (Statusbar): the coordinates L_XPos/L_YPos, the layer bar, the
// ground-plane group P_AutoMasse, the template buttons, SB_Fang and
// SB_Gummiband in the first row; the help line L_Hilfetext, the modifier-key
// panel and the second coordinate panel P_ExtraKoordinaten in the second.
#include <QWidget>
#include <vector>

#include "render/crosshair.h"

class QLabel;
class QToolButton;

namespace lumvek {

class TKeyPanel;
class TLayerBar;
class TLumvekSpinEdit60;
class TUnitSetting;

class TStatusPanel : public QWidget {
 public:
  TStatusPanel(TUnitSetting& unit, QWidget* parent = nullptr);

  QLabel* L_XPos = nullptr;
  QLabel* L_YPos = nullptr;
  TLayerBar* GP_Layer = nullptr;
  QWidget* P_AutoMasse = nullptr;
  QToolButton* SB_AutoMasse = nullptr;
  TLumvekSpinEdit60* SE_FreistanzOffset = nullptr;
  QToolButton* SB_Sperrflaeche_Polygon = nullptr;
  QToolButton* SB_Sperrflaeche_Rect = nullptr;
  QToolButton* SB_Vorlage = nullptr;
  QToolButton* SB_NurVorlage = nullptr;
  QToolButton* SB_HideVorlage = nullptr;
  QToolButton* SB_Fang = nullptr;
  QToolButton* SB_Gummiband = nullptr;
  QLabel* L_Hilfetext = nullptr;
  TKeyPanel* KeyPanel = nullptr;
  QWidget* P_ExtraKoordinaten = nullptr;
  // The offset lines of measuring and moving ("dX:" value ...); an empty list hides the panel.
  void ShowExtraCoordinates(const std::vector<TBoxLine>& lines);

  // SB_Gummiband's caption for a rubber-band level 0..2.
  void ShowRubberBandLevel(int level);
};

}  // namespace lumvek
