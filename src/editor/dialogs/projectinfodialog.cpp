/*
 * Builds a modal form with three single-line fields and a multi-line comment editor. SetInfo fills
 * the form from a ProjectInfo and Info reads it back. RunProjectInfoDialog runs the steps in
 * order: construct, SetInfo, exec, and only on OK overwrite the caller's record with Info's
 * result. The comment's line breaks are converted on the way in and out, so the editor shows LF
 * while the stored text keeps CR LF.
 */
#include "editor/dialogs/projectinfodialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "editor/aids/standardbuttons.h"
#include "model/language.h"

namespace lumvek {

namespace {

QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }

// The comment keeps its lines separated by CR LF, as the document stores it;
// the editor shows plain line breaks.
QString CommentForEditing(const std::string& comment) {
  // Converts CR LF first and then any lone CR, so "a\r\nb\rc" becomes "a\nb\nc"; replacing lone CR
  // first would turn each CR LF into two line breaks.
  return QString::fromStdString(comment).replace("\r\n", "\n").replace('\r', '\n');
}

// Works on a copy because replace changes the string in place and the argument is const; each LF
// becomes CR LF, so "a\nb" is stored as "a\r\nb".
std::string CommentForStoring(const QString& text) { return QString(text).replace('\n', "\r\n").toStdString(); }

}  // namespace

ProjectInfoDialog::ProjectInfoDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Projektinfo", "Project info", "Infos projet"}));
  auto* form = new QFormLayout(this);
  titleEdit_ = new QLineEdit(this);
  authorEdit_ = new QLineEdit(this);
  companyEdit_ = new QLineEdit(this);
  // The line edits stop typing at the field limit, but the comment editor has no limit, so Info
  // still passes its result through LimitedProjectInfo.
  for (QLineEdit* edit : {titleEdit_, authorEdit_, companyEdit_}) edit->setMaxLength(int(ProjectFieldLimit));
  commentEdit_ = new QPlainTextEdit(this);
  commentEdit_->setMinimumSize(360, 160);
  form->addRow(Text({"Titel:", "Title:", "Titre :"}), titleEdit_);
  form->addRow(Text({"Autor:", "Author:", "Auteur :"}), authorEdit_);
  form->addRow(Text({"Firma:", "Company:", "Société :"}), companyEdit_);
  form->addRow(Text({"Kommentar:", "Comment:", "Commentaire :"}), commentEdit_);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*box);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(box);
}

void ProjectInfoDialog::SetInfo(const ProjectInfo& info) {
  titleEdit_->setText(QString::fromStdString(info.Title));
  authorEdit_->setText(QString::fromStdString(info.Author));
  companyEdit_->setText(QString::fromStdString(info.Company));
  commentEdit_->setPlainText(CommentForEditing(info.Comment));
}

ProjectInfo ProjectInfoDialog::Info() const {
  ProjectInfo info;
  info.Title = titleEdit_->text().toStdString();
  info.Author = authorEdit_->text().toStdString();
  info.Company = companyEdit_->text().toStdString();
  info.Comment = CommentForStoring(commentEdit_->toPlainText());
  return LimitedProjectInfo(info);
}

bool RunProjectInfoDialog(QWidget* parent, ProjectInfo& info) {
  ProjectInfoDialog dialog(parent);
  dialog.SetInfo(info);
  // Cancel or closing the window returns false and leaves `info` untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  info = dialog.Info();
  return true;
}

}  // namespace lumvek
