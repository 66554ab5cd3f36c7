#pragma once
// NewBoardDialog, the new-board dialog: an empty working space, or a working space
// around a rectangular or round board outline. The size that results is shown
// in the current unit and turns red above 500 mm per side.
#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "model/boardcommands.h"

class QLabel;
class QLineEdit;
class QStackedWidget;
class QAbstractButton;

namespace lumvek {

class UnitSetting;
class UnitSpinEdit;

class NewBoardDialog : public QDialog {
  Q_OBJECT
 public:
  NewBoardDialog(UnitSetting& unit, QWidget* parent = nullptr);
  ~NewBoardDialog() override;

  // Fills the fields with the defaults (name "New board" in the current
  // language, 160 × 100 mm, distance 20 mm, diameter 100 mm) on the first
  // page; `originTopLeft` is the general option that places the zero point.
  void Reset(bool originTopLeft);

  // The request the fields describe now.
  NewBoardRequest Request() const;

  // True when the size shown is above 500 mm on a side (shown red).
  bool SizeTooBig() const;
  QString SizeText() const;

  void ShowPage(NewBoardPage page);
  NewBoardPage Page() const { return page_; }

  // OK with a size above 500 mm on the outline pages shows "The board is too
  // big!" and keeps the dialog open.
  void accept() override;

  // Shows a message over the dialog; a message box unless replaced (tests).
  std::function<void(const QString&)> ShowMessage;

 private:
  void UpdateSize();
  int32_t Units(UnitSpinEdit* field) const;

  UnitSetting& unit_;
  int unitSubscription_ = 0;
  NewBoardPage page_ = NewBoardPage::Empty;
  QStackedWidget* pages_ = nullptr;
  QAbstractButton* pageButtons_[3] = {};
  QLineEdit* nameEdit_ = nullptr;
  bool originTopLeft_ = false;
  UnitSpinEdit* widthEdit_ = nullptr;  // page 1
  UnitSpinEdit* heightEdit_ = nullptr;
  UnitSpinEdit* outlineWidthEdit_ = nullptr;  // page 2
  UnitSpinEdit* outlineHeightEdit_ = nullptr;
  UnitSpinEdit* outlineMarginEdit_ = nullptr;
  UnitSpinEdit* diameterEdit_ = nullptr;  // page 3
  UnitSpinEdit* roundMarginEdit_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
  std::map<const UnitSpinEdit*, int32_t> presets_;
  std::set<const UnitSpinEdit*> edited_;
};

// Shows the dialog modally; the request on OK, nothing on Cancel.
std::optional<NewBoardRequest> RunNewBoardDialog(QWidget* parent, UnitSetting& unit, bool originTopLeft);

}  // namespace lumvek
