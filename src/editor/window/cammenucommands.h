#pragma once
// CamMenuCommands: the manufacturing commands of the menu (Gerber export,
// drill data, the drill list) with their dialogs, which are made on first use
// and keep their choices while the program runs (camcommands.h carries them out).
#include <memory>

namespace lumvek {

struct WindowParts;
struct CamCommandContext;
class DrillDialog;
class GerberDialog;
class IniFile;

class CamMenuCommands {
 public:
  explicit CamMenuCommands(WindowParts& parts);
  ~CamMenuCommands();

  void ExportGerber();
  void ExportDrillData();
  void ListBoardDrillings();
  // The dialogs keep their stored options in their own sections of the settings file.
  void WriteSettings(IniFile& ini) const;

 private:
  CamCommandContext Context() const;

  WindowParts& parts_;
  std::unique_ptr<GerberDialog> gerberDialog_;
  std::unique_ptr<DrillDialog> drillDialog_;
};

}  // namespace lumvek
