#pragma once
// The project information dialog: title, author, company (100 characters each)
// and a comment (1900 characters). Cancel keeps the values held when it opened.
#include <QDialog>

#include "model/document.h"

class QLineEdit;
class QPlainTextEdit;

namespace lumvek {

class TProjectInfoDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TProjectInfoDlg(QWidget* parent = nullptr);
  void SetInfo(const TProjectInfo& info);
  TProjectInfo Info() const;  // cut to the limits

 private:
  QLineEdit* E_Titel = nullptr;
  QLineEdit* E_Autor = nullptr;
  QLineEdit* E_Firma = nullptr;
  QPlainTextEdit* M_Kommentar = nullptr;
};

// Shows the dialog modally with `info`; OK stores the edited values into it and
// returns true (the caller marks the document modified when they differ).
bool RunProjectInfoDialog(QWidget* parent, TProjectInfo& info);

}  // namespace lumvek
