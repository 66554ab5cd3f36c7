/*
 * Builds the texts, checks and decisions around document commands, with no file dialog or window
 * involved: titles, the save question rule, shortened recent-file captions, the checks before
 * opening, the extension change on saving and the unattended export. Functions that can fail
 * return a Message or a status for the caller to show rather than showing it. File reads go
 * through ReadDocumentFile, and any FileError from it becomes a text through FileErrorText.
 * RunBatchExport chains the problem check, the read and BatchExport, and it stops at the first
 * failure.
 */
#include "edit/documentcommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "files/wholefile.h"
#include "model/language.h"
#include "model/programversion.h"
#include "output/batchexport.h"

namespace lumvek {

namespace {

std::string Lowercase(std::string s) {
  // The char is cast to unsigned char before tolower, because passing a negative char value to
  // tolower is undefined.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (char c : utf8) {
    // A byte whose top two bits are 10 is a UTF-8 continuation byte and joins the previous
    // character. Every other byte starts a new one. A continuation byte at the very start has
    // nothing to join, so it becomes a character of its own.
    if (characters.empty() || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
      characters.emplace_back(1, c);
    else
      characters.back() += c;
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters, size_t from, size_t count) {
  std::string text;
  // Stops at the end of the vector, so a count that reaches past the end yields a shorter text
  // instead of an out-of-range access.
  for (size_t i = from; i < from + count && i < characters.size(); ++i) text += characters[i];
  return text;
}

}  // namespace

std::string ProgramName() { return "Lumvek"; }

std::string ApplicationTitle() { return ProgramName() + " " + ProgramVersion(); }

std::string WindowTitle(const std::string& fileName) {
  // An empty name gives only the application title. For example, "a.lvk6" gives ApplicationTitle()
  // + " - [a.lvk6]".
  return fileName.empty() ? ApplicationTitle() : ApplicationTitle() + " - [" + fileName + "]";
}

std::string DocumentFileFilter() {
  // Tr picks one of the three language entries. Within each entry, ";;" separates the filters.
  return Tr({"Layout-Dateien (*.lvk*);;Alle Dateien (*.*)", "Layout files (*.lvk*);;All files (*.*)",
             "Fichiers Layout (*.lvk*);;Tous les fichiers (*.*)"});
}

bool SaveQuestionNeeded(const LayoutDocument& doc) {
  if (!doc.Modified) return false;
  const Board* active = doc.Active();
  // A modified document with a single empty board, or with no active board at all, is closed
  // without asking.
  return (active && !active->Objects.empty()) || doc.Boards.size() > 1;
}

Message SaveChangesQuestion() {
  return {ProgramName(),
          Tr({"Möchten Sie die Änderungen an der Datei speichern, bevor Sie das Programm verlassen ?",
              "Do you want to save the changes to the file before you leave the program ?",
              "Voulez-vous enregistrer les modifications apportées au fichier avant de quitter le logiciel ?"}),
          MessageIcon::Question};
}

std::string RecentFileCaption(const std::string& path) {
  const std::vector<std::string> all = Characters(path);
  // Lengths are counted in characters, not bytes, so a multi-byte name is not cut inside a
  // character.
  if (all.size() <= RecentCaptionLength) return path;
  const std::string ellipsis = "...";
  const size_t slash = path.find_last_of('/');
  const std::vector<std::string> name = Characters(slash == std::string::npos ? path : path.substr(slash + 1));
  // "start of path" + ".../" + name, as long as some of the start still fits.
  if (name.size() + ellipsis.size() + 1 < RecentCaptionLength) {
    const size_t head = RecentCaptionLength - ellipsis.size() - 1 - name.size();
    return Joined(all, 0, head) + ellipsis + "/" + Joined(name, 0, name.size());
  }
  // When the name alone is too long (for example 31 characters, since 31 + 4 is not below 35), the
  // caption is "..." followed by the last 32 characters of the whole path.
  const size_t tail = RecentCaptionLength - ellipsis.size();
  return ellipsis + Joined(all, all.size() - tail, tail);
}

std::string OpenTitle() { return Tr({"Öffnen", "Open", "Ouvrir"}); }

std::optional<Message> CheckDocumentToOpen(const std::string& path) {
  std::error_code error;
  // The error_code overload of is_regular_file reports failure through the code instead of
  // throwing, so an unreadable path lands on "File not found" like a missing file or a directory.
  if (path.empty() || !std::filesystem::is_regular_file(path, error))
    return Message{OpenTitle(), FileNotFoundMessage(), MessageIcon::Warning};
  uint8_t head[4] = {};
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(head), sizeof head);
  // gcount gives the number of bytes actually read, so a file shorter than 4 bytes is checked with
  // only the bytes it has. The rest of head stays zero.
  const VersionCheck check = CheckDocumentVersion(path, head, static_cast<size_t>(file.gcount()));
  if (check.Status != VersionStatus::Ok) return Message{OpenTitle(), check.Message, MessageIcon::Error};
  return std::nullopt;
}

std::string FileErrorText(const FileError& error) {
  // A reason that already contains the file name is returned alone. Otherwise, for name "a.lvk6"
  // and reason "cannot write", the result is "\"a.lvk6\"\rcannot write", with \r as the message
  // box line break.
  if (error.FileName.empty() || error.Reason.find(error.FileName) != std::string::npos) return error.Reason;
  return "\"" + error.FileName + "\"\r" + error.Reason;
}

std::optional<Message> LoadDocumentFile(const std::string& path, LayoutDocument& into, ReadOutcome& outcome) {
  try {
    // Only a FileError is turned into a message. When the read throws, outcome keeps whatever
    // value it had.
    outcome = ReadDocumentFile(into, path, false);
  } catch (const FileError& error) {
    return Message{OpenTitle(), FileErrorText(error), MessageIcon::Error};
  }
  return std::nullopt;
}

bool NeedsExtensionChange(const std::string& path) {
  // The comparison ignores case, so "board.LVK6" needs no change. "board.lvk" and a name with no
  // extension both need one.
  return Lowercase(std::filesystem::path(path).extension().string()) != ".lvk6";
}

std::string WithDocumentExtension(const std::string& path) {
  std::filesystem::path p(path);
  // replace_extension swaps the last extension or appends one: "board.lvk" becomes "board.lvk6",
  // and "board" becomes "board.lvk6".
  p.replace_extension(".lvk6");
  return p.string();
}

Message KeepOldFileQuestion() {
  return {ProgramName(),
          Tr({"Die Datei wird mit der neuen Dateiendung \".lvk6\" gespeichert.\r\rMöchten Sie die alte "
              "Originaldatei behalten?",
              "The file will be saved with the new file extension \".lvk6\".\r\rDo you want to keep the old "
              "original file?",
              "Le fichier sera sauvegardé avec la nouvelle extension de fichier \".lvk6\".\r\rDésirez-vous "
              "conserver l’ancien fichier original?"}),
          MessageIcon::Question};
}

Message CouldNotDeleteMessage(const std::string& path) {
  return {ProgramName(),
          Tr({"Die Datei \"", "The file \"", "Il est impossible d’effacer le fichier \""}) + path +
              Tr({"\" kann nicht gelöscht werden.", "\" cannot be deleted.", "\"."}),
          MessageIcon::Warning};
}

std::string AutosaveHelpText() {
  return Tr({"Automatisches Speichern...", "Autosave...", "Sauvegarde automatique..."});
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

BatchExportResult RunBatchExport(const CommandLine& commandLine, const CamSettings& cam) {
  BatchExportResult result;
  // Missing inputs are reported before any reading. A non-empty text means the export is not
  // attempted.
  result.Message = BatchExportProblems(commandLine.Document, commandLine.ExportFolder);
  if (!result.Message.empty()) {
    result.Status = 1;
    return result;
  }
  try {
    LayoutDocument doc;
    ReadDocumentFile(doc, commandLine.Document, false);
    // A document without an active board is raised as a FileError so that it reaches the same
    // catch as a read failure, with status 1 and the same text format.
    if (!doc.Active()) throw FileError(commandLine.Document, "the document holds no board");
    result.Written =
        BatchExport(doc, doc.ActiveBoard, commandLine.ExportFolder, cam.Gerber, cam.Excellon, cam.Suffixes);
  } catch (const FileError& error) {
    result.Status = 1;
    result.Message = FileErrorText(error);
  }
  return result;
}

}  // namespace lumvek
