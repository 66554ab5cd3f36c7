/*
 * Tests reading and writing the CAM dialogs' settings through an INI file. Missing keys give the
 * dialog defaults, and stored keys map onto the Gerber, suffix and Excellon options. Settings
 * written back to an INI file read back equal.
 */
#include "output/camsettings.h"

#include <gtest/gtest.h>

namespace lumvek {
namespace {

TEST(CamSettings, MissingKeysGiveTheDialogDefaults) {
  // Parsing an empty text gives an INI file with no keys at all, so every value below is a
  // default.
  const CamSettings s = ReadCamSettings(IniFile::Parse(""));
  EXPECT_TRUE(s.Gerber.UseOrigin);
  EXPECT_EQ(s.Gerber.MaskPadOffsetMm, 0.30);
  EXPECT_EQ(s.Gerber.MaskSmdOffsetMm, 0.10);
  EXPECT_EQ(s.Gerber.MaskOtherOffsetMm, 0.10);
  EXPECT_EQ(s.Gerber.SmdMaskOffsetMm, 0.0);
  EXPECT_EQ(s.Suffixes, DefaultGerberSuffixes());
  EXPECT_EQ(s.Excellon.Format, DrillFormat::Inch24);
  EXPECT_FALSE(s.Excellon.SuppressComments);
}

TEST(CamSettings, ReadsWhatTheDialogsStored) {
  const CamSettings s = ReadCamSettings(
      IniFile::Parse("[Optionen]\nCAM_Nullpunkt=0\n"
                     "[Gerber]\nK1=_top.cmp\nLS_Offset_LA=-5\nSMD_Maske_Offset=2500\n"
                     "[Excellon]\nMM32=0\nMM33=1\nZoll=0\nZero=1\nKomma=1\nM71=1\nG90=1\nKommentare=1\n"));
  EXPECT_FALSE(s.Gerber.UseOrigin);
  EXPECT_FALSE(s.Excellon.UseOrigin);
  EXPECT_EQ(s.Suffixes[0], "_top.cmp");
  // Suffixes absent from the file keep their defaults, so only index 0 changes.
  EXPECT_EQ(s.Suffixes[1], "_copper_bottom.gbr");
  // Mask offsets are stored as whole hundredths of a millimetre. −5 reads as −0.05 mm, and 2500
  // would be 25 mm, so it is cut to the 9.99 mm limit.
  EXPECT_DOUBLE_EQ(s.Gerber.MaskPadOffsetMm, -0.05);
  EXPECT_DOUBLE_EQ(s.Gerber.SmdMaskOffsetMm, 9.99) << "limited to the dialog's range";
  // MM33=1 with MM32=0 and Zoll=0 selects the 3.3 metric format.
  EXPECT_EQ(s.Excellon.Format, DrillFormat::Metric33);
  EXPECT_TRUE(s.Excellon.DeleteLeadingZeros);
  EXPECT_TRUE(s.Excellon.DecimalPoint);
  EXPECT_TRUE(s.Excellon.M71);
  EXPECT_TRUE(s.Excellon.SuppressG90);
  EXPECT_TRUE(s.Excellon.SuppressComments);
}

TEST(CamSettings, WrittenSettingsReadBack) {
  GerberOptions gerber;
  gerber.MaskPadOffsetMm = 0.25;
  gerber.SmdMaskOffsetMm = -0.07;
  GerberNames suffixes = DefaultGerberSuffixes();
  suffixes[6] = "_board.gko";
  ExcellonOptions excellon;
  excellon.Format = DrillFormat::Metric32;
  excellon.M71 = true;
  IniFile ini;
  WriteGerberOffsets(gerber, ini);
  WriteGerberSuffixes(suffixes, ini);
  WriteExcellonSettings(excellon, ini);
  EXPECT_EQ(ini.ReadInteger("Gerber", "LS_Offset_LA", 0), 25);
  EXPECT_EQ(ini.ReadString("Excellon", "Zoll", ""), "0");

  // Parsing the written text back, instead of reading the IniFile object directly, also covers the
  // file's text form.
  const CamSettings back = ReadCamSettings(IniFile::Parse(ini.Text()));
  EXPECT_DOUBLE_EQ(back.Gerber.MaskPadOffsetMm, 0.25);
  EXPECT_DOUBLE_EQ(back.Gerber.SmdMaskOffsetMm, -0.07);
  EXPECT_EQ(back.Suffixes, suffixes);
  EXPECT_EQ(back.Excellon.Format, DrillFormat::Metric32);
  EXPECT_TRUE(back.Excellon.M71);
}

}  // namespace
}  // namespace lumvek
