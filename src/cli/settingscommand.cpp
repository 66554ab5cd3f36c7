#include "cli/settingscommand.h"

#include <QLocale>
#include <QStandardPaths>
#include <filesystem>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "files/editorsettings.h"
#include "files/featuresettings.h"
#include "files/fileerror.h"
#include "files/inifile.h"
#include "files/settingsfolder.h"
#include "files/wholefile.h"
#include "output/camsettings.h"

namespace lumvek::cli {

namespace {

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string("./") : folder + "/";
}

// What the editor holds after reading the file, written back into a copy of
// it: the values it uses, and the keys it does not know as they were read.
IniFile SettingsAsUsed(const IniFile& read, int language, const SettingsPlaces& places) {
  IniFile used = read;
  SaveEditorSettings(LoadEditorSettings(read, language, places), used);
  const CamSettings cam = ReadCamSettings(read);
  WriteGerberSuffixes(cam.Suffixes, used);
  WriteGerberOffsets(cam.Gerber, used);
  WriteExcellonSettings(cam.Excellon, used);
  SaveFeatureSettings(LoadFeatureSettings(read), used);
  return used;
}

std::string Json(const IniFile& ini, const std::string& path, int language) {
  std::string out =
      "{\"file\": " + JsonString(path) + ", \"language\": " + std::to_string(language) + ", \"sections\": [";
  bool firstSection = true;
  for (const std::string& section : ini.SectionNames()) {
    out += firstSection ? "" : ", ";
    firstSection = false;
    out += "{\"name\": " + JsonString(section) + ", \"keys\": {";
    bool firstKey = true;
    for (const std::string& key : ini.KeyNames(section)) {
      out += firstKey ? "" : ", ";
      firstKey = false;
      out += JsonString(key) + ": " + JsonString(ini.ReadString(section, key, ""));
    }
    out += "}}";
  }
  return out + "]}";
}

}  // namespace

int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--language"}, {"--json"});
  if (a.Bad || a.Positional.size() > 1) return UsageError;
  // Without --language, the language the editor installed beside this tool reads.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  int language =
      ReadLanguageIndex(error ? std::string(".") : self.parent_path().string(), QLocale::system().name().toStdString());
  if (const std::string* text = a.Option("--language")) {
    if (*text != "0" && *text != "1" && *text != "2") return UsageError;
    language = (*text)[0] - '0';
  }
  const bool named = !a.Positional.empty();
  const std::string path = named ? a.Positional[0] : SettingsFilePath();
  // A file named on the command line must be there; the editor's own file may
  // be missing (the editor then uses the defaults).
  if (named && !std::filesystem::exists(path)) throw FileError(path, FileNotFoundMessage() + ": " + path);
  const IniFile read = IniFile::Load(path);
  std::string documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  if (documents.empty()) documents = FolderOf(path);
  const IniFile used = SettingsAsUsed(read, language, {named ? FolderOf(path) : SettingsFolderPath(), documents});
  if (a.Option("--json"))
    out << Json(used, path, language) << "\n";
  else
    out << "; " << path << "\n" << used.Text();
  return Success;
}

}  // namespace lumvek::cli
