#pragma once
// Where the editor keeps its settings, and the language chosen at installation.
#include <string>

namespace lumvek {

// The folder of LUMVEK60.INI: "Lumvek60/" in the XDG config folder
// ($XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config), with a
// trailing "/". Created when missing; throws FileError when it cannot be.
std::string SettingsFolder();

// The same folder without creating it, for readers that must not leave a
// folder behind (the command-line tool).
std::string SettingsFolderPath();

// The settings file LUMVEK60.INI in that folder, without creating anything:
// for readers such as the command-line tool that must not leave a folder behind.
std::string SettingsFilePath();

// The language index 0..2 from "SPRACHE.INI" in the program folder (section
// "Sprache", key "Sprache"). A missing or unreadable file, or a value out of
// range, gives 0.
int ReadLanguageIndex(const std::string& programFolder);

}  // namespace lumvek
