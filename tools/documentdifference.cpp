/*
 * Reports in words where two encoded documents first differ. Identical bytes give an empty result
 * at once. Otherwise both buffers are read into models and compared in a fixed order: the board
 * count; then for each board its name, its settings, its element count and each element; then the
 * active board and the project information. The first difference found is returned. A read failure
 * is returned as text rather than thrown. When the models match but the bytes do not, the first
 * differing byte is reported.
 */
#include "tools/documentdifference.h"

#include <algorithm>
#include <sstream>

#include "files/bytewriter.h"
#include "files/documentreader.h"
#include "files/fileerror.h"
#include "files/recordcodec.h"
#include "model/document.h"

namespace lumvek {

namespace {

// Each name carries its article so that it fits into the sentence built in ReadDifference; any
// kind not listed reads as "an element".
const char* KindName(int kind) {
  switch (kind) {
    case KindPad: return "a pad";
    case KindZone: return "a zone";
    case KindCircle: return "a circle";
    case KindTrack: return "a track";
    case KindText: return "a text";
    case KindSmdPad: return "an SMD pad";
    default: return "an element";
  }
}

// Encodes the element's fixed block with the same writer that saving uses, so every field in the
// block is compared by its bytes without being listed here.
std::vector<uint8_t> Block(const Element& e) {
  ByteWriter out;
  WriteElementBlock(out, e, false);
  return out.Bytes();
}

// The first differing part of two elements, or empty.
std::string ElementDifference(const Element& a, const Element& b) {
  // The block is compared first, so a change in any block field is reported as a byte offset
  // inside the block; the text, name and lists after it are checked only when the blocks are
  // equal.
  const auto blockA = Block(a), blockB = Block(b);
  if (blockA != blockB) {
    const size_t at = size_t(std::mismatch(blockA.begin(), blockA.end(), blockB.begin()).first - blockA.begin());
    std::ostringstream s;
    s << "its element block differs from byte " << at << " on (expected " << int(blockA[at]) << ", now "
      << int(blockB[at]) << ")";
    return s.str();
  }
  if (a.Text != b.Text) return "its text differs (expected \"" + a.Text + "\", now \"" + b.Text + "\")";
  if (a.Name != b.Name) return "its name differs (expected \"" + a.Name + "\", now \"" + b.Name + "\")";
  if (a.Groups != b.Groups) return "its groups differ";
  if (a.Points != b.Points) return "its points differ";
  if (a.Strokes.size() != b.Strokes.size()) return "its stroke count differs";
  // Strokes are compared recursively, but only the index of the first differing stroke is
  // reported, not what differs in it.
  for (size_t i = 0; i < a.Strokes.size(); ++i)
    if (!ElementDifference(*a.Strokes[i], *b.Strokes[i]).empty()) return "stroke " + std::to_string(i) + " differs";
  // Connections are compared by count only.
  if (a.Connections.size() != b.Connections.size()) return "its connection count differs";
  if (a.Package != b.Package || a.Comment != b.Comment || a.PickPlaceOffsetX != b.PickPlaceOffsetX ||
      a.PickPlaceOffsetY != b.PickPlaceOffsetY || a.PickPlaceCentre != b.PickPlaceCentre ||
      a.PickPlaceRotation != b.PickPlaceRotation || a.UsePickPlace != b.UsePickPlace)
    return "its component data differs";
  return {};
}

std::string ReadDifference(const LayoutDocument& a, const LayoutDocument& b) {
  if (a.Boards.size() != b.Boards.size())
    return "the board count differs (expected " + std::to_string(a.Boards.size()) + ", now " +
           std::to_string(b.Boards.size()) + ")";
  for (size_t i = 0; i < a.Boards.size(); ++i) {
    const Board& x = *a.Boards[i];
    const Board& y = *b.Boards[i];
    const std::string board = "board " + std::to_string(i) + " (\"" + x.Name + "\")";
    if (x.Name != y.Name) return board + ": its name differs (now \"" + y.Name + "\")";
    ByteWriter sx, sy;
    WriteSettingsRecord(sx, x.Settings);
    WriteSettingsRecord(sy, y.Settings);
    // Settings are compared through their encoded records, so every field the record holds counts.
    if (sx.Bytes() != sy.Bytes()) return board + ": its settings differ";
    if (x.Objects.size() != y.Objects.size())
      return board + ": the element count differs (expected " + std::to_string(x.Objects.size()) + ", now " +
             std::to_string(y.Objects.size()) + ")";
    // Elements are paired by index, so a single inserted element is reported at the first shifted
    // index, not as an insertion.
    for (size_t k = 0; k < x.Objects.size(); ++k) {
      const Element& e = *x.Objects[k];
      const std::string why = ElementDifference(e, *y.Objects[k]);
      if (why.empty()) continue;
      std::ostringstream s;
      s << board << ", element " << k << " of " << x.Objects.size() << " (" << KindName(e.Kind) << " on layer "
        << int(e.Layer) << " at " << e.X / 10000.0 << ", " << e.Y / 10000.0 << " mm): " << why;
      return s.str();
    }
  }
  // The active board and the project fields are checked only once every board matches.
  if (a.ActiveBoard != b.ActiveBoard) return "the active board differs";
  if (a.Project.Title != b.Project.Title || a.Project.Author != b.Project.Author ||
      a.Project.Company != b.Project.Company || a.Project.Comment != b.Project.Comment)
    return "the project information differs";
  return {};
}

}  // namespace

std::string FirstDocumentDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual) {
  if (expected == actual) return {};
  try {
    LayoutDocument a, b;
    // Both reads throw FileError on failure; the labels "expected" and "actual" show up in the
    // message as the file names.
    ReadDocument(a, expected, "expected", false);
    ReadDocument(b, actual, "actual", false);
    if (std::string why = ReadDifference(a, b); !why.empty()) return why;
  } catch (const FileError& error) {
    return std::string("a file cannot be read: ") + error.what();
  }
  // The fallback scans only the common prefix; when one file is a prefix of the other, the offset
  // is the shorter size, e.g. sizes 100 and 104 with equal first 100 bytes give byte 100.
  const size_t common = std::min(expected.size(), actual.size());
  const size_t at =
      size_t(std::mismatch(expected.begin(), expected.begin() + common, actual.begin()).first - expected.begin());
  return "the files read alike but differ from byte " + std::to_string(at) + " on (sizes " +
         std::to_string(expected.size()) + " and " + std::to_string(actual.size()) + ")";
}

}  // namespace lumvek
