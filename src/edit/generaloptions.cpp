/*
 * Converts between the stored EditorSettings and the GeneralOptions the dialog edits, clamping the
 * numeric values to their ranges in both directions. ApplyOptions compares each watched value with
 * the stored one before overwriting it, and reports the unit, macro root, colour scheme and hotkey
 * changes the window must act on. Hotkeys are kept as ToolHotkeyCount characters with '_' for
 * none. MergeHotkeys brings any string to that form, and AssignHotkey refuses a letter that
 * another position already uses.
 */
#include "edit/generaloptions.h"

#include <algorithm>
#include <cctype>

#include "edit/toolmodes.h"

namespace lumvek {

namespace {

constexpr int MillisecondsPerMinute = 60000;

// Only upper-case letters pass, so callers upper-case the character first.
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

GeneralOptions OptionsFromSettings(const EditorSettings& s) {
  GeneralOptions o;
  o.Mil = s.Mil;
  o.DrillHoleColour = std::clamp(s.DrillHoleColour, 0, 2);
  o.BlinkTest = s.BlinkTest;
  o.TestFollowsRubberBands = s.TestFollowsRubberBands;
  o.TextHeightLimited = s.TextHeightLimited;
  o.KeepIdValueReadable = s.KeepIdValueReadable;
  o.OptimiseTrackNodes = s.OptimiseTrackNodes;
  o.OriginTopLeft = s.OriginTopLeft;
  o.CtrlToCapture = s.CtrlToCapture;
  o.DoubleClickTakesSizes = s.DoubleClickTakesSizes;
  o.DarkenGroundPlanes = s.DarkenGroundPlanes;
  o.ShowAllGroundPlanes = s.ShowAllGroundPlanes;
  o.CamUseOrigin = s.CamUseOrigin;
  o.ShowMiniMap = s.ShowMiniMap;
  o.DesktopIconTheme = s.DesktopIconTheme;
  o.ColourSchemeIndex = std::clamp(s.ColourSchemeIndex, 0, 3);
  o.UndoDepth = std::clamp(s.UndoDepth, 1, MaxUndoDepth);
  // Only each fixed folder is shown in the dialog, not the last-used one.
  o.LayoutFolder = s.LayoutFolder.Fixed;
  o.GerberFolder = s.GerberFolder.Fixed;
  o.BitmapFolder = s.BitmapFolder.Fixed;
  o.TemplateFolder = s.TemplateFolder.Fixed;
  o.HpglFolder = s.HpglFolder.Fixed;
  o.SameFolderForAll = s.SameFolderForAll;
  o.MacroRoot = s.MacroRoot;
  o.CopperThicknessUm = std::clamp(s.CopperThicknessUm, MinImaxValue, MaxImaxValue);
  o.TemperatureRise = std::clamp(s.TemperatureRise, MinImaxValue, MaxImaxValue);
  // Merging with empty rows pads or cuts the stored string to ToolHotkeyCount characters, filling
  // any missing positions with '_'.
  o.Hotkeys = MergeHotkeys(s.Hotkeys, "");
  o.CrosshairDiagonals = s.CrosshairDiagonals;
  o.CrosshairInfoBox = s.CrosshairInfoBox;
  o.CrosshairBigText = s.CrosshairBigText;
  o.CrosshairTransparentBox = s.CrosshairTransparentBox;
  o.CrosshairBlackBox = s.CrosshairBlackBox;
  o.AutoSave = s.AutoSave;
  // Milliseconds become whole minutes, truncated, then clamped. Example: 150000 ms gives 2, and 0
  // gives the minimum 1.
  o.AutoSaveMinutes = std::clamp(s.AutoSaveTime / MillisecondsPerMinute, MinAutoSaveMinutes, MaxAutoSaveMinutes);
  return o;
}

OptionsOutcome ApplyOptions(const GeneralOptions& o, EditorSettings& s) {
  OptionsOutcome outcome;
  // Each change flag is taken before the stored value is overwritten; afterwards the two values
  // would be equal.
  outcome.UnitChanged = o.Mil != s.Mil;
  s.Mil = o.Mil;
  s.DrillHoleColour = std::clamp(o.DrillHoleColour, 0, 2);
  s.BlinkTest = o.BlinkTest;
  s.TestFollowsRubberBands = o.TestFollowsRubberBands;
  s.TextHeightLimited = o.TextHeightLimited;
  s.KeepIdValueReadable = o.KeepIdValueReadable;
  s.OptimiseTrackNodes = o.OptimiseTrackNodes;
  s.OriginTopLeft = o.OriginTopLeft;
  s.CtrlToCapture = o.CtrlToCapture;
  s.DoubleClickTakesSizes = o.DoubleClickTakesSizes;
  s.DarkenGroundPlanes = o.DarkenGroundPlanes;
  s.ShowAllGroundPlanes = o.ShowAllGroundPlanes;
  s.CamUseOrigin = o.CamUseOrigin;
  s.ShowMiniMap = o.ShowMiniMap;
  s.DesktopIconTheme = o.DesktopIconTheme;
  s.UndoDepth = std::clamp(o.UndoDepth, 1, MaxUndoDepth);

  // Each chosen folder is paired with the setting it goes to, so all five are handled by one loop.
  const std::pair<const std::string*, FolderSetting*> folders[] = {{&o.LayoutFolder, &s.LayoutFolder},
                                                                   {&o.GerberFolder, &s.GerberFolder},
                                                                   {&o.BitmapFolder, &s.BitmapFolder},
                                                                   {&o.TemplateFolder, &s.TemplateFolder},
                                                                   {&o.HpglFolder, &s.HpglFolder}};
  for (const auto& [chosen, folder] : folders) {
    folder->Fixed = *chosen;
    // A fixed folder is also where the next dialog of its kind starts once it is cleared again.
    if (!chosen->empty()) folder->Last = *chosen;
  }
  s.SameFolderForAll = o.SameFolderForAll;
  outcome.MacroRootChanged = o.MacroRoot != s.MacroRoot;
  s.MacroRoot = o.MacroRoot;

  outcome.SchemeChanged = o.ColourSchemeIndex != s.ColourSchemeIndex;
  s.ColourSchemeIndex = std::clamp(o.ColourSchemeIndex, 0, 3);
  s.CopperThicknessUm = std::clamp(o.CopperThicknessUm, MinImaxValue, MaxImaxValue);
  s.TemperatureRise = std::clamp(o.TemperatureRise, MinImaxValue, MaxImaxValue);

  // A '_' in the dialog's string keeps the stored character. Example: stored "ABC" and dialog
  // "_X_" give "AXC", padded with '_' to ToolHotkeyCount.
  const std::string hotkeys = MergeHotkeys(s.Hotkeys, o.Hotkeys);
  outcome.HotkeysChanged = hotkeys != s.Hotkeys;
  s.Hotkeys = hotkeys;

  s.CrosshairDiagonals = o.CrosshairDiagonals;
  s.CrosshairInfoBox = o.CrosshairInfoBox;
  s.CrosshairBigText = o.CrosshairBigText;
  s.CrosshairTransparentBox = o.CrosshairTransparentBox;
  s.CrosshairBlackBox = o.CrosshairBlackBox;
  // Minutes are clamped and then stored as milliseconds. Example: 5 gives 300000.
  s.AutoSaveTime = std::clamp(o.AutoSaveMinutes, MinAutoSaveMinutes, MaxAutoSaveMinutes) * MillisecondsPerMinute;
  s.AutoSave = o.AutoSave;
  return outcome;
}

std::string HotkeyRowName(int row) {
  static const Triple names[HotkeyRowCount] = {
      {"Bearbeiten", "Edit", "Editer"},
      {"Zoom", "Zoom", "Zoom"},
      {"Leiterbahn", "Track", "Piste"},
      {"Lötauge", "Pad", "Pastille"},
      {"SMD-Pad", "SMD-Pad", "Pastille CMS"},
      {"Kreis", "Circle", "Cercle"},
      {"Rechteck", "Rectangle", "Rectangle"},
      {"Fläche", "Zone", "Zone"},
      {"Sonderform", "Special form", "Forme spéciale"},
      {"Text", "Text", "Texte"},
      {"Verbindungen", "Connections", "Connexions"},
      {"Autorouter", "Autoroute", "Routeur auto"},
      {"Test", "Test", "Test"},
      {"Messen", "Measure", "Mesure"},
      {"Fotoansicht", "Photoview", "Vue photo"},
      {"Lötstoppmaske", "Solder mask", "Masque de soudure"},
  };
  // Rows outside 0..15 give an empty name. Tr picks the entry for the current language.
  if (row < 0 || row >= HotkeyRowCount) return {};
  return Tr(names[row]);
}

std::optional<std::string> AssignHotkey(std::string& hotkeys, int position, char letter) {
  // The letter is upper-cased first so that 'b' counts as 'B'. Non-letters and positions outside
  // the tool range give nothing.
  letter = char(std::toupper(static_cast<unsigned char>(letter)));
  if (position < 0 || position >= ToolHotkeyCount || !IsLetter(letter)) return std::nullopt;
  // The string is normalised so that indexing every position below ToolHotkeyCount stays in range.
  hotkeys = MergeHotkeys(hotkeys, "");
  // The stored characters are upper-cased for the comparison, so a lower-case entry also blocks
  // its letter.
  for (int other = 0; other < ToolHotkeyCount; ++other)
    if (other != position && char(std::toupper(static_cast<unsigned char>(hotkeys[other]))) == letter)
      return Tr({"Die Taste ", "The hotkey ", "La touche "}) + '"' + letter + '"' +
             Tr({" ist bereits belegt.", " is already in use.", " est déjà utilisée."});
  hotkeys[position] = letter;
  return std::nullopt;
}

std::string MergeHotkeys(const std::string& previous, const std::string& rows) {
  std::string merged(ToolHotkeyCount, '_');
  for (int i = 0; i < ToolHotkeyCount; ++i) {
    const char row = i < int(rows.size()) ? rows[i] : '_';
    const char before = i < int(previous.size()) ? previous[i] : '_';
    // A row letter wins, and '_' falls back to the previous character. Positions beyond either
    // string count as '_'.
    merged[i] = row != '_' ? row : before;
  }
  return merged;
}

}  // namespace lumvek
