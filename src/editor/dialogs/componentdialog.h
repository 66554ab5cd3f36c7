#pragma once
// ComponentDialog, the component dialog: ID and value texts with their layers,
// visibility, height, style and weight; comment, package and pick-and-place
// data; automatic text alignment and breaking up the component.
#include <QDialog>
#include <functional>

#include "edit/componentfields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumvek {

class UnitSetting;
class UnitSpinEdit;

class ComponentDialog : public QDialog {
  Q_OBJECT
 public:
  enum DialogResult { Disintegrate = 2 };  // done() code of "Disintegrate Component"

  ComponentDialog(UnitSetting& unit, QWidget* parent = nullptr);

  void SetFields(const ComponentFields& fields);
  ComponentFields Fields() const;
  // Only an existing component can be broken up.
  void SetDisintegrateAvailable(bool available);
  bool AlignRequested() const { return alignRequested_; }

  std::function<bool(const QString&)> AskOkCancel;

  QLineEdit* IdEdit = nullptr;
  QLineEdit* ValueEdit = nullptr;
  QComboBox* IdLayerBox = nullptr;
  QComboBox* ValueLayerBox = nullptr;
  QCheckBox* IdVisibleBox = nullptr;
  QCheckBox* ValueVisibleBox = nullptr;
  UnitSpinEdit* TextHeightEdit = nullptr;
  QComboBox* TextStyleBox = nullptr;
  QComboBox* TextWeightBox = nullptr;
  QLineEdit* CommentEdit = nullptr;
  QLineEdit* PackageEdit = nullptr;
  QCheckBox* PickPlaceBox = nullptr;
  UnitSpinEdit* RotationEdit = nullptr;
  QRadioButton* CentreButtons[3] = {};
  UnitSpinEdit* OffsetXEdit = nullptr;
  UnitSpinEdit* OffsetYEdit = nullptr;
  QPushButton* AlignTextsButton = nullptr;
  QPushButton* DisintegrateButton = nullptr;

 private:
  void UpdatePickPlaceEnabled();
  bool alignRequested_ = false;
};

enum class ComponentDialogOutcome { Cancelled, Applied, Disintegrated };

// Shows the dialog for a component and carries out the answer: OK applies the
// fields (and, when other selected components exist and the user agrees, the
// changed fields to them too) and aligns the texts when the button was used;
// "Disintegrate Component" breaks the component up. The caller recorded the
// undo step before and drops it on Cancelled.
ComponentDialogOutcome RunComponentDialog(ComponentDialog& dialog, ElementList& list, uint16_t component, bool existing,
                                          const std::function<bool(const QString&)>& askYesNo);

}  // namespace lumvek
