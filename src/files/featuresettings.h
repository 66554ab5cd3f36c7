#pragma once
// The sections of the settings file that belong to the dialogs and panels of
// other features: printing ("PRINT_CORRECTION", "Drucken"), the design rule
// check ("DRC"), the autorouter ("AutoRouter"), isolation milling ("Fraesen"),
// the photo view ("RealAnsicht"), the part list and its export ("BTList",
// "BT_Export") and the selector ("Selector"); the file's own section and key
// names are given in quotes beside the fields. Each section is a plain struct with the defaults its
// dialog starts from, read leniently (a missing or unusable key, or a number
// outside what the dialog offers, gives the default) and written only by its
// owner. Lengths are internal units (1/10000 mm), colours 0x00BBGGRR.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/inifile.h"

namespace lumvek {

// "PRINT_CORRECTION": the printer's scale factors × 1000000, each 0.8..1.2.
struct PrintCalibration {
  int X = 1000000;
  int Y = 1000000;
  bool operator==(const PrintCalibration&) const = default;
};

// "Drucken": the print dialog.
struct PrintSettings {
  // Print colours of C1, S1, C2, S2, I1, I2 and O (K1, B1, K2, B2, I1, I2, U).
  std::array<int, 7> LayerColours{0x000000, 0x0000FF, 0x000000, 0x0000FF, 0x808000, 0x800080, 0x00FF00};
  int SolderMask1Colour = 0;            // "LS1"
  int SolderMask2Colour = 0;            // "LS2"
  int DrillPlanColour = 0;              // "BP"
  int32_t MaskOffsetPads = 3000;        // "LS_LA"
  int32_t MaskOffsetSmdPads = 1000;     // "LS_SMD"
  int32_t MaskOffsetOthers = 100;       // "LS_Sonstige"
  int32_t DrillPlanTextHeight = 10000;  // "BP_Height"
  bool Grid = true;                     // "Gitter"
  bool InfoLine = true;                 // "Infozeile"
  bool operator==(const PrintSettings&) const = default;
};

// "DRC": which checks run and their limits.
struct DrcSettings {
  bool CopperGap = true, DrillGap = true, DrillMin = true, DrillMax = true, TrackMin = true, RingMin = true,
       SilkscreenMin = true, SilkscreenOnPads = true, HolesInSmdPads = true, PadsWithoutMask = true,
       MaskOutsidePads = true;
  int32_t CopperGapValue = 1500;      // "WKupfer"
  int32_t DrillGapValue = 5000;       // "WBohrungen"
  int32_t DrillMinValue = 3000;       // "WBohrMin"
  int32_t DrillMaxValue = 80000;      // "WBohrMax"
  int32_t TrackMinValue = 2000;       // "WTrackMin"
  int32_t RingMinValue = 2000;        // "WRingMin"
  int32_t SilkscreenMinValue = 1500;  // "WBestMin"
  bool operator==(const DrcSettings&) const = default;
};

// "AutoRouter": width and clearance 0.05..9.99 mm.
struct AutorouterSettings {
  bool FollowGrid = true;  // "Raster"
  int32_t Width = 4000;
  int32_t Clearance = 2000;  // "Abstand"
  bool operator==(const AutorouterSettings&) const = default;
};

// "Fraesen": isolation milling.
struct MillingSettings {
  bool MinimalFeedForDrills = false;     // "Vorschub"
  int HpglUnit = 1;                      // "Skalierung": 0 one mil, 1 1/40 mm
  bool SaveJobList = false;              // "Jobliste"
  bool SeparateFiles = false;            // "GetrennteDateien"
  int32_t Width = 0;                     // "Breite", 0..5 mm
  int32_t CircleWidth = 0;               // "CI_Breite", 0..5 mm
  int DrillKind = 1;                     // "BohrenArt": 0 milled circles, 1 one drill, 2 one drill per diameter
  std::array<bool, 8> ReferenceHoles{};  // "Passbohrung1" .. "Passbohrung8"
  int32_t ReferenceHoleDistance = 0;     // "PassbohrungenAbstand", 0..30 mm
  bool operator==(const MillingSettings&) const = default;
};

// "RealAnsicht": the photo view.
struct PhotoViewSettings {
  bool Silkscreen = true;  // "Best"
  bool XRay = true;
  int BoardColour = 0;  // "PL_Color": green, blue, copper
  int MaskColour = 0;   // "LS_Color": gold, silver, none
  bool operator==(const PhotoViewSettings&) const = default;
};

// "BT_Export": the part-list export.
struct PartListExportSettings {
  // Column codes in export order (R0, R1, ...): 1 number, 2 ID, 3 value,
  // 4 layer, 5 position, 6 rotation, 7 package, 8 comment.
  std::vector<int> Columns{1, 2, 3, 4, 5, 6};
  int Delimiter = 9;  // "Delimiter", a character code: 44 comma, 59 semicolon, 9 tab
  std::string LayerTop = "Top";
  std::string LayerBottom = "Bottom";
  int Unit = 0;                      // 0 mm, 1 mil
  int Decimals = 2;                  // "NK", 0..4
  bool DeleteTrailingZeros = false;  // "ZeroDel"
  bool RotationPrefix = false;       // "RPrefix"
  bool operator==(const PartListExportSettings&) const = default;
};

// "BTList": the part list's column widths in pixels.
struct PartListColumns {
  std::array<int, 7> Widths{24, 46, 46, 34, 40, 62, 70};
  bool operator==(const PartListColumns&) const = default;
};

// "Selector": the chosen kind (0 pads, 1 vias, 2 SMD pads, 3 tracks, 4 texts),
// the sorting key of that kind, and the layer filter (0 copper, 1 silkscreen
// and outline, 2 all).
struct SelectorSettings {
  int Kind = 0;     // "TYP"
  int Sorting = 0;  // "SORT"
  int Layers = 0;   // "LAYER"
  bool operator==(const SelectorSettings&) const = default;
};

PrintCalibration LoadPrintCalibration(const IniFile& ini);
void SavePrintCalibration(const PrintCalibration& settings, IniFile& ini);
PrintSettings LoadPrintSettings(const IniFile& ini);
void SavePrintSettings(const PrintSettings& settings, IniFile& ini);
DrcSettings LoadDrcSettings(const IniFile& ini);
void SaveDrcSettings(const DrcSettings& settings, IniFile& ini);
AutorouterSettings LoadAutorouterSettings(const IniFile& ini);
void SaveAutorouterSettings(const AutorouterSettings& settings, IniFile& ini);
MillingSettings LoadMillingSettings(const IniFile& ini);
void SaveMillingSettings(const MillingSettings& settings, IniFile& ini);
PhotoViewSettings LoadPhotoViewSettings(const IniFile& ini);
void SavePhotoViewSettings(const PhotoViewSettings& settings, IniFile& ini);
// A stored column list is read from R0 until a key is missing; codes outside
// 1..8 and repeated codes are skipped. Without the section the default
// columns apply. Saving erases the section first.
PartListExportSettings LoadPartListExportSettings(const IniFile& ini);
void SavePartListExportSettings(const PartListExportSettings& settings, IniFile& ini);
PartListColumns LoadPartListColumns(const IniFile& ini);
void SavePartListColumns(const PartListColumns& settings, IniFile& ini);
SelectorSettings LoadSelectorSettings(const IniFile& ini);
void SaveSelectorSettings(const SelectorSettings& settings, IniFile& ini);

// The number of sorting keys the selector offers for a kind (0 for no such kind).
int SelectorSortingCount(int kind);

// Every section above, for the settings listing and the round trip.
struct FeatureSettings {
  PrintCalibration Calibration;
  PrintSettings Print;
  DrcSettings Drc;
  AutorouterSettings Autorouter;
  MillingSettings Milling;
  PhotoViewSettings PhotoView;
  PartListExportSettings PartListExport;
  PartListColumns PartList;
  SelectorSettings Selector;
  bool operator==(const FeatureSettings&) const = default;
};
FeatureSettings LoadFeatureSettings(const IniFile& ini);
void SaveFeatureSettings(const FeatureSettings& settings, IniFile& ini);

}  // namespace lumvek
