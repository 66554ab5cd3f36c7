#pragma once
// TNeuDlg, the new-board dialog: an empty working space, or a working space
// around a rectangular or round board outline. The size that results is shown
// in the current unit and turns red above 500 mm per side.
#include <QDialog>
#include <optional>

#include "model/boardcommands.h"

class QLabel;
class QLineEdit;
class QStackedWidget;
class QAbstractButton;
class QCheckBox;

namespace lumvek {

class TUnitSetting;
class TLumvekSpinEdit60;

class TNeuDlg : public QDialog {
  Q_OBJECT
 public:
  TNeuDlg(TUnitSetting& unit, QWidget* parent = nullptr);

  // Fills the fields with the defaults (name "New board" in the current
  // language, 160 × 100 mm, distance 20 mm, diameter 100 mm) on the page of
  // the last run, the origin option from `originTopLeft`.
  void Reset(bool originTopLeft);

  // The request the fields describe now.
  TNewBoardRequest Request() const;

  // True when the size shown is above 500 mm on a side (shown red).
  bool SizeTooBig() const;
  QString SizeText() const;

  void ShowPage(TNewBoardPage page);
  TNewBoardPage Page() const { return page_; }

  // OK with a size above 500 mm on the outline pages shows "The board is too
  // big!" and keeps the dialog open.
  void accept() override;

 private:
  void UpdateSize();

  TUnitSetting& unit_;
  TNewBoardPage page_ = TNewBoardPage::Empty;
  QStackedWidget* pages_ = nullptr;
  QAbstractButton* pageButtons_[3] = {};
  QLineEdit* E_Name = nullptr;
  QCheckBox* CB_NullpunktOben = nullptr;
  TLumvekSpinEdit60* SE_Breite = nullptr;   // page 1
  TLumvekSpinEdit60* SE_Hoehe = nullptr;
  TLumvekSpinEdit60* SE_UmrissX = nullptr;  // page 2
  TLumvekSpinEdit60* SE_UmrissY = nullptr;
  TLumvekSpinEdit60* SE_Abstand = nullptr;
  TLumvekSpinEdit60* SE_Durchmesser = nullptr;  // page 3
  TLumvekSpinEdit60* SE_RundAbstand = nullptr;
  QLabel* L_Groesse = nullptr;
};

// Shows the dialog modally; the request on OK, nothing on Cancel.
std::optional<TNewBoardRequest> RunNewBoardDialog(QWidget* parent, TUnitSetting& unit, bool originTopLeft);

}  // namespace lumvek
