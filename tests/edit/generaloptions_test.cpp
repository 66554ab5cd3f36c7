/*
 * Tests how stored editor settings and the general options dialog relate. OptionsFromSettings
 * derives the values the dialog shows, and ApplyOptions writes them back and reports which changes
 * need further work. SaveEditorSettings and LoadEditorSettings carry the values through an ini
 * file. The hotkey assignment rules and the colour scheme editor the dialog relies on are checked
 * as well. Tests that switch the language pick index 1, whose texts are the English ones quoted in
 * the expectations.
 */
#include "edit/generaloptions.h"

#include <gtest/gtest.h>

#include "edit/colourschemeediting.h"
#include "files/inifile.h"
#include "model/language.h"

namespace lumvek {
namespace {

// Every test uses the same settings and documents folders, so defaults are derived alike
// throughout.
const SettingsPlaces Places{"/settings/", "/documents"};

// A missing Undo key is a depth of 50: the dialog shows 50, and confirming
// it unchanged writes 49 back.
TEST(GeneralOptions, UndoDepthShownAndStored) {
  // An empty IniFile has no keys at all, so every value comes from its default.
  EditorSettings settings = LoadEditorSettings(IniFile(), 1, Places);
  const GeneralOptions shown = OptionsFromSettings(settings);
  EXPECT_EQ(shown.UndoDepth, 50);
  ApplyOptions(shown, settings);
  IniFile ini;
  SaveEditorSettings(settings, ini);
  // The fallback of -1 keeps a missing key apart from the expected 49.
  EXPECT_EQ(ini.ReadInteger("Optionen", "Undo", -1), 49);

  GeneralOptions deeper = shown;
  deeper.UndoDepth = 7;
  ApplyOptions(deeper, settings);
  SaveEditorSettings(settings, ini);
  // The same ini is written again and its key overwritten: the 7 shown is stored as 6, one less,
  // as 50 gave 49.
  EXPECT_EQ(ini.ReadInteger("Optionen", "Undo", -1), 6);
}

TEST(GeneralOptions, AutoSaveIntervalInWholeMinutes) {
  const struct {
    int Milliseconds;
    int Minutes;
  } cases[] = {{300000, 5}, {90000, 1}, {119999, 1}, {120000, 2}, {0, 1}, {-60000, 1}, {3600000, 60}, {7200000, 60}};
  for (const auto& c : cases) {
    // A fresh default for each case, so no earlier case's applied time carries over.
    EditorSettings settings = DefaultEditorSettings(1, Places);
    settings.AutoSaveTime = c.Milliseconds;
    GeneralOptions shown = OptionsFromSettings(settings);
    EXPECT_EQ(shown.AutoSaveMinutes, c.Minutes) << c.Milliseconds;
    ApplyOptions(shown, settings);
    EXPECT_EQ(settings.AutoSaveTime, c.Minutes * 60000) << c.Milliseconds;
  }
}

TEST(GeneralOptions, ApplyStoresEveryValueAndReportsWhatChanged) {
  EditorSettings settings = DefaultEditorSettings(1, Places);
  settings.LayoutFolder = {"", "/last/layouts"};
  settings.GerberFolder = {"/fixed/gerber", "/last/gerber"};
  GeneralOptions chosen = OptionsFromSettings(settings);
  // Comparing with a default-constructed OptionsOutcome checks that no change at all is reported.
  EXPECT_EQ(ApplyOptions(chosen, settings), OptionsOutcome{}) << "nothing changed";
  EXPECT_EQ(settings.GerberFolder.Last, "/fixed/gerber") << "a fixed folder becomes the last used one";
  // Restored so that the later check can show that clearing a fixed folder leaves the last used
  // one alone.
  settings.GerberFolder.Last = "/last/gerber";

  chosen.Mil = true;
  chosen.DrillHoleColour = 2;
  chosen.BlinkTest = false;
  chosen.ShowMiniMap = true;
  chosen.DesktopIconTheme = true;
  chosen.LayoutFolder = "/fixed/layouts";
  chosen.GerberFolder = "";
  chosen.MacroRoot = "/macros";
  chosen.ColourSchemeIndex = 2;
  chosen.CopperThicknessUm = 70;
  chosen.TemperatureRise = 10;
  // '_' marks a tool without a key. The stored string keeps its earlier character at that
  // position, P from the defaults.
  chosen.Hotkeys = "AT_SRQFNLCXXMVO";
  chosen.CrosshairBlackBox = false;
  chosen.AutoSave = true;
  chosen.AutoSaveMinutes = 12;
  const OptionsOutcome outcome = ApplyOptions(chosen, settings);
  EXPECT_TRUE(outcome.UnitChanged);
  EXPECT_TRUE(outcome.MacroRootChanged);
  EXPECT_TRUE(outcome.SchemeChanged);
  EXPECT_TRUE(outcome.HotkeysChanged);
  EXPECT_TRUE(settings.Mil);
  EXPECT_EQ(settings.DrillHoleColour, 2);
  EXPECT_FALSE(settings.BlinkTest);
  EXPECT_TRUE(settings.ShowMiniMap);
  EXPECT_TRUE(settings.DesktopIconTheme);
  // A fixed folder also becomes the last used one; clearing it keeps the last used one.
  EXPECT_EQ(settings.LayoutFolder.Fixed, "/fixed/layouts");
  EXPECT_EQ(settings.LayoutFolder.Last, "/fixed/layouts");
  EXPECT_EQ(settings.GerberFolder.Fixed, "");
  EXPECT_EQ(settings.GerberFolder.Last, "/last/gerber");
  EXPECT_EQ(settings.MacroRoot, "/macros");
  EXPECT_EQ(settings.ColourSchemeIndex, 2);
  EXPECT_EQ(settings.CopperThicknessUm, 70);
  EXPECT_EQ(settings.TemperatureRise, 10);
  EXPECT_EQ(settings.Hotkeys, "ATPSRQFNLCXXMVO") << "a row without a letter keeps its character";
  EXPECT_FALSE(settings.CrosshairBlackBox);
  EXPECT_TRUE(settings.AutoSave);
  EXPECT_EQ(settings.AutoSaveTime, 12 * 60000);
  // Reading the settings back gives the stored string, so the dialog and the settings agree after
  // applying.
  EXPECT_EQ(OptionsFromSettings(settings).Hotkeys, settings.Hotkeys);
}

TEST(GeneralOptions, HotkeyAssignment) {
  // Language 1 makes the refusal messages and the row names come out in the English texts below.
  SetLanguageIndex(1);
  const struct {
    const char* Before;
    int Position;
    char Letter;
    const char* After;
    const char* Message;
  } cases[] = {
      {"ZTPSRQFNLCAXMVO", 0, 'Y', "YTPSRQFNLCAXMVO", nullptr},
      {"ZTPSRQFNLCAXMVO", 0, 'z', "ZTPSRQFNLCAXMVO", nullptr},  // its own letter again
      {"ZTPSRQFNLCAXMVO", 0, 't', "ZTPSRQFNLCAXMVO", "The hotkey \"T\" is already in use."},
      {"ZTPSRQFNLCAXMVO", 14, 'Z', "ZTPSRQFNLCAXMVO", "The hotkey \"Z\" is already in use."},
      {"ZT_SRQFNLCAXMVO", 2, 'B', "ZTBSRQFNLCAXMVO", nullptr},                   // a tool without a key gets one
      {"zt", 1, 'Z', "zt_____________", "The hotkey \"Z\" is already in use."},  // short and lower case
      {"ZTPSRQFNLCAXMVO", 15, 'Y', "ZTPSRQFNLCAXMVO", nullptr},                  // no such tool
      {"ZTPSRQFNLCAXMVO", 3, '1', "ZTPSRQFNLCAXMVO", nullptr},                   // not a letter
  };
  for (const auto& c : cases) {
    std::string hotkeys = c.Before;
    // A message comes back only when a letter is refused, and the string changes only when a
    // letter is accepted. Letters compare without case, and a short string is padded with '_' to
    // fifteen positions.
    const auto message = AssignHotkey(hotkeys, c.Position, c.Letter);
    EXPECT_EQ(message.value_or(""), c.Message ? c.Message : "") << c.Before << " " << c.Letter;
    // The position-15 and '1' cases skip the string check; for them only the absence of a message
    // is asserted.
    if (c.Position < 15 && c.Letter != '1') {
      EXPECT_EQ(hotkeys, c.After) << c.Before << " " << c.Letter;
    }
  }
  // Rows run one ahead of hotkey positions. Row 0 is the editing row, and row 15 is the last tool,
  // Solder mask.
  EXPECT_EQ(HotkeyRowName(0), "Edit");
  EXPECT_EQ(HotkeyRowName(4), "SMD-Pad");
  EXPECT_EQ(HotkeyRowName(15), "Solder mask");
}

// The standard scheme cannot be edited; switching away drops unsaved colours.
TEST(ColourSchemeEditing, EditsOnlyUserSchemesAndDropsUnsavedChanges) {
  ColourScheme user1 = StandardColourScheme();
  user1.Colours[ColourBackground] = Rgb(255, 255, 255);
  ColourScheme damaged;  // all black: schemes[0] is always the standard one
  // Shown() at index 0 equals the standard scheme, not the all-black one passed in that slot.
  ColourSchemeEditing editing({damaged, user1, StandardColourScheme(), StandardColourScheme()}, 0);
  EXPECT_EQ(editing.Shown(), StandardColourScheme());
  EXPECT_FALSE(editing.Editable());
  // On the standard scheme, SetColour and ResetToStandard leave Changed() false.
  editing.SetColour(ColourC1, Rgb(1, 2, 3));
  editing.ResetToStandard();
  EXPECT_FALSE(editing.Changed());

  editing.Show(1);
  EXPECT_TRUE(editing.Editable());
  editing.SetColour(ColourC1, Rgb(1, 2, 3));
  EXPECT_TRUE(editing.Changed());
  EXPECT_EQ(editing.Shown()[ColourC1], Rgb(1, 2, 3));
  // Switching away and back reloads the stored colours, because nothing was saved.
  editing.Show(2);
  editing.Show(1);
  EXPECT_EQ(editing.Shown(), user1) << "not saved: back to the stored colours";

  editing.ResetToStandard();
  EXPECT_TRUE(editing.Changed());
  // MarkSaved makes the edited colours the stored ones for scheme 1, so switching no longer drops
  // them.
  editing.MarkSaved();
  EXPECT_FALSE(editing.Changed());
  editing.Show(3);
  editing.Show(1);
  EXPECT_EQ(editing.Shown(), StandardColourScheme()) << "saved: kept";
  // Index 9 has no scheme: Show ignores it and Current() stays 3.
  editing.Show(9);
  EXPECT_EQ(editing.Current(), 3);
}

}  // namespace
}  // namespace lumvek
