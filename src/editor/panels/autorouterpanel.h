#pragma once
// The autorouter's panel, shown in the tool panel while autoroute mode is on:
// the width of routed tracks, their clearance, whether the routing grid
// follows the editor's grid, the routing grid that results, and the status of
// the last run. Its settings are the "AutoRouter" section of the settings file.
#include <QWidget>
#include <string>

#include "files/featuresettings.h"

class QCheckBox;
class QLabel;
class QProgressBar;

namespace lumvek {

class UnitSetting;
class UnitSpinEdit;

class AutorouterPanel : public QWidget {
 public:
  AutorouterPanel(UnitSetting& unit, const AutorouterSettings& settings, QWidget* parent = nullptr);
  ~AutorouterPanel() override;

  AutorouterSettings Settings();
  // The editor's grid (world units, without the half grid) the routing grid follows.
  void SetEditorGrid(double grid);
  // The status line: the text after one blank, and the progress bar's value.
  void ShowStatus(const std::string& text, int percent = 0);
  QString StatusText() const;
  QString GridText() const;

  UnitSpinEdit* WidthEdit = nullptr;      // "Track width:"
  UnitSpinEdit* ClearanceEdit = nullptr;  // "Minimum distance:"
  QCheckBox* FollowGridBox = nullptr;     // "Orientate on current grid"

 private:
  void RefreshGrid();

  UnitSetting& unit_;
  int unitKey_ = 0;
  double editorGrid_ = 12700;
  QLabel* gridLabel_ = nullptr;
  QProgressBar* status_ = nullptr;
};

// "Grid for Autoroute:" and the routing grid in mm (5 decimals) or mil (3, or
// 2 above 10 mil), in up to 8 significant digits.
std::string RouterGridText(double pitch, bool mil);

}  // namespace lumvek
