/*
 * Moves the Gerber and Excellon export options between the INI file and their option structs.
 * Offsets are stored as whole hundredths of a millimetre and read back limited to ±9.99 mm.
 * Suffixes are indexed by Gerber kind, which counts from 1 while the arrays count from 0.
 * ReadCamSettings joins the stored parts with the shared origin option for exports run without a
 * dialog.
 */
#include "output/camsettings.h"

#include <algorithm>

#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr std::string_view GerberSection = "Gerber";
constexpr std::string_view ExcellonSection = "Excellon";
constexpr double OffsetLimitMm = 9.99;

double ReadOffset(const IniFile& ini, std::string_view key, double fallbackMm) {
  // The fallback goes through the same hundredths, e.g. 0.30 mm gives 30; a stored 1200 reads as
  // 12.00 and is limited to 9.99.
  const int hundredths = ini.ReadInteger(GerberSection, key, RoundHalfEven(fallbackMm * 100));
  return std::clamp(hundredths / 100.0, -OffsetLimitMm, OffsetLimitMm);
}

void WriteOffset(IniFile& ini, std::string_view key, double mm) {
  // Anything finer than 1/100 mm is rounded away, e.g. 0.304 mm is stored as 30.
  ini.WriteInteger(GerberSection, key, RoundHalfEven(mm * 100));
}

}  // namespace

GerberNames ReadGerberSuffixes(const IniFile& ini) {
  GerberNames suffixes = DefaultGerberSuffixes();
  // Each missing key keeps the default suffix of its kind.
  for (int kind = 1; kind <= GerberKindCount; ++kind)
    suffixes[kind - 1] = ini.ReadString(GerberSection, GerberKindInfo(kind).Key, suffixes[kind - 1]);
  return suffixes;
}

void WriteGerberSuffixes(const GerberNames& suffixes, IniFile& ini) {
  for (int kind = 1; kind <= GerberKindCount; ++kind)
    ini.WriteString(GerberSection, GerberKindInfo(kind).Key, suffixes[kind - 1]);
}

void ReadGerberOffsets(const IniFile& ini, GerberOptions& options) {
  options.MaskPadOffsetMm = ReadOffset(ini, "LS_Offset_LA", 0.30);
  options.MaskSmdOffsetMm = ReadOffset(ini, "LS_Offset_SMD", 0.10);
  options.MaskOtherOffsetMm = ReadOffset(ini, "LS_Offset_Sonstige", 0.10);
  options.SmdMaskOffsetMm = ReadOffset(ini, "SMD_Maske_Offset", 0.0);
}

void WriteGerberOffsets(const GerberOptions& options, IniFile& ini) {
  WriteOffset(ini, "LS_Offset_LA", options.MaskPadOffsetMm);
  WriteOffset(ini, "LS_Offset_SMD", options.MaskSmdOffsetMm);
  WriteOffset(ini, "LS_Offset_Sonstige", options.MaskOtherOffsetMm);
  WriteOffset(ini, "SMD_Maske_Offset", options.SmdMaskOffsetMm);
}

void ReadExcellonSettings(const IniFile& ini, ExcellonOptions& options) {
  // The three format switches are radio buttons: the first one set wins, and
  // inch when none is.
  if (ini.ReadFlag(ExcellonSection, "MM32", false))
    options.Format = DrillFormat::Metric32;
  else if (ini.ReadFlag(ExcellonSection, "MM33", false))
    options.Format = DrillFormat::Metric33;
  else
    options.Format = DrillFormat::Inch24;
  options.DeleteLeadingZeros = ini.ReadFlag(ExcellonSection, "Zero", false);
  options.DecimalPoint = ini.ReadFlag(ExcellonSection, "Komma", false);
  options.M71 = ini.ReadFlag(ExcellonSection, "M71", false);
  options.SuppressG90 = ini.ReadFlag(ExcellonSection, "G90", false);
  options.SuppressComments = ini.ReadFlag(ExcellonSection, "Kommentare", false);
}

void WriteExcellonSettings(const ExcellonOptions& options, IniFile& ini) {
  ini.WriteBool(ExcellonSection, "MM32", options.Format == DrillFormat::Metric32);
  ini.WriteBool(ExcellonSection, "MM33", options.Format == DrillFormat::Metric33);
  // All three switches are written, so exactly one is true and the reader's first-set rule gets
  // the same format back.
  ini.WriteBool(ExcellonSection, "Zoll", options.Format == DrillFormat::Inch24);
  ini.WriteBool(ExcellonSection, "Zero", options.DeleteLeadingZeros);
  ini.WriteBool(ExcellonSection, "Komma", options.DecimalPoint);
  ini.WriteBool(ExcellonSection, "M71", options.M71);
  ini.WriteBool(ExcellonSection, "G90", options.SuppressG90);
  ini.WriteBool(ExcellonSection, "Kommentare", options.SuppressComments);
}

CamSettings ReadCamSettings(const IniFile& ini) {
  CamSettings settings;
  // One stored flag, on when missing, decides the origin for both the Gerber and the drill output.
  const bool useOrigin = ini.ReadFlag("Optionen", "CAM_Nullpunkt", true);
  settings.Gerber.UseOrigin = useOrigin;
  settings.Excellon.UseOrigin = useOrigin;
  ReadGerberOffsets(ini, settings.Gerber);
  settings.Suffixes = ReadGerberSuffixes(ini);
  // Excellon fields that are not stored, such as the side and the hole kinds, keep the struct's
  // defaults.
  ReadExcellonSettings(ini, settings.Excellon);
  return settings;
}

}  // namespace lumvek
