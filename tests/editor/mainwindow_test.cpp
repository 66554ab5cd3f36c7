/*
 * Starts the main window the way the program starts it and drives it through its menu, tabs, layer
 * bar, tool fields and keys. Every test gets a folder of its own for settings, program and
 * documents, plus a scripted asker that answers each question and records it. A test typically
 * writes the fixture document, starts a window with its path as the argument, and shows the
 * window, which is when the document is loaded. It then checks the document, the active board, the
 * settings written on close, or the files on disk.
 */
#include "editor/mainwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "editor/aids/lumvekspinedit60.h"
#include "editor/boardtabs.h"
#include "editor/boardview.h"
#include "editor/layerbar.h"
#include "editor/layerrules.h"
#include "editor/statuspanel.h"
#include "editor/tool.h"
#include "editor/toolpanel.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/inifile.h"
#include "model/language.h"
#include "scriptedasker.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

namespace fs = std::filesystem;

// A window started as the program starts it, with a settings folder of its
// own, English texts and every question answered from the script.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter gives each test a folder of its own, and remove_all clears anything left by an
    // earlier run.
    static int run = 0;
    folder_ = testing::TempPath("window-" + std::to_string(run++)) + "/";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The window is destroyed before the language is reset, so it never sees the change.
    form_.reset();
    SetLanguageIndex(1);
  }

  // Replacing form_ destroys any window started earlier in the same test before the new one is
  // built from the options.
  TForm1& Start(const std::vector<std::string>& arguments = {}, int language = 1) {
    TStartOptions options;
    options.Arguments = arguments;
    options.SettingsFolder = folder_;
    options.ProgramFolder = folder_;
    options.DocumentsFolder = folder_;
    options.Language = language;
    options.Asker = asker_;
    // All three folders point to the test folder, so the settings file and any backups land there.
    form_ = std::make_unique<TForm1>(options);
    return *form_;
  }
  // Shows the window (which loads the command-line document) and gives the
  // drawing area the keyboard focus.
  void ShowWithFocus() {
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // Keys are sent to the drawing area, so it must hold the focus for hotkeys to reach the
    // window.
    form_->View().PaintBox()->setFocus();
    ASSERT_TRUE(form_->View().PaintBox()->hasFocus());
  }
  std::string SaveFixture(const std::string& name) {
    const std::string path = folder_ + name;
    TLayoutDocument doc = testing::MakeFixtureDocument();
    // The fixture is written to disk so the window can load it as a user's file.
    WriteFileAtomically(path, EncodeDocument(doc, false));
    return path;
  }
  TBoard& Active() { return *form_->Document().Active(); }
  // The first element of the active board of a kind on a layer.
  TObjekt& Element(int kind, int layer) {
    // Scans the objects in list order and throws rather than returning a reference to nothing.
    for (auto& e : Active().Objects)
      if (e->Kind == kind && e->Layer == layer) return *e;
    throw std::runtime_error("no such element");
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sends the key to the drawing area, where the window handles its hotkeys.
    QTest::keyClick(form_->View().PaintBox(), Qt::Key(key), modifiers);
  }

  std::string folder_;
  std::shared_ptr<testing::TScriptedAsker> asker_ = std::make_shared<testing::TScriptedAsker>();
  std::unique_ptr<TForm1> form_;
};

TEST_F(MainWindowTest, StartsWithTheDocumentOfTheCommandLineAndWritesTheSettingsOnClose) {
  const std::string path = SaveFixture("start.lvk6");
  TForm1& form = Start({path});
  // Before show the command-line document is not yet loaded, so the window holds a new document
  // with one empty board.
  EXPECT_EQ(form.windowTitle(), "Lumvek 6.0");
  EXPECT_EQ(form.Document().Boards.size(), 1u);  // the first board of an empty document
  EXPECT_EQ(Active().Name, "Board 1");
  form.show();
  EXPECT_EQ(form.Document().FileName, path);
  // Once shown, the fixture's two boards are loaded and its second board is the active one.
  ASSERT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_EQ(form.Tabs().count(), 2);
  EXPECT_EQ(form.Tabs().tabText(1), "Four layers ");
  EXPECT_EQ(form.Tabs().currentIndex(), 1);
  EXPECT_EQ(form.View().Board(), form.Document().Active());
  EXPECT_EQ(form.windowTitle().toStdString(), "Lumvek 6.0 - [" + path + "]");
  EXPECT_FALSE(form.Document().Modified);
  EXPECT_EQ(form.Settings().RecentFiles.front(), path);

  // A changed tool value is not a change to the document, so closing asks nothing and still writes
  // the value to the settings.
  form.State().Tools.Current.TrackWidth = 3000;
  EXPECT_TRUE(form.close());  // unchanged: nothing is asked
  EXPECT_TRUE(asker_->Messages.empty()) << asker_->Log();
  const TIniFile ini = TIniFile::Load(folder_ + "LUMVEK60.INI");
  EXPECT_EQ(ini.ReadString("MRU", "MRU0", ""), path);
  EXPECT_EQ(ini.ReadInteger("Settings", "Track", 0), 3000);

  // The next start takes the tool values and the recent files from there.
  TForm1& again = Start();
  // Both the current and the remembered tool values start from the stored one.
  EXPECT_EQ(again.State().Tools.Current.TrackWidth, 3000);
  EXPECT_EQ(again.State().Tools.Remembered.TrackWidth, 3000);
  EXPECT_EQ(again.Settings().RecentFiles.front(), path);
}

TEST_F(MainWindowTest, AutosaveWritesABackupAndKeepsTheModifiedFlag) {
  const std::string path = SaveFixture("auto.lvk");
  TForm1& form = Start({path});
  form.show();
  form.Document().Modified = true;
  // Called directly instead of waiting for the timer. The backup name takes the .lvk6 extension
  // plus .bak, even for an .lvk file.
  form.AutoSaveTimerTimer();
  EXPECT_TRUE(fs::exists(folder_ + "auto.lvk6.bak"));
  // Autosave writes only the backup: the document keeps its name and its modified flag.
  EXPECT_TRUE(form.Document().Modified);
  EXPECT_EQ(form.Document().FileName, path);
  EXPECT_NE(form.Status().L_Hilfetext->text(), "Autosave...");

  // An opened backup is never backed up again.
  form.Document().Modified = false;
  ASSERT_TRUE(form.OpenDocument(folder_ + "auto.lvk6.bak"));
  form.AutoSaveTimerTimer();
  // The opened backup is not backed up again, so no .bak.bak file appears.
  EXPECT_FALSE(fs::exists(folder_ + "auto.lvk6.bak.bak"));
}

TEST_F(MainWindowTest, TextsAndHotkeysFollowTheLanguage) {
  struct TCase {
    int Language;
    const char* FileMenu;
    const char* FirstBoard;
    const char* Hotkeys;
  };
  // Each language has its own menu text and first board name. The German and French hotkeys swap
  // the letters at positions 1 and 8 of the English set.
  const TCase cases[] = {{0, "&Datei", "Platine 1", "ZLPSRQFNTCAXMVO"},
                         {1, "&File", "Board 1", "ZTPSRQFNLCAXMVO"},
                         {2, "&Fichier", "Carte 1", "ZLPSRQFNTCAXMVO"}};
  for (const auto& c : cases) {
    TForm1& form = Start({}, c.Language);
    EXPECT_EQ(form.Menu().Datei1->title().toStdString(), c.FileMenu);
    EXPECT_EQ(Active().Name, c.FirstBoard);
    EXPECT_EQ(form.Settings().Hotkeys, c.Hotkeys);
    // Every language starts in edit mode, with the drawing area's status tip showing that mode's
    // text.
    EXPECT_EQ(form.View().PaintBox()->statusTip().toStdString(), ModeStatusText(ModeEdit, {}));
  }
}

TEST_F(MainWindowTest, SwitchingTabsStoresAndRestoresThePerBoardValues) {
  TForm1& form = Start({SaveFixture("tabs.lvk6")});
  form.show();
  ASSERT_EQ(form.Document().ActiveBoard, 1);
  // These per-board values are stored on the board when another tab is chosen and restored when
  // its tab is chosen again.
  form.SetActiveLayer(LayerI1);
  form.LayerVisibilityClick(LayerS2);
  form.View().SetZoom(0.004);
  form.View().SetGrid(5000);

  form.Tabs().setCurrentIndex(0);
  ASSERT_EQ(form.Document().ActiveBoard, 0);
  const TBoardSettings& left = form.Document().Boards[1]->Settings;
  EXPECT_EQ(left.ActiveLayer, LayerI1);
  // Visible is indexed from 0 for layer numbers starting at 1, hence LayerS2 − 1.
  EXPECT_EQ(left.Visible[LayerS2 - 1], 0);
  EXPECT_DOUBLE_EQ(left.Zoom, 0.004);
  EXPECT_DOUBLE_EQ(left.Grid, 5000);
  // The two-layer board shows its own values, without inner layers.
  EXPECT_TRUE(form.Status().GP_Layer->ActiveButton(LayerC2)->isChecked());
  EXPECT_FALSE(form.Status().GP_Layer->ActiveButton(LayerI1)->isChecked());
  // The two-layer board disables the inner-layer buttons and shows its own grid of 12700.
  EXPECT_FALSE(form.Status().GP_Layer->ActiveButton(LayerI1)->isEnabled());
  EXPECT_DOUBLE_EQ(form.View().Grid(), 12700);

  form.Tabs().setCurrentIndex(1);
  EXPECT_TRUE(form.Status().GP_Layer->ActiveButton(LayerI1)->isChecked());
  EXPECT_DOUBLE_EQ(form.View().View().Zoom, 0.004);
  EXPECT_DOUBLE_EQ(form.View().Grid(), 5000);
  EXPECT_EQ(Active().Settings.Visible[LayerS2 - 1], 0);
}

TEST_F(MainWindowTest, LayerBarRules) {
  TForm1& form = Start({SaveFixture("layers.lvk6")});
  form.show();
  form.Tabs().setCurrentIndex(0);
  TLayerBar& bar = *form.Status().GP_Layer;
  ASSERT_EQ(Active().Settings.ActiveLayer, LayerC2);

  // The active layer's visibility button does nothing.
  QTest::mouseClick(bar.VisibilityButton(LayerC2), Qt::LeftButton);
  EXPECT_TRUE(IsLayerVisible(Active().Settings, LayerC2));

  // Hiding a layer deselects its elements; the others stay selected.
  TObjekt& onC1 = Element(KindZone, LayerC1);
  TObjekt& onS1 = Element(KindCircle, LayerS1);
  // Elements on a layer that is then hidden are deselected, while those on other layers keep their
  // selection.
  onC1.Selected = onS1.Selected = 1;
  QTest::mouseClick(bar.VisibilityButton(LayerC1), Qt::LeftButton);
  EXPECT_FALSE(IsLayerVisible(Active().Settings, LayerC1));
  EXPECT_EQ(onC1.Selected, 0);
  EXPECT_EQ(onS1.Selected, 1);

  // Activating the hidden layer shows it again.
  QTest::mouseClick(bar.ActiveButton(LayerC1), Qt::LeftButton);
  EXPECT_EQ(Active().Settings.ActiveLayer, LayerC1);
  EXPECT_TRUE(IsLayerVisible(Active().Settings, LayerC1));
  EXPECT_TRUE(bar.ActiveButton(LayerC1)->isChecked());
  EXPECT_FALSE(bar.ActiveButton(LayerC2)->isChecked());
  EXPECT_FALSE(form.Document().Modified);
}

TEST_F(MainWindowTest, ToolKeysWorkWithoutCtrlAndOnlyForAssignedLetters) {
  TForm1& form = Start();
  ShowWithFocus();
  ASSERT_EQ(form.ToolMode(), ModeEdit);
  // With Ctrl held, T goes to the menu command, not the tool keys.
  Key(Qt::Key_T, Qt::ControlModifier);  // Ctrl+T is the menu's mirror command
  EXPECT_EQ(form.ToolMode(), ModeEdit);
  Key(Qt::Key_T);
  EXPECT_EQ(form.ToolMode(), ModeTrack);
  EXPECT_TRUE(form.Tools().ToolButton(ModeTrack)->isChecked());
  Key(Qt::Key_Escape);
  EXPECT_EQ(form.ToolMode(), ModeEdit);

  // '_' at position 3 leaves the fourth tool without a key, so S no longer switches mode.
  form.Settings().Hotkeys = "ZTP_RQFNLCAXMVO";  // no key for the SMD pad
  Key(Qt::Key_S);
  EXPECT_EQ(form.ToolMode(), ModeEdit);
  Key(Qt::Key_Z);
  EXPECT_EQ(form.ToolMode(), ModeZoom);
  // Space zooms for as long as it is held and then returns to the mode before.
  Key(Qt::Key_P);
  ASSERT_EQ(form.ToolMode(), ModePad);
  // Pressing Space switches to zoom only while the key is held, and releasing it restores the mode
  // that was active before.
  QTest::keyPress(form.View().PaintBox(), Qt::Key_Space);
  EXPECT_EQ(form.ToolMode(), ModeZoom);
  QTest::keyRelease(form.View().PaintBox(), Qt::Key_Space);
  EXPECT_EQ(form.ToolMode(), ModePad);
}

TEST_F(MainWindowTest, ModeChangesKeepOrClearTheSelection) {
  TForm1& form = Start({SaveFixture("modes.lvk6")});
  form.show();
  auto selectAll = [&] { form.Menu().Allesmarkieren1->trigger(); };
  auto anySelected = [&] { return SelectedCount(Active().Objects) > 0; };
  selectAll();
  ASSERT_TRUE(anySelected());
  // Zoom and edit mode keep the selection, while track mode clears it.
  form.SetToolMode(ModeZoom);
  EXPECT_TRUE(anySelected());
  form.SetToolMode(ModeEdit);
  EXPECT_TRUE(anySelected());
  form.SetToolMode(ModeTrack);
  EXPECT_FALSE(anySelected());
  form.SetToolMode(ModeTest);
  // A selection made in test mode carries over into edit mode.
  Active().Objects[0]->Selected = 1;  // as a test click highlights
  form.SetToolMode(ModeEdit);
  EXPECT_TRUE(anySelected());

  // Cancelling the text dialog of the text tool falls back to edit mode.
  asker_->TextDialogs.push_back(std::nullopt);
  form.Tools().ToolButton(ModeText)->click();
  // Runs the deferred mode step at once, in place of waiting for its timer.
  form.ModusTimerTimer();
  EXPECT_EQ(form.ToolMode(), ModeEdit);
  EXPECT_TRUE(form.Tools().ToolButton(ModeEdit)->isChecked());
}

TEST_F(MainWindowTest, SaveQuestionOnCloseOnlyForAModifiedDocumentWithContent) {
  {
    TForm1& form = Start();
    // A modified document that is only one empty board closes without a question.
    form.Document().Modified = true;  // an empty single board
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(asker_->Messages.empty()) << asker_->Log();
  }
  {
    TForm1& form = Start({SaveFixture("close.lvk6")});
    form.show();
    form.Document().Modified = true;
    // Cancel refuses the close, and the loaded document stays in place.
    asker_->Answers = {TAnswer::Cancel};
    EXPECT_FALSE(form.close());
    ASSERT_EQ(asker_->Messages.size(), 1u);
    EXPECT_EQ(asker_->Messages[0].Text, "Do you want to save the changes to the file before you leave the program ?");
    EXPECT_EQ(form.Document().Boards.size(), 2u);  // refused: the document is still there

    asker_->Answers = {TAnswer::Yes};  // saved under its name, then closed
    const std::string path = form.Document().FileName;
    // The file is deleted first, so reading it back proves that the Yes answer wrote it again
    // under the same name.
    fs::remove(path);
    EXPECT_TRUE(form.close());
    TLayoutDocument reread;
    ReadDocumentFile(reread, path, false);
    EXPECT_EQ(reread.Boards.size(), 2u);
  }
}

TEST_F(MainWindowTest, ToolFieldChangesAreOneUndoStepAndUndoRedoRunThroughTheMenu) {
  TForm1& form = Start({SaveFixture("undo.lvk6")});
  ShowWithFocus();
  form.Tabs().setCurrentIndex(0);
  TObjekt& track = Element(KindTrack, LayerC2);
  track.Selected = 1;
  // Refreshes the command states: undo stays disabled until a change has been made.
  form.UpdateCommands();
  EXPECT_FALSE(form.Menu().TB_Undo->isEnabled());

  TLumvekSpinEdit60* width = form.Tools().SE_Breite;
  QTest::mouseClick(width->Edit(), Qt::LeftButton);
  // The typed 1.2 mm becomes 12000 units on the selected track as one undo step, and the document
  // is marked as modified.
  QTest::keyClicks(width->Edit(), "1.2");
  QTest::keyClick(width->Edit(), Qt::Key_Return);
  EXPECT_EQ(Active().Objects[3]->IntA, 12000);
  EXPECT_EQ(Active().UndoSteps.size(), 1u);
  EXPECT_TRUE(form.Document().Modified);
  ASSERT_TRUE(form.Menu().TB_Undo->isEnabled());

  form.Menu().TB_Undo->trigger();
  // Undo restores the earlier 2500, clears the selection and enables redo.
  EXPECT_EQ(Active().Objects[3]->IntA, 2500);
  EXPECT_EQ(SelectedCount(Active().Objects), 0);
  EXPECT_FALSE(form.Menu().TB_Undo->isEnabled());
  ASSERT_TRUE(form.Menu().TB_Redo->isEnabled());
  form.Menu().TB_Redo->trigger();
  EXPECT_EQ(Active().Objects[3]->IntA, 12000);

  // Undo waits while a floating set is being placed.
  form.SetToolMode(ModePlace);
  form.Menu().TB_Undo->trigger();
  EXPECT_EQ(Active().Objects[3]->IntA, 12000);
}

TEST_F(MainWindowTest, BoardCommandsThroughTheMenu) {
  TForm1& form = Start();
  // A default request names the new board "New board", and the new board becomes the active tab.
  asker_->NewBoards = {TNewBoardRequest{}};
  form.Menu().NeuePlatine1->trigger();
  ASSERT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_EQ(form.Tabs().count(), 2);
  EXPECT_EQ(form.Tabs().currentIndex(), 1);
  EXPECT_EQ(asker_->Messages.back().Text, "A new Board named \"New board\" was added.");

  form.Menu().Platinekopieren1->trigger();
  ASSERT_EQ(form.Document().Boards.size(), 3u);
  // The copy's name is built from the active board's name; tab texts end with a space.
  EXPECT_EQ(form.Tabs().tabText(2), "Copy of New board ");

  // Moves board 2 in front of board 0, and the moved board stays the active one.
  form.DropBoard(2, 0);  // a tab dropped onto the first one
  EXPECT_EQ(form.Document().ActiveBoard, 0);
  EXPECT_EQ(form.Tabs().tabText(0), "Copy of New board ");
  EXPECT_EQ(form.Tabs().currentIndex(), 0);

  // The first delete is cancelled and the second one is confirmed; the question names the board,
  // and the view then shows the board that is active afterwards.
  asker_->Answers = {TAnswer::Cancel, TAnswer::Ok};
  form.Menu().Platinelschen1->trigger();
  EXPECT_EQ(form.Document().Boards.size(), 3u);
  form.Menu().Platinelschen1->trigger();
  EXPECT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_EQ(asker_->Messages.back().Text, "Delete board \"Copy of New board\" ?");
  EXPECT_EQ(form.View().Board(), form.Document().Active());

  form.Document().Modified = false;
  // With no project answer scripted, the info dialog counts as cancelled and the document stays
  // unmodified.
  form.TB_InfoClick();  // cancelled
  EXPECT_FALSE(form.Document().Modified);
  asker_->ProjectAnswer = TProjectInfo{"Amplifier", "Anna", "", ""};
  form.TB_InfoClick();
  EXPECT_EQ(form.Document().Project.Title, "Amplifier");
  EXPECT_TRUE(form.Document().Modified);
}

TEST_F(MainWindowTest, SaveAsWithTheExtensionChangeAndReopen) {
  TForm1& form = Start({SaveFixture("old.lvk")});
  form.show();
  ASSERT_EQ(form.Document().Boards.size(), 2u);
  const std::string old = folder_ + "old.lvk";
  const std::string renamed = folder_ + "old.lvk6";
  // Saving an .lvk file writes it as .lvk6; the No answer means the old file is not kept, and the
  // new name leads the recent files.
  asker_->Answers = {TAnswer::No};  // do not keep the old file
  EXPECT_TRUE(form.SB_SaveClick()) << asker_->Log();
  EXPECT_EQ(form.Document().FileName, renamed) << asker_->Log();
  EXPECT_TRUE(fs::exists(renamed));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_EQ(form.Settings().RecentFiles.front(), renamed);

  // A damaged file changes nothing; a missing one says so.
  const std::string damaged = folder_ + "damaged.lvk6";
  fs::copy_file(renamed, damaged);
  // A file cut to 200 bytes fails to open and leaves the loaded document untouched.
  fs::resize_file(damaged, 200);
  EXPECT_FALSE(form.OpenDocument(damaged));
  EXPECT_EQ(form.Document().FileName, renamed);
  EXPECT_EQ(form.Document().Boards.size(), 2u);
  // A missing file is reported with a message.
  EXPECT_FALSE(form.OpenDocument(folder_ + "gone.lvk6"));
  EXPECT_EQ(asker_->Messages.back().Text, "File not found");

  // Save As takes its name from the scripted file names, and the window title follows the new
  // name.
  asker_->FileNames = {folder_ + "copy.lvk6"};
  EXPECT_TRUE(form.Speichernals1Click());
  EXPECT_EQ(form.windowTitle().toStdString(), "Lumvek 6.0 - [" + folder_ + "copy.lvk6]");
  EXPECT_TRUE(form.OpenDocument(renamed));
  EXPECT_EQ(form.Document().FileName, renamed);
  EXPECT_EQ(form.Document().Boards[0]->Name, "Main board");
}

TEST_F(MainWindowTest, DigitKeysChooseGridsAndZeroSetsTheOriginWithAnUndoStep) {
  TForm1& form = Start();
  ShowWithFocus();
  Key(Qt::Key_1);
  // Digit 1 chooses its stored grid, which the test expects to be 25400.
  EXPECT_DOUBLE_EQ(form.View().Grid(), 25400);
  QWidget* box = form.View().PaintBox();
  // The cursor is moved off centre so that key 0 has a position in the world to set the origin at.
  QTest::mouseMove(box, QPoint(box->width() / 2 + 3, box->height() / 2 + 5));
  ASSERT_TRUE(form.CursorWorld());
  Key(Qt::Key_0);
  const TBoardSettings& s = Active().Settings;
  // The new origin is snapped to the grid, differs from the starting origin of −Height, and is
  // recorded as one undo step.
  EXPECT_EQ(s.ZeroX % 25400, 0);
  EXPECT_EQ(s.ZeroY % 25400, 0);
  EXPECT_NE(s.ZeroY, -s.Height);
  EXPECT_EQ(Active().UndoSteps.size(), 1u);
  form.TB_UndoClick();
  EXPECT_EQ(s.ZeroY, -s.Height);
}

// A tool that records what it is told.
class TRecordingTool : public TTool {
 public:
  // Stores a reference to the log, so the log must outlive the tool.
  explicit TRecordingTool(std::string& log) : log_(log) {}
  void Enter() override { log_ += "enter "; }
  void Leave() override { log_ += "leave "; }
  void Cancel() override { log_ += "cancel "; }
  bool Mouse(TBoardMouseAction action, const TBoardMouseEvent&) override {
    // Logs only presses and releases, and returns true for every mouse action.
    log_ += action == TBoardMouseAction::Press ? "press " : action == TBoardMouseAction::Release ? "release " : "";
    return true;
  }

 private:
  std::string& log_;
};

TEST_F(MainWindowTest, TheDrawingAreaDispatchesToTheToolOfTheMode) {
  TForm1& form = Start();
  ShowWithFocus();
  std::string log;
  // The tool is installed for track mode but only receives calls once that mode is active.
  form.SetTool(ModeTrack, std::make_unique<TRecordingTool>(log));
  QWidget* box = form.View().PaintBox();
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  EXPECT_EQ(log, "");  // edit mode has no tool yet
  form.SetToolMode(ModeTrack);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  Key(Qt::Key_Escape);
  // Escape cancels the tool, leaves it and returns to edit mode, which gives this order of calls.
  EXPECT_EQ(log, "enter press release cancel leave ");
  EXPECT_EQ(form.ToolMode(), ModeEdit);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

TEST_F(MainWindowTest, AWindowPlacementFromTheSettingsStaysOnTheDesktop) {
  {
    // Writes a settings file with placements and tool sizes far outside any valid range before the
    // window starts.
    std::ofstream out(folder_ + "LUMVEK60.INI");
    out << "[Window]\nWindowX=2000000000\nWindowY=-50000\nWindowW=2147483647\nWindowH=100000000\n"
        << "[Settings]\nTrack=2000000000\nCircle1=-5\nCircle2=70000\n";
  }
  TForm1& form = Start();
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  EXPECT_LE(form.width(), desktop.width());
  EXPECT_LE(form.height(), desktop.height());
  // The window is fitted into the virtual desktop and its top-left corner lies on it.
  EXPECT_TRUE(desktop.contains(form.geometry().topLeft()));
  // The track width is clamped to 999998, and both pad sizes come back as 0.
  EXPECT_EQ(form.State().Tools.Current.TrackWidth, 999998) << "sizes stay within what the fields allow";
  EXPECT_EQ(form.State().Tools.Current.PadOuter, 0);
  EXPECT_EQ(form.State().Tools.Current.PadDrill, 0);
}

}  // namespace
}  // namespace lumvek
