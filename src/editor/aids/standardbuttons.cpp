/*
 * Gives the standard buttons of button boxes and message boxes captions in the program's language,
 * taken from a table of three-language triples through Tr. One lookup maps a standard button to
 * its caption; both CaptionStandardButtons overloads walk the box's buttons and replace a caption
 * only where the table has an entry. AskOkCancelBox builds a captioned OK/Cancel question on top
 * of them.
 */
#include "editor/aids/standardbuttons.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "edit/documentcommands.h"
#include "model/language.h"

namespace lumvek {

namespace {

struct ButtonCaption {
  QDialogButtonBox::StandardButton Button;
  Triple Caption;
};

// The five buttons the program uses; any other button finds no entry here.
const ButtonCaption Captions[] = {
    {QDialogButtonBox::Ok, {"OK", "OK", "OK"}},
    {QDialogButtonBox::Cancel, {"Abbrechen", "Cancel", "Annuler"}},
    {QDialogButtonBox::Yes, {"&Ja", "&Yes", "&Oui"}},
    {QDialogButtonBox::No, {"&Nein", "&No", "&Non"}},
    {QDialogButtonBox::Close, {"&Schließen", "&Close", "&Fermer"}},
};

}  // namespace

QString StandardButtonCaption(QDialogButtonBox::StandardButton button) {
  for (const ButtonCaption& c : Captions)
    if (c.Button == button) return QString::fromStdString(Tr(c.Caption));
  return {};
}

void CaptionStandardButtons(QDialogButtonBox& box) {
  for (QAbstractButton* button : box.buttons()) {
    const QString caption = StandardButtonCaption(box.standardButton(button));
    // Buttons that find no entry, such as ones that are not standard, keep their current text.
    if (!caption.isEmpty()) button->setText(caption);
  }
}

void CaptionStandardButtons(QMessageBox& box) {
  // A message box's standard buttons have the same values as a button box's.
  for (QAbstractButton* button : box.buttons()) {
    const auto standard = QDialogButtonBox::StandardButton(int(box.standardButton(button)));
    const QString caption = StandardButtonCaption(standard);
    if (!caption.isEmpty()) button->setText(caption);
  }
}

bool AskOkCancelBox(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(ProgramName()), question,
                  QMessageBox::Ok | QMessageBox::Cancel, parent);
  CaptionStandardButtons(box);
  // Any answer other than OK, including closing the box, gives false.
  return box.exec() == QMessageBox::Ok;
}

}  // namespace lumvek
