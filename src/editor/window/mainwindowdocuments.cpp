// MainWindow: documents, files and boards.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <cstdio>
#include <filesystem>

#include "edit/layerrules.h"
#include "editor/bars/boardtabs.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/tools/tool.h"
#include "editor/view/boardview.h"
#include "editor/window/mainwindow.h"
#include "files/documentwriter.h"
#include "files/wholefile.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "model/undo.h"

namespace lumvek {

namespace {

std::string SaveAsTitle() { return Tr({"Speichern unter", "Save as", "Enregistrer sous"}); }
std::string SaveBoardTitle() { return Tr({"Platine speichern", "Save board", "Enregistrer la carte"}); }
std::string InsertTitle() { return Tr({"Platinen importieren", "Import boards", "Importer des cartes"}); }

// Only an existing regular file counts, so a directory reads as absent; the error_code overload
// turns a missing or unreadable path into false instead of throwing.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// ---- Boards ----

void MainWindow::EnterBoard() {
  // Brings the view, status layer bar, tabs and commands in line with doc_.Active(), which is null
  // when the document has no board; only the layer bar is skipped in that case.
  Board* board = doc_.Active();
  View().SetBoard(board);
  // Both fields are indices into the list of the board that was shown before, so -1 keeps them
  // from pointing into the new board's list.
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;
  if (board) status_->Layers->Show(board->Settings, scheme_);
  UpdateGroundPlaneGroup();
  RebuildTabs();
  View().BoardSettingsChanged();
  NoteElementsChanged();
  UpdateCommands();
}

void MainWindow::RebuildTabs() {
  std::vector<std::string> captions;
  // One caption per board, in document order, so a tab index equals a board index and ActiveBoard
  // selects the matching tab.
  for (const auto& board : doc_.Boards) captions.push_back(TabCaption(*board));
  tabs_->SetBoards(captions, doc_.ActiveBoard);
}

void MainWindow::EndBoardOperation() {
  // Whatever the tool has under construction or floating holds references
  // into the active board's list: it is finished (a track with two nodes is
  // kept) or dropped before the list is saved, left, replaced or deleted.
  if (auto it = tools_.find(state_.ToolMode); it != tools_.end()) it->second->Cancel();
  // Drawing is cleared even when no tool object is registered for the current mode.
  state_.Drawing = false;
  // Text and place modes hold a floating set that does not outlive the board change, so the edit
  // mode takes over.
  if (state_.ToolMode == ModeText || state_.ToolMode == ModePlace) SetToolMode(ModeEdit);
}

void MainWindow::SelectBoard(int index) {
  // Out-of-range indices and the already active board are ignored, so a tab signal that repeats
  // the current tab neither stores nor reloads the view.
  if (index < 0 || index >= int(doc_.Boards.size()) || index == doc_.ActiveBoard) return;
  EndBoardOperation();
  // Runs while ActiveBoard still names the board being left.
  StoreActiveView();
  doc_.ActiveBoard = index;
  EnterBoard();
}

void MainWindow::AddNewBoard() {
  const auto request = asker_->NewBoard(unit_, settings_.OriginTopLeft);
  // A cancelled dialog gives no request, and then the running tool is left untouched.
  if (!request) return;
  EndBoardOperation();
  StoreActiveView();
  const CommandResult result = AddBoard(doc_, *request);
  EnterBoard();
  // AddBoard's message is shown after EnterBoard, as information when Ok is true and as a warning
  // otherwise; an empty message shows nothing.
  if (!result.Message.empty())
    asker_->Tell({ProgramName(), result.Message, result.Ok ? MessageIcon::Information : MessageIcon::Warning});
}

void MainWindow::CopyActiveBoard() {
  EndBoardOperation();
  StoreActiveView();
  CopyBoard(doc_);
  EnterBoard();
}

void MainWindow::DeleteActiveBoard() {
  if (doc_.Boards.size() <= 1) {
    // With a single board there is no question: only the message from DeleteBoard's result is
    // shown.
    asker_->Tell({ProgramName(), DeleteBoard(doc_).Message, MessageIcon::Information});
    return;
  }
  if (asker_->Ask({ProgramName(), DeleteBoardQuestion(doc_), MessageIcon::Question}, MessageButtons::OkCancel) !=
      Answer::Ok)
    return;
  EndBoardOperation();
  // The view lets go of the board before the list loses it, so it keeps no pointer to a deleted
  // board.
  View().SetBoard(nullptr);
  DeleteBoard(doc_);
  EnterBoard();
}

void MainWindow::MoveActiveBoard(int move) {
  // Tabs and commands are rebuilt only when MoveBoard reports that the order changed.
  if (MoveBoard(doc_, static_cast<BoardMove>(move))) {
    RebuildTabs();
    UpdateCommands();
  }
}

void MainWindow::DropBoard(int from, int to) {
  EndBoardOperation();
  StoreActiveView();
  // A refused move returns after the tool was ended and the view stored, with ActiveBoard
  // unchanged and EnterBoard not called.
  if (!MoveBoardTo(doc_, from, to)) return;
  doc_.ActiveBoard = to;  // the dropped board becomes the active tab
  EnterBoard();
}

void MainWindow::EditProjectInfo() {
  // The dialog edits a copy: cancelling, or values equal to the old ones after LimitedProjectInfo,
  // leave the document and its Modified flag as they were.
  ProjectInfo info = doc_.Project;
  if (!asker_->AskProjectInfo(info)) return;
  info = LimitedProjectInfo(info);
  if (info == doc_.Project) return;
  doc_.Project = info;
  doc_.Modified = true;
}

// ---- Undo and redo ----

void MainWindow::RecordUndo() {
  // Qualified so that it calls the free function, not this member; UndoDepth limits how many steps
  // are kept.
  lumvek::RecordUndo(doc_, settings_.UndoDepth);
  UpdateCommands();
}

void MainWindow::UndoCommand() {
  // The elements are about to be replaced: no reference may survive.
  if (!UndoBlocked(state_)) FinishToolOperation();
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;
  if (UndoBlocked(state_) || !lumvek::Undo(doc_)) return;
  View().BoardSettingsChanged();
  ElementsChanged();
}

void MainWindow::RedoCommand() {
  // Same order of steps as UndoCommand, with Redo.
  if (!UndoBlocked(state_)) FinishToolOperation();
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;
  if (UndoBlocked(state_) || !lumvek::Redo(doc_)) return;
  View().BoardSettingsChanged();
  ElementsChanged();
}

// ---- Documents ----

bool MainWindow::CloseDocument() {
  EndBoardOperation();
  if (SaveQuestionNeeded(doc_)) {
    // Yes saves and abandons the close when saving fails or Save as is cancelled; No discards the
    // changes; Cancel or any other answer keeps the document, and false tells the caller to stop.
    switch (asker_->Ask(SaveChangesQuestion(), MessageButtons::YesNoCancel)) {
      case Answer::Yes:
        if (!Save()) return false;
        break;
      case Answer::No: break;
      default: return false;
    }
  }
  // The view is detached before the boards are cleared; ActiveBoard -1 with an empty list is the
  // closed state.
  View().SetBoard(nullptr);
  doc_.Boards.clear();
  doc_.ActiveBoard = -1;
  doc_.Project = {};
  doc_.FileName.clear();
  doc_.Modified = false;
  return true;
}

// Example: ZeroX 0 and ZeroY -1000 on a board 1000 high is the bottom-left origin; with
// OriginTopLeft set and no objects, ZeroY becomes 0. A board with elements or any other origin is
// left alone.
void MainWindow::NewDocumentOrigin() {
  // A new document's first board gets its origin from the option.
  if (Board* board = doc_.Active(); board && board->Objects.empty() && settings_.OriginTopLeft &&
                                    board->Settings.ZeroX == 0 && board->Settings.ZeroY == -board->Settings.Height)
    board->Settings.ZeroY = 0;
}

void MainWindow::StartNewDocument() {
  // A cancelled close keeps the current document and skips the board dialog.
  if (!CloseDocument()) return;
  const auto request = asker_->NewBoard(unit_, settings_.OriginTopLeft);
  NewDocument(doc_, request);
  // When the board dialog is cancelled, NewDocument receives an empty request, and the origin
  // option is then applied by NewDocumentOrigin.
  if (!request) NewDocumentOrigin();
  SetTitle();
  EnterBoard();
}

void MainWindow::OpenWithDialog() {
  const std::string path = asker_->OpenFileName(OpenTitle(), settings_.LayoutFolder.Start(), DocumentFileFilter());
  // An empty path means the dialog was cancelled.
  if (!path.empty()) OpenDocument(path);
}

bool MainWindow::OpenDocument(const std::string& path) {
  if (const auto problem = CheckDocumentToOpen(path)) {
    asker_->Tell(*problem);
    return false;
  }
  // Read first, into a document of its own: a damaged file leaves the open
  // document as it was and asks nothing.
  LayoutDocument loaded;
  ReadOutcome outcome;
  if (const auto problem = LoadDocumentFile(path, loaded, outcome)) {
    asker_->Tell(*problem);
    return false;
  }
  // The current document is closed only after the new file was read; cancelling the save question
  // here discards the loaded copy.
  if (!CloseDocument()) return false;
  doc_ = std::move(loaded);
  AddRecentFile(settings_, path);
  RebuildRecentFiles();
  // The next file dialog starts in this folder.
  settings_.LayoutFolder.Last = FolderOf(path);
  SetTitle();
  EnterBoard();
  // Runs after EnterBoard so that the fit zoom is computed for the board just shown.
  AfterLoading(outcome);
  return true;
}

void MainWindow::AfterLoading(const ReadOutcome& outcome) {
  if (outcome.FitView) View().SetZoom(BoardFitZoom(View().View()));
  if (outcome.LayerSwapWarning) asker_->Tell({ProgramName(), LayerSwapWarningMessage(), MessageIcon::Warning});
}

void MainWindow::ImportBoardsFromFile() {
  const std::string path = asker_->OpenFileName(InsertTitle(), settings_.LayoutFolder.Start(), DocumentFileFilter());
  if (path.empty()) return;
  if (const auto problem = CheckDocumentToOpen(path)) {
    asker_->Tell(*problem);
    return;
  }
  EndBoardOperation();
  StoreActiveView();
  ReadOutcome outcome;
  try {
    // Unlike OpenDocument, this reads straight into doc_; on a FileError its text is shown and
    // EnterBoard is skipped.
    outcome = ReadDocumentFile(doc_, path, true);
  } catch (const FileError& error) {
    asker_->Tell({OpenTitle(), FileErrorText(error), MessageIcon::Error});
    return;
  }
  settings_.LayoutFolder.Last = FolderOf(path);
  EnterBoard();
  AfterLoading(outcome);
}

bool MainWindow::Save() {
  // Without a file name the Save as dialog decides, and its result goes back to callers such as
  // CloseDocument.
  if (doc_.FileName.empty()) return SaveAs();
  return WriteDocument(doc_.FileName, false);
}

bool MainWindow::SaveAs() {
  const std::string path = asker_->SaveFileName(SaveAsTitle(), settings_.LayoutFolder.Start(), doc_.FileName,
                                                DocumentFileFilter(), DocumentSuffix);
  if (path.empty()) return false;
  return WriteDocument(path, true);
}

bool MainWindow::WriteDocument(std::string chosen, bool toRecentFiles) {
  // Without an active board nothing is written and false is returned.
  if (!doc_.Active()) return false;
  EndBoardOperation();  // saving cleans the active board's list
  std::string target = chosen;
  bool deleteOld = false;
  // When the chosen name needs another extension, the file is written under the corrected name,
  // which always goes into the recent files; the question about keeping the old file is asked only
  // if a file exists under the chosen name.
  if (NeedsExtensionChange(chosen)) {
    target = WithDocumentExtension(chosen);
    toRecentFiles = true;
    // The old file is deleted only after the new one was written, so that a
    // failed save never loses both.
    deleteOld = FileExists(chosen) && asker_->Ask(KeepOldFileQuestion(), MessageButtons::YesNo) == Answer::No;
  }
  StoreActiveView();
  try {
    SaveDocument(doc_, target);
  } catch (const FileError& error) {
    // The list is refreshed on failure too, because the clean-up before saving may already have
    // changed it.
    ElementsChanged();
    asker_->Tell({ProgramName(), FileErrorText(error), MessageIcon::Information});
    return false;
  }
  doc_.FileName = target;
  // A failed deletion is only reported; the save itself still counts as done.
  if (deleteOld && std::remove(chosen.c_str()) != 0) asker_->Tell(CouldNotDeleteMessage(chosen));
  if (toRecentFiles) {
    AddRecentFile(settings_, target);
    RebuildRecentFiles();
  }
  settings_.LayoutFolder.Last = FolderOf(target);
  SetTitle();
  ElementsChanged();  // the clean-up before saving may have removed elements
  return true;
}

void MainWindow::SaveBoardToNewFile() {
  if (!doc_.Active()) return;
  const std::string path =
      asker_->SaveFileName(SaveBoardTitle(), settings_.LayoutFolder.Start(), "", DocumentFileFilter(), DocumentSuffix);
  if (path.empty()) return;
  EndBoardOperation();
  StoreActiveView();
  try {
    SaveBoardToFile(doc_, path);
  } catch (const FileError& error) {
    asker_->Tell({ProgramName(), FileErrorText(error), MessageIcon::Information});
  }
  ElementsChanged();
}

void MainWindow::AutoSaveNow() {
  // A document with no autosave name is not written at all.
  if (AutosaveFileName(doc_.FileName).empty()) return;
  // autosaving_ is true only while the write runs and is reset on both the success and the error
  // path.
  autosaving_ = true;
  const QString before = status_->HelpLabel->text();
  status_->HelpLabel->setText(QString::fromStdString(AutosaveHelpText()));
  // repaint draws the label now, since the blocking write keeps the event loop from doing so
  // before it ends.
  status_->HelpLabel->repaint();
  StoreActiveView();
  try {
    AutosaveDocument(doc_);
  } catch (const FileError& error) {
    autosaving_ = false;
    status_->HelpLabel->setText(before);
    asker_->Tell({ProgramName(), FileErrorText(error), MessageIcon::Information});
    return;
  }
  autosaving_ = false;
  status_->HelpLabel->setText(before);
}

void MainWindow::RebuildRecentFiles() {
  QMenu* file = menu_.FileMenu;
  // The entries from the last build, including the separator, are removed first; deleteLater
  // defers their destruction to the event loop.
  for (QAction* action : recentActions_) {
    file->removeAction(action);
    action->deleteLater();
  }
  recentActions_.clear();
  for (const std::string& path : settings_.RecentFiles) {
    QString caption = QString::fromStdString(RecentFileCaption(path));
    // Doubling '&' shows an ampersand in a file name as text instead of making it mark a shortcut
    // key.
    caption.replace('&', "&&");
    auto* action = new QAction(caption, file);
    action->setStatusTip(QString::fromStdString(path));
    // Each entry goes in just before Exit, so the menu keeps the order of RecentFiles.
    file->insertAction(menu_.ExitAction, action);
    recentActions_.push_back(action);
    // The path is captured by value and checked for existence only when the entry is clicked.
    connect(action, &QAction::triggered, this, [this, path] {
      if (!FileExists(path)) {
        asker_->Tell({OpenTitle(), FileNotFoundMessage(), MessageIcon::Warning});
        return;
      }
      OpenDocument(path);
    });
  }
  // A separator appears only when there is at least one entry; storing it in recentActions_ lets
  // the next rebuild remove it too.
  if (!recentActions_.empty()) {
    QAction* separator = file->insertSeparator(menu_.ExitAction);
    recentActions_.push_back(separator);
  }
}

}  // namespace lumvek
