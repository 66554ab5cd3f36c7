#pragma once
// The editor's preferences as LUMVEK60.INI keeps them: window placement,
// options, tool values, folders, recent files, grid hotkeys, favourite lists
// and user grids. Plain data read from and written to a IniFile, so that the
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

struct WindowPlacement {
  bool Maximised = false;
  int X = -1;  // negative: never saved; the window opens centred (1600 × 1000)
  int Y = 10;
  int Width = 800;
  int Height = 600;
};

// One fixed folder and the folder last used for a kind of file.
struct FolderSetting {
  std::string Fixed;  // empty: remember the last used folder instead
  std::string Last;
  // Where a file dialog for this kind opens.
  const std::string& Start() const { return Fixed.empty() ? Last : Fixed; }
};

struct PadFavourite {
  int32_t Outer = 0;
  int32_t Drill = 0;
  bool operator==(const PadFavourite&) const = default;
};

struct SmdFavourite {
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const SmdFavourite&) const = default;
};

struct EditorSettings {
  WindowPlacement Window;

  // Section "Optionen" (the keys are listed in editorsettings.cpp).
  bool AutoSave = false;
  int AutoSaveTime = 300000;  // ms
  int ColourSchemeIndex = 0;  // 0 standard, 1..3 user schemes
  bool ShowMiniMap = false;   // board mini map
  bool DesktopIconTheme = false;  // the desktop theme's icons instead of the program's own
  int UndoDepth = 50;         // 1..50; the file keeps depth − 1
  int CopperThicknessUm = 35;  // µm
  int TemperatureRise = 20;    // °C
  bool MacroAsComponent = true;
  bool IdVisibleDefault = true;
  bool ValueVisibleDefault = true;
  int DrillHoleColour = 0;
  bool BlinkTest = true;
  bool TestFollowsRubberBands = false;
  bool TextHeightLimited = false;
  bool KeepIdValueReadable = true;
  bool OptimiseTrackNodes = true;
  bool OriginTopLeft = false;
  bool CtrlToCapture = true;
  bool DoubleClickTakesSizes = true;
  bool DarkenGroundPlanes = true;
  bool ShowAllGroundPlanes = true;
  bool CamUseOrigin = true;
  bool CrosshairDiagonals = true;
  bool CrosshairInfoBox = true;
  bool CrosshairBigText = false;
  bool CrosshairTransparentBox = true;
  bool CrosshairBlackBox = true;
  std::string Hotkeys;  // 15 characters, "_" for no key
  bool Transparent = false;
  bool AutoCapture = true;
  int RubberBandLevel = 0;  // 0..2
  int GridMarking = 4;
  bool DotGrid = false;
  bool GridVisible = true;
  double RotationAngle = 45.0;      // degrees
  double UserRotationAngle = 22.5;  // degrees
  bool Mil = false;
  int MacroPanelWidth = 176;
  int MacroPreviewHeight = 350;
  int ComponentsPanelWidth = 124;
  bool MacroPanel = true;
  bool DrcPanel = false;
  bool PropertiesPanel = false;
  bool ComponentsPanel = false;
  bool SelectorPanel = false;
  int ExportBitmapDPI = 6;
  bool ExportBitmapColour = true;

  // Section "Settings": the remembered tool values.
  int32_t Track = 8000;
  int32_t PadOuter = 18000;  // pad outer diameter
  int32_t PadDrill = 6000;   // pad drill diameter
  int32_t SmdX = 9000;
  int32_t SmdY = 18000;

  // Section "Ordner".
  FolderSetting LayoutFolder, GerberFolder, BitmapFolder, TemplateFolder, HpglFolder;
  bool SameFolderForAll = true;
  std::string MacroRoot;    // an existing folder; default settings folder + "Makros"
  std::string MacroFolder;  // subfolder selected in the macro tree

  std::vector<std::string> RecentFiles;  // most recent first, at most RecentFileCount

  // Grid tags of the digit keys 1..9 (index 0 is key 1).
  std::array<int32_t, 9> GridHotkeys{};

  std::vector<int32_t> TrackFavourites;  // ascending
  std::vector<PadFavourite> PadFavourites;
  std::vector<SmdFavourite> SmdFavourites;
  std::vector<int32_t> UserGrids;  // grid tags, ascending by value

  std::string PluginProgram;
  int DrillFileExtension = 0;  // Excellon/FileExtension
};

// The folders the defaults depend on.
struct SettingsPlaces {
  std::string SettingsFolder;   // with a trailing "/"
  std::string DocumentsFolder;  // default of every last-used folder
};

// Every value at its default; the hotkey string depends on the language
// (0 German, 1 English, 2 French).
EditorSettings DefaultEditorSettings(int language, const SettingsPlaces& places);

std::string DefaultToolHotkeys(int language);

// One character per tool (ToolHotkeyCount): letters in upper case; "_" for no
// key, for any other character and for a letter an earlier tool already has.
constexpr int ToolHotkeyCount = 15;
std::string NormalisedHotkeys(const std::string& text);

// Missing or malformed keys give the defaults; booleans are read leniently
// (any non-zero integer is true). A number outside what the settings dialogs
// offer gives the default too (colour scheme 0..3, copper thickness and
// temperature rise 1..299, auto-save 1..60 minutes, rubber-band level 0..2,
// grid marking 0/2/4/5/10, drill-hole colour 0..2, bitmap resolution 1..12,
// panel sizes 20..8000 pixels); the undo depth is clamped to 1..50. The tool
// hotkeys are normalised (NormalisedHotkeys). A missing favourite or grid
// section gives the default list; reading a list stops at the first missing
// or unusable entry.
EditorSettings LoadEditorSettings(const IniFile& ini, int language, const SettingsPlaces& places);

// Writes what the editor owns: the sections "Window" (placement only when not
// maximised), "Optionen", "Settings", "Ordner", "MRU", "RasterHotkeys", the
// favourite and grid lists (each section rewritten completely), "Plugin" and
// "Excellon"/"FileExtension".
// Other sections of the store are left as they are.
void SaveEditorSettings(const EditorSettings& settings, IniFile& ini);

// Puts a file at the top of the recent-files list (removing an equal entry)
// and keeps at most RecentFileCount entries.
void AddRecentFile(EditorSettings& settings, const std::string& path);

}  // namespace lumvek
