/*
 * TWidgetAsker answers the program's questions with Qt dialogs parented to parent_: message boxes,
 * file names, text input and the board, project, text and component dialogs. On the offscreen and
 * minimal platforms no dialog is shown for messages, text input or the text and component dialogs.
 * Ask prints the text to standard error and returns the first button's answer, and the others
 * return their cancel value. The file dialogs, NewBoard and ProjectInfo do not check Headless.
 * Helper functions map the program's icon and button enums to QMessageBox values.
 */
#include "editor/widgetasker.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMessageBox>
#include <iostream>

#include "editor/newboarddialog.h"
#include "editor/projectinfodialog.h"

namespace lumvek {

namespace {

// None, and any unlisted value, gives a box without an icon.
QMessageBox::Icon BoxIcon(TMessageIcon icon) {
  switch (icon) {
    case TMessageIcon::Information: return QMessageBox::Information;
    case TMessageIcon::Warning: return QMessageBox::Warning;
    case TMessageIcon::Error: return QMessageBox::Critical;
    case TMessageIcon::Question: return QMessageBox::Question;
    case TMessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(TButtons buttons) {
  switch (buttons) {
    case TButtons::Ok: return QMessageBox::Ok;
    case TButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case TButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // A value outside the listed cases falls back to a single Ok button.
  return QMessageBox::Ok;
}

// The affirmative answer of each button set: Ok for Ok and OkCancel, Yes for YesNo and
// YesNoCancel.
TAnswer FirstAnswer(TButtons buttons) {
  return buttons == TButtons::Ok || buttons == TButtons::OkCancel ? TAnswer::Ok : TAnswer::Yes;
}

}  // namespace

QString MessageText(const std::string& text) {
  QString q = QString::fromStdString(text);
  // CRLF is replaced before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}

bool TWidgetAsker::Headless() {
  const QString platform = QGuiApplication::platformName();
  return platform == "offscreen" || platform == "minimal";
}

TAnswer TWidgetAsker::Ask(const TMessage& message, TButtons buttons) {
  if (Headless()) {
    // Only the text goes to standard error; the title is dropped.
    std::cerr << MessageText(message.Text).toStdString() << std::endl;
    return FirstAnswer(buttons);
  }
  QMessageBox box(BoxIcon(message.Icon), QString::fromStdString(message.Title), MessageText(message.Text),
                  BoxButtons(buttons), parent_);
  switch (box.exec()) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    case QMessageBox::Ok: return TAnswer::Ok;
    // Any other result, Cancel included, counts as Cancel.
    default: return TAnswer::Cancel;
  }
}

std::string TWidgetAsker::OpenFileName(const std::string& title, const std::string& folder, const std::string& filter) {
  // A cancelled dialog gives an empty string.
  return QFileDialog::getOpenFileName(parent_, QString::fromStdString(title), QString::fromStdString(folder),
                                      QString::fromStdString(filter))
      .toStdString();
}

std::string TWidgetAsker::SaveFileName(const std::string& title, const std::string& folder,
                                       const std::string& suggestedName, const std::string& filter,
                                       const std::string& defaultSuffix) {
  QFileDialog dialog(parent_, QString::fromStdString(title), QString::fromStdString(folder),
                     QString::fromStdString(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is added when the typed name has none.
  dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
  if (!suggestedName.empty()) dialog.selectFile(QString::fromStdString(suggestedName));
  // An empty string means cancelled or nothing chosen.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::optional<TNewBoardRequest> TWidgetAsker::NewBoard(TUnitSetting& unit, bool originTopLeft) {
  return RunNewBoardDialog(parent_, unit, originTopLeft);
}

bool TWidgetAsker::ProjectInfo(TProjectInfo& info) { return RunProjectInfoDialog(parent_, info); }

std::optional<std::string> TWidgetAsker::AskText(const std::string& title, const std::string& label,
                                                 const std::string& initial) {
  // Headless and cancelled input look the same to the caller: no value.
  if (Headless()) return std::nullopt;
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(label),
                                             QLineEdit::Normal, QString::fromStdString(initial), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

// values changes only when the dialog is accepted; newText decides whether numbering is offered.
bool TWidgetAsker::EditText(TTextDialogValues& values, bool newText, bool limitHeight) {
  if (Headless()) return false;
  TLinienText_Dlg dialog(parent_);
  dialog.SetValues(values);
  dialog.SetLimitHeight(limitHeight);
  dialog.SetNumberingAvailable(newText);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

TComponentDialogOutcome TWidgetAsker::EditComponent(TUnitSetting& unit, ObjektList& list, uint16_t component,
                                                    bool existing) {
  // In headless mode the dialog is not even constructed.
  if (Headless()) return TComponentDialogOutcome::Cancelled;
  TBezWertDlg dialog(unit, parent_);
  // The component dialog's questions go through Ask as Yes/No boxes titled "Lumvek", and only Yes
  // counts as agreement.
  return RunComponentDialog(dialog, list, component, existing, [this](const QString& question) {
    return Ask({"Lumvek", question.toStdString(), TMessageIcon::Question}, TButtons::YesNo) == TAnswer::Yes;
  });
}

}  // namespace lumvek
