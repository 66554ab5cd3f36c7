#pragma once
// TToolPanel (ToolPanel): the left tool panel with the tool buttons
// (FlowPanel1), the grid button SB_Raster, the value fields SE_Breite,
// SE_Aussen, SE_Innen, SE_SMDPad_X, SE_SMDPad_Y, the button SE_FlipSMD, the
// favourite buttons with their popups and the place of the board mini map.
// The panel builds and shows; the window decides what a click does.
#include <QWidget>
#include <map>

#include "files/editorsettings.h"

class QButtonGroup;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace lumvek {

class TLumvekSpinEdit60;
class TUnitSetting;

enum class TFavouriteList { Tracks, Pads, Smd };

class TToolPanel : public QWidget {
  Q_OBJECT
 public:
  TToolPanel(TUnitSetting& unit, QWidget* parent = nullptr);

  // The button of a tool mode (0 is SB_Standard); nullptr for modes without one.
  QToolButton* ToolButton(int mode) const;
  // Presses a tool button without running its click handler.
  void PressToolButton(int mode);
  // The mode of the pressed tool button.
  int PressedToolMode() const;
  // Tool names with their hotkeys as button hints.
  void SetHotkeyHints(const std::string& hotkeys);

  QToolButton* GridButton() const { return SB_Raster; }
  TLumvekSpinEdit60* SE_Breite = nullptr;
  TLumvekSpinEdit60* SE_Aussen = nullptr;
  TLumvekSpinEdit60* SE_Innen = nullptr;
  TLumvekSpinEdit60* SE_SMDPad_X = nullptr;
  TLumvekSpinEdit60* SE_SMDPad_Y = nullptr;
  QToolButton* SE_FlipSMD = nullptr;
  QToolButton* SB_LineContainer = nullptr;
  QToolButton* SB_LoetaugenContainer = nullptr;
  QToolButton* SB_SMDContainer = nullptr;
  QMenu* LinienPopup = nullptr;
  QMenu* LA_Popup = nullptr;
  QMenu* SMD_Popup = nullptr;
  QMenu* LAForm_Popup = nullptr;

  // Rebuilds the three favourite popups from the lists, captions in the unit.
  void RebuildFavourites(const TEditorSettings& settings, bool mil);
  // The pad button's picture for the form of new pads and the via switch.
  void ShowPadForm(int form, bool via);

  // Where the mini map goes (below the fields).
  void SetMiniMap(QWidget* map);

 signals:
  void ToolClicked(int mode);
  void TrackFavouriteChosen(int32_t width);
  void PadFavouriteChosen(int32_t outer, int32_t drill);
  void SmdFavouriteChosen(int32_t width, int32_t height);
  void FavouriteAddRequested(lumvek::TFavouriteList list);
  void FavouriteRemoveRequested(lumvek::TFavouriteList list, int index);
  void PadFormChosen(int form);

 private:
  TLumvekSpinEdit60* NewField(const char* name, double max, double step);
  void AddRemoveEntries(QMenu* menu, TFavouriteList list, const std::vector<QString>& captions);

  TUnitSetting& unit_;
  QButtonGroup* tools_ = nullptr;
  std::map<int, QToolButton*> toolButtons_;
  QToolButton* SB_Raster = nullptr;
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace lumvek
