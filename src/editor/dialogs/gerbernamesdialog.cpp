#include "editor/dialogs/gerbernamesdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "editor/aids/standardbuttons.h"
#include "model/language.h"
#include "output/camsettings.h"

namespace lumvek {

// Edits the file-name suffix of each Gerber kind, one line edit per kind labelled by its key,
// stored at kind minus one. The edits are filled from the settings on construction and on Cancel;
// OK writes them all back, and the reset button erases the section so that reading it back gives
// the defaults.
GerberNamesDialog::GerberNamesDialog(IniFile& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setWindowTitle("Gerber-File extensions");
  AskOkCancel = [this](const QString& question) { return AskOkCancelBox(this, question); };
  auto* form = new QFormLayout(this);
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    auto* edit = new QLineEdit(this);
    edit->setMinimumWidth(220);
    edits_[kind - 1] = edit;
    // The label is the kind's key from GerberKindInfo, not a translated caption.
    form->addRow(QString(GerberKindInfo(kind).Key) + ":", edit);
  }
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*box);
  QPushButton* reset =
      box->addButton(QString::fromStdString(Tr({"Standard", "Default", "Par défaut"})), QDialogButtonBox::ResetRole);
  connect(reset, &QPushButton::clicked, this, [this] { ResetToDefaults(); });
  connect(box, &QDialogButtonBox::accepted, this, &GerberNamesDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &GerberNamesDialog::reject);
  form->addRow(box);
  LoadFromSettings();
}

void GerberNamesDialog::LoadFromSettings() {
  const GerberNames suffixes = ReadGerberSuffixes(settings_);
  for (int kind = 1; kind <= GerberKindCount; ++kind)
    edits_[kind - 1]->setText(QString::fromStdString(suffixes[kind - 1]));
}

void GerberNamesDialog::accept() {
  GerberNames suffixes;
  for (int kind = 1; kind <= GerberKindCount; ++kind) suffixes[kind - 1] = edits_[kind - 1]->text().toStdString();
  WriteGerberSuffixes(suffixes, settings_);
  QDialog::accept();
}

void GerberNamesDialog::reject() {
  // Cancel reloads the stored suffixes, so anything typed before cancelling is gone when the
  // dialog opens again.
  LoadFromSettings();
  QDialog::reject();
}

void GerberNamesDialog::ResetToDefaults() {
  const QString question = QString::fromStdString(
      Tr({"Alle Dateinamen auf die Standardwerte zurücksetzen?", "Reset all file names to their default values?",
          "Réinitialiser tous les noms de fichier aux valeurs par défaut ?"}));
  // Answering Cancel leaves both the settings and the edits unchanged.
  if (!AskOkCancel(question)) return;
  // The mask offsets go with the section; the main window writes them again
  // when it closes.
  settings_.EraseSection("Gerber");
  // The erase takes effect at once; a later Cancel reloads from the erased section and does not
  // bring the old suffixes back.
  LoadFromSettings();
}

}  // namespace lumvek
