/*
 * Edits a TProjectInfo through three line edits and a plain text box. SetInfo loads the values,
 * converting the comment's line breaks for editing. Info reads the fields back, converts the
 * breaks for storage and passes the result through LimitedProjectInfo. RunProjectInfoDialog writes
 * into the caller's info only when the dialog is accepted.
 */
#include "editor/projectinfodialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/language.h"

namespace lumvek {

namespace {

QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }

// The comment keeps its lines separated by CR LF, as the document stores it;
// the editor shows plain line breaks.
QString CommentForEditing(const std::string& comment) {
  // Example: "a\r\nb\rc" becomes "a\nb\nc". CR LF is replaced first so that it does not turn into
  // two breaks.
  return QString::fromStdString(comment).replace("\r\n", "\n").replace('\r', '\n');
}

std::string CommentForStoring(const QString& text) {
  // QString::replace changes the string it is called on, so the argument is copied before each LF
  // becomes CR LF.
  return QString(text).replace('\n', "\r\n").toStdString();
}

}  // namespace

TProjectInfoDlg::TProjectInfoDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Projektinfo", "Project info", "Infos projet"}));
  auto* form = new QFormLayout(this);
  E_Titel = new QLineEdit(this);
  E_Autor = new QLineEdit(this);
  E_Firma = new QLineEdit(this);
  // The line edits refuse input beyond ProjectFieldLimit. The comment box has no such cap here, so
  // its length is left to LimitedProjectInfo in Info.
  for (QLineEdit* edit : {E_Titel, E_Autor, E_Firma}) edit->setMaxLength(int(ProjectFieldLimit));
  M_Kommentar = new QPlainTextEdit(this);
  M_Kommentar->setMinimumSize(360, 160);
  form->addRow(Text({"Titel:", "Title:", "Titre :"}), E_Titel);
  form->addRow(Text({"Autor:", "Author:", "Auteur :"}), E_Autor);
  form->addRow(Text({"Firma:", "Company:", "Société :"}), E_Firma);
  form->addRow(Text({"Kommentar:", "Comment:", "Commentaire :"}), M_Kommentar);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(box);
}

void TProjectInfoDlg::SetInfo(const TProjectInfo& info) {
  E_Titel->setText(QString::fromStdString(info.Title));
  E_Autor->setText(QString::fromStdString(info.Author));
  E_Firma->setText(QString::fromStdString(info.Company));
  M_Kommentar->setPlainText(CommentForEditing(info.Comment));
}

TProjectInfo TProjectInfoDlg::Info() const {
  TProjectInfo info;
  info.Title = E_Titel->text().toStdString();
  info.Author = E_Autor->text().toStdString();
  info.Company = E_Firma->text().toStdString();
  info.Comment = CommentForStoring(M_Kommentar->toPlainText());
  // The comment's length is counted after LF has become CR LF, so each line break counts as two
  // characters.
  return LimitedProjectInfo(info);
}

bool RunProjectInfoDialog(QWidget* parent, TProjectInfo& info) {
  TProjectInfoDlg dialog(parent);
  dialog.SetInfo(info);
  // On Cancel or close, the caller's info is left as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  info = dialog.Info();
  return true;
}

}  // namespace lumvek
