/*
 * Builds each Gerber file's text from the board as moved for the user origin and writes the
 * enabled kinds into a folder. FileText opens a GerberFile mirrored about 0 or the board width,
 * hands the kind to the copper, mask, SMD-mask or plain pass, and finishes the file. WriteFiles
 * loops over the kinds; ExportAllLayers is the path without questions, enabling the kinds and
 * frame the board calls for.
 */
#include "output/gerberexport.h"

#include <filesystem>

#include "files/fileerror.h"
#include "files/wholefile.h"
#include "geometry/groundplane.h"
#include "model/rounding.h"
#include "output/gerberfile.h"

namespace lumvek {

namespace {
// 10000 units per millimetre: 0.30 mm gives 3000.
int32_t MmToUnits(double mm) { return RoundHalfEven(mm * 10000); }
}  // namespace

GerberExport::GerberExport(const Board& board, const GerberOptions& options)
    : cam_(board, options.UseOrigin), board_(cam_.OutputBoard()), options_(options) {}

bool GerberExport::Belongs(const Element& e, int layer) const { return IsOnLayer(e, layer, board_.IsMultilayer()); }

void GerberExport::Frame(GerberFile& file) const {
  // With the origin in use the zero point is Gerber (0, 0), so the board's
  // top-left corner lies at minus the zero point.
  const int32_t w = board_.Settings.Width, h = board_.Settings.Height;
  // Without the origin, fx = 0 and fy = −h put the corners at (0, h), (w, h), (w, 0) and (0, 0).
  const int32_t fx = options_.UseOrigin ? board_.Settings.ZeroX : 0;
  const int32_t fy = options_.UseOrigin ? board_.Settings.ZeroY : -h;
  file.MoveTo(-fx, -fy);
  file.DrawTo(w - fx, -fy);
  file.DrawTo(w - fx, -h - fy);
  file.DrawTo(-fx, -h - fy);
  file.DrawTo(-fx, -fy);
}

void GerberExport::NormalPass(GerberFile& file, int layer) const {
  for (const auto& e : board_.Objects)
    if (Belongs(*e, layer) && !e->Cutout && !IsMaskCutoutZone(*e)) file.WriteObject(*e, 0, false);
}

void GerberExport::ClearancePass(GerberFile& file, int layer) const {
  for (const auto& e : board_.Objects) {
    // Drawn after SetClear, these cut the plane: cutouts at their own size, other objects grown by
    // their clearance, hatched zones without clearance at their own size.
    if (!Belongs(*e, layer) || IsMaskCutoutZone(*e)) continue;
    if (e->Cutout)
      file.WriteObject(*e, 0, true);
    else if (e->Clearance > 0)
      file.WriteObject(*e, e->Clearance, true);
    else if (e->Clearance == 0 && e->Kind == KindZone && e->Hatched())
      file.WriteObject(*e, 0, true);
  }
}

void GerberExport::ThermalPass(GerberFile& file, int layer) const {
  for (const auto& e : board_.Objects) {
    // Only pads marked as thermal get thermals, drawn dark again over their clearances.
    if (!Belongs(*e, layer) || !IsAnyPad(*e) || !e->Thermal()) continue;
    if (e->Kind == KindPad)
      file.WritePadThermals(*e, layer);
    else if (e->Kind == KindSmdPad)
      file.WriteSmdThermals(*e);
  }
}

void GerberExport::DrillMarks(GerberFile& file, int layer) const {
  file.BeginDrillMarks();
  const int32_t h = board_.Settings.Height;
  for (const auto& e : board_.Objects) {
    if (e->Kind != KindPad || !Belongs(*e, layer)) continue;
    file.MoveTo(RoundHalfEven(e->X), RoundHalfEven(double(e->Y) + h));
    // The pen is the drill diameter, or 3000 units (0.3 mm) for every pad with CenterPunch.
    file.SelectPen(options_.CenterPunch ? 3000 : RoundHalfEven(2.0 * e->DrillRadius()));
    file.Flash();
  }
}

void GerberExport::CopperFile(GerberFile& file, int layer) const {
  // With a ground plane the whole frame is a dark region, then clearances clear and thermals dark;
  // the normal objects follow in every case.
  if (HasGroundPlane(board_.Settings, layer)) {
    file.BeginRegion();
    Frame(file);
    file.EndRegion();
    file.SetClear();
    ClearancePass(file, layer);
    file.SetDark();
    ThermalPass(file, layer);
  }
  NormalPass(file, layer);
  if (options_.PunchDrills) DrillMarks(file, layer);
}

void GerberExport::SolderMaskFile(GerberFile& file, int layer) const {
  if (options_.InvertedMask) {
    file.BeginRegion();
    Frame(file);
    file.EndRegion();
    file.SetClear();
  }
  for (const auto& e : board_.Objects) {
    if (!Belongs(*e, layer)) continue;
    if (IsMaskCutoutZone(*e)) {
      file.WriteCutoutRegion(*e);
      continue;
    }
    if (!e->SolderMask || e->Cutout) continue;
    int32_t d = 0;
    // Each kind has its own switch; with it off the object is written at its own size.
    if (e->Kind == KindPad)
      d = options_.MaskPads ? MmToUnits(options_.MaskPadOffsetMm) : 0;
    else if (e->Kind == KindSmdPad)
      d = options_.MaskSmd ? MmToUnits(options_.MaskSmdOffsetMm) : 0;
    else
      d = options_.MaskOthers ? MmToUnits(options_.MaskOtherOffsetMm) : 0;
    file.WriteObject(*e, d, false);
  }
}

int32_t LimitedSmdMaskOffset(int32_t d, double sizeX, double sizeY) {
  if (d >= 0) return d;
  // A negative offset may shrink a side to no less than 500 units: size 2000 with d = −1000 gives
  // 0, so d becomes −750 and the side 500. The second test uses d as the first left it.
  if (2.0 * d + sizeX <= 500) d = -RoundHalfEven((sizeX - 500) / 2);
  if (2.0 * d + sizeY <= 500) d = -RoundHalfEven((sizeY - 500) / 2);
  return d;
}

void GerberExport::SmdMaskFile(GerberFile& file, int layer) const {
  if (options_.InvertedSmdMask) {
    file.BeginRegion();
    Frame(file);
    file.EndRegion();
    file.SetClear();
  }
  const int32_t offset = MmToUnits(options_.SmdMaskOffsetMm);
  for (const auto& e : board_.Objects) {
    if (e->Kind != KindSmdPad || e->Cutout || !Belongs(*e, layer)) continue;
    file.WriteObject(*e, LimitedSmdMaskOffset(offset, e->SmdSizeX(), e->SmdSizeY()), false);
  }
}

std::string GerberExport::FileText(int kind) const {
  const GerberKindData& info = GerberKindInfo(kind);
  const int32_t axis = options_.UseOrigin ? 0 : board_.Settings.Width;
  GerberFile file(options_.Mirror, axis, board_.Settings.Height);
  file.BeginFile(info.Tag);
  switch (info.Kind) {
    case GerberCopperTop:
    case GerberCopperBottom:
    case GerberInner1:
    case GerberInner2:
      CopperFile(file, info.Layer);
      break;
    case GerberMaskTop:
    case GerberMaskBottom:
      SolderMaskFile(file, info.Layer);
      break;
    case GerberSmdMaskTop:
    case GerberSmdMaskBottom:
      SmdMaskFile(file, info.Layer);
      break;
    case GerberOutline:
      if (options_.Frame) {
        // The outline frame uses a 20-unit pen, drawn before the layer's own objects.
        file.SelectPen(20);
        Frame(file);
      }
      NormalPass(file, info.Layer);
      break;
    default:
      NormalPass(file, info.Layer);
      break;
  }
  file.FinishFile();
  return file.Text();
}

std::string WithTrailingSlash(const std::string& folder) {
  // An empty folder stays empty, so the names stand alone.
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

std::string MissingFolderMessage(const std::string& folder) {
  return "The directory: \"" + folder + "\" does not exist.\r\rPlease select a new output folder.";
}

void GerberExport::WriteFiles(const std::string& folder, const GerberNames& names, const OverwriteQuestion& ask) {
  written_.clear();
  std::error_code error;
  // A missing folder fails before any file is written.
  if (!std::filesystem::is_directory(folder, error)) throw FileError(folder, MissingFolderMessage(folder));
  const std::string base = WithTrailingSlash(folder);
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    if (!options_.Kinds[kind - 1]) continue;
    const std::string path = base + names[kind - 1];
    // Without a question every existing file is overwritten; a declined file is skipped and not
    // listed.
    if (ask && std::filesystem::exists(path, error) && !ask(path)) continue;
    const std::string text = FileText(kind);
    WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
    // A failing write throws with the earlier files already on disk and in written_.
    written_.push_back(path);
  }
}

std::vector<std::string> ExportAllLayers(const Board& board, const std::string& baseName, const std::string& folder,
                                         GerberOptions options, const GerberNames& suffixes) {
  // options is a copy, so replacing the kinds and frame leaves the caller's options as they were.
  options.Kinds = EnabledGerberKinds(board);
  options.Frame = OutlineFrameDefault(board);
  GerberNames names;
  for (int i = 0; i < GerberKindCount; ++i) names[i] = baseName + suffixes[i];
  GerberExport exporter(board, options);
  exporter.WriteFiles(folder, names);
  return exporter.Written();
}

}  // namespace lumvek
