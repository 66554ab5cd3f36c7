#pragma once
// The project information dialog: title, author, company (100 characters each)
// and a comment (1900 characters). Cancel keeps the values held when it opened.
#include <QDialog>

#include "model/document.h"

class QLineEdit;
class QPlainTextEdit;

namespace lumvek {

class ProjectInfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProjectInfoDialog(QWidget* parent = nullptr);
  void SetInfo(const ProjectInfo& info);
  ProjectInfo Info() const;  // cut to the limits

 private:
  QLineEdit* titleEdit_ = nullptr;
  QLineEdit* authorEdit_ = nullptr;
  QLineEdit* companyEdit_ = nullptr;
  QPlainTextEdit* commentEdit_ = nullptr;
};

// Shows the dialog modally with `info`; OK stores the edited values into it and
// returns true (the caller marks the document modified when they differ).
bool RunProjectInfoDialog(QWidget* parent, ProjectInfo& info);

}  // namespace lumvek
