#pragma once
// The eleven kinds of Gerber file, in the order they are written, and what
// decides which of them a board can have.
#include <array>
#include <string>

#include "model/document.h"

namespace lumvek {

enum GerberFileKind : int {
  GerberCopperTop = 1,
  GerberCopperBottom = 2,
  GerberSilkTop = 3,
  GerberSilkBottom = 4,
  GerberInner1 = 5,
  GerberInner2 = 6,
  GerberOutline = 7,
  GerberMaskTop = 8,
  GerberMaskBottom = 9,
  GerberSmdMaskTop = 10,
  GerberSmdMaskBottom = 11,
};
constexpr int GerberKindCount = 11;

struct GerberKindData {
  int Kind;
  int Layer;                  // the board layer the file is made from
  const char* Tag;            // after "%LN"
  const char* Key;            // settings key of the file-name suffix ("K1" … "SMD2")
  const char* DefaultSuffix;  // "_copper_top.gbr" …
};

// Kind 1..11.
const GerberKindData& GerberKindInfo(int kind);
// The kind whose key is given, compared without regard to case; 0 for none.
int GerberKindOfKey(const std::string& key);

using GerberNames = std::array<std::string, GerberKindCount>;  // index kind − 1
GerberNames DefaultGerberSuffixes();

// A zone on C1 or C2 that cuts the solder mask; it is never copper.
bool IsMaskCutoutZone(const Element& e);

// The kinds a board can be exported as (index kind − 1): copper, silkscreen
// and inner layers with at least one element; the outline always; the solder
// masks when an element of C1 or C2 has its solder-mask flag; the SMD masks
// when an SMD pad lies on C1 or C2.
std::array<bool, GerberKindCount> EnabledGerberKinds(const Board& board);
// The outline file draws the board frame by default only when the outline
// layer is empty.
bool OutlineFrameDefault(const Board& board);

// Trimmed, with each of < > : " / \ ~ ? * | replaced by "_".
std::string SanitizeFileName(const std::string& name);
// The document's file name without folder and extension.
std::string DocumentBaseName(const LayoutDocument& doc);
// The base name, followed by "-[" + sanitised board name + "]" when the
// document holds two or more boards.
std::string GerberPrefix(const LayoutDocument& doc, int board);

}  // namespace lumvek
