#pragma once
// RecentFilesMenu: the recent files as entries of the File menu, above Exit.
// A click opens the file (DocumentController::OpenRecentFile).
#include <vector>

class QAction;

namespace lumvek {

struct WindowParts;

class RecentFilesMenu {
 public:
  explicit RecentFilesMenu(WindowParts& parts) : parts_(parts) {}

  // Replaces the entries with the settings' list.
  void Rebuild();

 private:
  WindowParts& parts_;
  std::vector<QAction*> actions_;  // the entries and their separator
};

}  // namespace lumvek
