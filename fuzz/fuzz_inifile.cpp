// libFuzzer target for the INI settings store: any bytes parse without a
// crash, and what Text() makes of them parses back to the same sections, keys
// and values, also when the store is rebuilt through the write functions; the
// editor's settings, the export options and the sections of the other dialogs
// read from it write back stably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/editorsettings.h"
#include "files/featuresettings.h"
#include "files/inifile.h"
#include "output/camsettings.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const lumvek::IniFile ini = lumvek::IniFile::Parse(bytes);
  const std::string text = ini.Text();
  const lumvek::IniFile again = lumvek::IniFile::Parse(text);
  Require(again.Text() == text);

  lumvek::IniFile rebuilt;
  for (const std::string& section : ini.SectionNames()) {
    Require(again.KeyNames(section) == ini.KeyNames(section));
    for (const std::string& key : ini.KeyNames(section)) {
      const std::string value = ini.ReadString(section, key, "");
      Require(again.ReadString(section, key, value + "x") == value);
      // The number readers see every value, malformed ones included.
      (void)ini.ReadInteger(section, key, 0);
      (void)ini.ReadDouble(section, key, 0);
      (void)ini.ReadBool(section, key, false);
      rebuilt.WriteString(section, key, value);
    }
  }
  // Sections without keys are not made by the write functions.
  Require(lumvek::IniFile::Parse(rebuilt.Text()).Text() == rebuilt.Text());

  // The editor's settings and the export options read anything, and what they
  // write reads back to the same settings.
  const lumvek::SettingsPlaces places{"/nonexistent/Lumvek60/", "/nonexistent/Documents"};
  lumvek::IniFile saved;
  lumvek::SaveEditorSettings(lumvek::LoadEditorSettings(ini, 1, places), saved);
  const lumvek::CamSettings cam = lumvek::ReadCamSettings(ini);
  lumvek::WriteGerberSuffixes(cam.Suffixes, saved);
  lumvek::WriteGerberOffsets(cam.Gerber, saved);
  lumvek::WriteExcellonSettings(cam.Excellon, saved);
  const lumvek::FeatureSettings features = lumvek::LoadFeatureSettings(ini);
  lumvek::SaveFeatureSettings(features, saved);
  lumvek::IniFile savedAgain;
  const lumvek::IniFile reread = lumvek::IniFile::Parse(saved.Text());
  lumvek::SaveEditorSettings(lumvek::LoadEditorSettings(reread, 1, places), savedAgain);
  const lumvek::CamSettings camAgain = lumvek::ReadCamSettings(reread);
  lumvek::WriteGerberSuffixes(camAgain.Suffixes, savedAgain);
  lumvek::WriteGerberOffsets(camAgain.Gerber, savedAgain);
  lumvek::WriteExcellonSettings(camAgain.Excellon, savedAgain);
  const lumvek::FeatureSettings featuresAgain = lumvek::LoadFeatureSettings(reread);
  Require(featuresAgain == features);
  lumvek::SaveFeatureSettings(featuresAgain, savedAgain);
  Require(savedAgain.Text() == saved.Text());
  return 0;
}
