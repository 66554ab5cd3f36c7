/*
 * Rebuilds the recent-file entries of the File menu from the settings' list. Every inserted
 * action, separator included, is kept in actions_, so the next Rebuild removes exactly these.
 */
#include "editor/window/recentfilesmenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "edit/documentcommands.h"
#include "edit/documentcontroller.h"
#include "editor/window/windowparts.h"

namespace lumvek {

void RecentFilesMenu::Rebuild() {
  const MainMenu& menu = parts_.Menu;
  QMenu* file = menu.FileMenu;
  for (QAction* action : actions_) {
    file->removeAction(action);
    action->deleteLater();
  }
  actions_.clear();
  for (const std::string& path : parts_.Settings.RecentFiles) {
    QString caption = QString::fromStdString(RecentFileCaption(path));
    // A single ampersand would mark a mnemonic; doubling it shows it literally.
    caption.replace('&', "&&");
    auto* action = new QAction(caption, file);
    action->setStatusTip(QString::fromStdString(path));
    file->insertAction(menu.ExitAction, action);
    actions_.push_back(action);
    QObject::connect(action, &QAction::triggered, parts_.Window,
                     [this, path] { parts_.Documents->OpenRecentFile(path); });
  }
  // The separator is added only when there are entries, and it is tracked with them.
  if (!actions_.empty()) {
    QAction* separator = file->insertSeparator(menu.ExitAction);
    actions_.push_back(separator);
  }
}

}  // namespace lumvek
