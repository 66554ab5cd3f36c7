#pragma once
// HelpCommands: the Help menu's "Index" (the built-in help page with the
// tools' current hotkeys and the menus' shortcuts) and "About". Both windows
// stay open beside the main window; choosing the command again brings the
// open one to the front, the help page refreshed.
#include <QPointer>
#include <string>

namespace lumvek {

class AboutDialog;
class HelpDialog;
struct WindowParts;

class HelpCommands {
 public:
  explicit HelpCommands(WindowParts& parts);

  void ShowHelp();
  void ShowAbout();

  // The help page as it would be shown now.
  std::string CurrentHelpPage() const;

 private:
  WindowParts& parts_;
  QPointer<HelpDialog> help_;
  QPointer<AboutDialog> about_;
};

}  // namespace lumvek
