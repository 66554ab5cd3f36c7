// The general-settings dialog, the grid hotkey dialog and the fixed shortcuts
// of the main window, through the menu with the scripted asker.
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "edit/toolmodes.h"
#include "editor/aids/programicon.h"
#include "editor/bars/gridmenu.h"
#include "editor/bars/toolpanel.h"
#include "editor/dialogs/griddialog.h"
#include "editor/dialogs/gridhotkeysdialog.h"
#include "editor/dialogs/hotkeypage.h"
#include "editor/dialogs/optionsdialog.h"
#include "editor/view/boardview.h"
#include "editor/window/mainwindow.h"
#include "files/colourschemefile.h"
#include "files/inifile.h"
#include "files/wholefile.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// Setting the index from code does not emit activated, so the signal is emitted by hand to act
// like a user's choice that the dialog reacts to.
void ChooseScheme(OptionsDialog& dialog, int number) {
  dialog.Colours->SchemeBox()->setCurrentIndex(number);
  emit dialog.Colours->SchemeBox()->activated(number);
}

// Opens a menu item's dialog and runs `use` on it while it is shown.
void WithOptionsDialog(MainWindow& form, QAction* action, const std::function<void(OptionsDialog&)>& use) {
  // Set only inside the timer callback, so a failed lookup or a callback that never ran shows up
  // as a failed EXPECT_TRUE(seen) after trigger() returns.
  bool seen = false;
  // The zero-delay timer fires from the event loop the dialog runs while trigger() is still on the
  // stack, so `use` sees the dialog open; `use` must accept or reject it, or trigger() would not
  // return.
  QTimer::singleShot(0, &form, [&] {
    auto* dialog = form.findChild<OptionsDialog*>();
    ASSERT_NE(dialog, nullptr);
    seen = true;
    use(*dialog);
  });
  action->trigger();
  EXPECT_TRUE(seen);
}

// A desktop icon theme with one picture, a red "edit-cut", chosen for the
// life of the object.
class FakeIconTheme {
 public:
  // The current search paths and theme name are saved in the initializer list, before the body
  // replaces them, so the destructor can put them back.
  explicit FakeIconTheme(const std::string& folder)
      : searchPaths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    std::filesystem::create_directories(folder + "lumvek-test/24x24/actions");
    // The index file declares a single fixed 24-pixel directory, which is the one edit-cut.png is
    // saved into.
    std::ofstream(folder + "lumvek-test/index.theme")
        << "[Icon Theme]\nName=Lumvek test\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n";
    // Every pixel is opaque pure red, so RedPixels counts all 24 × 24 = 576 of them when this
    // picture is the one shown.
    QImage red(24, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(QString::fromStdString(folder + "lumvek-test/24x24/actions/edit-cut.png"));
    // The theme folder "lumvek-test" sits directly under the given folder, so that folder alone is
    // the search path.
    QIcon::setThemeSearchPaths({QString::fromStdString(folder)});
    QIcon::setThemeName("lumvek-test");
  }
  ~FakeIconTheme() {
    QIcon::setThemeSearchPaths(searchPaths_);
    QIcon::setThemeName(name_);
  }

 private:
  QStringList searchPaths_;
  QString name_;
};

int RedPixels(const QIcon& icon) {
  // Drawn at 24 × 24 with pixel ratio 1.0, the image has at most 576 pixels at any screen scale;
  // only exact opaque red (qRgb sets alpha 255) is counted.
  const QImage picture = icon.pixmap(QSize(24, 24), 1.0).toImage();
  int red = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
  return red;
}

TEST(MainWindowOptions, MenuItemsOpenTheirPageFilledFromTheSettings) {
  const std::string folder = testing::FreshTestFolder("window-options-pages");
  auto asker = std::make_shared<testing::ScriptedAsker>();
  const auto window = testing::StartTestWindow(folder, asker);
  MainWindow& form = *window;
  // 150000 ms is 2.5 minutes; the spin box must show 2, the whole minutes.
  form.Settings().AutoSaveTime = 150000;  // 2.5 minutes: the dialog shows whole minutes
  const struct {
    QAction* Action;
    int Page;
  } cases[] = {{form.Menu().GeneralSettingsAction, GeneralPage},
               {form.Menu().DirectoriesAction, FoldersPage},
               {form.Menu().AutoSaveAction, AutoSavePage}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.Action->isEnabled());
    // Switching to track mode before each menu item makes the edit-mode check inside the dialog
    // meaningful for every case, not just the first.
    form.Tools().ToolButton(ModeTrack)->click();
    ASSERT_EQ(form.Modes().Mode(), ModeTrack);
    WithOptionsDialog(form, c.Action, [&](OptionsDialog& dialog) {
      EXPECT_EQ(dialog.CurrentPage(), c.Page);
      EXPECT_EQ(form.Modes().Mode(), ModeEdit) << "edit mode first";
      EXPECT_EQ(dialog.UndoDepthSpin->value(), 50);
      EXPECT_EQ(dialog.AutoSaveMinutesSpin->value(), 2);
      // Changed and then rejected, so the check after the loop can show that Cancel leaves the
      // undo depth at 50.
      dialog.UndoDepthSpin->setValue(5);
      dialog.reject();
    });
  }
  EXPECT_EQ(form.Settings().UndoDepth, 50) << "Cancel changes nothing";
  EXPECT_EQ(form.Settings().AutoSaveTime, 150000);
}

TEST(MainWindowOptions, CancelRestoresTheSchemeAndOkAppliesAndWritesIt) {
  const std::string folder = testing::FreshTestFolder("window-options-ok");
  auto asker = std::make_shared<testing::ScriptedAsker>();
  const auto window = testing::StartTestWindow(folder, asker);
  MainWindow& form = *window;
  ASSERT_EQ(form.View().Colours(), StandardColourScheme());

  // One queued answer, used up by the single colour-button click below.
  asker->Colours = {Rgb(10, 20, 30)};
  WithOptionsDialog(form, form.Menu().GeneralSettingsAction, [&](OptionsDialog& dialog) {
    ChooseScheme(dialog, 1);
    dialog.Colours->ColourButton(ColourBackground)->click();
    EXPECT_EQ(form.View().Colours()[ColourBackground], Rgb(10, 20, 30)) << "the view follows at once";
    dialog.reject();
  });
  EXPECT_EQ(form.View().Colours(), StandardColourScheme());
  EXPECT_EQ(form.Settings().ColourSchemeIndex, 0);
  EXPECT_FALSE(std::filesystem::exists(folder + "C_USER1.DAT"));
  // The scripted picker puts its answer at the front of the custom colours, and that list is kept
  // in the custom colour file even though the dialog was cancelled.
  EXPECT_EQ(ReadCustomColours(folder), std::vector<ColourCode>{Rgb(10, 20, 30)}) << "kept around each pick";

  asker->Colours = {Rgb(200, 210, 220)};
  WithOptionsDialog(form, form.Menu().GeneralSettingsAction, [&](OptionsDialog& dialog) {
    ChooseScheme(dialog, 1);
    dialog.Colours->ColourButton(ColourC1)->click();
    dialog.MilButton->setChecked(true);
    dialog.UndoDepthSpin->setValue(10);
    dialog.CheckBox(&GeneralOptions::ShowMiniMap)->setChecked(true);
    dialog.CheckBox(&GeneralOptions::AutoSave)->setChecked(true);
    dialog.AutoSaveMinutesSpin->setValue(3);
    dialog.Hotkeys->SelectRow(2);  // Track
    dialog.Hotkeys->ChooseLetter('K');
    dialog.accept();
  });
  // One picker call per round; the second was handed the list read back from the custom colour
  // file, holding the first round's pick.
  ASSERT_EQ(asker->CustomColoursSeen.size(), 2u);
  EXPECT_EQ(asker->CustomColoursSeen[1], std::vector<ColourCode>{Rgb(10, 20, 30)}) << "read from COLORS.DAT";
  EditorSettings& s = form.Settings();
  EXPECT_EQ(s.ColourSchemeIndex, 1);
  EXPECT_TRUE(s.Mil);
  EXPECT_EQ(s.UndoDepth, 10);
  EXPECT_TRUE(s.ShowMiniMap);
  EXPECT_TRUE(s.AutoSave);
  // 3 minutes from the spin box are 3 × 60000 = 180000 ms.
  EXPECT_EQ(s.AutoSaveTime, 180000);
  // The chosen K shows up as the second letter of the hotkey string.
  EXPECT_EQ(s.Hotkeys.substr(0, 3), "ZKP");
  EXPECT_TRUE(form.Tools().ToolButton(ModeTrack)->toolTip().endsWith("(K)"));
  EXPECT_EQ(form.View().Colours()[ColourC1], Rgb(200, 210, 220));
  const auto written = ColourSchemeFromBytes(ReadWholeFile(folder + "C_USER1.DAT"));
  ASSERT_TRUE(written);
  EXPECT_EQ((*written)[ColourC1], Rgb(200, 210, 220));
  // The background was only changed in the cancelled round, so the written scheme keeps the
  // standard background.
  EXPECT_EQ((*written)[ColourBackground], StandardColourScheme()[ColourBackground]);

  // Closing the window writes the INI file read below.
  form.close();
  const IniFile ini = IniFile::Load(folder + "LUMVEK60.INI");
  // The INI holds the undo depth one below the setting: 10 is stored as 9.
  EXPECT_EQ(ini.ReadInteger("Optionen", "Undo", -1), 9);
  EXPECT_EQ(ini.ReadInteger("Optionen", "Farbschema", -1), 1);
  EXPECT_EQ(ini.ReadInteger("Optionen", "AutoSaveTime", -1), 180000);
}

TEST(MainWindowOptions, GridHotkeysOkStoresAndCancelDiscards) {
  const std::string folder = testing::FreshTestFolder("window-options-grid");
  auto asker = std::make_shared<testing::ScriptedAsker>();
  const auto window = testing::StartTestWindow(folder, asker);
  MainWindow& form = *window;
  auto* grid = form.findChild<GridMenu*>("GridMenu");
  ASSERT_NE(grid, nullptr);
  const std::array<int32_t, 9> before = form.Settings().GridHotkeys;
  // Cancel runs first, so the OK round still starts from the unchanged `before`.
  for (const bool ok : {false, true}) {
    QTimer::singleShot(0, &form, [&] {
      auto* dialog = form.findChild<GridHotkeysDialog*>();
      ASSERT_NE(dialog, nullptr);
      // Queued on the hotkeys dialog, this fires inside the value dialog that ChangeButton(1)
      // opens; it types 2 and confirms it.
      QTimer::singleShot(0, dialog, [dialog] {
        auto* value = dialog->findChild<GridDialog*>();
        ASSERT_NE(value, nullptr);
        value->ValueEdit()->setText("2");
        value->OkButton()->click();
      });
      dialog->ChangeButton(1)->click();
      ok ? dialog->accept() : dialog->reject();
    });
    // Emitting the menu's signal directly opens the hotkeys dialog; the outer timer then runs
    // inside its event loop.
    emit grid->GridHotkeysRequested();
    std::array<int32_t, 9> expected = before;
    // Change button 1 fills the first entry; "2" is encoded as a millimetre grid tag.
    if (ok) expected[0] = EncodeGridTag("2", GridUnitMm).value();
    EXPECT_EQ(form.Settings().GridHotkeys, expected) << ok;
  }
}

// The menu's fixed shortcuts.
TEST(MainWindowOptions, FixedShortcuts) {
  const std::string folder = testing::FreshTestFolder("window-options-keys");
  auto asker = std::make_shared<testing::ScriptedAsker>();
  const auto window = testing::StartTestWindow(folder, asker);
  const MainMenu& m = window->Menu();
  const struct {
    QAction* Action;
    const char* Keys;
  } cases[] = {
      {m.OpenAction, "Ctrl+O"},
      {m.SaveAction, "Ctrl+S"},
      {m.PrintAction, "Ctrl+P"},
      {m.UndoAction, "Ctrl+Z"},
      {m.RedoAction, "Ctrl+Y"},
      {m.CopyAction, "Ctrl+C"},
      {m.CutAction, "Ctrl+X"},
      {m.PasteAction, "Ctrl+V"},
      {m.DuplicateAction, "Ctrl+D"},
      {m.SelectAllAction, "Ctrl+A"},
      {m.RotateAction, "Ctrl+R"},
      {m.MirrorHorizontalAction, "Ctrl+H"},
      {m.MirrorVerticalAction, "Ctrl+T"},
      {m.GroupAction, "Ctrl+G"},
      {m.UngroupAction, "Ctrl+U"},
      {m.ChangeSideAction, "Ctrl+W"},
      {m.HelpIndexAction, "F1"},
      {m.ThroughPadAction, "F12"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.Action, nullptr) << c.Keys;
    // PortableText gives the same "Ctrl+O" style text on every platform, so the table holds plain
    // strings.
    EXPECT_EQ(c.Action->shortcut().toString(QKeySequence::PortableText).toStdString(), c.Keys)
        << c.Action->objectName().toStdString();
  }
  // No other action of the menu takes one of these keys.
  for (QAction* action : m.All) {
    if (action->shortcut().isEmpty()) continue;
    int owners = 0;
    for (const auto& c : cases) owners += c.Action == action;
    EXPECT_EQ(owners, 1) << action->objectName().toStdString() << " "
                         << action->shortcut().toString(QKeySequence::PortableText).toStdString();
  }
}

TEST(MainWindowOptions, TheDesktopIconThemeReplacesThePicturesItHas) {
  const std::string folder = testing::FreshTestFolder("window-options-icon-theme");
  // Installed before the window starts and kept alive until the test ends, when the destructor
  // restores the theme settings.
  const FakeIconTheme theme(folder + "icons/");
  const auto window = testing::StartTestWindow(folder, std::make_shared<testing::ScriptedAsker>());
  MainWindow& form = *window;
  auto* cut = form.findChild<QToolButton*>("CutButton");
  ASSERT_NE(cut, nullptr);
  QToolButton* track = form.Tools().ToolButton(ModeTrack);
  EXPECT_FALSE(form.Settings().DesktopIconTheme);
  EXPECT_EQ(RedPixels(cut->icon()), 0) << "the program's own picture while the option is off";

  const auto choose = [&](bool desktop) {
    WithOptionsDialog(form, form.Menu().GeneralSettingsAction, [&](OptionsDialog& dialog) {
      QCheckBox* box = dialog.CheckBox(&GeneralOptions::DesktopIconTheme);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "Use the desktop's icon theme");
      box->setChecked(desktop);
      dialog.accept();
    });
  };
  // The program's own track picture, kept to show it is unchanged once the theme is in use.
  const QImage ownTrack = track->icon().pixmap(QSize(24, 24), 1.0).toImage();
  choose(true);
  EXPECT_TRUE(form.Settings().DesktopIconTheme);
  EXPECT_TRUE(ShowsDesktopIcon("edit-cut"));
  // All 576 pixels are red, so the theme's edit-cut picture replaced the program's own on the
  // existing button.
  EXPECT_EQ(RedPixels(cut->icon()), 24 * 24) << "the theme's picture, on the same button";
  EXPECT_EQ(RedPixels(form.Menu().CutAction->icon()), 24 * 24) << "and in the menu";
  EXPECT_FALSE(ShowsDesktopIcon("tool-track"));
  // The theme has no tool-track picture, so the track button keeps the picture it had before.
  EXPECT_EQ(track->icon().pixmap(QSize(24, 24), 1.0).toImage(), ownTrack) << "the theme has no track picture";

  // Switching the option off again brings back the program's own cut picture.
  choose(false);
  EXPECT_FALSE(form.Settings().DesktopIconTheme);
  EXPECT_EQ(RedPixels(cut->icon()), 0);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

// The panels shown and the widths of the macro and components panels come
// from the settings at the delayed start-up and go back to them on closing
// (the width of a panel on screen; a hidden one keeps its width).
TEST(MainWindowOptions, PanelsFollowTheSettingsAndAreRememberedOnClosing) {
  const std::string folder = testing::FreshTestFolder("window-options-panels");
  // Written in binary mode with CRLF line ends: the macro panel off, the DRC and components panels
  // on, and the components panel 260 wide.
  std::ofstream(folder + "LUMVEK60.INI", std::ios::binary)
      << "[Optionen]\r\nMakro=0\r\nDRC=1\r\nBauteile=1\r\nBauteileBreite=260\r\n";
  auto readFlags = [&] {
    const IniFile ini = IniFile::Load(folder + "LUMVEK60.INI");
    std::string flags;
    // One character per key in this order, so "01010" means only DRC and Bauteile are on.
    for (const char* key : {"Makro", "DRC", "Eigenschaften", "Bauteile", "Selector"})
      flags += ini.ReadFlag("Optionen", key, false) ? '1' : '0';
    return flags;
  };
  {
    // Closed before the delayed start-up: the flags stay as they were.
    const auto window = testing::StartTestWindow(folder, std::make_shared<testing::ScriptedAsker>());
    window->close();
    // The window was closed before the delayed start-up, so the flags are written back as read.
    EXPECT_EQ(readFlags(), "01010");
  }
  const auto window = testing::StartTestWindow(folder, std::make_shared<testing::ScriptedAsker>());
  window->show();
  auto* macros = window->findChild<QDockWidget*>("MacroPanel");
  auto* drc = window->findChild<QDockWidget*>("DrcPanel");
  auto* components = window->findChild<QDockWidget*>("ComponentsPanel");
  ASSERT_TRUE(macros && drc && components);
  // The delayed start-up shows the components panel; up to 2000 ms is allowed for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return components->isVisible(); }, 2000));
  EXPECT_FALSE(macros->isVisible());
  EXPECT_TRUE(drc->isVisible());
  // The menu's check items follow the panels and switch them.
  QAction* drcToggle = window->Menu().DrcPanelAction;
  EXPECT_TRUE(drcToggle->isChecked());
  EXPECT_FALSE(window->Menu().MacroPanelAction->isChecked());
  drcToggle->trigger();
  EXPECT_TRUE(drc->isHidden());
  EXPECT_FALSE(drcToggle->isChecked());
  window->Menu().MacroPanelAction->trigger();
  EXPECT_TRUE(macros->isVisible());
  // Closing the dock through its own button must clear the menu check as well.
  macros->close();  // its own close button
  EXPECT_FALSE(window->Menu().MacroPanelAction->isChecked());
  window->close();
  // DRC was switched off from the menu and the macro panel was closed, which leaves only Bauteile
  // on.
  EXPECT_EQ(readFlags(), "00010");
  const IniFile ini = IniFile::Load(folder + "LUMVEK60.INI");
  EXPECT_EQ(ini.ReadInteger("Optionen", "BauteileBreite", -1), components->width());
  // The macro panel's width is written even though the panel is closed.
  EXPECT_EQ(ini.ReadInteger("Optionen", "MakroBreite", -1), 176);
}

}  // namespace
}  // namespace lumvek
