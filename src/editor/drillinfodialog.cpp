/*
 * Shows a board's drill list as fixed-width text in a read-only box, with two check boxes that
 * choose simple drillings and through-holes. Each click rebuilds the whole list through
 * BuildDrillList and DrillListLines. A button copies the text as shown to the clipboard and
 * reports this through the replaceable ShowMessage callback. The constructor does not fill the
 * list; it stays empty until ListDrillings runs.
 */
#include "editor/drillinfodialog.h"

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
// Turns the Tr choice among the German, English and French texts into a QString.
QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }
}  // namespace

TBohrInfoDlg::TBohrInfoDlg(const TBoard& board, bool mil, QWidget* parent)
    : QDialog(parent), board_(board), mil_(mil) {
  setWindowTitle(Text({"Bohrungen", "Drillings", "Perçages"}));
  // ShowMessage is a replaceable function member, so CopyToClipboard does not open a message box
  // itself; this default is an information box over the dialog.
  ShowMessage = [this](const QString& message) { QMessageBox::information(this, "Lumvek", message); };
  auto* layout = new QVBoxLayout(this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  // The columns are aligned with blanks.
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Memo1->setMinimumSize(260, 240);
  layout->addWidget(Memo1);
  CB_Bohrungen = new QCheckBox(Text({"Einfache Bohrungen", "Simple drillings", "Perçages simples"}), this);
  CB_Vias = new QCheckBox(Text({"Durchkontaktierungen", "Through-holes", "Trous métallisés"}), this);
  // Both boxes start checked, so the first listing holds both kinds; every click rebuilds the list
  // from scratch.
  for (QCheckBox* box : {CB_Bohrungen, CB_Vias}) {
    box->setChecked(true);
    connect(box, &QCheckBox::clicked, this, [this] { ListDrillings(); });
    layout->addWidget(box);
  }
  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton(Text({"In die Zwischenablage", "Copy to clipboard", "Copier dans le presse-papiers"}),
                               this);
  connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  auto* close = new QPushButton("OK", this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(copy);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

// Regenerates the list from board_ with the current box states and mil_ as the unit choice,
// replacing the memo text rather than appending to it.
void TBohrInfoDlg::ListDrillings() {
  TDrillListOptions options;
  options.SimpleDrillings = CB_Bohrungen->isChecked();
  options.ThroughPads = CB_Vias->isChecked();
  QStringList lines;
  for (const std::string& line : DrillListLines(BuildDrillList(board_, options), mil_))
    lines << QString::fromStdString(line);
  Memo1->setPlainText(lines.join('\n'));
}

QString TBohrInfoDlg::ListText() const { return Memo1->toPlainText(); }

// Copies exactly what the memo shows, so the box states in force at the last rebuild decide the
// content.
void TBohrInfoDlg::CopyToClipboard() {
  QApplication::clipboard()->setText(ListText());
  ShowMessage(Text({"Der Text ist jetzt in der Zwischenablage", "The text is now in the clipboard",
                    "Le texte est maintenant dans le presse-papiers"}));
}

}  // namespace lumvek
