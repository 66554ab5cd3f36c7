#pragma once
// The menu commands of the manufacturing output: the Gerber export dialog, the
// drill file (options dialog, then the save dialog) and the drill list. The
// main window calls them after returning to edit mode.
#include <QString>
#include <functional>

#include "files/editorsettings.h"
#include "model/document.h"
#include "render/colourscheme.h"

class QWidget;

namespace lumvek {

class TGerberDlg;
class TLochDlg;

struct TCamCommandContext {
  QWidget* Parent = nullptr;
  const TLayoutDocument* Document = nullptr;  // its active board is exported
  TEditorSettings* Settings = nullptr;        // folders, "same folder", origin option, drill-file type
  bool Mil = false;
  TColourScheme Colours = StandardColourScheme();
  // Replaceable for tests: an information message, and the save dialog
  // (returns the chosen path, empty when cancelled; filterIndex in and out).
  std::function<void(const QString&)> ShowMessage;
  std::function<QString(const QString& proposed, int& filterIndex)> ChooseDrillFile;
};

// Where exports start: the layout folder when one folder serves all files,
// otherwise the last Gerber folder.
std::string CamStartFolder(const TEditorSettings& settings);
// Remembers a folder files were written to, by the same rule.
void RememberCamFolder(TEditorSettings& settings, const std::string& folder);

// Gerber274Xerzeugen1Click.
void ShowGerberExport(TGerberDlg& dialog, const TCamCommandContext& context);
// Bohrdaten1Click: the silkscreen warning, the options, the file name, the file.
void ExportDrillFile(TLochDlg& dialog, const TCamCommandContext& context);
// BohrungenAuflisten1Click.
void ShowDrillList(const TCamCommandContext& context);

// The drill file's name with its extension: the chosen filter's when the name
// has none (".DRL" or ".xln").
QString WithDrillExtension(const QString& path, int filterIndex);

}  // namespace lumvek
