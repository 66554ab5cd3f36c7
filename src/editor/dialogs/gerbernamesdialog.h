#pragma once
// GerberNamesDialog: the file-name suffix of each kind of Gerber file, kept
// in the "Gerber" section of the settings.
#include <QDialog>
#include <array>
#include <functional>

#include "files/inifile.h"
#include "output/gerberkinds.h"

class QLineEdit;

namespace lumvek {

class GerberNamesDialog : public QDialog {
  Q_OBJECT
 public:
  GerberNamesDialog(IniFile& settings, QWidget* parent = nullptr);

  // FirstShow / Cancel: the edits from the settings.
  void LoadFromSettings();
  // OK: all eleven suffixes into the settings.
  void accept() override;
  void reject() override;
  // After the question: the whole "Gerber" section is erased and the defaults shown.
  void ResetToDefaults();

  QLineEdit* SuffixEdit(int kind) const { return edits_[kind - 1]; }
  std::function<bool(const QString&)> AskOkCancel;

 private:
  IniFile& settings_;
  std::array<QLineEdit*, GerberKindCount> edits_{};
};

}  // namespace lumvek
