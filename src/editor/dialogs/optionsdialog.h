#pragma once
// The general-settings dialog: a tree of pages on the left ("General
// settings", "Colors", "Working-Directories", "Macro-Directory",
// "Undo-Depth", "Imax", "Hotkeys", "Crosshair", "AutoSave") and the chosen
// page on the right. It edits a GeneralOptions record; what OK does with it
// is ApplyOptions (edit/generaloptions.h) and the window's options commands.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "edit/generaloptions.h"
#include "editor/dialogs/colourpage.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

namespace lumvek {

class HotkeyPage;

enum OptionsPage : int {
  GeneralPage = 0,
  ColoursPage = 1,
  FoldersPage = 2,
  MacroFolderPage = 3,
  UndoPage = 4,
  ImaxPage = 5,
  HotkeysPage = 6,
  CrosshairPage = 7,
  AutoSavePage = 8,
};
constexpr int OptionsPageCount = 9;

struct OptionsDialogHooks : ColourPageHooks {
  // Shows a message (the hotkey conflict).
  std::function<void(const std::string& text)> ShowMessage;
  // A folder chooser opened on a folder; empty when cancelled.
  std::function<std::string(const std::string& start)> ChooseFolder;
};

class OptionsDialog : public QDialog {
 public:
  OptionsDialog(const GeneralOptions& values, const std::array<ColourScheme, 1 + UserColourSchemeCount>& schemes,
                OptionsDialogHooks hooks, QWidget* parent = nullptr);

  void ShowPage(int page);
  int CurrentPage() const;

  // The values as the controls show them.
  GeneralOptions Values() const;

  // ---- The controls, for tests ----
  QTreeWidget* PageTree() const { return tree_; }
  // The check box of a boolean option (nullptr for one without a check box).
  QCheckBox* CheckBox(bool GeneralOptions::*option) const;
  QRadioButton *MmButton = nullptr, *MilButton = nullptr;
  QComboBox* DrillColourBox = nullptr;
  QLineEdit *LayoutFolderEdit = nullptr, *GerberFolderEdit = nullptr, *BitmapFolderEdit = nullptr,
            *TemplateFolderEdit = nullptr, *HpglFolderEdit = nullptr, *MacroRootEdit = nullptr;
  QSpinBox* UndoDepthSpin = nullptr;
  QSpinBox *CopperThicknessSpin = nullptr, *TemperatureRiseSpin = nullptr;
  QRadioButton *BlackBoxButton = nullptr, *WhiteBoxButton = nullptr;
  QSpinBox* AutoSaveMinutesSpin = nullptr;
  ColourPage* Colours = nullptr;
  HotkeyPage* Hotkeys = nullptr;

 private:
  QWidget* BuildGeneralPage(const GeneralOptions& v);
  QWidget* BuildFoldersPage(const GeneralOptions& v);
  QWidget* BuildMacroFolderPage(const GeneralOptions& v);
  QWidget* BuildUndoPage(const GeneralOptions& v);
  QWidget* BuildImaxPage(const GeneralOptions& v);
  QWidget* BuildCrosshairPage(const GeneralOptions& v);
  QWidget* BuildAutoSavePage(const GeneralOptions& v);
  QCheckBox* NewCheckBox(QWidget* page, bool GeneralOptions::*option, const GeneralOptions& v, const Triple& caption);
  QLineEdit* NewFolderRow(QWidget* page, QFormLayout* form, const Triple& caption, const std::string& folder);

  GeneralOptions initial_;  // what the dialog does not show stays as it was
  OptionsDialogHooks hooks_;
  QTreeWidget* tree_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::vector<std::pair<bool GeneralOptions::*, QCheckBox*>> checkBoxes_;
};

}  // namespace lumvek
