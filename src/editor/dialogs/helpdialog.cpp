/*
 * Builds a help window that holds a text browser and a Close button. ShowPage replaces the
 * browser's HTML.
 */
#include "editor/dialogs/helpdialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "edit/helppage.h"
#include "editor/aids/standardbuttons.h"

namespace lumvek {

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpDialog");
  setWindowTitle(QString::fromStdString(HelpTitle()));
  auto* layout = new QVBoxLayout(this);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  // With link opening off, clicking a link does not make the browser load the target itself.
  browser_->setOpenLinks(false);
  browser_->setMinimumSize(640, 560);
  layout->addWidget(browser_);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
  CaptionStandardButtons(*box);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(box);
}

void HelpDialog::ShowPage(const std::string& html) {
  browser_->setHtml(QString::fromStdString(html));
  // Moving the cursor to the start scrolls a reused window back to the top of the new page.
  browser_->moveCursor(QTextCursor::Start);
}

}  // namespace lumvek
