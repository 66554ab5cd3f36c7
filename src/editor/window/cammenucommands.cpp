/*
 * Builds a CamCommandContext from the window parts for each command and passes it, with lazily
 * made dialogs, to the camcommands functions. The dialogs live as long as this object, so their
 * options persist between uses, and WriteSettings writes only those already made.
 */
#include "editor/window/cammenucommands.h"

#include <QMainWindow>

#include "edit/documentcommands.h"
#include "editor/dialogs/drilldialog.h"
#include "editor/dialogs/gerberdialog.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/window/camcommands.h"
#include "editor/window/windowparts.h"

namespace lumvek {

CamMenuCommands::CamMenuCommands(WindowParts& parts) : parts_(parts) {}

CamMenuCommands::~CamMenuCommands() = default;

CamCommandContext CamMenuCommands::Context() const {
  CamCommandContext context;
  context.Parent = parts_.Window;
  context.Document = &parts_.Doc;
  context.Settings = &parts_.Settings;
  context.Mil = parts_.Unit.Mil();
  context.Colours = parts_.Scheme;
  Asker* asker = parts_.UserAsker.get();
  // Messages go through the Asker, so scripted tests answer them; the raw Asker pointer must
  // outlive the context.
  context.ShowMessage = [asker](const QString& text) {
    asker->Tell({ProgramName(), text.toStdString(), MessageIcon::Information});
  };
  return context;
}

void CamMenuCommands::ExportGerber() {
  if (!parts_.Doc.Active()) return;
  if (!gerberDialog_) gerberDialog_ = std::make_unique<GerberDialog>(parts_.Ini, parts_.Unit, parts_.Window);
  ShowGerberExport(*gerberDialog_, Context());
}

void CamMenuCommands::ExportDrillData() {
  if (!parts_.Doc.Active()) return;
  // The drill export first leaves any other tool mode.
  if (parts_.Modes->Mode() != ModeEdit) parts_.Modes->SetToolMode(ModeEdit);
  if (!drillDialog_) drillDialog_ = std::make_unique<DrillDialog>(parts_.Ini, parts_.Window);
  ExportDrillFile(*drillDialog_, Context());
}

void CamMenuCommands::ListBoardDrillings() {
  if (parts_.Doc.Active()) ShowDrillList(Context());
}

void CamMenuCommands::WriteSettings(IniFile& ini) const {
  if (gerberDialog_) gerberDialog_->WriteSettings(ini);
  if (drillDialog_) drillDialog_->WriteSettings(ini);
}

}  // namespace lumvek
