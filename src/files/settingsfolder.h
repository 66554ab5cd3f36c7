#pragma once
// Where the editor keeps its settings, and the language it speaks.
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

// The language index (0 German, 1 English, 2 French) of a locale name as the
// system gives it ("de_DE", "fr_CA.UTF-8", "en_US", "C"): German and French
// are spoken, every other language gets English.
int LanguageOfLocale(const std::string& localeName);

// The language the program speaks. Where "SPRACHE.INI" exists in the program
// folder it decides (section "Sprache", key "Sprache"; an unreadable file or
// a value out of range gives 0); where it does not, the user's locale does
// (LanguageOfLocale). Nothing is written.
int ReadLanguageIndex(const std::string& programFolder, const std::string& localeName);

}  // namespace lumvek
