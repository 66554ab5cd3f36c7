/*
 * Opens the help and the about windows next to the main window. Each is made on first use, deletes
 * itself on close and is held through a QPointer, which becomes null then, so the next call makes
 * a new one. The help page is rebuilt on every call from the current tool hotkeys and the menu
 * shortcuts.
 */
#include "editor/window/helpcommands.h"

#include <QMainWindow>

#include "edit/helppage.h"
#include "editor/dialogs/aboutdialog.h"
#include "editor/dialogs/helpdialog.h"
#include "editor/window/windowparts.h"

namespace lumvek {

namespace {

void BringToFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

HelpCommands::HelpCommands(WindowParts& parts) : parts_(parts) {}

std::string HelpCommands::CurrentHelpPage() const {
  HelpPageContent content;
  content.Hotkeys = parts_.Settings.Hotkeys;
  // The shortcuts as the menus have them, in the menus' order.
  for (const QAction* action : parts_.Menu.All) {
    if (action->shortcut().isEmpty()) continue;
    QString caption = action->text();
    // The captions lose their '&' mnemonic marks and a trailing "...".
    caption.remove('&');
    if (caption.endsWith("...")) caption.chop(3);
    content.MenuShortcuts.emplace_back(caption.toStdString(),
                                       action->shortcut().toString(QKeySequence::NativeText).toStdString());
  }
  return HelpPageHtml(content);
}

void HelpCommands::ShowHelp() {
  if (!help_) {
    help_ = new HelpDialog(parts_.Window);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  help_->ShowPage(CurrentHelpPage());
  BringToFront(*help_);
}

void HelpCommands::ShowAbout() {
  if (!about_) {
    about_ = new AboutDialog(parts_.Window);
    about_->setAttribute(Qt::WA_DeleteOnClose);
    about_->setModal(true);
  }
  BringToFront(*about_);
}

}  // namespace lumvek
