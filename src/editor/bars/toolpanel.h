#pragma once
// ToolPanel: the left tool panel with the tool buttons, the grid button, the value fields WidthEdit,
// PadOuterEdit, PadDrillEdit, SmdWidthEdit, SmdHeightEdit, the button FlipSmdButton, the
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

class UnitSpinEdit;
class UnitSetting;

enum class FavouriteList { Tracks, Pads, Smd };

class ToolPanel : public QWidget {
  Q_OBJECT
 public:
  ToolPanel(UnitSetting& unit, QWidget* parent = nullptr);

  // The button of a tool mode (0 is the edit tool); nullptr for modes without one.
  QToolButton* ToolButton(int mode) const;
  // Presses a tool button without running its click handler.
  void PressToolButton(int mode);
  // The mode of the pressed tool button.
  int PressedToolMode() const;
  // Tool names with their hotkeys as button hints.
  void SetHotkeyHints(const std::string& hotkeys);

  QToolButton* GridButton() const { return gridButton_; }
  UnitSpinEdit* WidthEdit = nullptr;
  UnitSpinEdit* PadOuterEdit = nullptr;
  UnitSpinEdit* PadDrillEdit = nullptr;
  UnitSpinEdit* SmdWidthEdit = nullptr;
  UnitSpinEdit* SmdHeightEdit = nullptr;
  QToolButton* FlipSmdButton = nullptr;
  QToolButton* TrackFavouritesButton = nullptr;
  QToolButton* PadFavouritesButton = nullptr;
  QToolButton* SmdFavouritesButton = nullptr;
  QMenu* TrackFavouritesMenu = nullptr;
  QMenu* PadFavouritesMenu = nullptr;
  QMenu* SmdFavouritesMenu = nullptr;
  QMenu* PadFormMenu = nullptr;

  // Rebuilds the three favourite popups from the lists, captions in the unit.
  void RebuildFavourites(const EditorSettings& settings, bool mil);
  // The pad button's picture for the form of new pads and the via switch.
  void ShowPadForm(int form, bool via);

  // Where the mini map goes (below the fields).
  void SetMiniMap(QWidget* map);
  // A panel of a tool mode (the autorouter's), below the tool buttons; the
  // mode shows and hides it.
  void AddModePanel(QWidget* panel);

 signals:
  void ToolClicked(int mode);
  void TrackFavouriteChosen(int32_t width);
  void PadFavouriteChosen(int32_t outer, int32_t drill);
  void SmdFavouriteChosen(int32_t width, int32_t height);
  void FavouriteAddRequested(lumvek::FavouriteList list);
  void FavouriteRemoveRequested(lumvek::FavouriteList list, int index);
  void PadFormChosen(int form);

 private:
  UnitSpinEdit* NewField(const char* name, double max, double step);
  void AddRemoveEntries(QMenu* menu, FavouriteList list, const std::vector<QString>& captions);

  UnitSetting& unit_;
  QButtonGroup* tools_ = nullptr;
  std::map<int, QToolButton*> toolButtons_;
  QToolButton* gridButton_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace lumvek
