#pragma once
// What the general-settings dialog edits, taken from the editor's settings
// when it opens and given back in one step on OK, plus the rules of its
// hotkey page. Plain data, so that filling and applying are tested without
// the dialog; the window carries out what changed (unit, scheme, views).
#include <optional>
#include <string>

#include "files/editorsettings.h"
#include "model/language.h"

namespace lumvek {

constexpr int MaxUndoDepth = 50;
constexpr int MinAutoSaveMinutes = 1;
constexpr int MaxAutoSaveMinutes = 60;
constexpr int MinImaxValue = 1;  // copper thickness (µm) and temperature rise (°C)
constexpr int MaxImaxValue = 299;

struct GeneralOptions {
  // Page "General settings".
  bool Mil = false;
  int DrillHoleColour = 0;  // 0 background, 1 white, 2 black
  bool BlinkTest = true;
  bool TestFollowsRubberBands = false;
  bool TextHeightLimited = false;
  bool KeepIdValueReadable = true;
  bool OptimiseTrackNodes = true;
  bool OriginTopLeft = false;
  bool CtrlToCapture = true;  // no check box shows it; kept as it was
  bool DoubleClickTakesSizes = true;
  bool DarkenGroundPlanes = true;
  bool ShowAllGroundPlanes = true;
  bool CamUseOrigin = true;
  bool ShowMiniMap = false;
  bool DesktopIconTheme = false;
  // Page "Colors".
  int ColourSchemeIndex = 0;
  // Page "Undo-Depth": the depth the user sees, 1..50 (the file keeps depth − 1).
  int UndoDepth = MaxUndoDepth;
  // Pages "Working-Directories" and "Macro-Directory".
  std::string LayoutFolder, GerberFolder, BitmapFolder, TemplateFolder, HpglFolder;  // fixed folders
  bool SameFolderForAll = true;
  std::string MacroRoot;
  // Page "Imax".
  int CopperThicknessUm = 35;
  int TemperatureRise = 20;
  // Page "Hotkeys": one character per tool position, "_" for none.
  std::string Hotkeys;
  // Page "Crosshair".
  bool CrosshairDiagonals = true;
  bool CrosshairInfoBox = true;
  bool CrosshairBigText = false;
  bool CrosshairTransparentBox = true;
  bool CrosshairBlackBox = true;
  // Page "AutoSave".
  bool AutoSave = false;
  int AutoSaveMinutes = 5;

  bool operator==(const GeneralOptions&) const = default;
};

// The dialog's values from the settings: the undo depth as the user counts it
// and the auto-save interval in whole minutes (1..60).
GeneralOptions OptionsFromSettings(const EditorSettings& settings);

// What the window has to do after ApplyOptions, besides reading the settings.
struct OptionsOutcome {
  bool UnitChanged = false;       // toggle mm/mil
  bool MacroRootChanged = false;  // reload the macro tree
  bool SchemeChanged = false;     // another scheme number was chosen
  bool HotkeysChanged = false;    // refresh the hotkey hints
  bool operator==(const OptionsOutcome&) const = default;
};

// Stores the dialog's values in the settings in the order the dialog applies
// them: unit, drill-hole colour, check boxes, mini map, undo depth, fixed
// folders (a non-empty one also becomes the last-used one), same folder for
// all, macro root, colour scheme, copper thickness and temperature rise,
// hotkeys (MergeHotkeys), crosshair options, auto-save interval and state.
OptionsOutcome ApplyOptions(const GeneralOptions& chosen, EditorSettings& settings);

// ---- Hotkey page ----

// The rows of the hotkey page: row 0 is the edit tool with its fixed key ESC,
// rows 1..15 the tools at hotkey positions 0..14.
constexpr int HotkeyRowCount = 16;
// The tool name of a row in the current language.
std::string HotkeyRowName(int row);

// Gives a tool position a letter A..Z (lower case is taken as upper case).
// When another position already uses the letter, nothing changes and the
// message to show is returned: The hotkey "X" is already in use.
std::optional<std::string> AssignHotkey(std::string& hotkeys, int position, char letter);

// The hotkeys to store on OK: the rows' letters, where a row without a letter
// keeps the character it had before; always ToolHotkeyCount characters.
std::string MergeHotkeys(const std::string& previous, const std::string& rows);

}  // namespace lumvek
