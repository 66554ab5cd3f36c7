/*
 * Checks LoadFeatureSettings and SaveFeatureSettings for the settings of several dialogs. An empty
 * file must give a default-constructed FeatureSettings, and saving those defaults must write every
 * key of every section. A round trip must give back an equal value. Values outside each dialog's
 * range fall back to defaults field by field.
 */
#include "files/featuresettings.h"

#include <gtest/gtest.h>

namespace lumvek {
namespace {

// Parses the text and loads from it in one step.
FeatureSettings Load(const std::string& text) { return LoadFeatureSettings(IniFile::Parse(text)); }

TEST(FeatureSettings, AnEmptyFileGivesTheDialogsDefaults) {
  const FeatureSettings s = Load("");
  EXPECT_EQ(s, FeatureSettings{});
  EXPECT_EQ(s.Print.LayerColours[6], 65280) << "O prints green";
  EXPECT_EQ(s.Print.LayerColours[4], 8421376);
  EXPECT_EQ(s.Drc.DrillMaxValue, 80000);
  EXPECT_EQ(s.PartListExport.Columns, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s.PartList.Widths[6], 70);
  // Writing the defaults gives every key of every section.
  IniFile ini;
  SaveFeatureSettings(s, ini);
  for (const char* section : {"PRINT_CORRECTION", "Drucken", "DRC", "AutoRouter", "Fraesen", "RealAnsicht", "BT_Export",
                              "BTList", "Selector"})
    EXPECT_FALSE(ini.KeyNames(section).empty()) << section;
  // The exact key counts catch a key that is dropped or added when the defaults are saved.
  EXPECT_EQ(ini.KeyNames("Fraesen").size(), 16u);
  EXPECT_EQ(ini.KeyNames("DRC").size(), 18u);
}

TEST(FeatureSettings, EverySectionReadsBackWhatItWrote) {
  FeatureSettings s;
  s.Calibration = {1012345, 987654};
  s.Print.LayerColours[1] = 0x123456;
  s.Print.DrillPlanColour = 0xFF;
  s.Print.InfoLine = false;
  s.Drc.SilkscreenOnPads = false;
  s.Drc.CopperGapValue = 2540;
  s.Autorouter = {false, 3000, 1200};
  s.Milling.HpglUnit = 0;
  s.Milling.ReferenceHoles[7] = true;
  s.Milling.ReferenceHoleDistance = 50000;
  s.PhotoView = {false, false, 2, 1};
  s.PartListExport.Columns = {8, 2, 5};
  s.PartListExport.Delimiter = 59;
  s.PartListExport.LayerBottom = "Unten";
  s.PartList.Widths[0] = 100;
  s.Selector = {4, 2, 1};
  // The stale R3 column must vanish, because the BT_Export section is written anew with only the
  // three chosen columns.
  IniFile ini = IniFile::Parse("[BT_Export]\nR0=1\nR1=2\nR2=3\nR3=4\n");
  SaveFeatureSettings(s, ini);
  EXPECT_EQ(LoadFeatureSettings(IniFile::Parse(ini.Text())), s);
  EXPECT_EQ(ini.ReadInteger("BT_Export", "R3", -1), -1) << "the section is rewritten: only the chosen columns";
}

TEST(FeatureSettings, NumbersOutsideTheDialogsRangesGiveTheDefaults) {
  // Each section holds values just outside their ranges, while a few are just inside, such as
  // WBohrMin=999900, to show where the bounds lie.
  const FeatureSettings s = Load(
      "[PRINT_CORRECTION]\nX=1300000\nY=799999\n"
      "[Drucken]\nK1=-1\nB1=16777216\nLS_LA=-5\n"
      "[DRC]\nWKupfer=-1\nKupfer=0\nWBohrMax=1000000\nWBohrMin=999900\n"
      "[AutoRouter]\nWidth=499\nAbstand=100000\n"
      "[Fraesen]\nSkalierung=2\nBohrenArt=3\nBreite=50001\n"
      "[RealAnsicht]\nPL_Color=3\nLS_Color=-1\n"
      "[BT_Export]\nR0=9\nR1=7\nR2=7\nR3=0\nR4=2\nDelimiter=32\nNK=5\nUnit=2\n"
      "[BTList]\nW2=0\n"
      "[Selector]\nTYP=3\nSORT=1\nLAYER=3\n");
  const FeatureSettings defaults;
  EXPECT_EQ(s.Calibration, defaults.Calibration);
  EXPECT_EQ(s.Print, defaults.Print);
  // WKupfer=-1 clears CopperGap, and Kupfer=0 gives the 1500 default.
  EXPECT_FALSE(s.Drc.CopperGap);
  EXPECT_EQ(s.Drc.CopperGapValue, 1500);
  EXPECT_EQ(s.Drc.DrillMaxValue, 80000) << "100 mm is beyond the panel's 99.99 mm";
  EXPECT_EQ(s.Drc.DrillMinValue, 999900);
  EXPECT_EQ(s.Autorouter, defaults.Autorouter);
  EXPECT_EQ(s.Milling, defaults.Milling);
  EXPECT_EQ(s.PhotoView, defaults.PhotoView);
  // Codes 9 and 0, and the second 7, are skipped, leaving 7 and 2 in their order.
  EXPECT_EQ(s.PartListExport.Columns, (std::vector<int>{7, 2})) << "unknown and repeated codes check nothing";
  EXPECT_EQ(s.PartListExport.Delimiter, 9);
  EXPECT_EQ(s.PartListExport.Decimals, 2);
  EXPECT_EQ(s.PartListExport.Unit, 0);
  EXPECT_EQ(s.PartList, defaults.PartList);
  EXPECT_EQ(s.Selector.Kind, 3);
  // With TYP=3, only sorting 0 is valid, so SORT=1 falls back; LAYER=3 falls back to 0 as well.
  EXPECT_EQ(s.Selector.Sorting, 0) << "tracks have one sorting key";
  EXPECT_EQ(s.Selector.Layers, 0);
}

}  // namespace
}  // namespace lumvek
