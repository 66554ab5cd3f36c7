/*
 * Reads and writes the editor preferences in an IniFile. Most keys are listed once, in tables that
 * pair a key name with a pointer to an EditorSettings member. The same tables drive both
 * LoadEditorSettings and SaveEditorSettings, so adding a row keeps reading and writing in step.
 * Loading always starts from DefaultEditorSettings and replaces a value only when the file holds a
 * usable one. Lists are numbered keys read up to the first gap, and saving erases and rewrites
 * their sections whole.
 */
#include "files/editorsettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr std::string_view SectionWindow = "Window";
constexpr std::string_view SectionOptions = "Optionen";
constexpr std::string_view SectionTools = "Settings";
constexpr std::string_view SectionFolders = "Ordner";
constexpr std::string_view SectionRecent = "MRU";
constexpr std::string_view SectionGridKeys = "RasterHotkeys";
constexpr std::string_view SectionTrackList = "L_POPUP";
constexpr std::string_view SectionPadList = "LA_POPUP";
constexpr std::string_view SectionSmdList = "SMD_POPUP";
constexpr std::string_view SectionUserGrids = "R_POPUP";
constexpr std::string_view SectionPlugin = "Plugin";
constexpr std::string_view SectionExcellon = "Excellon";

// Default tags of the digit keys 1..9, one per key in order; they are copied unchanged into
// GridHotkeys.
constexpr std::array<int32_t, 9> DefaultGridHotkeys{10002545, 10001275, 10006354, 10031753, 10158752,
                                                    20793754, 23968753, 10001005, 10000105};
// These lists are used only when the file has no such section; a section that is present but empty
// gives an empty list instead.
const std::vector<int32_t> DefaultTrackFavourites{1500, 2000, 3000, 4000, 6000, 8000, 10000, 12000, 14000};
const std::vector<PadFavourite> DefaultPadFavourites{{8000, 4000},   {10000, 5000},  {14000, 8000}, {14000, 10000},
                                                     {16000, 8000},  {16000, 10000}, {20000, 8000}, {20000, 10000},
                                                     {24000, 12000}, {30000, 14000}};
const std::vector<SmdFavourite> DefaultSmdFavourites{{3000, 3000},   {5000, 6000},   {6000, 9000},
                                                     {8000, 9000},   {9000, 16000},  {10000, 12000},
                                                     {12000, 17000}, {12000, 27000}, {12000, 32000}};

// The plain keys of the "Optionen" section, read and written alike.
struct FlagKey {
  const char* Key;
  // The member pointer lets one loop read or write any bool field through s.*k.Member.
  bool EditorSettings::*Member;
};
// A value outside what the settings dialogs offer gives the default: such a
// value can only come from a damaged or hand-edited file, and the code that
// uses it (a zero copper thickness, a colour scheme that does not exist, a
// panel as wide as nothing) relies on the dialog's range.
struct IntegerKey {
  const char* Key;
  int EditorSettings::*Member;
  // A value read from the file replaces the default only when this returns true; the value is
  // never clamped.
  bool (*Valid)(int value);
};

// Both ends are included, so Within<0, 3> accepts 0, 1, 2 and 3.
template <int Low, int High>
bool Within(int value) {
  return value >= Low && value <= High;
}
// Only these five values pass; a stored 3, for example, keeps the default.
bool GridMarkingChoice(int value) { return value == 0 || value == 2 || value == 4 || value == 5 || value == 10; }
// The auto-save interval in ms: the dialog offers 1..60 minutes.
bool AutoSaveInterval(int value) { return value >= 60000 && value <= 3600000; }
// Panel sizes in pixels: from a sliver that can still be grabbed to a large screen.
constexpr int MinPanelSize = 20, MaxPanelSize = 8000;

constexpr FlagKey OptionFlags[] = {
    {"AutoSave", &EditorSettings::AutoSave},
    {"PlatinenZoom", &EditorSettings::ShowMiniMap},
    {"DesktopIconTheme", &EditorSettings::DesktopIconTheme},
    {"Bauteil", &EditorSettings::MacroAsComponent},
    {"BezSichtbarDefault", &EditorSettings::IdVisibleDefault},
    {"WertSichtbarDefault", &EditorSettings::ValueVisibleDefault},
    {"BlinkTest", &EditorSettings::BlinkTest},
    {"TestLuftlinien", &EditorSettings::TestFollowsRubberBands},
    {"SchrifthoeheBegrenzen", &EditorSettings::TextHeightLimited},
    {"BezWertFlip", &EditorSettings::KeepIdValueReadable},
    {"TracksOptimieren", &EditorSettings::OptimiseTrackNodes},
    {"NullpunktOben", &EditorSettings::OriginTopLeft},
    {"StrgZumFangen", &EditorSettings::CtrlToCapture},
    {"DoppelklickZumFangen", &EditorSettings::DoubleClickTakesSizes},
    {"AutoMasseDunkel", &EditorSettings::DarkenGroundPlanes},
    {"AlleAutoMassen", &EditorSettings::ShowAllGroundPlanes},
    {"CAM_Nullpunkt", &EditorSettings::CamUseOrigin},
    {"FK_Diagonal", &EditorSettings::CrosshairDiagonals},
    {"FK_TextBox", &EditorSettings::CrosshairInfoBox},
    {"FK_TextBig", &EditorSettings::CrosshairBigText},
    {"FK_Transparent", &EditorSettings::CrosshairTransparentBox},
    {"FK_TextBlack", &EditorSettings::CrosshairBlackBox},
    {"Transparent", &EditorSettings::Transparent},
    {"Fang", &EditorSettings::AutoCapture},
    {"Punktraster", &EditorSettings::DotGrid},
    {"RasterSichtbar", &EditorSettings::GridVisible},
    {"MIL", &EditorSettings::Mil},
    {"Makro", &EditorSettings::MacroPanel},
    {"DRC", &EditorSettings::DrcPanel},
    {"Eigenschaften", &EditorSettings::PropertiesPanel},
    {"Bauteile", &EditorSettings::ComponentsPanel},
    {"Selector", &EditorSettings::SelectorPanel},
    {"ExportBitmapFarbe", &EditorSettings::ExportBitmapColour},
};

// Values are checked when read but written back unchecked, since a loaded value has already passed
// its check.
constexpr IntegerKey OptionIntegers[] = {
    {"AutoSaveTime", &EditorSettings::AutoSaveTime, AutoSaveInterval},
    {"Farbschema", &EditorSettings::ColourSchemeIndex, Within<0, 3>},
    {"Imax_CU", &EditorSettings::CopperThicknessUm, Within<1, 299>},
    {"Imax_DT", &EditorSettings::TemperatureRise, Within<1, 299>},
    {"BohrlochFarbe", &EditorSettings::DrillHoleColour, Within<0, 2>},
    {"Gummiband", &EditorSettings::RubberBandLevel, Within<0, 2>},
    {"RasterMarkierung", &EditorSettings::GridMarking, GridMarkingChoice},
    {"MakroBreite", &EditorSettings::MacroPanelWidth, Within<MinPanelSize, MaxPanelSize>},
    {"MakroHoehe", &EditorSettings::MacroPreviewHeight, Within<MinPanelSize, MaxPanelSize>},
    {"BauteileBreite", &EditorSettings::ComponentsPanelWidth, Within<MinPanelSize, MaxPanelSize>},
    {"ExportBitmapDPI", &EditorSettings::ExportBitmapDPI, Within<1, 12>},  // × 100 dpi
};

struct ToolKey {
  const char* Key;
  int32_t EditorSettings::*Member;
};
// Tool values are read and written without any range check.
constexpr ToolKey ToolKeys[] = {{"Track", &EditorSettings::Track},
                                {"Circle1", &EditorSettings::PadOuter},
                                {"Circle2", &EditorSettings::PadDrill},
                                {"SMDX", &EditorSettings::SmdX},
                                {"SMDY", &EditorSettings::SmdY}};

struct FolderKey {
  const char* Key;
  FolderSetting EditorSettings::*Member;
};
// Each row stands for two keys in "Ordner": the name itself holds the fixed folder, and the name
// plus "_Last" holds the last-used folder.
constexpr FolderKey FolderKeys[] = {{"Layout", &EditorSettings::LayoutFolder},
                                    {"Gerber", &EditorSettings::GerberFolder},
                                    {"Bitmap", &EditorSettings::BitmapFolder},
                                    {"Vorlage", &EditorSettings::TemplateFolder},
                                    {"PLT", &EditorSettings::HpglFolder}};

// "%%%" + a + "x" + b with two positive integers, as the favourite lists keep
// pad and SMD sizes.
std::optional<std::pair<int32_t, int32_t>> ParseSizePair(const std::string& text) {
  constexpr std::string_view Prefix = "%%%";
  // rfind with position 0 can only match at the start, so this is a prefix test.
  if (text.rfind(Prefix, 0) != 0) return std::nullopt;
  std::string_view rest = std::string_view(text).substr(Prefix.size());
  size_t cross = rest.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view digits) -> std::optional<int32_t> {
    // Allowing at most nine digits keeps the value below 10^9, which fits int32_t without
    // overflow. Signs, spaces and empty parts fail.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    // Zero is refused. For example, "%%%14000x8000" gives (14000, 8000), while "%%%0x5" fails, and
    // so does "%%%1x2x3", because "2x3" holds a non-digit.
    if (value <= 0) return std::nullopt;
    return value;
  };
  auto a = number(rest.substr(0, cross));
  auto b = number(rest.substr(cross + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::string SizePairText(int32_t a, int32_t b) { return "%%%" + std::to_string(a) + "x" + std::to_string(b); }

bool HasSection(const IniFile& ini, std::string_view section) {
  // Section names are compared byte by byte, ignoring ASCII case, so "l_popup" matches "L_POPUP".
  // This is how an absent list section is told apart from an empty one.
  for (const std::string& name : ini.SectionNames()) {
    if (name.size() == section.size() &&
        std::equal(name.begin(), name.end(), section.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return true;
  }
  return false;
}

// Integer list "T0", "T1", ...; stops at the first missing or non-positive entry.
// An empty list is written as "T0=-1", so that its section stays and the list
// stays empty rather than falling back to the defaults.
std::vector<int32_t> ReadIntegerList(const IniFile& ini, std::string_view section) {
  std::vector<int32_t> list;
  for (int i = 0;; ++i) {
    // A missing key reads as -1, which ends the list just as any entry of zero or below does.
    int value = ini.ReadInteger(section, "T" + std::to_string(i), -1);
    if (value <= 0) break;
    list.push_back(value);
  }
  return list;
}

template <typename Entry>
std::vector<Entry> ReadSizeList(const IniFile& ini, std::string_view section) {
  std::vector<Entry> list;
  for (int i = 0;; ++i) {
    // A missing key reads as "", which ParseSizePair refuses, so the list ends there.
    auto pair = ParseSizePair(ini.ReadString(section, "S" + std::to_string(i), ""));
    if (!pair) break;
    list.push_back(Entry{pair->first, pair->second});
  }
  return list;
}

void ReadFolder(const IniFile& ini, std::string_view key, FolderSetting& folder) {
  folder.Fixed = ini.ReadString(SectionFolders, key, folder.Fixed);
  // The last-used folder is read only when no fixed folder is set; while a fixed folder is set,
  // Last keeps its default, the documents folder.
  if (folder.Fixed.empty()) folder.Last = ini.ReadString(SectionFolders, std::string(key) + "_Last", folder.Last);
}

void WriteFolder(IniFile& ini, std::string_view key, const FolderSetting& folder) {
  ini.WriteString(SectionFolders, key, folder.Fixed);
  // Both keys are always written, so a Last value is kept in the file while a fixed folder is set.
  ini.WriteString(SectionFolders, std::string(key) + "_Last", folder.Last);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a failure as false instead of throwing; an empty path gives
  // false too.
  return !path.empty() && std::filesystem::is_directory(path, error);
}

int TenthsOfDegree(double degrees) { return int(RoundHalfEven(degrees * 10)); }

}  // namespace

// Both strings have ToolHotkeyCount letters. They differ only in the second and ninth positions,
// where T and L swap.
std::string DefaultToolHotkeys(int language) { return language == 1 ? "ZTPSRQFNLCAXMVO" : "ZLPSRQFNTCAXMVO"; }

// Starts from all "_" and fills one position per character. For example, "ab a" gives "AB", then
// "_" for the space and "_" for the repeated A, then "_" up to fifteen positions. Text beyond
// fifteen positions is ignored.
std::string NormalisedHotkeys(const std::string& text) {
  std::string keys(ToolHotkeyCount, '_');
  size_t position = 0;
  for (size_t i = 0; i < text.size() && position < keys.size(); ++i) {
    // A character of several UTF-8 bytes is one position (and no letter).
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    const char c = char(std::toupper(static_cast<unsigned char>(text[i])));
    // keys.find searches only the letters already placed, so a later repeat of a letter stays "_".
    if (c >= 'A' && c <= 'Z' && keys.find(c) == std::string::npos) keys[position] = c;
    ++position;
  }
  return keys;
}

EditorSettings DefaultEditorSettings(int language, const SettingsPlaces& places) {
  EditorSettings s;
  s.Hotkeys = DefaultToolHotkeys(language);
  // All five last-used folders start at the documents folder; the fixed folders start empty.
  for (FolderSetting* folder : {&s.LayoutFolder, &s.GerberFolder, &s.BitmapFolder, &s.TemplateFolder, &s.HpglFolder})
    folder->Last = places.DocumentsFolder;
  // This relies on SettingsFolder ending in "/".
  s.MacroRoot = places.SettingsFolder + "Makros";
  s.GridHotkeys = DefaultGridHotkeys;
  s.TrackFavourites = DefaultTrackFavourites;
  s.PadFavourites = DefaultPadFavourites;
  s.SmdFavourites = DefaultSmdFavourites;
  return s;
}

EditorSettings LoadEditorSettings(const IniFile& ini, int language, const SettingsPlaces& places) {
  EditorSettings s = DefaultEditorSettings(language, places);

  WindowPlacement& w = s.Window;
  // The window placement is taken as read, without range checks.
  w.Maximised = ini.ReadFlag(SectionWindow, "WindowMax", w.Maximised);
  w.X = ini.ReadInteger(SectionWindow, "WindowX", w.X);
  w.Y = ini.ReadInteger(SectionWindow, "WindowY", w.Y);
  w.Width = ini.ReadInteger(SectionWindow, "WindowW", w.Width);
  w.Height = ini.ReadInteger(SectionWindow, "WindowH", w.Height);

  for (const FlagKey& k : OptionFlags) s.*k.Member = ini.ReadFlag(SectionOptions, k.Key, s.*k.Member);
  for (const IntegerKey& k : OptionIntegers) {
    // The current default is passed as the fallback, so a missing key and a failed check both
    // leave the default in place.
    const int value = ini.ReadInteger(SectionOptions, k.Key, s.*k.Member);
    if (k.Valid(value)) s.*k.Member = value;
  }
  // The file keeps depth − 1, so the fallback is UndoDepth − 1. For example, a stored 9 gives 10,
  // 0 gives 1, 120 gives 50 and -3 gives 1.
  const int undo = ini.ReadInteger(SectionOptions, "Undo", s.UndoDepth - 1);
  s.UndoDepth = std::clamp(undo + 1, 1, 50);
  // The default hotkeys also pass through NormalisedHotkeys, not only values from the file.
  s.Hotkeys = NormalisedHotkeys(ini.ReadString(SectionOptions, "Hotkeys", s.Hotkeys));
  // The fallback is the default in tenths, and the value is not range-checked; a stored 300, for
  // example, gives 30.0 degrees.
  s.RotationAngle = ini.ReadInteger(SectionOptions, "RotWinkel", TenthsOfDegree(s.RotationAngle)) / 10.0;
  s.UserRotationAngle =
      ini.ReadInteger(SectionOptions, "UserRotWinkel", TenthsOfDegree(s.UserRotationAngle)) / 10.0;
  for (const ToolKey& k : ToolKeys) s.*k.Member = ini.ReadInteger(SectionTools, k.Key, s.*k.Member);

  for (const FolderKey& k : FolderKeys) ReadFolder(ini, k.Key, s.*k.Member);
  s.SameFolderForAll = ini.ReadFlag(SectionFolders, "EqualDir", s.SameFolderForAll);
  std::string macroRoot = ini.ReadString(SectionFolders, "Makro", "");
  // A macro root from the file is used only when it is an existing directory; otherwise the
  // default stays.
  if (IsFolder(macroRoot)) s.MacroRoot = macroRoot;
  s.MacroFolder = ini.ReadString(SectionFolders, "MakroOrdner", s.MacroFolder);

  // Read from the oldest to the newest, each put on top, so MRU0 ends first.
  for (int n = RecentFileCount - 1; n >= 0; --n) {
    std::string path = ini.ReadString(SectionRecent, "MRU" + std::to_string(n), "");
    // Empty entries are skipped. AddRecentFile removes an equal path added earlier, so a
    // duplicated path ends at its most recent (lowest-numbered) place.
    if (!path.empty()) AddRecentFile(s, path);
  }

  for (int key = 1; key <= 9; ++key)
    s.GridHotkeys[key - 1] = ini.ReadInteger(SectionGridKeys, std::to_string(key), s.GridHotkeys[key - 1]);

  // HasSection decides, not an empty result, so a section holding only the end marker gives an
  // empty list.
  if (HasSection(ini, SectionTrackList)) s.TrackFavourites = ReadIntegerList(ini, SectionTrackList);
  if (HasSection(ini, SectionPadList)) s.PadFavourites = ReadSizeList<PadFavourite>(ini, SectionPadList);
  if (HasSection(ini, SectionSmdList)) s.SmdFavourites = ReadSizeList<SmdFavourite>(ini, SectionSmdList);
  // Read without a section check: the defaults hold no user grids, so a missing section and an
  // empty one both give an empty list.
  s.UserGrids = ReadIntegerList(ini, SectionUserGrids);

  s.PluginProgram = ini.ReadString(SectionPlugin, "PluginExe", s.PluginProgram);
  s.DrillFileExtension = ini.ReadInteger(SectionExcellon, "FileExtension", s.DrillFileExtension);
  return s;
}

void SaveEditorSettings(const EditorSettings& s, IniFile& ini) {
  const WindowPlacement& w = s.Window;
  ini.WriteBool(SectionWindow, "WindowMax", w.Maximised);
  // Position and size are written only for a restored window, so the values from before maximising
  // stay in the file.
  if (!w.Maximised) {
    ini.WriteInteger(SectionWindow, "WindowX", w.X);
    ini.WriteInteger(SectionWindow, "WindowY", w.Y);
    ini.WriteInteger(SectionWindow, "WindowW", w.Width);
    ini.WriteInteger(SectionWindow, "WindowH", w.Height);
  }

  for (const FlagKey& k : OptionFlags) ini.WriteBool(SectionOptions, k.Key, s.*k.Member);
  for (const IntegerKey& k : OptionIntegers) ini.WriteInteger(SectionOptions, k.Key, s.*k.Member);
  ini.WriteInteger(SectionOptions, "Undo", s.UndoDepth - 1);
  ini.WriteString(SectionOptions, "Hotkeys", s.Hotkeys);
  ini.WriteInteger(SectionOptions, "RotWinkel", TenthsOfDegree(s.RotationAngle));
  ini.WriteInteger(SectionOptions, "UserRotWinkel", TenthsOfDegree(s.UserRotationAngle));
  for (const ToolKey& k : ToolKeys) ini.WriteInteger(SectionTools, k.Key, s.*k.Member);

  for (const FolderKey& k : FolderKeys) WriteFolder(ini, k.Key, s.*k.Member);
  ini.WriteBool(SectionFolders, "EqualDir", s.SameFolderForAll);
  ini.WriteString(SectionFolders, "Makro", s.MacroRoot);
  ini.WriteString(SectionFolders, "MakroOrdner", s.MacroFolder);

  // Erasing first drops higher-numbered entries left over from a longer earlier list.
  ini.EraseSection(SectionRecent);
  for (size_t n = 0; n < s.RecentFiles.size(); ++n)
    ini.WriteString(SectionRecent, "MRU" + std::to_string(n), s.RecentFiles[n]);

  for (int key = 1; key <= 9; ++key) ini.WriteInteger(SectionGridKeys, std::to_string(key), s.GridHotkeys[key - 1]);

  // Each list is rewritten whole; an empty one keeps its section with the
  // entry where reading stops, so that it stays empty at the next start.
  ini.EraseSection(SectionTrackList);
  for (size_t i = 0; i < s.TrackFavourites.size(); ++i)
    ini.WriteInteger(SectionTrackList, "T" + std::to_string(i), s.TrackFavourites[i]);
  if (s.TrackFavourites.empty()) ini.WriteInteger(SectionTrackList, "T0", -1);
  ini.EraseSection(SectionPadList);
  for (size_t i = 0; i < s.PadFavourites.size(); ++i)
    ini.WriteString(SectionPadList, "S" + std::to_string(i),
                    SizePairText(s.PadFavourites[i].Outer, s.PadFavourites[i].Drill));
  if (s.PadFavourites.empty()) ini.WriteString(SectionPadList, "S0", "");
  ini.EraseSection(SectionSmdList);
  for (size_t i = 0; i < s.SmdFavourites.size(); ++i)
    ini.WriteString(SectionSmdList, "S" + std::to_string(i),
                    SizePairText(s.SmdFavourites[i].Width, s.SmdFavourites[i].Height));
  if (s.SmdFavourites.empty()) ini.WriteString(SectionSmdList, "S0", "");
  ini.EraseSection(SectionUserGrids);
  // No end marker is written for an empty list; the section is then absent, which also reads back
  // as empty.
  for (size_t i = 0; i < s.UserGrids.size(); ++i)
    ini.WriteInteger(SectionUserGrids, "T" + std::to_string(i), s.UserGrids[i]);

  ini.WriteString(SectionPlugin, "PluginExe", s.PluginProgram);
  ini.WriteInteger(SectionExcellon, "FileExtension", s.DrillFileExtension);
}

void AddRecentFile(EditorSettings& settings, const std::string& path) {
  auto& list = settings.RecentFiles;
  // Entries are equal only as exact strings, so paths differing only in case stay separate. For
  // example, {a, b, c, d} plus c gives {c, a, b, d}; adding e to that gives {e, c, a, b}.
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  list.insert(list.begin(), path);
  if (list.size() > size_t(RecentFileCount)) list.resize(RecentFileCount);
}

}  // namespace lumvek
