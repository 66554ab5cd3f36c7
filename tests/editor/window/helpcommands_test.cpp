// The Help menu: the help page with the tools' current hotkeys and the menus'
// shortcuts, and the About box, each in a window of its own.
#include <QApplication>
#include <QLabel>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "editor/dialogs/aboutdialog.h"
#include "editor/dialogs/helpdialog.h"
#include "model/programversion.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// The text lines of the help page as the browser shows them.
std::string ShownHelp(MainWindow& form) {
  auto* dialog = form.findChild<HelpDialog*>("HelpDialog");
  return dialog ? dialog->Browser()->toPlainText().toStdString() : std::string();
}

TEST(HelpCommands, HelpShowsTheCurrentHotkeysAndTheMenuShortcuts) {
  const std::string folder = testing::FreshTestFolder("window-help");
  const auto window = testing::StartTestWindow(folder, std::make_shared<testing::ScriptedAsker>());
  MainWindow& form = *window;
  QAction* help = form.Menu().HelpIndexAction;
  ASSERT_TRUE(help->isEnabled());
  form.Settings().Hotkeys = "ZTPSCRFGXVAQMEK";
  help->trigger();
  auto* dialog = form.findChild<HelpDialog*>("HelpDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Lumvek " + ProgramVersion() + " - Help");
  std::string text = ShownHelp(form);
  // A table row reads as its cells one below the other.
  for (const char* row : {"Track\nT\n", "Solder mask\nK\n", "Edit\nEsc\n", "Ctrl+O\nOpen\n", "Ctrl+S\nSave\n",
                          "Ctrl+Z\nUndo\n", "F1\nIndex\n", "F12\nThrough pad\n", "Middle button\n"})
    EXPECT_NE(text.find(row), std::string::npos) << row;

  // A changed hotkey shows when the help is asked for again, in the same window.
  form.Settings().Hotkeys = "ZLPSCRFGXVAQMEK";
  help->trigger();
  EXPECT_EQ(form.findChildren<HelpDialog*>().size(), 1);
  text = ShownHelp(form);
  EXPECT_NE(text.find("Track\nL\n"), std::string::npos);
  EXPECT_EQ(text.find("Track\nT\n"), std::string::npos);
  dialog->close();
}

TEST(HelpCommands, AboutShowsTheNameVersionLicenceAndQtVersion) {
  const std::string folder = testing::FreshTestFolder("window-about");
  auto asker = std::make_shared<testing::ScriptedAsker>();
  const auto window = testing::StartTestWindow(folder, asker);
  MainWindow& form = *window;
  form.Menu().AboutAction->trigger();
  auto* about = form.findChild<AboutDialog*>("AboutDialog");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle().toStdString(), "About Lumvek");
  const QString text = about->TextLabel()->text();
  EXPECT_TRUE(text.contains(QString::fromStdString("Lumvek " + ProgramVersion()))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString("Qt ") + qVersion())) << text.toStdString();
  EXPECT_TRUE(text.contains("Licence")) << text.toStdString();
  form.Menu().AboutAction->trigger();
  EXPECT_EQ(form.findChildren<AboutDialog*>().size(), 1);
  about->close();
}

}  // namespace
}  // namespace lumvek
