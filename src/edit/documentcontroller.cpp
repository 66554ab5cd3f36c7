/*
 * Runs the commands on the whole document against a LayoutDocument the controller holds by
 * reference. It gets answers and file names from DocumentAsker and notifies the window through the
 * optional DocumentEvents hooks. Hook order matters: EndBoardOperation runs before the board list
 * can change, StoreActiveView before writing, ReleaseBoard before the boards are dropped, and
 * TitleChanged and EnterBoard after a new document is in place. Opening reads into a separate
 * document and closes the current one only after that read succeeded. Saving may change the file
 * extension and deletes the old file only after the new one was written.
 */
#include "edit/documentcontroller.h"

#include <cstdio>
#include <filesystem>

#include "edit/documentcommands.h"
#include "files/documentwriter.h"
#include "files/wholefile.h"
#include "model/boardcommands.h"
#include "model/language.h"

namespace lumvek {

namespace {

std::string SaveAsTitle() { return Tr({"Speichern unter", "Save as", "Enregistrer sous"}); }
std::string SaveBoardTitle() { return Tr({"Platine speichern", "Save board", "Enregistrer la carte"}); }
std::string InsertTitle() { return Tr({"Platinen importieren", "Import boards", "Importer des cartes"}); }

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void Run(const std::function<void()>& hook) {
  // An empty std::function throws std::bad_function_call when called, so an unset hook is skipped
  // here instead.
  if (hook) hook();
}

}  // namespace

DocumentController::DocumentController(LayoutDocument& doc, EditorSettings& settings, UnitSetting& unit,
                                       DocumentAsker& asker, DocumentEvents events)
    : doc_(doc), settings_(settings), unit_(unit), asker_(asker), events_(std::move(events)) {}

bool DocumentController::CloseDocument() {
  // Tool operations hold references into the active board's list, so they are ended before the
  // question, because a Yes answer saves and cleans that list.
  Run(events_.EndBoardOperation);
  if (SaveQuestionNeeded(doc_)) {
    switch (asker_.Ask(SaveChangesQuestion(), MessageButtons::YesNoCancel)) {
      case Answer::Yes:
        // Save may fall through to SaveAs. A cancelled file dialog or a failed write there also
        // keeps the document open.
        if (!Save()) return false;
        break;
      case Answer::No: break;
      // Cancel, and any answer other than Yes or No, keeps the document.
      default: return false;
    }
  }
  // The view releases the board before the boards are cleared below, so it holds no pointer into
  // freed boards.
  Run(events_.ReleaseBoard);
  doc_.Boards.clear();
  doc_.ActiveBoard = -1;
  doc_.Project = {};
  doc_.FileName.clear();
  doc_.Modified = false;
  return true;
}

void DocumentController::ApplyNewDocumentOrigin() {
  if (Board* board = doc_.Active(); board && board->Objects.empty() && settings_.OriginTopLeft &&
                                    board->Settings.ZeroX == 0 && board->Settings.ZeroY == -board->Settings.Height)
    board->Settings.ZeroY = 0;
}

void DocumentController::StartNewDocument() {
  if (!CloseDocument()) return;
  const auto request = asker_.NewBoard(unit_, settings_.OriginTopLeft);
  NewDocument(doc_, request);
  // The dialog already received the origin option. Only the board made when the dialog returned
  // nothing gets the option applied here.
  if (!request) ApplyNewDocumentOrigin();
  Run(events_.TitleChanged);
  Run(events_.EnterBoard);
}

void DocumentController::OpenWithDialog() {
  const std::string path = asker_.OpenFileName(OpenTitle(), settings_.LayoutFolder.Start(), DocumentFileFilter());
  if (!path.empty()) OpenDocument(path);
}

bool DocumentController::OpenDocument(const std::string& path) {
  if (const auto problem = CheckDocumentToOpen(path)) {
    asker_.Tell(*problem);
    return false;
  }
  // Read first, into a document of its own: a damaged file leaves the open
  // document as it was and asks nothing.
  LayoutDocument loaded;
  ReadOutcome outcome;
  if (const auto problem = LoadDocumentFile(path, loaded, outcome)) {
    asker_.Tell(*problem);
    return false;
  }
  // Closing comes after the successful read. If the save question is cancelled now, the loaded
  // document is simply discarded.
  if (!CloseDocument()) return false;
  doc_ = std::move(loaded);
  AddRecentFile(settings_, path);
  Run(events_.RecentFilesChanged);
  // The folder of the opened file is recorded as the last layout folder, which the next open or
  // save dialog passes through LayoutFolder.Start().
  settings_.LayoutFolder.Last = FolderOf(path);
  Run(events_.TitleChanged);
  Run(events_.EnterBoard);
  // Runs after EnterBoard, so a fit-view request applies to the board that is now shown.
  AfterLoading(outcome);
  return true;
}

void DocumentController::OpenRecentFile(const std::string& path) {
  // A vanished recent file gets the same warning that CheckDocumentToOpen would give for it.
  if (!FileExists(path)) {
    asker_.Tell({OpenTitle(), FileNotFoundMessage(), MessageIcon::Warning});
    return;
  }
  OpenDocument(path);
}

void DocumentController::AfterLoading(const ReadOutcome& outcome) {
  if (outcome.FitView) Run(events_.FitView);
  if (outcome.LayerSwapWarning) asker_.Tell({ProgramName(), LayerSwapWarningMessage(), MessageIcon::Warning});
}

void DocumentController::ImportBoardsFromFile() {
  const std::string path = asker_.OpenFileName(InsertTitle(), settings_.LayoutFolder.Start(), DocumentFileFilter());
  if (path.empty()) return;
  if (const auto problem = CheckDocumentToOpen(path)) {
    asker_.Tell(*problem);
    return;
  }
  Run(events_.EndBoardOperation);
  Run(events_.StoreActiveView);
  ReadOutcome outcome;
  try {
    // Unlike OpenDocument, this reads straight into the open document, with true as the last
    // argument. The document is not closed, and the title and recent files stay as they are.
    outcome = ReadDocumentFile(doc_, path, true);
  } catch (const FileError& error) {
    asker_.Tell({OpenTitle(), FileErrorText(error), MessageIcon::Error});
    return;
  }
  settings_.LayoutFolder.Last = FolderOf(path);
  Run(events_.EnterBoard);
  AfterLoading(outcome);
}

bool DocumentController::Save() {
  // A document that was never saved has no name, so Save asks for one through SaveAs.
  if (doc_.FileName.empty()) return SaveAs();
  return WriteDocument(doc_.FileName, false);
}

bool DocumentController::SaveAs() {
  const std::string path = asker_.SaveFileName(SaveAsTitle(), settings_.LayoutFolder.Start(), doc_.FileName,
                                               DocumentFileFilter(), DocumentSuffix);
  if (path.empty()) return false;
  return WriteDocument(path, true);
}

bool DocumentController::WriteDocument(std::string chosen, bool toRecentFiles) {
  // Without an active board, nothing is written and the result is false.
  if (!doc_.Active()) return false;
  Run(events_.EndBoardOperation);  // saving cleans the active board's list
  std::string target = chosen;
  bool deleteOld = false;
  if (NeedsExtensionChange(chosen)) {
    target = WithDocumentExtension(chosen);
    // A changed extension means a new file name, so it always enters the recent files, even when
    // called from Save.
    toRecentFiles = true;
    // The old file is deleted only after the new one was written, so that a
    // failed save never loses both.
    deleteOld = FileExists(chosen) && asker_.Ask(KeepOldFileQuestion(), MessageButtons::YesNo) == Answer::No;
  }
  Run(events_.StoreActiveView);
  try {
    // Writes under the target name, which may differ from chosen. For example, "x.lvk" becomes
    // "x.lvk6".
    SaveDocument(doc_, target);
  } catch (const FileError& error) {
    // The clean-up before writing may already have removed elements, so the window refreshes even
    // on failure.
    Run(events_.ElementsChanged);
    asker_.Tell({ProgramName(), FileErrorText(error), MessageIcon::Information});
    return false;
  }
  doc_.FileName = target;
  // Deleting happens only now, after the new file was written. A failed delete is reported, but
  // the save still counts as done.
  if (deleteOld && std::remove(chosen.c_str()) != 0) asker_.Tell(CouldNotDeleteMessage(chosen));
  if (toRecentFiles) {
    AddRecentFile(settings_, target);
    Run(events_.RecentFilesChanged);
  }
  settings_.LayoutFolder.Last = FolderOf(target);
  Run(events_.TitleChanged);
  Run(events_.ElementsChanged);  // the clean-up before saving may have removed elements
  return true;
}

void DocumentController::SaveBoardToNewFile() {
  if (!doc_.Active()) return;
  const std::string path =
      asker_.SaveFileName(SaveBoardTitle(), settings_.LayoutFolder.Start(), "", DocumentFileFilter(), DocumentSuffix);
  if (path.empty()) return;
  Run(events_.EndBoardOperation);
  Run(events_.StoreActiveView);
  try {
    SaveBoardToFile(doc_, path);
  } catch (const FileError& error) {
    // The document's file name, recent files and last folder are not changed by saving a single
    // board, whether or not it succeeded.
    asker_.Tell({ProgramName(), FileErrorText(error), MessageIcon::Information});
  }
  Run(events_.ElementsChanged);
}

void DocumentController::AutoSaveNow() {
  // An empty autosave name means there is nothing to autosave to, and the call returns without
  // setting the flag.
  if (AutosaveFileName(doc_.FileName).empty()) return;
  autosaving_ = true;
  // ShowAutosaving takes a bool, so it is tested directly instead of going through Run.
  if (events_.ShowAutosaving) events_.ShowAutosaving(true);
  Run(events_.StoreActiveView);
  try {
    AutosaveDocument(doc_);
  } catch (const FileError& error) {
    // The flag and the help line are reset before the message is shown, so Autosaving() is false
    // while the user reads it.
    autosaving_ = false;
    if (events_.ShowAutosaving) events_.ShowAutosaving(false);
    asker_.Tell({ProgramName(), FileErrorText(error), MessageIcon::Information});
    return;
  }
  autosaving_ = false;
  if (events_.ShowAutosaving) events_.ShowAutosaving(false);
}

void DocumentController::EditProjectInfo() {
  // Edits a copy, so a cancelled dialog leaves the project untouched.
  ProjectInfo info = doc_.Project;
  if (!asker_.AskProjectInfo(info)) return;
  info = LimitedProjectInfo(info);
  // Info that ends up unchanged after limiting does not mark the document as modified.
  if (info == doc_.Project) return;
  doc_.Project = info;
  doc_.Modified = true;
}

}  // namespace lumvek
