/*
 * Holds the table of the eleven Gerber kinds, with each kind's source layer, layer tag, settings
 * key and default suffix. Lookups by kind and by key read this table. Other functions decide from
 * a board's elements which kinds it can export, and build file-name prefixes from the document and
 * board names.
 */
#include "output/gerberkinds.h"

#include <filesystem>

namespace lumvek {

namespace {

// The table is indexed by kind − 1. Both mask kinds and both SMD mask kinds read the outer copper
// layers C1 and C2.
const GerberKindData kKinds[GerberKindCount] = {
    {GerberCopperTop, LayerC1, "COPPER_TOP", "K1", "_copper_top.gbr"},
    {GerberCopperBottom, LayerC2, "COPPER_BOTTOM", "K2", "_copper_bottom.gbr"},
    {GerberSilkTop, LayerS1, "SILK_TOP", "B1", "_silkscreen_top.gbr"},
    {GerberSilkBottom, LayerS2, "SILK_BOTTOM", "B2", "_silkscreen_bottom.gbr"},
    {GerberInner1, LayerI1, "COPPER_INNER1", "I1", "_copper_inner1.gbr"},
    {GerberInner2, LayerI2, "COPPER_INNER2", "I2", "_copper_inner2.gbr"},
    {GerberOutline, LayerO, "OUTLINE", "U", "_outline.gbr"},
    {GerberMaskTop, LayerC1, "SOLDERMASK_TOP", "LS1", "_soldermask_top.gbr"},
    {GerberMaskBottom, LayerC2, "SOLDERMASK_BOTTOM", "LS2", "_soldermask_bottom.gbr"},
    {GerberSmdMaskTop, LayerC1, "SMDMASK_TOP", "SMD1", "_smdmask_top.gbr"},
    {GerberSmdMaskBottom, LayerC2, "SMDMASK_BOTTOM", "SMD2", "_smdmask_bottom.gbr"},
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

const GerberKindData& GerberKindInfo(int kind) {
  // Any kind outside 1…11 falls back to the data for kind 1.
  if (kind < 1 || kind > GerberKindCount) kind = 1;
  return kKinds[kind - 1];
}

// Only the given key is upper-cased. Table keys are stored in capitals, so "ls1" matches and
// returns kind 8.
int GerberKindOfKey(const std::string& key) {
  for (const auto& k : kKinds) {
    const std::string name = k.Key;
    if (name.size() != key.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size(); ++i) same = same && Upper(key[i]) == name[i];
    if (same) return k.Kind;
  }
  return 0;
}

GerberNames DefaultGerberSuffixes() {
  GerberNames names;
  for (int i = 0; i < GerberKindCount; ++i) names[i] = kKinds[i].DefaultSuffix;
  return names;
}

bool IsMaskCutoutZone(const Element& e) {
  return e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2);
}

// Every element is tested against every kind. One element can enable several kinds, for example a
// copper file and its solder mask.
std::array<bool, GerberKindCount> EnabledGerberKinds(const Board& board) {
  std::array<bool, GerberKindCount> enabled{};
  const bool multilayer = board.IsMultilayer();
  for (const auto& e : board.Objects) {
    for (int kind : {GerberCopperTop, GerberCopperBottom, GerberSilkTop, GerberSilkBottom, GerberInner1, GerberInner2})
      if (IsOnLayer(*e, GerberKindInfo(kind).Layer, multilayer)) enabled[kind - 1] = true;
    for (int kind : {GerberMaskTop, GerberMaskBottom})
      if (e->SolderMask && IsOnLayer(*e, GerberKindInfo(kind).Layer, multilayer)) enabled[kind - 1] = true;
    if (e->Kind == KindSmdPad && e->Layer == LayerC1) enabled[GerberSmdMaskTop - 1] = true;
    if (e->Kind == KindSmdPad && e->Layer == LayerC2) enabled[GerberSmdMaskBottom - 1] = true;
  }
  enabled[GerberOutline - 1] = true;
  return enabled;
}

// Any single element on the outline layer turns the frame default off.
bool OutlineFrameDefault(const Board& board) {
  for (const auto& e : board.Objects)
    if (e->Layer == LayerO) return false;
  return true;
}

// Every byte up to and including space counts as blank, control characters too, so an all-blank
// name becomes empty.
std::string SanitizeFileName(const std::string& name) {
  size_t first = 0, last = name.size();
  while (first < last && static_cast<unsigned char>(name[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(name[last - 1]) <= ' ') --last;
  std::string out = name.substr(first, last - first);
  for (char& c : out)
    if (std::string_view("<>:\"/\\~?*|").find(c) != std::string_view::npos) c = '_';
  return out;
}

std::string DocumentBaseName(const LayoutDocument& doc) { return std::filesystem::path(doc.FileName).stem().string(); }

// A board index out of range, or a document with only one board, adds no suffix.
std::string GerberPrefix(const LayoutDocument& doc, int board) {
  std::string prefix = DocumentBaseName(doc);
  if (doc.Boards.size() >= 2 && board >= 0 && board < int(doc.Boards.size()))
    prefix += "-[" + SanitizeFileName(TabCaption(*doc.Boards[board])) + "]";
  return prefix;
}

}  // namespace lumvek
