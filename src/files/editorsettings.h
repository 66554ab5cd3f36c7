#pragma once
// The editor's preferences as LUMVEK60.INI keeps them: window placement,
// options, tool values, folders, recent files, grid hotkeys, favourite lists
// and user grids. Plain data read from and written to a TIniFile, so that the
// whole round trip is tested without a window.
//
// Lengths are internal units (1/10000 mm); rotation angles are degrees here
// and tenths of a degree in the file.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "files/inifile.h"

namespace lumvek {

constexpr int RecentFileCount = 4;  // entries kept in the MRU section

struct TWindowPlacement {
  bool Maximised = false;
  int X = -1;  // negative: never saved; the window opens centred (1600 × 1000)
  int Y = 10;
  int Width = 800;
  int Height = 600;
};

// One fixed folder and the folder last used for a kind of file.
struct TFolderSetting {
  std::string Fixed;  // empty: remember the last used folder instead
  std::string Last;
  // Where a file dialog for this kind opens.
  const std::string& Start() const { return Fixed.empty() ? Last : Fixed; }
};

struct TPadFavourite {
  int32_t Outer = 0;
  int32_t Drill = 0;
  bool operator==(const TPadFavourite&) const = default;
};

struct TSmdFavourite {
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TSmdFavourite&) const = default;
};

struct TEditorSettings {
  TWindowPlacement Window;

  // Section Optionen.
  bool AutoSave = false;
  int AutoSaveTime = 300000;  // ms
  int Farbschema = 0;         // 0 standard, 1..3 user schemes
  bool PlatinenZoom = false;  // board mini map
  int UndoDepth = 50;         // 1..50; the file keeps depth − 1
  int ImaxCu = 35;            // µm
  int ImaxDt = 20;            // °C
  bool Bauteil = true;
  bool BezSichtbarDefault = true;
  bool WertSichtbarDefault = true;
  int BohrlochFarbe = 0;
  bool BlinkTest = true;
  bool TestLuftlinien = false;
  bool SchrifthoeheBegrenzen = false;
  bool BezWertFlip = true;
  bool TracksOptimieren = true;
  bool NullpunktOben = false;
  bool StrgZumFangen = true;
  bool DoppelklickZumFangen = true;
  bool AutoMasseDunkel = true;
  bool AlleAutoMassen = true;
  bool CamNullpunkt = true;
  bool FkDiagonal = true;
  bool FkTextBox = true;
  bool FkTextBig = false;
  bool FkTransparent = true;
  bool FkTextBlack = true;
  std::string Hotkeys;  // 15 characters, "_" for no key
  bool Transparent = false;
  bool Fang = true;
  int Gummiband = 0;  // 0..2
  int RasterMarkierung = 4;
  bool Punktraster = false;
  bool RasterSichtbar = true;
  double RotWinkel = 45.0;      // degrees
  double UserRotWinkel = 22.5;  // degrees
  bool Mil = false;
  int MakroBreite = 176;
  int MakroHoehe = 350;
  int BauteileBreite = 124;
  bool Makro = true;
  bool Drc = false;
  bool Eigenschaften = false;
  bool Bauteile = false;
  bool Selector = false;
  int ExportBitmapDPI = 6;
  bool ExportBitmapFarbe = true;

  // Section Settings: the remembered tool values.
  int32_t Track = 8000;
  int32_t Circle1 = 18000;  // pad outer diameter
  int32_t Circle2 = 6000;   // pad drill diameter
  int32_t SmdX = 9000;
  int32_t SmdY = 18000;

  // Section Ordner.
  TFolderSetting LayoutFolder, GerberFolder, BitmapFolder, VorlageFolder, PltFolder;
  bool EqualDir = true;
  std::string MakroRoot;    // an existing folder; default settings folder + "Makros"
  std::string MakroOrdner;  // subfolder selected in the macro tree

  std::vector<std::string> RecentFiles;  // most recent first, at most RecentFileCount

  // Grid tags of the digit keys 1..9 (index 0 is key 1).
  std::array<int32_t, 9> GridHotkeys{};

  std::vector<int32_t> TrackFavourites;  // ascending
  std::vector<TPadFavourite> PadFavourites;
  std::vector<TSmdFavourite> SmdFavourites;
  std::vector<int32_t> UserGrids;  // grid tags, ascending by value

  std::string PluginExe;
  int DrillFileExtension = 0;  // Excellon/FileExtension
};

// The folders the defaults depend on.
struct TSettingsPlaces {
  std::string SettingsFolder;   // with a trailing "/"
  std::string DocumentsFolder;  // default of every last-used folder
};

// Every value at its default; the hotkey string depends on the language
// (0 German, 1 English, 2 French).
TEditorSettings DefaultEditorSettings(int language, const TSettingsPlaces& places);

std::string DefaultToolHotkeys(int language);

// Missing or malformed keys give the defaults; booleans are read leniently
// (any non-zero integer is true). A missing favourite or grid section gives the
// default list; reading a list stops at the first missing or unusable entry.
TEditorSettings LoadEditorSettings(const TIniFile& ini, int language, const TSettingsPlaces& places);

// Writes what the editor owns: Window (placement only when not maximised),
// Optionen, Settings, Ordner, MRU, RasterHotkeys, the favourite and grid lists
// (each section rewritten completely), Plugin and Excellon/FileExtension.
// Other sections of the store are left as they are.
void SaveEditorSettings(const TEditorSettings& settings, TIniFile& ini);

// Puts a file at the top of the recent-files list (removing an equal entry)
// and keeps at most RecentFileCount entries.
void AddRecentFile(TEditorSettings& settings, const std::string& path);

}  // namespace lumvek
