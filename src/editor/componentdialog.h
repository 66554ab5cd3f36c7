#pragma once
// TBezWertDlg, the component dialog: ID and value texts with their layers,
// visibility, height, style and weight; comment, package and pick-and-place
// data; automatic text alignment and breaking up the component.
#include <QDialog>
#include <functional>

#include "editor/componentfields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumvek {

class TUnitSetting;
class TLumvekSpinEdit60;

class TBezWertDlg : public QDialog {
  Q_OBJECT
 public:
  enum TResult { Disintegrate = 2 };  // done() code of "Disintegrate Component"

  TBezWertDlg(TUnitSetting& unit, QWidget* parent = nullptr);

  void SetFields(const TComponentFields& fields);
  TComponentFields Fields() const;
  // Only an existing component can be broken up.
  void SetDisintegrateAvailable(bool available);
  bool AlignRequested() const { return alignRequested_; }

  std::function<bool(const QString&)> AskOkCancel;

  QLineEdit* E_Bez = nullptr;
  QLineEdit* E_Wert = nullptr;
  QComboBox* CB_Layer_Bez = nullptr;
  QComboBox* CB_Layer_Wert = nullptr;
  QCheckBox* CB_Bez = nullptr;
  QCheckBox* CB_Wert = nullptr;
  TLumvekSpinEdit60* SE_Texthoehe = nullptr;
  QComboBox* CB_TextStil = nullptr;
  QComboBox* CB_TextStaerke = nullptr;
  QLineEdit* E_Kommentar = nullptr;
  QLineEdit* E_Package = nullptr;
  QCheckBox* CB_PickPlaceData = nullptr;
  TLumvekSpinEdit60* SE_Rotation = nullptr;
  QRadioButton* RB_Centre[3] = {};
  TLumvekSpinEdit60* SE_OffsetX = nullptr;
  TLumvekSpinEdit60* SE_OffsetY = nullptr;
  QPushButton* B_Ausrichten = nullptr;
  QPushButton* B_Aufloesen = nullptr;

 private:
  void UpdatePickPlaceEnabled();
  bool alignRequested_ = false;
};

enum class TComponentDialogOutcome { Cancelled, Applied, Disintegrated };

// Shows the dialog for a component and carries out the answer: OK applies the
// fields (and, when other selected components exist and the user agrees, the
// changed fields to them too) and aligns the texts when the button was used;
// "Disintegrate Component" breaks the component up. The caller recorded the
// undo step before and drops it on Cancelled.
TComponentDialogOutcome RunComponentDialog(TBezWertDlg& dialog, ObjektList& list, uint16_t component, bool existing,
                                           const std::function<bool(const QString&)>& askYesNo);

}  // namespace lumvek
