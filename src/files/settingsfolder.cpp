#include "files/settingsfolder.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "files/fileerror.h"
#include "files/inifile.h"

namespace lumvek {
namespace {

constexpr int LanguageCount = 3;

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  // Without HOME (started from a service or a bare environment) the password
  // database still knows the home folder.
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return ".";
}

std::filesystem::path ConfigFolder() {
  // The XDG base directory rules ignore a relative XDG_CONFIG_HOME.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  return std::filesystem::path(HomeFolder()) / ".config";
}

}  // namespace

std::string SettingsFolder() {
  const std::filesystem::path folder = ConfigFolder() / "Lumvek60";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    throw FileError(folder.string(), "the settings folder could not be created" +
                                         (error ? " (" + error.message() + ")" : std::string()));
  }
  std::string path = folder.string();
  if (!path.ends_with('/')) path += '/';
  return path;
}

std::string SettingsFolderPath() { return (ConfigFolder() / "Lumvek60").string() + "/"; }

std::string SettingsFilePath() { return SettingsFolderPath() + "LUMVEK60.INI"; }

int LanguageOfLocale(const std::string& localeName) {
  // The language is the part before the territory, the encoding or the modifier.
  std::string language = localeName.substr(0, localeName.find_first_of("_-.@"));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language == "de") return 0;
  if (language == "fr") return 2;
  return 1;
}

int ReadLanguageIndex(const std::string& programFolder, const std::string& localeName) {
  const std::filesystem::path path = std::filesystem::path(programFolder) / "SPRACHE.INI";
  // Where an installer wrote the file it holds the user's choice; on a
  // desktop without it, the locale the user chose is that choice.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return LanguageOfLocale(localeName);
  IniFile ini;
  try {
    ini = IniFile::Load(path.string());
  } catch (const FileError&) {
    // The language is chosen before any window exists; an unreadable file
    // means the first language rather than no editor at all.
    return 0;
  }
  const int index = ini.ReadInteger("Sprache", "Sprache", 0);
  return index >= 0 && index < LanguageCount ? index : 0;
}

}  // namespace lumvek
