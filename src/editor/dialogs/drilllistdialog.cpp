/*
 * Shows the drill list of one board as read-only monospaced text, built by BuildDrillList and
 * formatted by DrillListLines with the unit flag passed in. Two check boxes, both checked at
 * start, choose which holes are counted, and each click rebuilds the whole text. The constructor
 * leaves the text empty, so the owner calls ListDrillings before showing the dialog.
 */
#include "editor/dialogs/drilllistdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/language.h"
#include "output/drilllist.h"

namespace lumvek {

namespace {
QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }
}  // namespace

DrillListDialog::DrillListDialog(const Board& board, bool mil, QWidget* parent)
    : QDialog(parent), board_(board), mil_(mil) {
  setWindowTitle(Text({"Bohrungen", "Drillings", "Perçages"}));
  // The message goes through this replaceable function, so a test can swap out the confirmation
  // shown after copying.
  ShowMessage = [this](const QString& message) { QMessageBox::information(this, "Lumvek", message); };
  auto* layout = new QVBoxLayout(this);
  listText_ = new QPlainTextEdit(this);
  listText_->setReadOnly(true);
  // The columns are aligned with blanks.
  listText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  listText_->setMinimumSize(260, 240);
  layout->addWidget(listText_);
  SimpleDrillingsBox = new QCheckBox(Text({"Einfache Bohrungen", "Simple drillings", "Perçages simples"}), this);
  ViasBox = new QCheckBox(Text({"Durchkontaktierungen", "Through-holes", "Trous métallisés"}), this);
  for (QCheckBox* box : {SimpleDrillingsBox, ViasBox}) {
    box->setChecked(true);
    connect(box, &QCheckBox::clicked, this, [this] { ListDrillings(); });
    layout->addWidget(box);
  }
  auto* buttons = new QHBoxLayout;
  auto* copy =
      new QPushButton(Text({"In die Zwischenablage", "Copy to clipboard", "Copier dans le presse-papiers"}), this);
  connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  auto* close = new QPushButton("OK", this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(copy);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

void DrillListDialog::ListDrillings() {
  DrillListOptions options;
  options.SimpleDrillings = SimpleDrillingsBox->isChecked();
  options.ThroughPads = ViasBox->isChecked();
  QStringList lines;
  for (const std::string& line : DrillListLines(BuildDrillList(board_, options), mil_))
    lines << QString::fromStdString(line);
  // The text is replaced whole, so switching a box never appends to an older list.
  listText_->setPlainText(lines.join('\n'));
}

QString DrillListDialog::ListText() const { return listText_->toPlainText(); }

void DrillListDialog::CopyToClipboard() {
  // Copies whatever the text shows now, so the clipboard matches the last state of the two boxes.
  QApplication::clipboard()->setText(ListText());
  ShowMessage(Text({"Der Text ist jetzt in der Zwischenablage", "The text is now in the clipboard",
                    "Le texte est maintenant dans le presse-papiers"}));
}

}  // namespace lumvek
