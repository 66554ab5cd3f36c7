#pragma once
// The settings of the Gerber and drill exports as LUMVEK60.INI keeps them:
// section "Gerber" (file-name suffixes and the four mask offsets, offsets in
// hundredths of a millimetre) and section "Excellon" (format and switches).
// The option "Use origin in CAM-export" lives with the general options.
#include "files/inifile.h"
#include "output/excellonfile.h"
#include "output/gerberexport.h"

namespace lumvek {

// The eleven suffixes (keys "K1" … "SMD2"); missing keys give the defaults.
TGerberNames ReadGerberSuffixes(const TIniFile& ini);
void WriteGerberSuffixes(const TGerberNames& suffixes, TIniFile& ini);

// The mask offsets "LS_Offset_LA" (30), "LS_Offset_SMD" (10),
// "LS_Offset_Sonstige" (10) and "SMD_Maske_Offset" (0), in 1/100 mm, into the
// options (mm). Values outside the dialog's range −9.99 … 9.99 mm are limited.
void ReadGerberOffsets(const TIniFile& ini, TGerberOptions& options);
void WriteGerberOffsets(const TGerberOptions& options, TIniFile& ini);

// The stored part of the drill options ("MM32", "MM33", "Zoll", "Zero",
// "Komma", "M71", "G90", "Kommentare"); the rest keeps its value.
void ReadExcellonSettings(const TIniFile& ini, TExcellonOptions& options);
void WriteExcellonSettings(const TExcellonOptions& options, TIniFile& ini);

// The options an unattended export uses: the stored ones, with the general
// option "CAM_Nullpunkt" (section "Optionen").
struct TCamSettings {
  TGerberOptions Gerber;
  TGerberNames Suffixes = DefaultGerberSuffixes();
  TExcellonOptions Excellon;
};
TCamSettings ReadCamSettings(const TIniFile& ini);

}  // namespace lumvek
