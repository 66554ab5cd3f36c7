#pragma once
// DocumentController: the commands on the document as a whole — new, open,
// save, save as, save a board to a new file, autosave, import boards, the
// project information — and the save question before the document is closed.
// It asks and tells through DocumentAsker and leaves what the window shows
// (the board, the title, the recent files) to DocumentEvents, so the whole
// save policy runs without a window.
#include <functional>
#include <string>

#include "edit/documentasker.h"
#include "edit/unitsetting.h"
#include "files/documentreader.h"
#include "files/editorsettings.h"
#include "model/document.h"

namespace lumvek {

// What the window does around the document commands. Every hook may stay
// empty (a test leaves out what it does not look at).
struct DocumentEvents {
  // Whatever the tool has under construction or floating holds references
  // into the active board's list: it is finished or dropped first.
  std::function<void()> EndBoardOperation;
  // The view values (grid, zoom, scroll) go into the active board's settings.
  std::function<void()> StoreActiveView;
  // The view lets go of the board before the document's boards are dropped.
  std::function<void()> ReleaseBoard;
  // The active board (of a new, loaded or changed document) is shown.
  std::function<void()> EnterBoard;
  // Saving cleaned the active board's list: repaint, commands.
  std::function<void()> ElementsChanged;
  std::function<void()> TitleChanged;        // the file name changed
  std::function<void()> RecentFilesChanged;  // the recent-files list changed
  std::function<void()> FitView;             // a loaded document wants the whole board in view
  // true before an autosave writes, false after it (the help line says so).
  std::function<void(bool)> ShowAutosaving;
};

class DocumentController {
 public:
  DocumentController(LayoutDocument& doc, EditorSettings& settings, UnitSetting& unit, DocumentAsker& asker,
                     DocumentEvents events);

  // The save question of a modified document (Yes saves, No discards, Cancel
  // keeps it), then an empty document without boards. False when the
  // document stays open (cancelled, or the save failed or was cancelled).
  bool CloseDocument();
  // Close, then a new document with the new-board dialog's board (the
  // standard board when it is cancelled).
  void StartNewDocument();
  // A new document's untouched first board gets its origin at the top left
  // when the option asks for it.
  void ApplyNewDocumentOrigin();

  void OpenWithDialog();
  // Open and the recent files: a file that cannot be read leaves the open
  // document as it was and asks nothing. True when the file was opened.
  bool OpenDocument(const std::string& path);
  // A recent-files entry: "File not found" for a file that is gone.
  void OpenRecentFile(const std::string& path);
  void ImportBoardsFromFile();

  bool Save();  // true when the save completed
  bool SaveAs();
  void SaveBoardToNewFile();
  void AutoSaveNow();
  bool Autosaving() const { return autosaving_; }

  void EditProjectInfo();

 private:
  bool WriteDocument(std::string chosen, bool toRecentFiles);  // by value: callers pass the file name itself
  void AfterLoading(const ReadOutcome& outcome);

  LayoutDocument& doc_;
  EditorSettings& settings_;
  UnitSetting& unit_;
  DocumentAsker& asker_;
  DocumentEvents events_;
  bool autosaving_ = false;
};

}  // namespace lumvek
