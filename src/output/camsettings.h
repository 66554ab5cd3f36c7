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
GerberNames ReadGerberSuffixes(const IniFile& ini);
void WriteGerberSuffixes(const GerberNames& suffixes, IniFile& ini);

// The mask offsets "LS_Offset_LA" (30), "LS_Offset_SMD" (10),
// "LS_Offset_Sonstige" (10) and "SMD_Maske_Offset" (0), in 1/100 mm, into the
// options (mm). Values outside the dialog's range −9.99 … 9.99 mm are limited.
void ReadGerberOffsets(const IniFile& ini, GerberOptions& options);
void WriteGerberOffsets(const GerberOptions& options, IniFile& ini);

// The stored part of the drill options ("MM32", "MM33", "Zoll", "Zero",
// "Komma", "M71", "G90", "Kommentare"); the rest keeps its value.
void ReadExcellonSettings(const IniFile& ini, ExcellonOptions& options);
void WriteExcellonSettings(const ExcellonOptions& options, IniFile& ini);

// The options an unattended export uses: the stored ones, with the general
// option "CAM_Nullpunkt" (section "Optionen").
struct CamSettings {
  GerberOptions Gerber;
  GerberNames Suffixes = DefaultGerberSuffixes();
  ExcellonOptions Excellon;
};
CamSettings ReadCamSettings(const IniFile& ini);

}  // namespace lumvek
