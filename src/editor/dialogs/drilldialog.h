#pragma once
// DrillDialog, the options of the Excellon drill file: format, zeros, decimal
// point, header codes, comments, which holes and which side. The stored
// options come from and go to the "Excellon" section of the settings; the
// others last while the program runs.
#include <QDialog>

#include "files/inifile.h"
#include "output/excellonfile.h"

class QCheckBox;
class QRadioButton;

namespace lumvek {

class DrillDialog : public QDialog {
  Q_OBJECT
 public:
  DrillDialog(const IniFile& settings, QWidget* parent = nullptr);

  // UseOrigin is the caller's (general option).
  ExcellonOptions Options() const;
  void SetOptions(const ExcellonOptions& options);
  void WriteSettings(IniFile& settings) const;

  QRadioButton* Metric32Button = nullptr;
  QRadioButton* Metric33Button = nullptr;
  QRadioButton* InchButton = nullptr;
  QCheckBox* LeadingZerosBox = nullptr;
  QCheckBox* DecimalPointBox = nullptr;
  QCheckBox* M71Box = nullptr;
  QCheckBox* NoG90Box = nullptr;
  QCheckBox* NoCommentsBox = nullptr;
  QCheckBox* SimpleDrillingsBox = nullptr;
  QCheckBox* ViasBox = nullptr;
  QRadioButton* TopSideButton = nullptr;
  QRadioButton* BottomSideButton = nullptr;
  QRadioButton* BottomHpglButton = nullptr;
  QCheckBox* SortBox = nullptr;
};

}  // namespace lumvek
