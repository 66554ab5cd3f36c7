#pragma once
// The window's settings: what it is started with, reading the settings file
// at start-up and writing it on closing, the colour scheme and display
// options the settings choose, and the window's place on the desktop.
#include <memory>
#include <string>
#include <vector>

#include "files/editorsettings.h"
#include "files/inifile.h"
#include "render/colourscheme.h"
#include "render/displayoptions.h"

class QWidget;

namespace lumvek {

class Asker;
struct WindowParts;

// What the window is started with. The defaults are those of the program;
// tests give a temporary settings folder, a language and a scripted asker.
struct StartOptions {
  std::vector<std::string> Arguments;  // the command line without the program name
  std::string SettingsFolder;          // empty: the XDG settings folder
  std::string ProgramFolder;           // the folder of SPRACHE.INI; empty: the executable's
  std::string DocumentsFolder;         // empty: the user's documents folder
  int Language = -1;                   // 0..2; −1: from SPRACHE.INI or the locale
  std::shared_ptr<Asker> UserAsker;    // empty: message boxes and dialogs
};

// The language, the folders and the settings file; an unreadable settings
// file gives the defaults.
void ReadStartSettings(const StartOptions& options, WindowParts& parts);
// The settings file; one that cannot be written does not stop the close.
void SaveSettingsFile(const IniFile& ini, const std::string& settingsFolder);

// The standard scheme, or the user scheme C_USER1..3.DAT of the settings folder.
ColourScheme LoadColourScheme(const EditorSettings& settings, const std::string& settingsFolder);
// The display options the settings switch (transparency, ground planes, drill colour).
void ApplyDisplaySettings(const EditorSettings& settings, DisplayOptions& display);

// Places the window as the settings remember it, kept on the desktop.
void PlaceWindow(QWidget& window, const WindowPlacement& placement);
// Remembers the window's place (not while it is maximised or minimised).
void StoreWindowPlacement(const QWidget& window, WindowPlacement& placement);

}  // namespace lumvek
