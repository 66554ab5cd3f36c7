/*
 * Builds the About box: the application's window icon, when one is set, beside a label with the
 * about text, and an OK button below. AboutText gives newline-separated lines. Each line is
 * HTML-escaped and becomes its own paragraph, and the first line is shown in bold.
 */
#include "editor/dialogs/aboutdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "edit/helppage.h"
#include "editor/aids/standardbuttons.h"

namespace lumvek {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutDialog");
  setWindowTitle(QString::fromStdString(AboutTitle()));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  // The application's icon, where the program has one.
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) {
    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);
  }
  text_ = new QLabel(this);
  text_->setObjectName("AboutText");
  // The paragraphs as lines; the first, the name and version, stands out.
  QStringList lines = QString::fromStdString(AboutText(qVersion())).split('\n');
  // Escaping comes before the tags are added, so characters such as < or & in the text show as
  // they are instead of being read as markup.
  for (QString& line : lines) line = line.toHtmlEscaped();
  if (!lines.isEmpty()) lines.front() = "<b>" + lines.front() + "</b>";
  text_->setText("<p>" + lines.join("</p><p>") + "</p>");
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(text_, 1);
  layout->addLayout(row);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  CaptionStandardButtons(*box);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(box);
}

}  // namespace lumvek
