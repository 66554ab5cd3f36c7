#pragma once
// The Gerber export of one board: which elements go into each kind of file,
// with which growth, and the run that writes the chosen files into a folder.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/document.h"
#include "output/camboard.h"
#include "output/gerberkinds.h"

namespace lumvek {

class GerberFile;

// Every option of the export dialog with its default. Offsets are in mm, as
// the dialog's spin edits hold them (−9.99 … 9.99, two decimals).
struct GerberOptions {
  std::array<bool, GerberKindCount> Kinds{};  // the files to write, index kind − 1
  bool UseOrigin = true;             // program option: use the origin in CAM export
  bool Mirror = false;               // every X becomes A − X (A: board width, or 0 with the origin)
  bool PunchDrills = false;          // copper files: clear the drill holes at the end
  bool CenterPunch = false;          //   … as 0.3 mm marks instead of full holes
  bool MaskPads = true;              // solder mask: grow through-hole pads by MaskPadOffsetMm
  double MaskPadOffsetMm = 0.30;
  bool MaskSmd = true;               //   … SMD pads by MaskSmdOffsetMm
  double MaskSmdOffsetMm = 0.10;
  bool MaskOthers = true;            //   … every other element by MaskOtherOffsetMm
  double MaskOtherOffsetMm = 0.10;
  bool InvertedMask = false;         // solder mask drawn as openings cleared from a board-sized region
  double SmdMaskOffsetMm = 0.0;      // SMD (paste) mask growth
  bool InvertedSmdMask = false;
  bool Frame = true;                 // outline file: draw the board frame with a 0.002 mm pen
};

// Asked before an existing file is replaced; false skips that file.
using OverwriteQuestion = std::function<bool(const std::string& path)>;

class GerberExport {
 public:
  // The origin move (when in use) is made here, on a copy of the board, and
  // lasts as long as this object.
  GerberExport(const Board& board, const GerberOptions& options);

  // The whole text of one kind of file (1..11), whatever the Kinds boxes say.
  std::string FileText(int kind) const;

  // Writes every kind checked in the options to folder + names[kind − 1], in
  // kind order, each through a temporary file that is renamed when complete.
  // The folder must exist (FileError otherwise, nothing written). A write
  // error ends the run with FileError; Written() then holds the files
  // finished before it.
  void WriteFiles(const std::string& folder, const GerberNames& names, const OverwriteQuestion& ask = nullptr);
  const std::vector<std::string>& Written() const { return written_; }

 private:
  void Frame(GerberFile& file) const;
  void NormalPass(GerberFile& file, int layer) const;
  void ClearancePass(GerberFile& file, int layer) const;
  void ThermalPass(GerberFile& file, int layer) const;
  void DrillMarks(GerberFile& file, int layer) const;
  void CopperFile(GerberFile& file, int layer) const;
  void SolderMaskFile(GerberFile& file, int layer) const;
  void SmdMaskFile(GerberFile& file, int layer) const;
  bool Belongs(const Element& e, int layer) const;

  CamBoard cam_;
  const Board& board_;  // the moved copy
  GerberOptions options_;
  std::vector<std::string> written_;
};

// The folder with a trailing "/".
std::string WithTrailingSlash(const std::string& folder);

// The message for an output folder that does not exist.
std::string MissingFolderMessage(const std::string& folder);

// The unattended export of every kind the board can have (EnabledGerberKinds,
// the frame as the dialog proposes it), named baseName + default suffix, no
// questions asked. The Kinds and Frame fields of the options are ignored.
// Returns the paths written.
std::vector<std::string> ExportAllLayers(const Board& board, const std::string& baseName, const std::string& folder,
                                         GerberOptions options, const GerberNames& suffixes = DefaultGerberSuffixes());

// The SMD mask growth for an SMD pad: a negative offset is limited so that
// the opening keeps at least 0.05 mm in both directions.
int32_t LimitedSmdMaskOffset(int32_t d, double sizeX, double sizeY);

}  // namespace lumvek
