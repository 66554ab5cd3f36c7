/*
 * Turns a LayoutDocument into the bytes of a version-6 file and writes them to disk.
 * EncodeDocument writes a magic number and then each board through WriteBoard. WriteBoard writes
 * the board's name and settings, every element through WriteElement, and then the links between
 * elements as indices into that board's list. The save entry points run PrepareActiveBoardForSave
 * first, then encode, then pass the bytes to WriteFileAtomically; autosave encodes without that
 * clean-up. The order of the fields is the file format, so any change here needs the same change
 * in the reader.
 */
#include "files/documentwriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

#include "files/bytewriter.h"
#include "files/codepage.h"
#include "files/fileerror.h"
#include "files/listcleaning.h"
#include "files/recordcodec.h"
#include "files/wholefile.h"
#include "model/components.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Fields follow in a fixed order: the shared block, text, name and group numbers, then points only
// for kinds that have them, strokes only for text, and pick-and-place data only for ID texts.
void WriteElement(ByteWriter& out, const Element& e) {
  WriteElementBlock(out, e, /*textRotationInDegrees=*/true);
  WriteStr8(out, e.Text);
  WriteStr8(out, e.Name);
  out.I32(static_cast<int32_t>(e.Groups.size()));
  for (int32_t g : e.Groups) out.I32(g);
  if (HasPoints(e.Kind)) {
    // A solder-mask cut-out zone on an outer layer stores one more than it has.
    const bool maskZone = e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2);
    out.I32(static_cast<int32_t>(e.Points.size() + (maskZone ? 1 : 0)));
    for (const auto& p : e.Points) {
      out.F32(p.x);
      out.F32(p.y);
    }
  }
  if (e.Kind == KindText) {
    out.I32(static_cast<int32_t>(e.Strokes.size()));
    for (const auto& s : e.Strokes) {
      // Each stroke of a text uses the same block, but with false instead of true for the rotation
      // flag, followed only by its own point list.
      WriteElementBlock(out, *s, false);
      out.I32(static_cast<int32_t>(s->Points.size()));
      for (const auto& p : s->Points) {
        out.F32(p.x);
        out.F32(p.y);
      }
    }
  }
  if (IsIdText(e)) {
    out.F32(e.PickPlaceOffsetX);
    out.F32(e.PickPlaceOffsetY);
    out.U8(e.PickPlaceCentre);
    out.F64(e.PickPlaceRotation);
    WriteStr8(out, e.Package);
    WriteStr8(out, e.Comment);
    out.U8(e.UsePickPlace);
  }
}

void WriteBoard(ByteWriter& out, const Board& board) {
  WriteShortString(out, CutToCharacters(board.Name, BoardNameLimit), BoardNameLimit);
  WriteSettingsRecord(out, board.Settings);
  const ElementList& list = board.Objects;
  out.I32(static_cast<int32_t>(list.size()));
  // Every pointer is mapped to its list position before any link is written, so connections and
  // route ends can be stored as indices into the list written just above.
  std::unordered_map<const Element*, int32_t> indexOf;
  indexOf.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) indexOf.emplace(list[i].get(), static_cast<int32_t>(i));
  for (const auto& e : list) WriteElement(out, *e);
  auto index = [&](const Element* p) {
    // A null pointer, or one not found in this board's list, maps to -1.
    auto it = p ? indexOf.find(p) : indexOf.end();
    return it == indexOf.end() ? -1 : it->second;
  };
  for (const auto& e : list) {
    if (!IsAnyPad(*e)) continue;
    std::vector<int32_t> partners;
    // A connection to an element outside this list is dropped. The count written is that of the
    // kept partners, so count and entries agree. Only pads get such a record, and they come in
    // list order.
    for (const Element* p : e->Connections)
      if (int32_t i = index(p); i >= 0) partners.push_back(i);
    out.I32(static_cast<int32_t>(partners.size()));
    for (int32_t i : partners) out.I32(i);
  }
  for (const auto& e : list) {
    // Only routed tracks get a pair of end indices; -1 marks a missing or unknown end.
    if (e->Kind != KindTrack || !e->Routed) continue;
    out.I32(index(e->RoutedFrom));
    out.I32(index(e->RoutedTo));
  }
}

std::string Lowercase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<uint8_t> EncodeDocument(const LayoutDocument& doc, bool onlyActiveBoard) {
  ByteWriter out;
  size_t estimate = 1024;
  // This is only the starting capacity; the writer may still grow. For example, two boards with
  // 100 and 50 objects give 1024 + 600 + 14000 + 600 + 7000 = 23224 bytes.
  for (const auto& b : doc.Boards) estimate += 600 + b->Objects.size() * 140;
  out.Reserve(estimate);
  out.U32(DocumentMagicBase + CurrentDocumentVersion);
  // Writes a board count of 1, or 0 when there is no active board. Then come active index 0, the
  // empty title, author and company of a default ProjectInfo, and a comment length of 0.
  if (onlyActiveBoard) {
    const Board* board = doc.Active();
    out.I32(board ? 1 : 0);
    if (board) WriteBoard(out, *board);
    out.I32(0);
    ProjectInfo empty;
    WriteShortString(out, empty.Title, ProjectFieldLimit);
    WriteShortString(out, empty.Author, ProjectFieldLimit);
    WriteShortString(out, empty.Company, ProjectFieldLimit);
    out.I32(0);
  } else {
    out.I32(static_cast<int32_t>(doc.Boards.size()));
    for (const auto& b : doc.Boards) WriteBoard(out, *b);
    out.I32(doc.ActiveBoard);
    WriteShortString(out, doc.Project.Title, ProjectFieldLimit);
    WriteShortString(out, doc.Project.Author, ProjectFieldLimit);
    WriteShortString(out, doc.Project.Company, ProjectFieldLimit);
    // The comment is converted to code page 1252 before truncation, so the limit counts converted
    // bytes; its length goes first as a 32-bit integer.
    std::string comment = Utf8ToCp1252(doc.Project.Comment);
    if (comment.size() > ProjectCommentLimit) comment.resize(ProjectCommentLimit);
    out.I32(static_cast<int32_t>(comment.size()));
    out.Raw(comment.data(), comment.size());
  }
  return std::move(out.Bytes());
}

void PrepareActiveBoardForSave(LayoutDocument& doc) {
  Board* board = doc.Active();
  if (!board) return;
  RemoveUnitsOutsideBoard(*board);
  CleanObjectList(board->Objects);
  RenumberGroupsAndComponents(board->Objects);
}

void SaveDocument(LayoutDocument& doc, const std::string& path) {
  // The clean-up changes the document itself, and only its active board; other boards are written
  // as they are.
  PrepareActiveBoardForSave(doc);
  WriteFileAtomically(path, EncodeDocument(doc, false));
  // This line is reached only when the write returns, so a thrown error leaves the flag set.
  doc.Modified = false;
}

void SaveBoardToFile(LayoutDocument& doc, const std::string& path) {
  PrepareActiveBoardForSave(doc);
  WriteFileAtomically(path, EncodeDocument(doc, true));
}

std::string AutosaveFileName(const std::string& fileName) {
  if (fileName.empty()) return {};
  const std::filesystem::path p(fileName);
  // The extension is compared in lower case, so ".BAK" is refused too. Otherwise "board.lvk" gives
  // "board.lvk6.bak", and a name with no extension, such as "board", also gives "board.lvk6.bak".
  if (Lowercase(p.extension().string()) == ".bak") return {};
  std::filesystem::path renamed = p;
  renamed.replace_extension(".lvk6");
  return renamed.string() + ".bak";
}

bool AutosaveDocument(const LayoutDocument& doc) {
  const std::string name = AutosaveFileName(doc.FileName);
  if (name.empty()) return false;
  WriteFileAtomically(name, EncodeDocument(doc, false));
  return true;
}

}  // namespace lumvek
