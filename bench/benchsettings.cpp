// lumvek-bench-settings [--repetitions R]
//
// Times the settings file as the editor handles it at start and close: a full
// LUMVEK60.INI (every section the editor and the dialogs keep, with full
// favourite lists and recent files) parsed and read into the settings, and
// the settings written back into the store and turned into text. Writing the
// file (atomically, with fsync) is timed apart, as it depends on the disk.
// Prints medians and minimums; it never fails on time.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/timing.h"
#include "files/editorsettings.h"
#include "files/featuresettings.h"
#include "files/inifile.h"
#include "files/wholefile.h"
#include "output/camsettings.h"

using namespace lumvek;
using namespace lumvek::bench;

namespace {

const SettingsPlaces Places{"/tmp/Lumvek60/", "/tmp/Documents"};

// Every section the program writes, with long lists.
std::string FullSettingsText() {
  EditorSettings s = DefaultEditorSettings(1, Places);
  for (int i = 0; i < 40; ++i) {
    s.TrackFavourites.push_back(20000 + i * 100);
    s.PadFavourites.push_back({30000 + i * 100, 10000});
    s.SmdFavourites.push_back({5000 + i * 100, 9000});
    s.UserGrids.push_back(10000000 + i);
  }
  for (int i = 0; i < 4; ++i) AddRecentFile(s, "/home/user/boards/board" + std::to_string(i) + ".lvk6");
  IniFile ini;
  SaveEditorSettings(s, ini);
  const CamSettings cam;
  WriteGerberSuffixes(cam.Suffixes, ini);
  WriteGerberOffsets(cam.Gerber, ini);
  WriteExcellonSettings(cam.Excellon, ini);
  SaveFeatureSettings(FeatureSettings{}, ini);
  return ini.Text();
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = 200;
  if (argc == 3 && std::string(argv[1]) == "--repetitions")
    repetitions = std::max(1, std::atoi(argv[2]));
  else if (argc != 1) {
    std::fprintf(stderr, "Usage: lumvek-bench-settings [--repetitions R]\n");
    return 1;
  }
  const std::string text = FullSettingsText();
  std::printf("Settings file: %zu bytes\n", text.size());
  std::printf("  %-44s %9s %9s\n", "(ms)", "median", "min");

  std::vector<double> read, write, file;
  EditorSettings editor;
  FeatureSettings features;
  for (int r = 0; r < repetitions; ++r) {
    read.push_back(Time([&] {
      const IniFile ini = IniFile::Parse(text);
      editor = LoadEditorSettings(ini, 1, Places);
      features = LoadFeatureSettings(ini);
      (void)ReadCamSettings(ini);
    }));
  }
  PrintRow("read: parse and load every section", read);
  std::string written;
  for (int r = 0; r < repetitions; ++r) {
    write.push_back(Time([&] {
      IniFile ini = IniFile::Parse(text);  // the store as read at start
      SaveEditorSettings(editor, ini);
      SaveFeatureSettings(features, ini);
      written = ini.Text();
    }));
  }
  PrintRow("write: every section into the store, as text", write);
  const std::string path = (std::filesystem::temp_directory_path() / "lumvek-bench-settings.ini").string();
  const std::vector<uint8_t> bytes(written.begin(), written.end());
  for (int r = 0; r < std::min(repetitions, 50); ++r) file.push_back(Time([&] { WriteFileAtomically(path, bytes); }));
  PrintRow("the file written atomically (with fsync)", file);
  std::filesystem::remove(path);
  return 0;
}
