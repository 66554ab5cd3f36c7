/*
 * Implements the Asker questions with Qt message boxes and with file, input, text, component and
 * colour dialogs parented to the window. Ask, AskText, EditText, EditComponent and PickColour
 * check Headless first. On the offscreen or minimal platform, Ask prints the text to standard
 * error and returns the first button's answer, while the others give no result. The anonymous
 * helpers translate the program's icon and button enums into QMessageBox values. MessageBoxFor
 * builds the box so its buttons carry the program's captions.
 */
#include "editor/window/widgetasker.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <iostream>
#include <memory>

#include "editor/aids/standardbuttons.h"
#include "editor/dialogs/newboarddialog.h"
#include "editor/dialogs/projectinfodialog.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    // None falls through to the no-icon return, which also covers any value outside the enum.
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Reached only for a value outside the enum; a single OK is the fallback.
  return QMessageBox::Ok;
}

Answer FirstAnswer(MessageButtons buttons) {
  // The headless answer is Ok for the OK-based button sets and Yes for the Yes/No sets. For
  // example, YesNoCancel gives Yes, so an unattended run takes the affirmative path.
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? Answer::Ok : Answer::Yes;
}

}  // namespace

QString MessageText(const std::string& text) {
  QString q = QString::fromStdString(text);
  // Order matters: replacing "\r\n" first turns a CR-LF break into one "\n", where the reverse
  // order would give two.
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}

std::unique_ptr<QMessageBox> MessageBoxFor(const Message& message, MessageButtons buttons, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(BoxIcon(message.Icon), QString::fromStdString(message.Title),
                                           MessageText(message.Text), BoxButtons(buttons), parent);
  // Captions are set after construction, once the standard buttons exist.
  CaptionStandardButtons(*box);
  return box;
}

bool WidgetAsker::Headless() {
  const QString platform = QGuiApplication::platformName();
  // Qt's platform names for running without any visible screen.
  return platform == "offscreen" || platform == "minimal";
}

Answer WidgetAsker::Ask(const Message& message, MessageButtons buttons) {
  if (Headless()) {
    // Only the text is printed; the title and icon are dropped.
    std::cerr << MessageText(message.Text).toStdString() << std::endl;
    return FirstAnswer(buttons);
  }
  const std::unique_ptr<QMessageBox> box = MessageBoxFor(message, buttons, parent_);
  // Any other result, Cancel included, maps to Answer::Cancel.
  switch (box->exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

// An empty string stands for a cancelled choice, as the Qt dialog returns an empty name then.
std::string WidgetAsker::OpenFileName(const std::string& title, const std::string& folder, const std::string& filter) {
  return QFileDialog::getOpenFileName(parent_, QString::fromStdString(title), QString::fromStdString(folder),
                                      QString::fromStdString(filter))
      .toStdString();
}

std::string WidgetAsker::SaveFileName(const std::string& title, const std::string& folder,
                                      const std::string& suggestedName, const std::string& filter,
                                      const std::string& defaultSuffix) {
  QFileDialog dialog(parent_, QString::fromStdString(title), QString::fromStdString(folder),
                     QString::fromStdString(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
  // Only a non-empty suggested name is preselected; otherwise the dialog opens on the folder
  // alone.
  if (!suggestedName.empty()) dialog.selectFile(QString::fromStdString(suggestedName));
  // Cancel, or acceptance without a file, gives an empty string. The dialog appends the default
  // suffix to a name typed without one.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::optional<NewBoardRequest> WidgetAsker::NewBoard(UnitSetting& unit, bool originTopLeft) {
  return RunNewBoardDialog(parent_, unit, originTopLeft);
}

bool WidgetAsker::AskProjectInfo(ProjectInfo& info) { return RunProjectInfoDialog(parent_, info); }

std::optional<std::string> WidgetAsker::AskText(const std::string& title, const std::string& label,
                                                const std::string& initial) {
  if (Headless()) return std::nullopt;
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(label));
  dialog.setTextValue(QString::fromStdString(initial));
  dialog.setOkButtonText(StandardButtonCaption(QDialogButtonBox::Ok));
  dialog.setCancelButtonText(StandardButtonCaption(QDialogButtonBox::Cancel));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

bool WidgetAsker::EditText(TextDialogValues& values, bool newText, bool limitHeight) {
  if (Headless()) return false;
  TextDialog dialog(parent_);
  dialog.SetValues(values);
  dialog.SetLimitHeight(limitHeight);
  dialog.SetNumberingAvailable(newText);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

ComponentDialogOutcome WidgetAsker::EditComponent(UnitSetting& unit, ElementList& list, uint16_t component,
                                                  bool existing) {
  if (Headless()) return ComponentDialogOutcome::Cancelled;
  ComponentDialog dialog(unit, parent_);
  // The component dialog's confirmation questions go through Ask as Yes/No boxes, and only Yes
  // counts as agreement.
  return RunComponentDialog(dialog, list, component, existing, [this](const QString& question) {
    return Ask({"Lumvek", question.toStdString(), MessageIcon::Question}, MessageButtons::YesNo) == Answer::Yes;
  });
}

std::optional<ColourCode> WidgetAsker::PickColour(ColourCode initial, std::vector<ColourCode>& customColours) {
  if (Headless()) return std::nullopt;
  // The picker's custom colours are shared by every colour dialog of the
  // program; they are set from the list before and read back after.
  const int slotCount = std::min(QColorDialog::customCount(), CustomColourCount);
  for (int i = 0; i < slotCount; ++i)
    QColorDialog::setCustomColor(i, i < int(customColours.size()) ? ToQColor(customColours[i]) : QColor(Qt::white));
  QColorDialog dialog(ToQColor(initial), parent_);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  customColours.clear();
  // The list is read back from the slots even on cancel, so custom colours defined before
  // cancelling are kept.
  for (int i = 0; i < slotCount; ++i) customColours.push_back(FromQColor(QColorDialog::customColor(i)));
  if (!chosen) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

}  // namespace lumvek
