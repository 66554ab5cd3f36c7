/*
 * Tests DocumentController, which runs the close, save, save-as, open, new, autosave and
 * project-info commands on a LayoutDocument through a scripted asker and a set of window hooks.
 * The fixture gives every test a fresh, modified, unnamed fixture document, an empty temp folder
 * and a hook recorder, so each test checks both the document state and which hooks ran and in what
 * order. Answers, file names and new-board results are queued on the asker before a call, and the
 * messages it showed are read back afterwards.
 */
#include "edit/documentcontroller.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "edit/documentcommands.h"
#include "files/documentwriter.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "support/fixtures.h"
#include "support/scripteddocumentasker.h"

namespace lumvek {
namespace {

using FakeAsker = testing::ScriptedDocumentAsker;

// A document controller on a one-board document with one track, modified,
// and a record of the window hooks it called, in order.
class DocumentControllerTest : public ::testing::Test {
 protected:
  // SetUp is also called inside looping tests to reset every member between cases. The folder is
  // named after the current test so tests do not share files, and the controller is built last,
  // after every member it is given has been reset.
  void SetUp() override {
    SetLanguageIndex(1);
    folder_ = testing::TempPath("documentcontroller-" +
                                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    asker_ = FakeAsker();
    calls_.clear();
    settings_ = EditorSettings();
    doc_ = testing::MakeFixtureDocument();  // elements that survive the clean-up of a save
    // The file name is cleared and the modified flag set, so each test starts from an unnamed,
    // changed document.
    doc_.FileName.clear();
    doc_.Modified = true;
    // elements_ records the starting element count; tests compare against it to show that a
    // cancelled command left the board as it was.
    elements_ = Elements();
    controller_ = std::make_unique<DocumentController>(doc_, settings_, unit_, asker_, Events());
  }

  // Each hook appends a label to calls_. StoreActiveView also records whether the controller was
  // autosaving at that moment, which lets the autosave test check the order of the indicator
  // around the store.
  DocumentEvents Events() {
    DocumentEvents events;
    // note builds a hook that records a fixed label; the labels are string literals, so the
    // captured pointers stay valid for the whole test.
    auto note = [this](const char* what) { return [this, what] { calls_.push_back(what); }; };
    events.EndBoardOperation = note("end");
    events.StoreActiveView = [this] { calls_.push_back(controller_->Autosaving() ? "store (autosaving)" : "store"); };
    events.ReleaseBoard = note("release");
    events.EnterBoard = note("enter");
    events.ElementsChanged = note("elements");
    events.TitleChanged = note("title");
    events.RecentFilesChanged = note("recent");
    events.FitView = note("fit");
    events.ShowAutosaving = [this](bool on) { calls_.push_back(on ? "autosave on" : "autosave off"); };
    return events;
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // Counts elements on the active board, or returns 0 when there is none, as after a close.
  size_t Elements() const { return doc_.Active() ? doc_.Active()->Objects.size() : 0; }
  bool Called(const std::string& what) const { return std::find(calls_.begin(), calls_.end(), what) != calls_.end(); }

  std::string folder_;
  LayoutDocument doc_;
  size_t elements_ = 0;
  EditorSettings settings_;
  UnitSetting unit_;
  FakeAsker asker_;
  std::vector<std::string> calls_;
  std::unique_ptr<DocumentController> controller_;
};

// Each reply to the save question is checked together with the file result. Yes saves through the
// save dialog and closes only if a name was chosen, No closes without writing, and Cancel keeps
// everything. The first hook is end in every case, and release runs only when the document closes.
TEST_F(DocumentControllerTest, CloseAsksAboutUnsavedChanges) {
  struct Case {
    Answer Reply;
    std::string SaveAsName;  // the save dialog after Yes; "" cancels it
    bool Closed;
    bool FileWritten;
  };
  const Case cases[] = {
      {Answer::Yes, "board.lvk6", true, true},  // saved, then closed
      {Answer::Yes, "", false, false},          // the save dialog was cancelled: nothing closes
      {Answer::No, "", true, false},            // discarded
      {Answer::Cancel, "", false, false},       // the document stays as it was
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "answer " << int(c.Reply) << " file '" << c.SaveAsName << "'");
    // Resets the fixture so each case starts from the same modified document and an empty hook
    // record.
    SetUp();
    asker_.Answers = {c.Reply};
    // A file name is queued only after Yes, since only then is the save dialog shown; an empty
    // name stands for a cancelled dialog.
    if (c.Reply == Answer::Yes) asker_.FileNames = {c.SaveAsName.empty() ? "" : Path(c.SaveAsName)};
    EXPECT_EQ(controller_->CloseDocument(), c.Closed);
    ASSERT_FALSE(asker_.Messages.empty());
    EXPECT_EQ(asker_.Messages[0].Text, SaveChangesQuestion().Text);
    EXPECT_EQ(asker_.Buttons[0], MessageButtons::YesNoCancel);
    EXPECT_EQ(calls_.front(), "end") << "the tool lets go of the board before anything else";
    EXPECT_EQ(std::filesystem::exists(Path("board.lvk6")), c.FileWritten);
    // A closed document has no boards, ActiveBoard -1, no name and no modified flag.
    if (c.Closed) {
      EXPECT_TRUE(doc_.Boards.empty());
      EXPECT_EQ(doc_.ActiveBoard, -1);
      EXPECT_FALSE(doc_.Modified);
      EXPECT_TRUE(doc_.FileName.empty());
      EXPECT_TRUE(Called("release")) << "the view lets go of the board before the boards go";
    } else {
      EXPECT_EQ(Elements(), elements_);
      EXPECT_TRUE(doc_.Modified);
      EXPECT_FALSE(Called("release"));
    }
  }
}

// An unmodified document closes without showing any message.
TEST_F(DocumentControllerTest, CloseWithoutChangesAsksNothing) {
  doc_.Modified = false;
  EXPECT_TRUE(controller_->CloseDocument());
  EXPECT_TRUE(asker_.Messages.empty());
  EXPECT_TRUE(doc_.Boards.empty());
}

// Saving an unnamed document takes the name from the dialog, stores it, puts it at the front of
// the recent files and remembers its folder. The last hook is elements because the save cleans the
// board first. A second save reuses the name and leaves the recent list alone.
TEST_F(DocumentControllerTest, SaveWithoutNameAsksForOneAndRemembersIt) {
  asker_.FileNames = {Path("first.lvk6")};
  EXPECT_TRUE(controller_->Save());
  EXPECT_EQ(doc_.FileName, Path("first.lvk6"));
  EXPECT_FALSE(doc_.Modified);
  EXPECT_TRUE(std::filesystem::exists(Path("first.lvk6")));
  EXPECT_EQ(settings_.RecentFiles.front(), Path("first.lvk6"));
  EXPECT_EQ(settings_.LayoutFolder.Last, folder_);
  EXPECT_TRUE(Called("title"));
  EXPECT_TRUE(Called("recent"));
  EXPECT_EQ(calls_.back(), "elements") << "the clean-up before saving may have removed elements";

  // A second save writes to the same name without a dialog.
  doc_.Modified = true;
  calls_.clear();
  EXPECT_TRUE(controller_->Save());
  EXPECT_FALSE(doc_.Modified);
  EXPECT_FALSE(Called("recent")) << "a plain save does not reorder the recent files";
}

// For both an unnamed and a named document, an empty answer from the dialog returns false. The
// name, the flag, the messages and the hooks all stay as they were.
TEST_F(DocumentControllerTest, CancelledSaveAsKeepsTheFileName) {
  for (const std::string name : {"", "old.lvk6"}) {
    SCOPED_TRACE(name);
    SetUp();
    doc_.FileName = name.empty() ? "" : Path(name);
    asker_.FileNames = {""};
    EXPECT_FALSE(controller_->SaveAs());
    EXPECT_EQ(doc_.FileName, name.empty() ? "" : Path(name));
    EXPECT_TRUE(doc_.Modified);
    EXPECT_TRUE(asker_.Messages.empty());
    EXPECT_TRUE(calls_.empty()) << "nothing of the board is touched";
  }
}

// A target in a missing folder makes the write fail. That gives one message titled with the
// program name and naming the new file; the old name and the modified flag are kept, there is no
// recent entry and no title change. Elements still fires because the clean-up runs before the
// write.
TEST_F(DocumentControllerTest, FailingSaveReportsAndKeepsTheDocumentModified) {
  doc_.FileName = Path("old.lvk6");
  asker_.FileNames = {Path("missing-folder/new.lvk6")};
  EXPECT_FALSE(controller_->SaveAs());
  ASSERT_EQ(asker_.Messages.size(), 1u);
  EXPECT_EQ(asker_.Messages[0].Title, ProgramName());
  EXPECT_NE(asker_.Messages[0].Text.find("new.lvk6"), std::string::npos) << asker_.Messages[0].Text;
  EXPECT_TRUE(doc_.Modified);
  EXPECT_EQ(doc_.FileName, Path("old.lvk6"));
  EXPECT_TRUE(settings_.RecentFiles.empty());
  EXPECT_FALSE(Called("title"));
  EXPECT_TRUE(Called("elements")) << "the clean-up before the save shows";

  // Closing then: Yes tries to save again, fails, and the document stays open.
  asker_.Messages.clear();
  // The name set here cannot be written either, so Yes at the close question leads to a failing
  // save, and the close returns false after two messages.
  doc_.FileName = Path("missing-folder/again.lvk6");
  asker_.Answers = {Answer::Yes};
  EXPECT_FALSE(controller_->CloseDocument());
  EXPECT_EQ(asker_.Messages.size(), 2u) << "the question and the failure";
  EXPECT_GT(Elements(), 0u);
  EXPECT_TRUE(doc_.Modified);
}

// A name with another extension is saved as the same name with .lvk6, and the asker is then asked
// whether to keep the old file. Yes leaves the old file on disk and No deletes it.
TEST_F(DocumentControllerTest, SaveUnderAnotherExtensionAsksAboutTheOldFile) {
  struct Case {
    Answer KeepOld;
    bool OldRemains;
  };
  for (const Case c : {Case{Answer::Yes, true}, Case{Answer::No, false}}) {
    SetUp();
    const std::string old = Path("board.txt");
    // The temporary ofstream writes the old file and closes it within this one statement.
    std::ofstream(old) << "old";
    asker_.FileNames = {old};
    asker_.Answers = {c.KeepOld};
    EXPECT_TRUE(controller_->SaveAs());
    EXPECT_EQ(doc_.FileName, Path("board.lvk6"));
    EXPECT_TRUE(std::filesystem::exists(Path("board.lvk6")));
    EXPECT_EQ(std::filesystem::exists(old), c.OldRemains);
    EXPECT_EQ(asker_.Messages.at(0).Text, KeepOldFileQuestion().Text);
  }
}

// Content that is not a layout fails the open before any save question. There is one message, the
// board and the flag are unchanged, and no hook is called.
TEST_F(DocumentControllerTest, OpeningADamagedFileChangesNothing) {
  const std::string damaged = Path("damaged.lvk6");
  std::ofstream(damaged) << "not a layout";
  EXPECT_FALSE(controller_->OpenDocument(damaged));
  EXPECT_EQ(asker_.Messages.size(), 1u) << "only the failure, no save question";
  EXPECT_EQ(Elements(), elements_);
  EXPECT_TRUE(doc_.Modified);
  EXPECT_TRUE(calls_.empty());
}

// A second fixture document is written to disk, and the open document gets one extra track so the
// two can be told apart by element count. Cancel at the save question keeps the open document. No
// replaces it with the file's content, sets the name and the recent list, and calls title and
// enter.
TEST_F(DocumentControllerTest, OpenAsksAboutTheOpenDocumentAndShowsTheNewOne) {
  LayoutDocument other = testing::MakeFixtureDocument();
  const std::string path = Path("other.lvk6");
  SaveDocument(other, path);  // cleans the active board as it writes it
  // saved is read after SaveDocument because the write can change the element count.
  const size_t saved = other.Active()->Objects.size();
  doc_.Active()->Objects.push_back(NewTrack(8000, LayerC1));  // tells the open document from the file's
  ASSERT_NE(saved, Elements());

  asker_.Answers = {Answer::Cancel};
  EXPECT_FALSE(controller_->OpenDocument(path));
  EXPECT_EQ(Elements(), elements_ + 1) << "cancelled: the open document stays";

  asker_.Answers = {Answer::No};
  calls_.clear();
  EXPECT_TRUE(controller_->OpenDocument(path));
  EXPECT_EQ(Elements(), saved);
  EXPECT_EQ(doc_.FileName, path);
  EXPECT_EQ(settings_.RecentFiles.front(), path);
  EXPECT_TRUE(Called("title"));
  EXPECT_TRUE(Called("enter"));
}

// A recent entry whose file no longer exists gives one message with the open title and leaves the
// board untouched.
TEST_F(DocumentControllerTest, RecentFileThatIsGoneIsReported) {
  controller_->OpenRecentFile(Path("gone.lvk6"));
  ASSERT_EQ(asker_.Messages.size(), 1u);
  EXPECT_EQ(asker_.Messages[0].Title, OpenTitle());
  EXPECT_EQ(Elements(), elements_);
}

// No at the save question goes on to the new-board dialog. A cancelled dialog still gives one
// empty standard board, and with OriginTopLeft set its ZeroY is 0. The second part answers Cancel,
// so the document with one track remains.
TEST_F(DocumentControllerTest, NewDocumentAfterTheSaveQuestion) {
  asker_.Answers = {Answer::No};
  asker_.NewBoards = {std::nullopt};  // the new-board dialog cancelled: the standard board
  settings_.OriginTopLeft = true;
  controller_->StartNewDocument();
  ASSERT_EQ(doc_.Boards.size(), 1u);
  EXPECT_EQ(Elements(), 0u);
  EXPECT_EQ(doc_.Active()->Settings.ZeroY, 0) << "the origin option puts the origin at the top left";
  EXPECT_EQ(calls_.back(), "enter");

  asker_.Answers = {Answer::Cancel};
  doc_.Active()->Objects.push_back(NewTrack(8000, LayerC1));
  doc_.Modified = true;
  controller_->StartNewDocument();
  EXPECT_EQ(Elements(), 1u) << "cancelled: no new-board dialog, the document stays";
}

// An unnamed document is skipped and no hook runs. A named one is written to AutosaveFileName
// beside the document, not to its own path, and keeps its modified flag. The indicator is switched
// on before the view is stored and off afterwards, also when the write fails; a failure shows one
// message.
TEST_F(DocumentControllerTest, AutosaveWritesBesideTheDocumentWithoutTouchingIt) {
  controller_->AutoSaveNow();
  EXPECT_TRUE(calls_.empty()) << "a document without a name is not autosaved";

  doc_.FileName = Path("auto.lvk6");
  controller_->AutoSaveNow();
  EXPECT_EQ(calls_, (std::vector<std::string>{"autosave on", "store (autosaving)", "autosave off"}));
  EXPECT_FALSE(controller_->Autosaving());
  EXPECT_TRUE(std::filesystem::exists(AutosaveFileName(doc_.FileName)));
  EXPECT_TRUE(doc_.Modified);
  EXPECT_FALSE(std::filesystem::exists(Path("auto.lvk6")));

  calls_.clear();
  doc_.FileName = Path("missing-folder/auto.lvk6");
  controller_->AutoSaveNow();
  EXPECT_EQ(calls_.back(), "autosave off") << "the help line comes back after a failure too";
  EXPECT_FALSE(controller_->Autosaving());
  EXPECT_EQ(asker_.Messages.size(), 1u);
}

// The modified flag is set only when the dialog returns information that differs from the
// document's. A cancel, with no ProjectAnswer queued, and an unchanged answer both leave the flag
// false.
TEST_F(DocumentControllerTest, ProjectInfoMarksModifiedOnlyWhenChanged) {
  doc_.Modified = false;
  controller_->EditProjectInfo();  // cancelled
  EXPECT_FALSE(doc_.Modified);
  asker_.ProjectAnswer = doc_.Project;
  controller_->EditProjectInfo();  // OK without a change
  EXPECT_FALSE(doc_.Modified);
  asker_.ProjectAnswer = ProjectInfo{"Title", "Author", "", ""};
  controller_->EditProjectInfo();
  EXPECT_TRUE(doc_.Modified);
  EXPECT_EQ(doc_.Project.Title, "Title");
}

}  // namespace
}  // namespace lumvek
