#pragma once
// TNeuDlg, the new-board dialog: an empty working space, or a working space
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

class TUnitSetting;
class TLumvekSpinEdit60;

class TNeuDlg : public QDialog {
  Q_OBJECT
 public:
  TNeuDlg(TUnitSetting& unit, QWidget* parent = nullptr);
  ~TNeuDlg() override;

  // Fills the fields with the defaults (name "New board" in the current
  // language, 160 × 100 mm, distance 20 mm, diameter 100 mm) on the first
  // page; `originTopLeft` is the general option that places the zero point.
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

  // Shows a message over the dialog; a message box unless replaced (tests).
  std::function<void(const QString&)> ShowMessage;

 private:
  void UpdateSize();
  int32_t Units(TLumvekSpinEdit60* field) const;

  TUnitSetting& unit_;
  int unitSubscription_ = 0;
  TNewBoardPage page_ = TNewBoardPage::Empty;
  QStackedWidget* pages_ = nullptr;
  QAbstractButton* pageButtons_[3] = {};
  QLineEdit* E_Name = nullptr;
  bool originTopLeft_ = false;
  TLumvekSpinEdit60* SE_Breite = nullptr;   // page 1
  TLumvekSpinEdit60* SE_Hoehe = nullptr;
  TLumvekSpinEdit60* SE_UmrissX = nullptr;  // page 2
  TLumvekSpinEdit60* SE_UmrissY = nullptr;
  TLumvekSpinEdit60* SE_Abstand = nullptr;
  TLumvekSpinEdit60* SE_Durchmesser = nullptr;  // page 3
  TLumvekSpinEdit60* SE_RundAbstand = nullptr;
  QLabel* L_Groesse = nullptr;
  std::map<const TLumvekSpinEdit60*, int32_t> presets_;
  std::set<const TLumvekSpinEdit60*> edited_;
};

// Shows the dialog modally; the request on OK, nothing on Cancel.
std::optional<TNewBoardRequest> RunNewBoardDialog(QWidget* parent, TUnitSetting& unit, bool originTopLeft);

}  // namespace lumvek
