#pragma once
// The file-dialog-free part of the document commands: the window title, the
// save question rule, the recent-files captions, the checks before opening,
// the extension change on saving, and the unattended export.
// Each returns the message to show instead of showing it.
#include <optional>
#include <string>
#include <vector>

#include "edit/commandline.h"
#include "edit/message.h"
#include "files/documentreader.h"
#include "files/fileerror.h"
#include "model/document.h"
#include "output/camsettings.h"

namespace lumvek {

std::string ProgramName();       // "Lumvek", the title of message boxes
std::string ApplicationTitle();  // "Lumvek 6.0": the name and ProgramVersion()

// "Lumvek 6.0", with " - [" + file name + "]" when the document has a name.
std::string WindowTitle(const std::string& fileName);

// The open and save dialogs' filter as a Qt name filter.
std::string DocumentFileFilter();
constexpr const char* DocumentSuffix = "lvk6";

// A modified document is asked about on closing when its active board has
// elements or it has more than one board.
bool SaveQuestionNeeded(const LayoutDocument& doc);
Message SaveChangesQuestion();

// A recent-files entry shortened to at most 35 characters, keeping the file
// name and as much of the start of the path as fits.
std::string RecentFileCaption(const std::string& path);
constexpr size_t RecentCaptionLength = 35;

// The title "Open" of the messages of the open commands.
std::string OpenTitle();

// The checks before a document is opened: "File not found" for a missing
// file, then the version check of its first 4 bytes. Nothing when it may be read.
std::optional<Message> CheckDocumentToOpen(const std::string& path);

// A read or write failure as a message box text: the reason, with the file
// name in front unless the reason names it already.
std::string FileErrorText(const FileError& error);

// Reads a document file into a document of its own (the open document is
// untouched, so a damaged file changes nothing). The message on failure.
std::optional<Message> LoadDocumentFile(const std::string& path, LayoutDocument& into, ReadOutcome& outcome);

// ---- Extension change on saving ----
// A file name whose extension is not ".lvk6" (any case) is saved as ".lvk6".
bool NeedsExtensionChange(const std::string& path);
std::string WithDocumentExtension(const std::string& path);
Message KeepOldFileQuestion();
Message CouldNotDeleteMessage(const std::string& path);

std::string AutosaveHelpText();  // "Autosave..."

// The folder of a file (empty for a bare name).
std::string FolderOf(const std::string& path);

// ---- The unattended export of the command line ----
struct BatchExportResult {
  int Status = 0;       // 0 on success
  std::string Message;  // what went wrong ("\r" separated); empty on success
  std::vector<std::string> Written;
};

// Reads the document and writes every Gerber file of its active board and
// the drill file document name + ".xln" into the folder. A missing document
// or folder, a document that cannot be read and a file that cannot be written
// all end with a message and a non-zero status; nothing is exported from a
// document that was not read.
BatchExportResult RunBatchExport(const CommandLine& commandLine, const CamSettings& cam);

}  // namespace lumvek
