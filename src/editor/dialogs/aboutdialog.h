#pragma once
// The About box: the program's icon beside its name, version, licence line
// and the Qt version it runs with (AboutText).
#include <QDialog>

class QLabel;

namespace lumvek {

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  QLabel* TextLabel() const { return text_; }

 private:
  QLabel* text_ = nullptr;
};

}  // namespace lumvek
