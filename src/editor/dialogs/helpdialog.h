#pragma once
// The built-in help: one page (HelpPageHtml) in a text browser, in a window
// of its own that may stay open beside the main window while one works.
#include <QDialog>
#include <string>

class QTextBrowser;

namespace lumvek {

class HelpDialog : public QDialog {
 public:
  explicit HelpDialog(QWidget* parent = nullptr);

  // Shows the page (HTML) from its top.
  void ShowPage(const std::string& html);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace lumvek
