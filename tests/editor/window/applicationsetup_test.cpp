// The program's set-up of Qt's application: window titles that are the
// windows' own.
#include "editor/window/applicationsetup.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/dialogs/componentdialog.h"
#include "model/language.h"
#include "testwindow.h"

namespace lumvek {
namespace {

std::unique_ptr<MainWindow> StartWindowIn(int language, const std::string& folder) {
  StartOptions options;
  options.SettingsFolder = options.ProgramFolder = options.DocumentsFolder = folder;
  options.Language = language;
  options.UserAsker = std::make_shared<testing::ScriptedAsker>();
  return std::make_unique<MainWindow>(options);
}

TEST(ApplicationSetup, TitlesAreTheWindowsOwnWithoutTheProgramNameAppended) {
  SetUpApplication();
  const QString name = QCoreApplication::applicationName();
  EXPECT_EQ(name.toStdString(), "Lumvek 6.0");
  // Qt appends a display name, once one is set, to every window title; without
  // one the display name follows the application name.
  QCoreApplication::setApplicationName("another name");
  EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "another name")
      << "a display name is set, which every window title would end with";
  QCoreApplication::setApplicationName(name);

  const auto window = StartWindowIn(0, testing::FreshTestFolder("title"));
  EXPECT_EQ(window->windowTitle().toStdString(), "Lumvek 6.0");
  UnitSetting unit;
  ComponentDialog dialog(unit, window.get());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Bauteil");
}

}  // namespace
}  // namespace lumvek
