/*
 * Runs the manufacturing exports for the active board of the context's document. The Gerber export
 * hands a prepared context to its dialog and lets it report used folders back. The drill export
 * warns about silkscreen drills, runs the options dialog, proposes a name in the start folder,
 * asks for the path, writes the Excellon file and reports a FileError as a message. Choosing and
 * remembering folders both follow SameFolderForAll.
 */
#include "editor/window/camcommands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>

#include "editor/dialogs/drilldialog.h"
#include "editor/dialogs/drilllistdialog.h"
#include "editor/dialogs/gerberdialog.h"
#include "files/fileerror.h"
#include "output/drilllist.h"
#include "output/excellonfile.h"
#include "output/gerberkinds.h"

namespace lumvek {

namespace {

// Index 0 and 1 match the stored DrillFileExtension values and the extensions WithDrillExtension
// adds.
const char* const DrillFilters[2] = {"Drill files (*.drl *.DRL)", "Drill files (*.xln)"};

// Uses the context's message hook when set, so tests see the text without a modal box.
void Inform(const CamCommandContext& context, const QString& message) {
  if (context.ShowMessage)
    context.ShowMessage(message);
  else
    QMessageBox::information(context.Parent, "Lumvek", message);
}

// Pads with drills on a silkscreen layer are left out of drill files.
void WarnSilkscreenDrills(const CamCommandContext& context, const Board& board) {
  const int count = SilkscreenDrillCount(board);
  if (count > 0) Inform(context, QString::fromStdString(SilkscreenDrillsMessage(count)));
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  // The error_code overload keeps a missing or unreadable path from throwing; such a path counts
  // as no folder.
  return !path.empty() && std::filesystem::is_directory(path, error);
}

QString ChooseDrillFileWithDialog(QWidget* parent, const QString& proposed, int& filterIndex) {
  const QString filters = QString(DrillFilters[0]) + ";;" + DrillFilters[1];
  // Any filterIndex other than 1 preselects the first filter; the filter the user leaves selected
  // is written back.
  QString selected = DrillFilters[filterIndex == 1 ? 1 : 0];
  const QString path = QFileDialog::getSaveFileName(parent, QString(), proposed, filters, &selected);
  filterIndex = selected == DrillFilters[1] ? 1 : 0;
  return path;
}

}  // namespace

std::string CamStartFolder(const EditorSettings& settings) {
  return settings.SameFolderForAll ? settings.LayoutFolder.Start() : settings.GerberFolder.Start();
}

void RememberCamFolder(EditorSettings& settings, const std::string& folder) {
  (settings.SameFolderForAll ? settings.LayoutFolder : settings.GerberFolder).Last = folder;
}

QString WithDrillExtension(const QString& path, int filterIndex) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  // Example: "board" with index 1 becomes "board.xln", while "board.gbr" keeps its own suffix.
  return path + (filterIndex == 1 ? ".xln" : ".DRL");
}

void ShowGerberExport(GerberDialog& dialog, const CamCommandContext& context) {
  GerberDialogContext show;
  show.Document = context.Document;
  show.BoardIndex = context.Document->ActiveBoard;
  show.Colours = context.Colours;
  show.UseOrigin = context.Settings->CamUseOrigin;
  show.StartFolder = CamStartFolder(*context.Settings);
  // The settings pointer is captured by value, so the callback the dialog keeps does not refer to
  // the context parameter.
  dialog.FolderUsed = [settings = context.Settings](const std::string& folder) {
    RememberCamFolder(*settings, folder);
  };
  dialog.Prepare(show);
  dialog.exec();
}

void ExportDrillFile(DrillDialog& dialog, const CamCommandContext& context) {
  const LayoutDocument& doc = *context.Document;
  const Board& board = *doc.Active();
  WarnSilkscreenDrills(context, board);
  if (dialog.exec() != QDialog::Accepted) return;

  EditorSettings& settings = *context.Settings;
  // Unlike CamStartFolder, each candidate must exist: the layout folder when one folder serves
  // all, else the Gerber folder, else no folder and the bare name.
  std::string folder = settings.SameFolderForAll && IsFolder(settings.LayoutFolder.Start())
                           ? settings.LayoutFolder.Start()
                       : IsFolder(settings.GerberFolder.Start()) ? settings.GerberFolder.Start()
                                                                 : std::string();
  const std::string name = GerberPrefix(doc, doc.ActiveBoard);
  const QString proposed =
      QString::fromStdString(folder.empty() ? name : (std::filesystem::path(folder) / name).string());
  int filterIndex = settings.DrillFileExtension;
  const QString chosen = context.ChooseDrillFile ? context.ChooseDrillFile(proposed, filterIndex)
                                                 : ChooseDrillFileWithDialog(context.Parent, proposed, filterIndex);
  if (chosen.isEmpty()) return;
  // The extension choice is stored only once a path was chosen; cancelling keeps the old one.
  settings.DrillFileExtension = filterIndex;
  const QString path = WithDrillExtension(chosen, filterIndex);
  RememberCamFolder(settings, QFileInfo(path).absolutePath().toStdString());

  ExcellonOptions options = dialog.Options();
  // The origin option comes from the settings, replacing the dialog's value.
  options.UseOrigin = settings.CamUseOrigin;
  try {
    WriteExcellonFile(board, options, path.toStdString());
  } catch (const FileError& failure) {
    Inform(context, QString::fromStdString(failure.what()));
  }
}

void ShowDrillList(const CamCommandContext& context) {
  const Board& board = *context.Document->Active();
  WarnSilkscreenDrills(context, board);
  DrillListDialog dialog(board, context.Mil, context.Parent);
  dialog.ListDrillings();
  dialog.exec();
}

}  // namespace lumvek
