#pragma once
// TGridMenu: the grid menu RasterPopup of the grid button SB_Raster.
#include <QMenu>
#include <array>
#include <cstdint>
#include <vector>

#include "editor/boardview.h"
#include "editor/unitsetting.h"

namespace lumvek {

struct TGridMenuSettings {           // owned by the window (TEditorSettings fields)
  std::vector<int32_t>* UserGrids;   // ascending grid tags
  std::array<int32_t, 9>* GridHotkeys;
  bool* Visible; bool* Dots; int* Marking;   // Rastersichtbar1, R_Linien/R_Punkte, RM_*
};

class TGridMenu : public QMenu {
  Q_OBJECT
 public:
  TGridMenu(TBoardView& view, TUnitSetting& unit, TGridMenuSettings settings, QWidget* parent = nullptr);
 signals:
  void GridStyleChanged();           // visible/dots/marking changed: the window stores and repaints
  void GridHotkeysRequested();       // "Hotkeys" entry (Hotkeys1); the dialog comes in a later issue
};

}  // namespace lumvek
