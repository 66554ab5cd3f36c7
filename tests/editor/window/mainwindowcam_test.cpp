// The manufacturing commands of the main window: the Gerber export dialog
// through the menu, and its options kept in the settings at close.
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "editor/aids/unitspinedit.h"
#include "editor/dialogs/gerberdialog.h"
#include "editor/window/mainwindow.h"
#include "files/documentwriter.h"
#include "files/wholefile.h"
#include "model/language.h"
#include "support/gerbercontours.h"
#include "testwindow.h"

namespace lumvek {
namespace {

namespace fs = std::filesystem;

// The fixture document is saved and passed to the window as its argument. The test then exports
// one Gerber file and checks the file, its contours and the options written to the INI at close.
TEST(MainWindowCam, GerberExportThroughTheMenuKeepsItsOptions) {
  const std::string folder = testing::FreshTestFolder("window-cam");
  fs::create_directories(folder + "out");
  const std::string path = folder + "board.lvk6";
  LayoutDocument fixture = testing::MakeFixtureDocument();
  WriteFileAtomically(path, EncodeDocument(fixture, false));

  auto asker = std::make_shared<testing::ScriptedAsker>();
  {
    const auto window = testing::StartTestWindow(folder, asker, {path});
    MainWindow& form = *window;
    form.show();
    ASSERT_TRUE(form.Menu().GerberExportAction->isEnabled());
    ASSERT_TRUE(form.Menu().DrillDataAction->isEnabled());
    ASSERT_TRUE(form.Menu().ListDrillingsAction->isEnabled());
    QString log;
    // The export action opens the dialog and does not return until it closes. The zero-delay timer
    // therefore runs this lambda while the dialog is open: it sets the options, exports, keeps the
    // log and closes the dialog.
    QTimer::singleShot(0, &form, [&] {
      auto* dialog = form.findChild<GerberDialog*>();
      ASSERT_NE(dialog, nullptr);
      dialog->SetFolder(folder + "out");
      dialog->KindBox(GerberOutline)->click();
      // An offset of 0.25 is stored in the INI as 25 under LS_Offset_LA.
      dialog->MaskPadOffsetEdit->SetValue(0.25);
      dialog->Export();
      log = dialog->LogText();
      dialog->reject();
    });
    form.Menu().GerberExportAction->trigger();
    EXPECT_TRUE(log.contains("1 files created.")) << log.toStdString();
    EXPECT_EQ(form.Settings().LayoutFolder.Last, folder + "out") << "one folder for all files by default";
    // Closing writes the INI. The window is destroyed at the end of the scope, before the files
    // are checked.
    form.close();
  }
  EXPECT_TRUE(fs::exists(folder + "out/board-[Four layers]_outline.gbr"));
  // An empty result means the exported files have no open contours.
  EXPECT_EQ(testing::OpenContoursInFolder(folder + "out"), "");
  const IniFile ini = IniFile::Load(folder + "LUMVEK60.INI");
  EXPECT_EQ(ini.ReadInteger("Gerber", "LS_Offset_LA", 0), 25);
  EXPECT_EQ(ini.ReadInteger("Excellon", "Zoll", -1), -1) << "the drill dialog was never opened";
}

}  // namespace
}  // namespace lumvek
