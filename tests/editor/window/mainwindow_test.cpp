/*
 * Tests of the main window as a whole. Each test starts a MainWindow through Start, using a fresh
 * folder as its settings, program and documents folder and an asker that answers from queued
 * scripts and records every message. SaveFixture writes the shared fixture document to disk, and
 * the window loads it from its arguments once shown. The tests drive the window through menu
 * actions, its mode, layer, tab and document objects, and simulated keys and clicks on the drawing
 * area. They then check the document, the bars, the asker's log and the INI file written at close.
 */
#include "editor/window/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "edit/layerrules.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/boardtabs.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/tools/tool.h"
#include "editor/view/boardview.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/inifile.h"
#include "files/wholefile.h"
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
  // The counter gives each test in the process its own folder; clearing it means no INI or
  // document from an earlier run changes the start.
  void SetUp() override {
    static int run = 0;
    folder_ = testing::TempPath("window-" + std::to_string(run++)) + "/";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The window is destroyed first, and then the language goes back to index 1, the English the
    // other tests expect.
    form_.reset();
    SetLanguageIndex(1);
  }

  // Assigning form_ destroys any window started before. This lets a test start again from the INI
  // the first window wrote. Language 1 gives the English texts, as the "&File" case below shows.
  MainWindow& Start(const std::vector<std::string>& arguments = {}, int language = 1) {
    StartOptions options;
    options.Arguments = arguments;
    options.SettingsFolder = folder_;
    options.ProgramFolder = folder_;
    options.DocumentsFolder = folder_;
    options.Language = language;
    options.UserAsker = asker_;
    form_ = std::make_unique<MainWindow>(options);
    return *form_;
  }
  // Shows the window (which loads the command-line document) and gives the
  // drawing area the keyboard focus.
  void ShowWithFocus() {
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->View().Canvas()->setFocus();
    ASSERT_TRUE(form_->View().Canvas()->hasFocus());
  }
  // Writes the shared fixture document into the test folder, encoded as the program writes it, and
  // returns its path for the window's arguments.
  std::string SaveFixture(const std::string& name) {
    const std::string path = folder_ + name;
    LayoutDocument doc = testing::MakeFixtureDocument();
    WriteFileAtomically(path, EncodeDocument(doc, false));
    return path;
  }
  Board& Active() { return *form_->Document().Active(); }
  // The first element of the active board of a kind on a layer.
  Element& ElementOn(int kind, int layer) {
    for (auto& e : Active().Objects)
      if (e->Kind == kind && e->Layer == layer) return *e;
    throw std::runtime_error("no such element");
  }
  // Keys go to the canvas, not the window, so the drawing area's own key handling is the one
  // tested.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->View().Canvas(), Qt::Key(key), modifiers);
  }

  std::string folder_;
  std::shared_ptr<testing::ScriptedAsker> asker_ = std::make_shared<testing::ScriptedAsker>();
  std::unique_ptr<MainWindow> form_;
};

TEST_F(MainWindowTest, StartsWithTheDocumentOfTheCommandLineAndWritesTheSettingsOnClose) {
  const std::string path = SaveFixture("start.lvk6");
  MainWindow& form = Start({path});
  EXPECT_EQ(form.windowTitle(), "Lumvek 6.0");
  // The argument is loaded only when the window is shown, so before show() the document is still
  // the single empty board.
  EXPECT_EQ(form.Document().Boards.size(), 1u);  // the first board of an empty document
  EXPECT_EQ(Active().Name, "Board 1");
  form.show();
  EXPECT_EQ(form.Document().FileName, path);
  ASSERT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_EQ(form.Tabs().count(), 2);
  EXPECT_EQ(form.Tabs().tabText(1), "Four layers ");
  EXPECT_EQ(form.Tabs().currentIndex(), 1);
  EXPECT_EQ(form.View().ShownBoard(), form.Document().Active());
  EXPECT_EQ(form.windowTitle().toStdString(), "Lumvek 6.0 - [" + path + "]");
  EXPECT_FALSE(form.Document().Modified);
  EXPECT_EQ(form.Settings().RecentFiles.front(), path);

  // A tool value changed just before closing must show up in the INI file written at close.
  form.State().Tools.Current.TrackWidth = 3000;
  EXPECT_TRUE(form.close());  // unchanged: nothing is asked
  EXPECT_TRUE(asker_->Messages.empty()) << asker_->Log();
  const IniFile ini = IniFile::Load(folder_ + "LUMVEK60.INI");
  EXPECT_EQ(ini.ReadString("MRU", "MRU0", ""), path);
  EXPECT_EQ(ini.ReadInteger("Settings", "Track", 0), 3000);

  // The next start takes the tool values and the recent files from there.
  MainWindow& again = Start();
  // Both the current and the remembered track width come from the Track entry read back at start.
  EXPECT_EQ(again.State().Tools.Current.TrackWidth, 3000);
  EXPECT_EQ(again.State().Tools.Remembered.TrackWidth, 3000);
  EXPECT_EQ(again.Settings().RecentFiles.front(), path);
}

TEST_F(MainWindowTest, AutosaveWritesABackupAndKeepsTheModifiedFlag) {
  // The backup takes the document's base name with ".lvk6.bak": "auto.lvk" gives "auto.lvk6.bak".
  const std::string path = SaveFixture("auto.lvk");
  MainWindow& form = Start({path});
  form.show();
  form.Document().Modified = true;
  form.Documents().AutoSaveNow();
  EXPECT_TRUE(fs::exists(folder_ + "auto.lvk6.bak"));
  // Autosave writes only the backup, so the document stays modified and keeps its own file name.
  EXPECT_TRUE(form.Document().Modified);
  EXPECT_EQ(form.Document().FileName, path);
  EXPECT_NE(form.Status().HelpLabel->text(), "Autosave...");

  // An opened backup is never backed up again.
  form.Document().Modified = false;
  ASSERT_TRUE(form.Documents().OpenDocument(folder_ + "auto.lvk6.bak"));
  form.Documents().AutoSaveNow();
  // Opening "auto.lvk6.bak" and autosaving again must not write "auto.lvk6.bak.bak".
  EXPECT_FALSE(fs::exists(folder_ + "auto.lvk6.bak.bak"));
}

TEST_F(MainWindowTest, TextsAndHotkeysFollowTheLanguage) {
  struct Case {
    int Language;
    const char* FileMenu;
    const char* FirstBoard;
    const char* Hotkeys;
  };
  // The hotkey strings differ per language. Position 1 is the track's key, as the help test shows,
  // so English uses T where German and French use L.
  const Case cases[] = {{0, "&Datei", "Platine 1", "ZLPSRQFNTCAXMVO"},
                        {1, "&File", "Board 1", "ZTPSRQFNLCAXMVO"},
                        {2, "&Fichier", "Carte 1", "ZLPSRQFNTCAXMVO"}};
  for (const auto& c : cases) {
    // Each Start replaces the previous window, so every case starts fresh in its own language.
    MainWindow& form = Start({}, c.Language);
    EXPECT_EQ(form.Menu().FileMenu->title().toStdString(), c.FileMenu);
    EXPECT_EQ(Active().Name, c.FirstBoard);
    EXPECT_EQ(form.Settings().Hotkeys, c.Hotkeys);
    // Each language starts in edit mode, so the canvas's status tip is edit mode's text.
    EXPECT_EQ(form.View().Canvas()->statusTip().toStdString(), ModeStatusText(ModeEdit, {}));
  }
}

TEST_F(MainWindowTest, SwitchingTabsStoresAndRestoresThePerBoardValues) {
  MainWindow& form = Start({SaveFixture("tabs.lvk6")});
  form.show();
  // The fixture's second board, the four-layer one, is active after loading.
  ASSERT_EQ(form.Document().ActiveBoard, 1);
  form.Layers().SetActiveLayer(LayerI1);
  form.Layers().SwitchLayerVisibility(LayerS2);
  form.View().SetZoom(0.004);
  form.View().SetGrid(5000);

  form.Tabs().setCurrentIndex(0);
  ASSERT_EQ(form.Document().ActiveBoard, 0);
  // Switching tabs stores the view and layer values into the board being left, here Boards[1].
  const BoardSettings& left = form.Document().Boards[1]->Settings;
  EXPECT_EQ(left.ActiveLayer, LayerI1);
  // Visible is indexed from 0 while layers count from 1, hence the minus one.
  EXPECT_EQ(left.Visible[LayerS2 - 1], 0);
  EXPECT_DOUBLE_EQ(left.Zoom, 0.004);
  EXPECT_DOUBLE_EQ(left.Grid, 5000);
  // The two-layer board shows its own values, without inner layers.
  EXPECT_TRUE(form.Status().Layers->ActiveButton(LayerC2)->isChecked());
  EXPECT_FALSE(form.Status().Layers->ActiveButton(LayerI1)->isChecked());
  EXPECT_FALSE(form.Status().Layers->ActiveButton(LayerI1)->isEnabled());
  // 12700 is the grid stored with the fixture's first board, not the 5000 set on the other.
  EXPECT_DOUBLE_EQ(form.View().Grid(), 12700);

  form.Tabs().setCurrentIndex(1);
  EXPECT_TRUE(form.Status().Layers->ActiveButton(LayerI1)->isChecked());
  EXPECT_DOUBLE_EQ(form.View().View().Zoom, 0.004);
  EXPECT_DOUBLE_EQ(form.View().Grid(), 5000);
  EXPECT_EQ(Active().Settings.Visible[LayerS2 - 1], 0);
}

TEST_F(MainWindowTest, LayerBarRules) {
  MainWindow& form = Start({SaveFixture("layers.lvk6")});
  form.show();
  form.Tabs().setCurrentIndex(0);
  LayerBar& bar = *form.Status().Layers;
  ASSERT_EQ(Active().Settings.ActiveLayer, LayerC2);

  // The active layer's visibility button does nothing.
  QTest::mouseClick(bar.VisibilityButton(LayerC2), Qt::LeftButton);
  EXPECT_TRUE(IsLayerVisible(Active().Settings, LayerC2));

  // Hiding a layer deselects its elements; the others stay selected.
  Element& onC1 = ElementOn(KindZone, LayerC1);
  Element& onS1 = ElementOn(KindCircle, LayerS1);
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
  // Changing layer visibility or the active layer does not mark the document modified.
  EXPECT_FALSE(form.Document().Modified);
}

TEST_F(MainWindowTest, ToolKeysWorkWithoutCtrlAndOnlyForAssignedLetters) {
  MainWindow& form = Start();
  ShowWithFocus();
  ASSERT_EQ(form.Modes().Mode(), ModeEdit);
  // Ctrl+T must not count as the track key, because it belongs to a menu command.
  Key(Qt::Key_T, Qt::ControlModifier);  // Ctrl+T is the menu's mirror command
  EXPECT_EQ(form.Modes().Mode(), ModeEdit);
  Key(Qt::Key_T);
  EXPECT_EQ(form.Modes().Mode(), ModeTrack);
  EXPECT_TRUE(form.Tools().ToolButton(ModeTrack)->isChecked());
  Key(Qt::Key_Escape);
  EXPECT_EQ(form.Modes().Mode(), ModeEdit);

  // "_" takes the place of S at position 3, so S now chooses no tool, while Z at position 0 still
  // chooses zoom.
  form.Settings().Hotkeys = "ZTP_RQFNLCAXMVO";  // no key for the SMD pad
  Key(Qt::Key_S);
  EXPECT_EQ(form.Modes().Mode(), ModeEdit);
  Key(Qt::Key_Z);
  EXPECT_EQ(form.Modes().Mode(), ModeZoom);
  // Space zooms for as long as it is held and then returns to the mode before.
  Key(Qt::Key_P);
  ASSERT_EQ(form.Modes().Mode(), ModePad);
  // Press and release are sent separately so the key is held in between; zoom lasts only while
  // Space is down.
  QTest::keyPress(form.View().Canvas(), Qt::Key_Space);
  EXPECT_EQ(form.Modes().Mode(), ModeZoom);
  QTest::keyRelease(form.View().Canvas(), Qt::Key_Space);
  EXPECT_EQ(form.Modes().Mode(), ModePad);
}

TEST_F(MainWindowTest, ModeChangesKeepOrClearTheSelection) {
  MainWindow& form = Start({SaveFixture("modes.lvk6")});
  form.show();
  auto selectAll = [&] { form.Menu().SelectAllAction->trigger(); };
  auto anySelected = [&] { return SelectedCount(Active().Objects) > 0; };
  selectAll();
  ASSERT_TRUE(anySelected());
  // Zoom and edit mode keep the selection, while the track tool clears it.
  form.Modes().SetToolMode(ModeZoom);
  EXPECT_TRUE(anySelected());
  form.Modes().SetToolMode(ModeEdit);
  EXPECT_TRUE(anySelected());
  form.Modes().SetToolMode(ModeTrack);
  EXPECT_FALSE(anySelected());
  form.Modes().SetToolMode(ModeTest);
  // The selection is set by hand, as a test-mode click would set it, to check that returning to
  // edit mode keeps it.
  Active().Objects[0]->Selected = 1;  // as a test click highlights
  form.Modes().SetToolMode(ModeEdit);
  EXPECT_TRUE(anySelected());

  // Cancelling the text dialog of the text tool falls back to edit mode.
  asker_->TextDialogs.push_back(std::nullopt);
  form.Tools().ToolButton(ModeText)->click();
  // The text tool's dialog is delayed, so the test runs it here; the queued empty answer cancels
  // it.
  form.Modes().EnterDelayedDialogMode();
  EXPECT_EQ(form.Modes().Mode(), ModeEdit);
  EXPECT_TRUE(form.Tools().ToolButton(ModeEdit)->isChecked());
}

TEST_F(MainWindowTest, SaveQuestionOnCloseOnlyForAModifiedDocumentWithContent) {
  {
    MainWindow& form = Start();
    // A modified document whose only board is empty is closed without a question.
    form.Document().Modified = true;  // an empty single board
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(asker_->Messages.empty()) << asker_->Log();
  }
  {
    MainWindow& form = Start({SaveFixture("close.lvk6")});
    form.show();
    form.Document().Modified = true;
    asker_->Answers = {Answer::Cancel};
    EXPECT_FALSE(form.close());
    ASSERT_EQ(asker_->Messages.size(), 1u);
    EXPECT_EQ(asker_->Messages[0].Text, "Do you want to save the changes to the file before you leave the program ?");
    EXPECT_EQ(form.Document().Boards.size(), 2u);  // refused: the document is still there

    asker_->Answers = {Answer::Yes};  // saved under its name, then closed
    const std::string path = form.Document().FileName;
    // The file is removed first, so its reappearance proves that the Yes answer saved it before
    // closing.
    fs::remove(path);
    EXPECT_TRUE(form.close());
    LayoutDocument reread;
    ReadDocumentFile(reread, path, false);
    EXPECT_EQ(reread.Boards.size(), 2u);
  }
}

TEST_F(MainWindowTest, ToolFieldChangesAreOneUndoStepAndUndoRedoRunThroughTheMenu) {
  MainWindow& form = Start({SaveFixture("undo.lvk6")});
  ShowWithFocus();
  form.Tabs().setCurrentIndex(0);
  Element& track = ElementOn(KindTrack, LayerC2);
  track.Selected = 1;
  // Update refreshes the menu's enabled states for the new selection; no change has been made yet,
  // so undo is off.
  form.Commands().Update();
  EXPECT_FALSE(form.Menu().UndoAction->isEnabled());

  UnitSpinEdit* width = form.Tools().WidthEdit;
  QTest::mouseClick(width->Edit(), Qt::LeftButton);
  // 1.2 mm at 10000 units per millimetre gives the track a width of 12000, and the whole edit is
  // one undo step.
  QTest::keyClicks(width->Edit(), "1.2");
  QTest::keyClick(width->Edit(), Qt::Key_Return);
  EXPECT_EQ(Active().Objects[3]->LineWidth(), 12000);
  EXPECT_EQ(Active().UndoSteps.size(), 1u);
  EXPECT_TRUE(form.Document().Modified);
  ASSERT_TRUE(form.Menu().UndoAction->isEnabled());

  form.Menu().UndoAction->trigger();
  // Undo restores the fixture's width of 2500 and leaves nothing selected.
  EXPECT_EQ(Active().Objects[3]->LineWidth(), 2500);
  EXPECT_EQ(SelectedCount(Active().Objects), 0);
  EXPECT_FALSE(form.Menu().UndoAction->isEnabled());
  ASSERT_TRUE(form.Menu().RedoAction->isEnabled());
  form.Menu().RedoAction->trigger();
  EXPECT_EQ(Active().Objects[3]->LineWidth(), 12000);

  // Undo waits while a floating set is being placed.
  form.Modes().SetToolMode(ModePlace);
  // In place mode the undo command changes nothing, so the redone width stays.
  form.Menu().UndoAction->trigger();
  EXPECT_EQ(Active().Objects[3]->LineWidth(), 12000);
}

TEST_F(MainWindowTest, BoardCommandsThroughTheMenu) {
  MainWindow& form = Start();
  // A default request adds a board named "New board"; the window then switches to it and reports
  // it.
  asker_->NewBoards = {NewBoardRequest{}};
  form.Menu().AddBoardAction->trigger();
  ASSERT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_EQ(form.Tabs().count(), 2);
  EXPECT_EQ(form.Tabs().currentIndex(), 1);
  EXPECT_EQ(asker_->Messages.back().Text, "A new Board named \"New board\" was added.");

  form.Menu().CopyBoardAction->trigger();
  ASSERT_EQ(form.Document().Boards.size(), 3u);
  EXPECT_EQ(form.Tabs().tabText(2), "Copy of New board ");

  // The third board is moved to the front and stays the active one, now at index 0.
  form.Boards().DropBoard(2, 0);  // a tab dropped onto the first one
  EXPECT_EQ(form.Document().ActiveBoard, 0);
  EXPECT_EQ(form.Tabs().tabText(0), "Copy of New board ");
  EXPECT_EQ(form.Tabs().currentIndex(), 0);

  // The first delete is cancelled and changes nothing; the second, confirmed, removes the active
  // board.
  asker_->Answers = {Answer::Cancel, Answer::Ok};
  form.Menu().DeleteBoardAction->trigger();
  EXPECT_EQ(form.Document().Boards.size(), 3u);
  form.Menu().DeleteBoardAction->trigger();
  EXPECT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_EQ(asker_->Messages.back().Text, "Delete board \"Copy of New board\" ?");
  EXPECT_EQ(form.View().ShownBoard(), form.Document().Active());

  form.Document().Modified = false;
  // With no project answer queued the dialog counts as cancelled, and the document stays
  // unmodified.
  form.Documents().EditProjectInfo();  // cancelled
  EXPECT_FALSE(form.Document().Modified);
  asker_->ProjectAnswer = ProjectInfo{"Amplifier", "Anna", "", ""};
  form.Documents().EditProjectInfo();
  EXPECT_EQ(form.Document().Project.Title, "Amplifier");
  EXPECT_TRUE(form.Document().Modified);
}

TEST_F(MainWindowTest, SaveAsWithTheExtensionChangeAndReopen) {
  MainWindow& form = Start({SaveFixture("old.lvk")});
  form.show();
  ASSERT_EQ(form.Document().Boards.size(), 2u);
  const std::string old = folder_ + "old.lvk";
  const std::string renamed = folder_ + "old.lvk6";
  // Saving a ".lvk" file writes it as ".lvk6" and asks whether to keep the old file; No removes
  // it.
  asker_->Answers = {Answer::No};  // do not keep the old file
  EXPECT_TRUE(form.Documents().Save()) << asker_->Log();
  EXPECT_EQ(form.Document().FileName, renamed) << asker_->Log();
  EXPECT_TRUE(fs::exists(renamed));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_EQ(form.Settings().RecentFiles.front(), renamed);

  // A damaged file changes nothing; a missing one says so.
  const std::string damaged = folder_ + "damaged.lvk6";
  fs::copy_file(renamed, damaged);
  // Cutting the file to 200 bytes makes it unreadable; the open fails and the current document
  // stays.
  fs::resize_file(damaged, 200);
  EXPECT_FALSE(form.Documents().OpenDocument(damaged));
  EXPECT_EQ(form.Document().FileName, renamed);
  EXPECT_EQ(form.Document().Boards.size(), 2u);
  EXPECT_FALSE(form.Documents().OpenDocument(folder_ + "gone.lvk6"));
  EXPECT_EQ(asker_->Messages.back().Text, "File not found");

  asker_->FileNames = {folder_ + "copy.lvk6"};
  EXPECT_TRUE(form.Documents().SaveAs());
  EXPECT_EQ(form.windowTitle().toStdString(), "Lumvek 6.0 - [" + folder_ + "copy.lvk6]");
  EXPECT_TRUE(form.Documents().OpenDocument(renamed));
  EXPECT_EQ(form.Document().FileName, renamed);
  EXPECT_EQ(form.Document().Boards[0]->Name, "Main board");
}

TEST_F(MainWindowTest, DigitKeysChooseGridsAndZeroSetsTheOriginWithAnUndoStep) {
  MainWindow& form = Start();
  ShowWithFocus();
  // Key 1 selects a grid of 25400.
  Key(Qt::Key_1);
  EXPECT_DOUBLE_EQ(form.View().Grid(), 25400);
  QWidget* box = form.View().Canvas();
  // The mouse rests 3 and 5 pixels off the centre, so CursorWorld has a position for the 0 key to
  // use.
  QTest::mouseMove(box, QPoint(box->width() / 2 + 3, box->height() / 2 + 5));
  ASSERT_TRUE(form.CursorWorld());
  Key(Qt::Key_0);
  const BoardSettings& s = Active().Settings;
  // The new origin snaps to the 25400 grid, and it differs from the start value of -Height that
  // undo brings back.
  EXPECT_EQ(s.ZeroX % 25400, 0);
  EXPECT_EQ(s.ZeroY % 25400, 0);
  EXPECT_NE(s.ZeroY, -s.Height);
  EXPECT_EQ(Active().UndoSteps.size(), 1u);
  form.Edits().UndoCommand();
  EXPECT_EQ(s.ZeroY, -s.Height);
}

// A tool that records what it is told.
class RecordingTool : public Tool {
 public:
  // Appends one word for each call it gets. Mouse claims every action but logs only press and
  // release.
  explicit RecordingTool(std::string& log) : log_(log) {}
  void Enter() override { log_ += "enter "; }
  void Leave() override { log_ += "leave "; }
  void Cancel() override { log_ += "cancel "; }
  bool Mouse(BoardMouseAction action, const BoardMouseEvent&) override {
    log_ += action == BoardMouseAction::Press ? "press " : action == BoardMouseAction::Release ? "release " : "";
    return true;
  }

 private:
  std::string& log_;
};

TEST_F(MainWindowTest, TheDrawingAreaDispatchesToTheToolOfTheMode) {
  MainWindow& form = Start();
  ShowWithFocus();
  std::string log;
  // Only the track mode gets the recording tool; edit mode has no tool, so the first click logs
  // nothing.
  form.Modes().SetTool(ModeTrack, std::make_unique<RecordingTool>(log));
  QWidget* box = form.View().Canvas();
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  EXPECT_EQ(log, "");  // edit mode has no tool yet
  form.Modes().SetToolMode(ModeTrack);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  Key(Qt::Key_Escape);
  // Escape first cancels the tool's work and then leaves the mode, which returns to edit.
  EXPECT_EQ(log, "enter press release cancel leave ");
  EXPECT_EQ(form.Modes().Mode(), ModeEdit);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

TEST_F(MainWindowTest, AWindowPlacementFromTheSettingsStaysOnTheDesktop) {
  {
    // The stream is closed when its scope ends, before Start reads the file.
    std::ofstream out(folder_ + "LUMVEK60.INI");
    out << "[Window]\nWindowX=2000000000\nWindowY=-50000\nWindowW=2147483647\nWindowH=100000000\n"
        << "[Settings]\nTrack=2000000000\nCircle1=-5\nCircle2=70000\n";
  }
  MainWindow& form = Start();
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  // A size and position far beyond the screen end up inside the primary screen's virtual desktop.
  EXPECT_LE(form.width(), desktop.width());
  EXPECT_LE(form.height(), desktop.height());
  EXPECT_TRUE(desktop.contains(form.geometry().topLeft()));
  // Track 2000000000 is cut to 999998; the negative and oversized circle values end as a pad outer
  // size and drill of 0.
  EXPECT_EQ(form.State().Tools.Current.TrackWidth, 999998) << "sizes stay within what the fields allow";
  EXPECT_EQ(form.State().Tools.Current.PadOuter, 0);
  EXPECT_EQ(form.State().Tools.Current.PadDrill, 0);
}

}  // namespace
}  // namespace lumvek
