// The program's set-up of Qt's application: window titles that are the
// windows' own, and Qt's own texts in the chosen language.
#include "editor/window/applicationsetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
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

// The windows of these tests choose their language; the tests after them
// expect the English of the other window tests.
class ApplicationSetup : public ::testing::Test {
 protected:
  void TearDown() override {
    SetLanguageIndex(1);
    UseQtTranslation(1);
  }
};

TEST_F(ApplicationSetup, TitlesAreTheWindowsOwnWithoutTheProgramNameAppended) {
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

TEST_F(ApplicationSetup, FileDialogsAreQtsOwn) {
  SetUpApplication();
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
      << "a desktop's native dialog speaks the desktop's language, not the program's";
}

// Qt's standard buttons and its file dialog once a window was started in a
// language; English again after an English window.
TEST_F(ApplicationSetup, AWindowInstallsQtsTranslationOfItsLanguage) {
  const struct {
    int Language;
    const char* Cancel;
    const char* LookIn;
  } cases[] = {{0, "Abbrechen", "Suchen in:"}, {2, "Annuler", "Voir dans :"}, {1, "Cancel", "Look in:"}};
  for (const auto& c : cases) {
    const auto window = StartWindowIn(c.Language, testing::FreshTestFolder("qt-translation"));
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.Cancel) << c.Language;
    QFileDialog files(window.get());
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = files.findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text().toStdString(), c.LookIn) << c.Language;
  }
}

}  // namespace
}  // namespace lumvek
