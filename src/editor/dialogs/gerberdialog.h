#pragma once
// GerberDialog, the Gerber export dialog: which of the eleven kinds of file to
// write for the active board, the options of the copper, mask and outline
// files, the output folder, the file names (prefix + suffix per kind) and a log
// of the files written. Created once; its choices last while the program runs.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "files/inifile.h"
#include "model/document.h"
#include "output/gerberexport.h"
#include "render/colourscheme.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lumvek {

class UnitSetting;
class UnitSpinEdit;

// What the dialog is shown for.
struct GerberDialogContext {
  const LayoutDocument* Document = nullptr;
  int BoardIndex = 0;
  ColourScheme Colours = StandardColourScheme();
  bool UseOrigin = true;    // the general option "Use origin in CAM-export"
  std::string StartFolder;  // layout folder with "same folder for all files", else the last Gerber folder
};

class GerberDialog : public QDialog {
  Q_OBJECT
 public:
  // On construction: the texts and the four mask offsets from the settings store,
  // which the dialog keeps a reference to (the suffix dialog works on it).
  GerberDialog(IniFile& settings, UnitSetting& unit, QWidget* parent = nullptr);

  // FirstShow: enables the kinds the board can have (unchecking the others),
  // proposes the frame, the folder and the prefix, and rebuilds the names.
  void Prepare(const GerberDialogContext& context);

  GerberOptions Options() const;
  GerberNames Names() const;  // the name edits, as typed
  std::string Folder() const;
  void SetFolder(const std::string& folder);
  QString LogText() const;

  // The create button: writes the checked files into the folder.
  void Export();
  // The mask offsets into the "Gerber" section (when the main window closes).
  void WriteSettings(IniFile& settings) const;

  // Rebuilds each name from the prefix and the kind's suffix.
  void RebuildNames();

  // Questions and messages, replaceable for tests. AskOkCancel shows an OK /
  // Cancel question; ShowMessage an information; ChooseFolder the folder
  // picker (empty when cancelled).
  std::function<bool(const QString&)> AskOkCancel;
  std::function<void(const QString&)> ShowMessage;
  std::function<QString(const QString& start)> ChooseFolder;
  // Told the folder files were written to, so the window can remember it.
  std::function<void(const std::string&)> FolderUsed;

  // The controls, for tests.
  QCheckBox* KindBox(int kind) const { return kindBoxes_[kind - 1]; }
  QLineEdit* NameEdit(int kind) const { return nameEdits_[kind - 1]; }
  QLineEdit* PrefixEdit() const { return prefixEdit_; }
  QPushButton* CreateButton() const { return createButton_; }
  QCheckBox* MirrorBox = nullptr;
  QCheckBox* PunchDrillsBox = nullptr;
  QCheckBox* CentrePunchBox = nullptr;
  QCheckBox* MaskPadsBox = nullptr;
  QCheckBox* MaskSmdBox = nullptr;
  QCheckBox* MaskOthersBox = nullptr;
  QCheckBox* InvertedMaskBox = nullptr;
  QCheckBox* InvertedSmdBox = nullptr;
  QCheckBox* FrameBox = nullptr;
  UnitSpinEdit* MaskPadOffsetEdit = nullptr;
  UnitSpinEdit* MaskSmdOffsetEdit = nullptr;
  UnitSpinEdit* MaskOtherOffsetEdit = nullptr;
  UnitSpinEdit* SmdMaskOffsetEdit = nullptr;

 private:
  void BuildControls();
  void UpdateEnabledStates();
  void FitNameEdits();
  void EditFileNames();
  void BrowseFolder();
  void Log(const QString& line);

  IniFile& settings_;
  UnitSetting& unit_;
  GerberDialogContext context_;
  std::array<QCheckBox*, GerberKindCount> kindBoxes_{};
  std::array<QLabel*, GerberKindCount> swatches_{};
  std::array<QLineEdit*, GerberKindCount> nameEdits_{};
  QLineEdit* prefixEdit_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  QPushButton* createButton_ = nullptr;
};

}  // namespace lumvek
