// TForm1: documents, files and boards.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <cstdio>
#include <filesystem>

#include "editor/boardtabs.h"
#include "editor/boardview.h"
#include "editor/layerbar.h"
#include "editor/layerrules.h"
#include "editor/mainwindow.h"
#include "editor/tool.h"
#include "editor/statuspanel.h"
#include "editor/toolpanel.h"
#include "files/documentwriter.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "model/undo.h"

namespace lumvek {

namespace {

// Each title gives Tr one text per language, in the same order as the other Tr calls of the
// program.
std::string SaveAsTitle() { return Tr({"Speichern unter", "Save as", "Enregistrer sous"}); }
std::string SaveBoardTitle() { return Tr({"Platine speichern", "Save board", "Enregistrer la carte"}); }
std::string InsertTitle() { return Tr({"Platinen importieren", "Import boards", "Importer des cartes"}); }

// The error_code overload reports a failure instead of throwing, so a missing path, a folder or an
// unreadable status all give false.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// ---- Boards ----

void TForm1::EnterBoard() {
  // The active board may be null when the document has no boards. The connection start pad and
  // hovered element index into the previous board's list, so they are reset before anything is
  // redrawn.
  TBoard* board = doc_.Active();
  View().SetBoard(board);
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;
  if (board) status_->GP_Layer->Show(board->Settings, scheme_);
  UpdateGroundPlaneGroup();
  RebuildTabs();
  View().BoardSettingsChanged();
  NoteElementsChanged();
  UpdateCommands();
}

// One caption per board in document order plus the active index, so this must follow any change of
// board count, order or active board.
void TForm1::RebuildTabs() {
  std::vector<std::string> captions;
  for (const auto& board : doc_.Boards) captions.push_back(TabCaption(*board));
  tabs_->SetBoards(captions, doc_.ActiveBoard);
}

void TForm1::EndBoardOperation() {
  // Whatever the tool has under construction or floating holds references
  // into the active board's list: it is finished (a track with two nodes is
  // kept) or dropped before the list is saved, left, replaced or deleted.
  if (auto it = tools_.find(state_.ToolMode); it != tools_.end()) it->second->Cancel();
  // Drawing is cleared even when no tool is registered for the current mode.
  state_.Drawing = false;
  if (state_.ToolMode == ModeText || state_.ToolMode == ModePlace) SetToolMode(ModeEdit);
}

// An index out of range or the already active board does nothing. The view is stored before
// ActiveBoard changes because StoreActiveView writes into the active board's record.
void TForm1::SelectBoard(int index) {
  if (index < 0 || index >= int(doc_.Boards.size()) || index == doc_.ActiveBoard) return;
  EndBoardOperation();
  StoreActiveView();
  doc_.ActiveBoard = index;
  EnterBoard();
}

// The dialog comes first: cancelling it leaves the document and the tool untouched. AddBoard's
// message is shown on success and failure alike, with the icon chosen by Ok.
void TForm1::NeuePlatine1Click() {
  const auto request = asker_->NewBoard(unit_, settings_.NullpunktOben);
  if (!request) return;
  EndBoardOperation();
  StoreActiveView();
  const TCommandResult result = AddBoard(doc_, *request);
  EnterBoard();
  if (!result.Message.empty())
    asker_->Tell({ProgramName(), result.Message, result.Ok ? TMessageIcon::Information : TMessageIcon::Warning});
}

// The copy is made without a question; EnterBoard then shows whatever board CopyBoard made active.
void TForm1::Platinekopieren1Click() {
  EndBoardOperation();
  StoreActiveView();
  CopyBoard(doc_);
  EnterBoard();
}

// With one board or none, DeleteBoard is called only for its message and nothing is asked.
void TForm1::Platinelschen1Click() {
  if (doc_.Boards.size() <= 1) {
    asker_->Tell({ProgramName(), DeleteBoard(doc_).Message, TMessageIcon::Information});
    return;
  }
  if (asker_->Ask({ProgramName(), DeleteBoardQuestion(doc_), TMessageIcon::Question}, TButtons::OkCancel) !=
      TAnswer::Ok)
    return;
  EndBoardOperation();
  // The view lets go of the board before it is deleted, so it keeps no pointer into a removed
  // board.
  View().SetBoard(nullptr);
  DeleteBoard(doc_);
  EnterBoard();
}

// Only a successful move rebuilds the tabs; the tool operation is not ended and the view is not
// stored here.
void TForm1::MoveActiveBoard(int move) {
  if (MoveBoard(doc_, static_cast<TBoardMove>(move))) {
    RebuildTabs();
    UpdateCommands();
  }
}

// The tool operation is ended and the view stored even when MoveBoardTo refuses. Example: dropping
// tab 0 onto position 2 makes the board now at index 2 active.
void TForm1::DropBoard(int from, int to) {
  EndBoardOperation();
  StoreActiveView();
  if (!MoveBoardTo(doc_, from, to)) return;
  doc_.ActiveBoard = to;  // the dropped board becomes the active tab
  EnterBoard();
}

// The dialog edits a copy; only a limited result that differs from the current project info
// replaces it and marks the document modified.
void TForm1::TB_InfoClick() {
  TProjectInfo info = doc_.Project;
  if (!asker_->ProjectInfo(info)) return;
  info = LimitedProjectInfo(info);
  if (info == doc_.Project) return;
  doc_.Project = info;
  doc_.Modified = true;
}

// ---- Undo and redo ----

void TForm1::RecordUndo() {
  // UpdateCommands follows so that Undo reflects the new entry.
  lumvek::RecordUndo(doc_, settings_.UndoDepth);
  UpdateCommands();
}

// The tool operation is finished only when undo is allowed; the two element indexes are cleared in
// both cases. Nothing is redrawn when undo is blocked or there is nothing to undo.
void TForm1::TB_UndoClick() {
  // The elements are about to be replaced: no reference may survive.
  if (!UndoBlocked(state_)) FinishToolOperation();
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;
  if (UndoBlocked(state_) || !lumvek::Undo(doc_)) return;
  View().BoardSettingsChanged();
  ElementsChanged();
}

// The same steps as TB_UndoClick, with Redo.
void TForm1::TB_RedoClick() {
  if (!UndoBlocked(state_)) FinishToolOperation();
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;
  if (UndoBlocked(state_) || !lumvek::Redo(doc_)) return;
  View().BoardSettingsChanged();
  ElementsChanged();
}

// ---- Documents ----

bool TForm1::CloseDocument() {
  // Returns false when the question is cancelled or the save after Yes fails, including a
  // cancelled Save as; the document then stays open. On true the document is empty: no boards and
  // ActiveBoard −1.
  EndBoardOperation();
  if (SaveQuestionNeeded(doc_)) {
    switch (asker_->Ask(SaveChangesQuestion(), TButtons::YesNoCancel)) {
      case TAnswer::Yes:
        if (!SB_SaveClick()) return false;
        break;
      case TAnswer::No: break;
      default: return false;
    }
  }
  View().SetBoard(nullptr);
  doc_.Boards.clear();
  doc_.ActiveBoard = -1;
  doc_.Project = {};
  doc_.FileName.clear();
  doc_.Modified = false;
  return true;
}

// Example: an empty board with Height 100, ZeroX 0 and ZeroY −100 gets ZeroY 0 when NullpunktOben
// is set; any other values are left alone.
void TForm1::NewDocumentOrigin() {
  // A new document's first board gets its origin from the option.
  if (TBoard* board = doc_.Active(); board && board->Objects.empty() && settings_.NullpunktOben &&
                                     board->Settings.ZeroX == 0 && board->Settings.ZeroY == -board->Settings.Height)
    board->Settings.ZeroY = 0;
}

// If closing is cancelled, nothing is asked. When the new-board dialog is cancelled, NewDocument
// still makes a document from the empty request, and only then is NewDocumentOrigin applied.
void TForm1::SB_NeuClick() {
  if (!CloseDocument()) return;
  const auto request = asker_->NewBoard(unit_, settings_.NullpunktOben);
  NewDocument(doc_, request);
  if (!request) NewDocumentOrigin();
  SetTitle();
  EnterBoard();
}

// An empty path means the dialog was cancelled.
void TForm1::SB_LoadClick() {
  const std::string path = asker_->OpenFileName(OpenTitle(), settings_.LayoutFolder.Start(), DocumentFileFilter());
  if (!path.empty()) OpenDocument(path);
}

// Returns true only when the file was read and the previous document closed.
bool TForm1::OpenDocument(const std::string& path) {
  if (const auto problem = CheckDocumentToOpen(path)) {
    asker_->Tell(*problem);
    return false;
  }
  // Read first, into a document of its own: a damaged file leaves the open
  // document as it was and asks nothing.
  TLayoutDocument loaded;
  TReadOutcome outcome;
  if (const auto problem = LoadDocumentFile(path, loaded, outcome)) {
    asker_->Tell(*problem);
    return false;
  }
  // If the close is cancelled here, the document that was already read is discarded.
  if (!CloseDocument()) return false;
  doc_ = std::move(loaded);
  AddRecentFile(settings_, path);
  RebuildRecentFiles();
  settings_.LayoutFolder.Last = FolderOf(path);
  SetTitle();
  EnterBoard();
  // Runs after EnterBoard because the fit zoom is computed from the view that now shows the loaded
  // board.
  AfterLoading(outcome);
  return true;
}

void TForm1::AfterLoading(const TReadOutcome& outcome) {
  if (outcome.FitView) View().SetZoom(BoardFitZoom(View().View()));
  if (outcome.LayerSwapWarning)
    asker_->Tell({ProgramName(), LayerSwapWarningMessage(), TMessageIcon::Warning});
}

// The file's boards are read into the open document, so no close question is asked. The tool is
// ended and the view stored before reading; after a TFileError the folder is not remembered.
void TForm1::Platinennachladen1Click() {
  const std::string path = asker_->OpenFileName(InsertTitle(), settings_.LayoutFolder.Start(), DocumentFileFilter());
  if (path.empty()) return;
  if (const auto problem = CheckDocumentToOpen(path)) {
    asker_->Tell(*problem);
    return;
  }
  EndBoardOperation();
  StoreActiveView();
  TReadOutcome outcome;
  try {
    outcome = ReadDocumentFile(doc_, path, true);
  } catch (const TFileError& error) {
    asker_->Tell({OpenTitle(), FileErrorText(error), TMessageIcon::Error});
    return;
  }
  settings_.LayoutFolder.Last = FolderOf(path);
  EnterBoard();
  AfterLoading(outcome);
}

// A document without a file name goes through Save as, and its result is returned.
bool TForm1::SB_SaveClick() {
  if (doc_.FileName.empty()) return Speichernals1Click();
  return WriteDocument(doc_.FileName, false);
}

// Save as offers the current name; a name chosen here always goes into the recent files.
bool TForm1::Speichernals1Click() {
  const std::string path = asker_->SaveFileName(SaveAsTitle(), settings_.LayoutFolder.Start(), doc_.FileName,
                                                DocumentFileFilter(), DocumentSuffix);
  if (path.empty()) return false;
  return WriteDocument(path, true);
}

// Returns false when there is no active board, the save fails or, through Save as, the name dialog
// is cancelled.
bool TForm1::WriteDocument(std::string chosen, bool toRecentFiles) {
  if (!doc_.Active()) return false;
  EndBoardOperation();  // saving cleans the active board's list
  std::string target = chosen;
  bool deleteOld = false;
  // Example: a chosen name that needs the document extension is saved under the changed name, goes
  // into the recent files, and the old file is removed only if it exists and the answer to keeping
  // it is No.
  if (NeedsExtensionChange(chosen)) {
    target = WithDocumentExtension(chosen);
    toRecentFiles = true;
    // The old file is deleted only after the new one was written, so that a
    // failed save never loses both.
    deleteOld = FileExists(chosen) &&
                asker_->Ask(KeepOldFileQuestion(), TButtons::YesNo) == TAnswer::No;
  }
  StoreActiveView();
  try {
    SaveDocument(doc_, target);
  } catch (const TFileError& error) {
    // On failure FileName stays as it was, and the view is refreshed because the clean-up may
    // already have changed elements.
    ElementsChanged();
    asker_->Tell({ProgramName(), FileErrorText(error), TMessageIcon::Information});
    return false;
  }
  doc_.FileName = target;
  // A failed removal of the old file is only reported; the new file stays saved.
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

// The board is written to a file of its own; FileName and Modified are not touched.
// ElementsChanged runs after success and failure alike.
void TForm1::PlatineSpeichernClick() {
  if (!doc_.Active()) return;
  const std::string path =
      asker_->SaveFileName(SaveBoardTitle(), settings_.LayoutFolder.Start(), "", DocumentFileFilter(), DocumentSuffix);
  if (path.empty()) return;
  EndBoardOperation();
  StoreActiveView();
  try {
    SaveBoardToFile(doc_, path);
  } catch (const TFileError& error) {
    asker_->Tell({ProgramName(), FileErrorText(error), TMessageIcon::Information});
  }
  ElementsChanged();
}

// The help line is swapped and repainted at once because the save runs before control returns to
// the event loop. autosaving_ and the help line are restored on both paths.
void TForm1::AutoSaveTimerTimer() {
  if (AutosaveFileName(doc_.FileName).empty()) return;
  autosaving_ = true;
  const QString before = status_->L_Hilfetext->text();
  status_->L_Hilfetext->setText(QString::fromStdString(AutosaveHelpText()));
  status_->L_Hilfetext->repaint();
  StoreActiveView();
  try {
    AutosaveDocument(doc_);
  } catch (const TFileError& error) {
    autosaving_ = false;
    status_->L_Hilfetext->setText(before);
    asker_->Tell({ProgramName(), FileErrorText(error), TMessageIcon::Information});
    return;
  }
  autosaving_ = false;
  status_->L_Hilfetext->setText(before);
}

// deleteLater is needed because a recent-file action can trigger OpenDocument, which rebuilds this
// list while that action's signal is still running.
void TForm1::RebuildRecentFiles() {
  QMenu* file = menu_.Datei1;
  for (QAction* action : recentActions_) {
    file->removeAction(action);
    action->deleteLater();
  }
  recentActions_.clear();
  for (const std::string& path : settings_.RecentFiles) {
    QString caption = QString::fromStdString(RecentFileCaption(path));
    // A single & would be taken by Qt as a mnemonic marker.
    caption.replace('&', "&&");
    auto* action = new QAction(caption, file);
    action->setStatusTip(QString::fromStdString(path));
    // Each action goes in just above Beenden1, so the menu keeps the order of RecentFiles.
    file->insertAction(menu_.Beenden1, action);
    recentActions_.push_back(action);
    connect(action, &QAction::triggered, this, [this, path] {
      // The path is captured by value and checked when clicked, because the file may be gone by
      // then.
      if (!FileExists(path)) {
        asker_->Tell({OpenTitle(), FileNotFoundMessage(), TMessageIcon::Warning});
        return;
      }
      OpenDocument(path);
    });
  }
  if (!recentActions_.empty()) {
    QAction* separator = file->insertSeparator(menu_.Beenden1);
    // The separator is kept in recentActions_ so the next rebuild removes it as well.
    recentActions_.push_back(separator);
  }
}

}  // namespace lumvek
