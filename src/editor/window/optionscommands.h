#pragma once
// OptionsCommands: the general-settings dialog (ShowOptions, opened on one of
// its pages from the menu) and the grid hotkey dialog. The dialog edits a
// copy of the settings; OK applies them (ApplyOptions) and then brings the
// window in line: unit, view options, mini map, colour scheme and its file,
// hotkey hints and the auto-save timer. Cancel puts back the colour scheme
// that was shown before and changes nothing else.
class QTimer;

namespace lumvek {

struct WindowParts;

class OptionsCommands {
 public:
  // autoSaveTimer: the window's timer that runs the automatic backup.
  OptionsCommands(WindowParts& parts, QTimer& autoSaveTimer);

  // Opens the general-settings dialog on a page (OptionsPage, optionsdialog.h).
  void ShowOptions(int page);
  void ShowGridHotkeys();

 private:
  WindowParts& parts_;
  QTimer& autoSaveTimer_;
};

}  // namespace lumvek
