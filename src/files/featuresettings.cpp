/*
 * Reads and writes the settings of single features, each in its own IniFile section. These are
 * print calibration and print colours, design-rule checks, the autorouter, milling, photo view,
 * part-list export and columns, and the selector. Every Load function starts from its struct's
 * defaults and takes a file value only when it lies in the accepted range. Every Save writes the
 * values back unchecked. LoadFeatureSettings and SaveFeatureSettings call each pair in turn, and
 * since the pairs touch different sections, their order does not matter.
 */
#include "files/featuresettings.h"

#include <algorithm>

namespace lumvek {

namespace {

// 100 * Mm is therefore 1000000 units.
constexpr int32_t Mm = 10000;  // units per millimetre

// A number within [low, high], or the default.
int ReadWithin(const IniFile& ini, std::string_view section, std::string_view key, int value, int low, int high) {
  const int read = ini.ReadInteger(section, key, value);
  // A value out of range gives back the default, not the nearest limit; with 0..2, for example, a
  // stored 5 keeps the default rather than becoming 2.
  return read >= low && read <= high ? read : value;
}

// A colour 0x00BBGGRR; anything else (a negative number, a high byte) gives the default.
int ReadColour(const IniFile& ini, std::string_view section, std::string_view key, int value) {
  // The upper bound 0xFFFFFF is 16777215, the largest value whose high byte is zero.
  return ReadWithin(ini, section, key, value, 0, 0xFFFFFF);
}

}  // namespace

PrintCalibration LoadPrintCalibration(const IniFile& ini) {
  PrintCalibration s;
  // Both axes share one accepted range; a value outside it keeps the struct's default.
  s.X = ReadWithin(ini, "PRINT_CORRECTION", "X", s.X, 800000, 1200000);
  s.Y = ReadWithin(ini, "PRINT_CORRECTION", "Y", s.Y, 800000, 1200000);
  return s;
}

void SavePrintCalibration(const PrintCalibration& s, IniFile& ini) {
  ini.WriteInteger("PRINT_CORRECTION", "X", s.X);
  ini.WriteInteger("PRINT_CORRECTION", "Y", s.Y);
}

namespace {

constexpr std::string_view Print = "Drucken";
constexpr const char* PrintLayerKeys[7] = {"K1", "B1", "K2", "B2", "I1", "I2", "U"};

}  // namespace

PrintSettings LoadPrintSettings(const IniFile& ini) {
  PrintSettings s;
  // Keys are paired with LayerColours by index, from "K1" at index 0 to "U" at index 6.
  for (size_t i = 0; i < s.LayerColours.size(); ++i)
    s.LayerColours[i] = ReadColour(ini, Print, PrintLayerKeys[i], s.LayerColours[i]);
  s.SolderMask1Colour = ReadColour(ini, Print, "LS1", s.SolderMask1Colour);
  s.SolderMask2Colour = ReadColour(ini, Print, "LS2", s.SolderMask2Colour);
  s.DrillPlanColour = ReadColour(ini, Print, "BP", s.DrillPlanColour);
  // Mask offsets accept 0..100 mm (0..1000000 units); the text height must be at least one unit,
  // so a zero keeps the default.
  s.MaskOffsetPads = ReadWithin(ini, Print, "LS_LA", s.MaskOffsetPads, 0, 100 * Mm);
  s.MaskOffsetSmdPads = ReadWithin(ini, Print, "LS_SMD", s.MaskOffsetSmdPads, 0, 100 * Mm);
  s.MaskOffsetOthers = ReadWithin(ini, Print, "LS_Sonstige", s.MaskOffsetOthers, 0, 100 * Mm);
  s.DrillPlanTextHeight = ReadWithin(ini, Print, "BP_Height", s.DrillPlanTextHeight, 1, 100 * Mm);
  s.Grid = ini.ReadFlag(Print, "Gitter", s.Grid);
  s.InfoLine = ini.ReadFlag(Print, "Infozeile", s.InfoLine);
  return s;
}

void SavePrintSettings(const PrintSettings& s, IniFile& ini) {
  for (size_t i = 0; i < s.LayerColours.size(); ++i) ini.WriteInteger(Print, PrintLayerKeys[i], s.LayerColours[i]);
  ini.WriteInteger(Print, "LS1", s.SolderMask1Colour);
  ini.WriteInteger(Print, "LS2", s.SolderMask2Colour);
  ini.WriteInteger(Print, "BP", s.DrillPlanColour);
  ini.WriteInteger(Print, "LS_LA", s.MaskOffsetPads);
  ini.WriteInteger(Print, "LS_SMD", s.MaskOffsetSmdPads);
  ini.WriteInteger(Print, "LS_Sonstige", s.MaskOffsetOthers);
  ini.WriteInteger(Print, "BP_Height", s.DrillPlanTextHeight);
  ini.WriteBool(Print, "Gitter", s.Grid);
  ini.WriteBool(Print, "Infozeile", s.InfoLine);
}

namespace {

constexpr std::string_view Drc = "DRC";
struct DrcCheck {
  const char* Key;
  bool DrcSettings::*Member;
};
constexpr DrcCheck DrcChecks[] = {
    {"Kupfer", &DrcSettings::CopperGap},         {"Bohrungen", &DrcSettings::DrillGap},
    {"BohrMin", &DrcSettings::DrillMin},         {"BohrMax", &DrcSettings::DrillMax},
    {"TrackMin", &DrcSettings::TrackMin},        {"RingMin", &DrcSettings::RingMin},
    {"BestMin", &DrcSettings::SilkscreenMin},    {"SilkOnPad", &DrcSettings::SilkscreenOnPads},
    {"HoleOnSMD", &DrcSettings::HolesInSmdPads}, {"PadOhneLS", &DrcSettings::PadsWithoutMask},
    {"LSFremd", &DrcSettings::MaskOutsidePads},
};
struct DrcLimit {
  const char* Key;
  int32_t DrcSettings::*Member;
};
constexpr DrcLimit DrcLimits[] = {
    {"WKupfer", &DrcSettings::CopperGapValue},      {"WBohrungen", &DrcSettings::DrillGapValue},
    {"WBohrMin", &DrcSettings::DrillMinValue},      {"WBohrMax", &DrcSettings::DrillMaxValue},
    {"WTrackMin", &DrcSettings::TrackMinValue},     {"WRingMin", &DrcSettings::RingMinValue},
    {"WBestMin", &DrcSettings::SilkscreenMinValue},
};

}  // namespace

DrcSettings LoadDrcSettings(const IniFile& ini) {
  DrcSettings s;
  // The check switches are read leniently as flags, and every limit in DrcLimits shares the same
  // range.
  for (const DrcCheck& c : DrcChecks) s.*c.Member = ini.ReadFlag(Drc, c.Key, s.*c.Member);
  // A limit of the check panel: 0..99.99 mm, as far as its spin edits reach.
  for (const DrcLimit& l : DrcLimits) s.*l.Member = ReadWithin(ini, Drc, l.Key, s.*l.Member, 0, 999900);
  return s;
}

void SaveDrcSettings(const DrcSettings& s, IniFile& ini) {
  for (const DrcCheck& c : DrcChecks) ini.WriteBool(Drc, c.Key, s.*c.Member);
  for (const DrcLimit& l : DrcLimits) ini.WriteInteger(Drc, l.Key, s.*l.Member);
}

AutorouterSettings LoadAutorouterSettings(const IniFile& ini) {
  AutorouterSettings s;
  s.FollowGrid = ini.ReadFlag("AutoRouter", "Raster", s.FollowGrid);
  // 500..99900 units is 0.05..9.99 mm, for both track width and clearance.
  s.Width = ReadWithin(ini, "AutoRouter", "Width", s.Width, 500, 99900);
  s.Clearance = ReadWithin(ini, "AutoRouter", "Abstand", s.Clearance, 500, 99900);
  return s;
}

void SaveAutorouterSettings(const AutorouterSettings& s, IniFile& ini) {
  ini.WriteBool("AutoRouter", "Raster", s.FollowGrid);
  ini.WriteInteger("AutoRouter", "Width", s.Width);
  ini.WriteInteger("AutoRouter", "Abstand", s.Clearance);
}

namespace {
constexpr std::string_view Milling = "Fraesen";
}

MillingSettings LoadMillingSettings(const IniFile& ini) {
  MillingSettings s;
  s.MinimalFeedForDrills = ini.ReadFlag(Milling, "Vorschub", s.MinimalFeedForDrills);
  // Only 0 or 1 is accepted.
  s.HpglUnit = ReadWithin(ini, Milling, "Skalierung", s.HpglUnit, 0, 1);
  s.SaveJobList = ini.ReadFlag(Milling, "Jobliste", s.SaveJobList);
  s.SeparateFiles = ini.ReadFlag(Milling, "GetrennteDateien", s.SeparateFiles);
  // Widths accept 0..5 mm (0..50000 units); the reference-hole distance accepts 0..30 mm.
  s.Width = ReadWithin(ini, Milling, "Breite", s.Width, 0, 5 * Mm);
  s.CircleWidth = ReadWithin(ini, Milling, "CI_Breite", s.CircleWidth, 0, 5 * Mm);
  s.DrillKind = ReadWithin(ini, Milling, "BohrenArt", s.DrillKind, 0, 2);
  for (size_t i = 0; i < s.ReferenceHoles.size(); ++i)
    s.ReferenceHoles[i] = ini.ReadFlag(Milling, "Passbohrung" + std::to_string(i + 1), s.ReferenceHoles[i]);
  s.ReferenceHoleDistance = ReadWithin(ini, Milling, "PassbohrungenAbstand", s.ReferenceHoleDistance, 0, 30 * Mm);
  return s;
}

void SaveMillingSettings(const MillingSettings& s, IniFile& ini) {
  ini.WriteBool(Milling, "Vorschub", s.MinimalFeedForDrills);
  ini.WriteInteger(Milling, "Skalierung", s.HpglUnit);
  ini.WriteBool(Milling, "Jobliste", s.SaveJobList);
  ini.WriteBool(Milling, "GetrennteDateien", s.SeparateFiles);
  ini.WriteInteger(Milling, "Breite", s.Width);
  ini.WriteInteger(Milling, "CI_Breite", s.CircleWidth);
  ini.WriteInteger(Milling, "BohrenArt", s.DrillKind);
  for (size_t i = 0; i < s.ReferenceHoles.size(); ++i)
    ini.WriteBool(Milling, "Passbohrung" + std::to_string(i + 1), s.ReferenceHoles[i]);
  ini.WriteInteger(Milling, "PassbohrungenAbstand", s.ReferenceHoleDistance);
}

PhotoViewSettings LoadPhotoViewSettings(const IniFile& ini) {
  PhotoViewSettings s;
  s.Silkscreen = ini.ReadFlag("RealAnsicht", "Best", s.Silkscreen);
  s.XRay = ini.ReadFlag("RealAnsicht", "XRay", s.XRay);
  s.BoardColour = ReadWithin(ini, "RealAnsicht", "PL_Color", s.BoardColour, 0, 2);
  s.MaskColour = ReadWithin(ini, "RealAnsicht", "LS_Color", s.MaskColour, 0, 2);
  return s;
}

void SavePhotoViewSettings(const PhotoViewSettings& s, IniFile& ini) {
  ini.WriteBool("RealAnsicht", "Best", s.Silkscreen);
  ini.WriteBool("RealAnsicht", "XRay", s.XRay);
  ini.WriteInteger("RealAnsicht", "PL_Color", s.BoardColour);
  ini.WriteInteger("RealAnsicht", "LS_Color", s.MaskColour);
}

namespace {
constexpr std::string_view PartListExport = "BT_Export";
constexpr int PartListColumnCodes = 8;
}  // namespace

PartListExportSettings LoadPartListExportSettings(const IniFile& ini) {
  PartListExportSettings s;
  // Any key in the section shows it was saved, so the default columns are replaced even when no
  // "R" key exists. Saving always writes "Delimiter" and other keys into this section, so an empty
  // saved list loads back as empty.
  if (!ini.KeyNames(PartListExport).empty()) {
    s.Columns.clear();
    // At most 32 entries are looked at. The first missing key (-1) ends the list, while a code out
    // of range or repeated is skipped without ending it. For example, R0=3, R1=3, R2=9, R3=1 and
    // no R4 give {3, 1}.
    for (int i = 0; i < PartListColumnCodes * 4; ++i) {
      const int code = ini.ReadInteger(PartListExport, "R" + std::to_string(i), -1);
      if (code == -1) break;
      if (code >= 1 && code <= PartListColumnCodes &&
          std::find(s.Columns.begin(), s.Columns.end(), code) == s.Columns.end())
        s.Columns.push_back(code);
    }
  }
  const int delimiter = ini.ReadInteger(PartListExport, "Delimiter", s.Delimiter);
  // Only these three codes are accepted; any other keeps the default.
  if (delimiter == 44 || delimiter == 59 || delimiter == 9) s.Delimiter = delimiter;
  s.LayerTop = ini.ReadString(PartListExport, "LayerTop", s.LayerTop);
  s.LayerBottom = ini.ReadString(PartListExport, "LayerBottom", s.LayerBottom);
  // The unit must be 0 or 1, and the decimals 0..4.
  s.Unit = ReadWithin(ini, PartListExport, "Unit", s.Unit, 0, 1);
  s.Decimals = ReadWithin(ini, PartListExport, "NK", s.Decimals, 0, 4);
  s.DeleteTrailingZeros = ini.ReadFlag(PartListExport, "ZeroDel", s.DeleteTrailingZeros);
  s.RotationPrefix = ini.ReadFlag(PartListExport, "RPrefix", s.RotationPrefix);
  return s;
}

void SavePartListExportSettings(const PartListExportSettings& s, IniFile& ini) {
  // Erasing first also removes "R" keys beyond the length of the new list.
  ini.EraseSection(PartListExport);  // only the chosen columns appear
  for (size_t i = 0; i < s.Columns.size(); ++i) ini.WriteInteger(PartListExport, "R" + std::to_string(i), s.Columns[i]);
  ini.WriteInteger(PartListExport, "Delimiter", s.Delimiter);
  ini.WriteString(PartListExport, "LayerTop", s.LayerTop);
  ini.WriteString(PartListExport, "LayerBottom", s.LayerBottom);
  ini.WriteInteger(PartListExport, "Unit", s.Unit);
  ini.WriteInteger(PartListExport, "NK", s.Decimals);
  ini.WriteBool(PartListExport, "ZeroDel", s.DeleteTrailingZeros);
  ini.WriteBool(PartListExport, "RPrefix", s.RotationPrefix);
}

PartListColumns LoadPartListColumns(const IniFile& ini) {
  PartListColumns s;
  for (size_t i = 0; i < s.Widths.size(); ++i)
    s.Widths[i] = ReadWithin(ini, "BTList", "W" + std::to_string(i), s.Widths[i], 1, 8000);
  return s;
}

void SavePartListColumns(const PartListColumns& s, IniFile& ini) {
  for (size_t i = 0; i < s.Widths.size(); ++i) ini.WriteInteger("BTList", "W" + std::to_string(i), s.Widths[i]);
}

// Number of sort orders for a selector kind; an unknown kind gives 0.
int SelectorSortingCount(int kind) {
  switch (kind) {
    case 0:
    case 1: return 4;  // drill, ring, size, shape
    case 2:
    case 3: return 1;  // size; width
    case 4: return 3;  // height, thickness, string
    default: return 0;
  }
}

SelectorSettings LoadSelectorSettings(const IniFile& ini) {
  SelectorSettings s;
  s.Kind = ReadWithin(ini, "Selector", "TYP", s.Kind, 0, 4);
  // The kind is read first because it bounds the sorting: kind 2 accepts only 0, and kind 4
  // accepts 0..2. If the stored kind is rejected, the bound comes from the default kind.
  s.Sorting = ReadWithin(ini, "Selector", "SORT", s.Sorting, 0, SelectorSortingCount(s.Kind) - 1);
  // Layers must lie in 0..2.
  s.Layers = ReadWithin(ini, "Selector", "LAYER", s.Layers, 0, 2);
  return s;
}

void SaveSelectorSettings(const SelectorSettings& s, IniFile& ini) {
  ini.WriteInteger("Selector", "TYP", s.Kind);
  ini.WriteInteger("Selector", "SORT", s.Sorting);
  ini.WriteInteger("Selector", "LAYER", s.Layers);
}

FeatureSettings LoadFeatureSettings(const IniFile& ini) {
  FeatureSettings s;
  s.Calibration = LoadPrintCalibration(ini);
  s.Print = LoadPrintSettings(ini);
  s.Drc = LoadDrcSettings(ini);
  s.Autorouter = LoadAutorouterSettings(ini);
  s.Milling = LoadMillingSettings(ini);
  s.PhotoView = LoadPhotoViewSettings(ini);
  s.PartListExport = LoadPartListExportSettings(ini);
  s.PartList = LoadPartListColumns(ini);
  s.Selector = LoadSelectorSettings(ini);
  return s;
}

void SaveFeatureSettings(const FeatureSettings& s, IniFile& ini) {
  SavePrintCalibration(s.Calibration, ini);
  SavePrintSettings(s.Print, ini);
  SaveDrcSettings(s.Drc, ini);
  SaveAutorouterSettings(s.Autorouter, ini);
  SaveMillingSettings(s.Milling, ini);
  SavePhotoViewSettings(s.PhotoView, ini);
  SavePartListExportSettings(s.PartListExport, ini);
  SavePartListColumns(s.PartList, ini);
  SaveSelectorSettings(s.Selector, ini);
}

}  // namespace lumvek
