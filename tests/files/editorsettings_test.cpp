/*
 * Checks how editor settings are loaded from an IniFile, and how they are saved into one. Load
 * parses the INI text and calls LoadEditorSettings with a language index and fixed folder places,
 * which supply the defaults for folders and macros. The tests cover defaults for an empty file,
 * clamping and fallback for values out of range, normalising of tool hotkeys, favourite and
 * recent-file lists, and folder rules. Round-trip tests save into an IniFile and load it again.
 * They also show that sections other dialogs own survive a save, while the MRU section is
 * replaced.
 */
#include "files/editorsettings.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lumvek {
namespace {

// The first place is the configuration folder, from which the macro root defaults to its "Makros"
// subfolder. The second serves as the default last-used folder.
const SettingsPlaces Places{"/home/u/.config/Lumvek60/", "/home/u/Documents"};

// Language 1 is the default because the tool hotkeys depend on it.
EditorSettings Load(const std::string& text, int language = 1) {
  return LoadEditorSettings(IniFile::Parse(text), language, Places);
}

TEST(EditorSettings, AnEmptyFileGivesEveryDefault) {
  EditorSettings s = Load("");
  EXPECT_EQ(s.Window.X, -1);
  EXPECT_EQ(s.Window.Width, 800);
  EXPECT_EQ(s.UndoDepth, 50);
  EXPECT_EQ(s.AutoSaveTime, 300000);
  EXPECT_FALSE(s.AutoSave);
  EXPECT_TRUE(s.CamUseOrigin);
  EXPECT_FALSE(s.DesktopIconTheme) << "the program's own icons";
  EXPECT_EQ(s.RotationAngle, 45.0);
  EXPECT_EQ(s.UserRotationAngle, 22.5);
  EXPECT_EQ(s.Track, 8000);
  EXPECT_EQ(s.PadOuter, 18000);
  EXPECT_EQ(s.PadDrill, 6000);
  EXPECT_EQ(s.SmdX, 9000);
  EXPECT_EQ(s.SmdY, 18000);
  EXPECT_EQ(s.LayoutFolder.Last, "/home/u/Documents");
  EXPECT_EQ(s.MacroRoot, "/home/u/.config/Lumvek60/Makros");
  EXPECT_EQ(s.GridHotkeys[0], 10002545);
  EXPECT_EQ(s.GridHotkeys[8], 10000105);
  EXPECT_EQ(s.TrackFavourites.size(), 9u);
  EXPECT_EQ(s.TrackFavourites.front(), 1500);
  ASSERT_EQ(s.PadFavourites.size(), 10u);
  EXPECT_EQ(s.PadFavourites.back(), (PadFavourite{30000, 14000}));
  ASSERT_EQ(s.SmdFavourites.size(), 9u);
  EXPECT_EQ(s.SmdFavourites[1], (SmdFavourite{5000, 6000}));
  EXPECT_TRUE(s.UserGrids.empty());
  EXPECT_TRUE(s.RecentFiles.empty());
}

TEST(EditorSettings, ToolHotkeysDependOnTheLanguage) {
  // Languages 0 and 2 share one default key layout; language 1 swaps T and L in the second and
  // ninth positions. A stored Hotkeys value replaces the default.
  EXPECT_EQ(Load("", 0).Hotkeys, "ZLPSRQFNTCAXMVO");
  EXPECT_EQ(Load("", 1).Hotkeys, "ZTPSRQFNLCAXMVO");
  EXPECT_EQ(Load("", 2).Hotkeys, "ZLPSRQFNTCAXMVO");
  EXPECT_EQ(Load("[Optionen]\nHotkeys=ZTP_RQFNLCAXMVO\n").Hotkeys, "ZTP_RQFNLCAXMVO");
}

TEST(EditorSettings, ReadsValuesAsTheFileKeepsThem) {
  EditorSettings s = Load(
      "[Optionen]\nUndo=0\nRotWinkel=150\nAutoSave=7\nMIL=1\nCAM_Nullpunkt=0\nBlinkTest=false\n"
      "[Window]\nWindowX=-5\nWindowMax=1\n"
      "[Settings]\nTrack=2500\n");
  // Undo is stored as the depth minus one, so Undo=0 gives a depth of 1; see Undo=11 for depth 12
  // in SavedSettingsReadBackUnchanged.
  EXPECT_EQ(s.UndoDepth, 1);
  // RotWinkel is stored in tenths of a degree: 150 gives 15.0.
  EXPECT_EQ(s.RotationAngle, 15.0);
  EXPECT_TRUE(s.AutoSave) << "any non-zero integer is true";
  EXPECT_TRUE(s.Mil);
  EXPECT_FALSE(s.CamUseOrigin);
  EXPECT_FALSE(s.BlinkTest);
  EXPECT_EQ(s.Window.X, -5);
  EXPECT_TRUE(s.Window.Maximised);
  EXPECT_EQ(s.Track, 2500);
}

TEST(EditorSettings, UndoDepthStaysWithinOneToFifty) {
  // 400 would mean a depth of 401 and is cut to 50; -9 is raised to 1.
  EXPECT_EQ(Load("[Optionen]\nUndo=400\n").UndoDepth, 50);
  EXPECT_EQ(Load("[Optionen]\nUndo=-9\n").UndoDepth, 1);
}

// Entries are read in numbered order until one is missing or unusable. T2 is missing, so T3 is
// never read. On the pad list, S1 ends the list, so S2 is skipped even though it has the same form
// as S0.
TEST(EditorSettings, FavouriteListsStopAtTheFirstUnusableEntry) {
  EditorSettings s = Load(
      "[L_POPUP]\nT0=1000\nT1=2000\nT3=4000\n"
      "[LA_POPUP]\nS0=%%%9000x3000\nS1=9000x3000\nS2=%%%1x1\n"
      "[SMD_POPUP]\n"
      "[R_POPUP]\nT0=10000105\n");
  EXPECT_EQ(s.TrackFavourites, (std::vector<int32_t>{1000, 2000}));
  EXPECT_EQ(s.PadFavourites, (std::vector<PadFavourite>{{9000, 3000}}));
  EXPECT_TRUE(s.SmdFavourites.empty()) << "an existing but empty section is an empty list";
  EXPECT_EQ(s.UserGrids, (std::vector<int32_t>{10000105}));
}

// Each row loads one Optionen line and reads one integer member through a member pointer. A value
// the dialog would reject gives that member's default: 59999 and 3600001 both give 300000 for
// AutoSaveTime, while 3600000 is kept.
TEST(EditorSettings, NumbersOutsideTheDialogsRangesGiveTheDefaults) {
  const struct {
    const char* Line;
    int EditorSettings::*Member;
    int Expected;
  } cases[] = {
      {"Farbschema=3", &EditorSettings::ColourSchemeIndex, 3},
      {"Farbschema=4", &EditorSettings::ColourSchemeIndex, 0},
      {"Farbschema=-1", &EditorSettings::ColourSchemeIndex, 0},
      {"Imax_CU=0", &EditorSettings::CopperThicknessUm, 35},
      {"Imax_CU=299", &EditorSettings::CopperThicknessUm, 299},
      {"Imax_DT=300", &EditorSettings::TemperatureRise, 20},
      {"Imax_DT=1", &EditorSettings::TemperatureRise, 1},
      {"AutoSaveTime=59999", &EditorSettings::AutoSaveTime, 300000},
      {"AutoSaveTime=3600000", &EditorSettings::AutoSaveTime, 3600000},
      {"AutoSaveTime=3600001", &EditorSettings::AutoSaveTime, 300000},
      {"Gummiband=2", &EditorSettings::RubberBandLevel, 2},
      {"Gummiband=3", &EditorSettings::RubberBandLevel, 0},
      {"RasterMarkierung=10", &EditorSettings::GridMarking, 10},
      {"RasterMarkierung=3", &EditorSettings::GridMarking, 4},
      {"BohrlochFarbe=3", &EditorSettings::DrillHoleColour, 0},
      {"ExportBitmapDPI=12", &EditorSettings::ExportBitmapDPI, 12},
      {"ExportBitmapDPI=0", &EditorSettings::ExportBitmapDPI, 6},
      {"MakroBreite=0", &EditorSettings::MacroPanelWidth, 176},
      {"MakroHoehe=-350", &EditorSettings::MacroPreviewHeight, 350},
      {"BauteileBreite=300", &EditorSettings::ComponentsPanelWidth, 300},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Load(std::string("[Optionen]\n") + c.Line + "\n").*c.Member, c.Expected) << c.Line;
}

TEST(EditorSettings, HotkeysAreNormalised) {
  const struct {
    const char* Stored;
    const char* Used;
  } cases[] = {
      {"ZTP_RQFNLCAXMVO", "ZTP_RQFNLCAXMVO"},  // no key for the SMD pad
      {"ztpsrqfnlcaxmvo", "ZTPSRQFNLCAXMVO"},        {"ZTPSRQ", "ZTPSRQ_________"},
      {"ZTPSRQFNLCAXMVOW", "ZTPSRQFNLCAXMVO"},       {"Z1P?RQFNLCAXMVO", "Z_P_RQFNLCAXMVO"},
      {"ZTTSRQFNLCAXMVZ", "ZT_SRQFNLCAXMV_"},         // a letter taken already
      {"\xC3\xA4TPSRQFNLCAXMVO", "_TPSRQFNLCAXMVO"},  // a two-byte letter is one position
  };
  for (const auto& c : cases)
    EXPECT_EQ(Load(std::string("[Optionen]\nHotkeys=") + c.Stored + "\n").Hotkeys, c.Used) << c.Stored;
}

TEST(EditorSettings, AnEmptiedFavouriteListStaysEmpty) {
  // A list the user emptied, or one whose section yields no entry, must not
  // come back as the default list at the next start.
  for (const char* text : {"[L_POPUP]\r\nT0=250\xC8\xF2\xF5\xAB" "1=5000\r\nT3=9000\r\n",
                           "[L_POPUP]\nT0=-4\n[LA_POPUP]\nS0=junk\n[SMD_POPUP]\n"}) {
    const EditorSettings first = Load(text);
    EXPECT_TRUE(first.TrackFavourites.empty());
    IniFile saved;
    SaveEditorSettings(first, saved);
    const EditorSettings second = LoadEditorSettings(IniFile::Parse(saved.Text()), 1, Places);
    EXPECT_TRUE(second.TrackFavourites.empty());
    EXPECT_EQ(second.PadFavourites, first.PadFavourites);
    EXPECT_EQ(second.SmdFavourites, first.SmdFavourites);
    IniFile again;
    SaveEditorSettings(second, again);
    EXPECT_EQ(again.Text(), saved.Text());
  }
  EditorSettings none = Load("");
  // Clearing only the pad and SMD lists checks that an emptied list saves as empty, while the
  // untouched track list keeps its defaults.
  none.PadFavourites.clear();
  none.SmdFavourites.clear();
  IniFile saved;
  SaveEditorSettings(none, saved);
  const EditorSettings back = LoadEditorSettings(IniFile::Parse(saved.Text()), 1, Places);
  EXPECT_TRUE(back.PadFavourites.empty());
  EXPECT_TRUE(back.SmdFavourites.empty());
  EXPECT_FALSE(back.TrackFavourites.empty());
}

TEST(EditorSettings, RecentFilesComeBackInTheirOrder) {
  // MRU2 is missing, so MRU4 is never read.
  EditorSettings s = Load("[MRU]\nMRU0=/a.lvk6\nMRU1=/b.lvk6\nMRU3=/d.lvk6\nMRU4=/e.lvk6\n");
  EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"/a.lvk6", "/b.lvk6", "/d.lvk6"}));
  // An existing entry moves to the front instead of being added again.
  AddRecentFile(s, "/b.lvk6");
  EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"/b.lvk6", "/a.lvk6", "/d.lvk6"}));
  AddRecentFile(s, "/x.lvk6");
  // Once four entries are held, adding another drops the oldest, here "/d.lvk6".
  AddRecentFile(s, "/y.lvk6");
  EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"/y.lvk6", "/x.lvk6", "/b.lvk6", "/a.lvk6"}));
}

TEST(EditorSettings, FixedFolderHidesTheLastUsedOne) {
  // A fixed Gerber folder makes Start() return it and hides Gerber_Last, so Last stays at the
  // default. The layout folder has no fixed entry, so Start() gives Layout_Last. A macro folder
  // that does not exist falls back to the default root.
  EditorSettings s = Load("[Ordner]\nGerber=/cam\nGerber_Last=/old\nLayout_Last=/work\nMakro=/does/not/exist\n");
  EXPECT_EQ(s.GerberFolder.Start(), "/cam");
  EXPECT_EQ(s.GerberFolder.Last, "/home/u/Documents");
  EXPECT_EQ(s.LayoutFolder.Start(), "/work");
  EXPECT_EQ(s.MacroRoot, "/home/u/.config/Lumvek60/Makros") << "a missing macro folder falls back";
}

TEST(EditorSettings, SavedSettingsReadBackUnchanged) {
  EditorSettings s = DefaultEditorSettings(2, Places);
  s.Window = {false, 30, 40, 1200, 900};
  s.UndoDepth = 12;
  s.RotationAngle = 15;
  s.Mil = true;
  s.DesktopIconTheme = true;
  s.Hotkeys = "Z_PSRQFNTCAXMVO";
  s.Track = 2540;
  s.LayoutFolder = {"", "/boards"};
  s.RecentFiles = {"/one.lvk6", "/two.lvk6"};
  s.GridHotkeys[4] = 10000505;
  s.TrackFavourites = {1000, 1500};
  s.PadFavourites = {{12000, 7000}};
  s.SmdFavourites = {};
  s.UserGrids = {10000104, 30010005};
  s.PluginProgram = "/usr/bin/plugin";
  s.DrillFileExtension = 2;

  // The existing file holds a section of another dialog, which must survive, and a stale MRU3
  // entry, which must be dropped when the MRU section is rewritten.
  IniFile ini = IniFile::Parse("[Gerber]\nK1=_top.gbr\n[MRU]\nMRU3=/stale.lvk6\n");
  SaveEditorSettings(s, ini);
  EditorSettings back = LoadEditorSettings(IniFile::Parse(ini.Text()), 2, Places);

  EXPECT_EQ(back.Window.X, 30);
  EXPECT_EQ(back.Window.Height, 900);
  EXPECT_EQ(back.UndoDepth, 12);
  // The file holds the stored forms: the depth minus one, and the angle in tenths.
  EXPECT_EQ(ini.ReadInteger("Optionen", "Undo", 0), 11);
  EXPECT_EQ(ini.ReadInteger("Optionen", "RotWinkel", 0), 150);
  EXPECT_TRUE(back.Mil);
  EXPECT_TRUE(back.DesktopIconTheme);
  EXPECT_EQ(ini.ReadString("Optionen", "DesktopIconTheme", ""), "1");
  EXPECT_EQ(back.Hotkeys, s.Hotkeys);
  EXPECT_EQ(back.Track, 2540);
  EXPECT_EQ(back.LayoutFolder.Last, "/boards");
  EXPECT_EQ(back.RecentFiles, s.RecentFiles) << "the MRU section is rewritten completely";
  EXPECT_EQ(back.GridHotkeys, s.GridHotkeys);
  EXPECT_EQ(back.TrackFavourites, s.TrackFavourites);
  EXPECT_EQ(back.PadFavourites, s.PadFavourites);
  EXPECT_TRUE(back.SmdFavourites.empty()) << "an emptied list stays empty";
  EXPECT_EQ(back.UserGrids, s.UserGrids);
  EXPECT_EQ(back.PluginProgram, s.PluginProgram);
  EXPECT_EQ(back.DrillFileExtension, 2);
  EXPECT_EQ(ini.ReadString("Gerber", "K1", ""), "_top.gbr") << "sections of other dialogs are kept";
}

// A maximised window writes only WindowMax=1 and keeps the X and width values from the last normal
// placement already in the file, instead of its 3000 by 2000 size.
TEST(EditorSettings, AMaximisedWindowKeepsItsLastNormalPlacement) {
  IniFile ini = IniFile::Parse("[Window]\nWindowX=70\nWindowW=1000\n");
  EditorSettings s = DefaultEditorSettings(1, Places);
  s.Window = {true, 0, 0, 3000, 2000};
  SaveEditorSettings(s, ini);
  EXPECT_EQ(ini.ReadInteger("Window", "WindowMax", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Window", "WindowX", 0), 70);
  EXPECT_EQ(ini.ReadInteger("Window", "WindowW", 0), 1000);
}

}  // namespace
}  // namespace lumvek
