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

class GerberDialog;
class DrillDialog;

struct CamCommandContext {
  QWidget* Parent = nullptr;
  const LayoutDocument* Document = nullptr;  // its active board is exported
  EditorSettings* Settings = nullptr;        // folders, "same folder", origin option, drill-file type
  bool Mil = false;
  ColourScheme Colours = StandardColourScheme();
  // Replaceable for tests: an information message, and the save dialog
  // (returns the chosen path, empty when cancelled; filterIndex in and out).
  std::function<void(const QString&)> ShowMessage;
  std::function<QString(const QString& proposed, int& filterIndex)> ChooseDrillFile;
};

// Where exports start: the layout folder when one folder serves all files,
// otherwise the last Gerber folder.
std::string CamStartFolder(const EditorSettings& settings);
// Remembers a folder files were written to, by the same rule.
void RememberCamFolder(EditorSettings& settings, const std::string& folder);

// ExportGerber.
void ShowGerberExport(GerberDialog& dialog, const CamCommandContext& context);
// ExportDrillData: the silkscreen warning, the options, the file name, the file.
void ExportDrillFile(DrillDialog& dialog, const CamCommandContext& context);
// ListBoardDrillings.
void ShowDrillList(const CamCommandContext& context);

// The drill file's name with its extension: the chosen filter's when the name
// has none (".DRL" or ".xln").
QString WithDrillExtension(const QString& path, int filterIndex);

}  // namespace lumvek
