#pragma once
// TLochDlg, the options of the Excellon drill file: format, zeros, decimal
// point, header codes, comments, which holes and which side. The stored
// options come from and go to the "Excellon" section of the settings; the
// others last while the program runs.
#include <QDialog>

#include "files/inifile.h"
#include "output/excellonfile.h"

class QCheckBox;
class QRadioButton;

namespace lumvek {

class TLochDlg : public QDialog {
  Q_OBJECT
 public:
  TLochDlg(const TIniFile& settings, QWidget* parent = nullptr);

  // UseOrigin is the caller's (general option).
  TExcellonOptions Options() const;
  void SetOptions(const TExcellonOptions& options);
  void WriteSettings(TIniFile& settings) const;

  QRadioButton* RB_MM32 = nullptr;
  QRadioButton* RB_MM33 = nullptr;
  QRadioButton* RB_Zoll = nullptr;
  QCheckBox* CB_LeadingZero = nullptr;
  QCheckBox* cb_MitKomma = nullptr;
  QCheckBox* CB_M71 = nullptr;
  QCheckBox* CB_NoG90 = nullptr;
  QCheckBox* CB_NoComments = nullptr;
  QCheckBox* CB_Bohrungen = nullptr;
  QCheckBox* CB_Vias = nullptr;
  QRadioButton* RB_Best = nullptr;
  QRadioButton* RB_Kupfer = nullptr;
  QRadioButton* RB_Kupfer_HPGL = nullptr;
  QCheckBox* CB_Sortieren = nullptr;
};

}  // namespace lumvek
