#pragma once
// Byte layouts shared by the document, macro and undo formats: the 77-byte
// persistent block of an element, the 499-byte board settings record, and the
// two kinds of 8-bit strings.
#include <cstdint>
#include <string>

#include "files/bytereader.h"
#include "files/bytewriter.h"
#include "model/board.h"
#include "model/element.h"

namespace lumvek {

constexpr size_t ElementBlockSize = 77;
constexpr size_t SettingsRecordSize = 499;
constexpr size_t Str8Limit = 255;

// Byte offsets of the fields of the element block (little-endian; floats are
// IEEE single precision). The kind-dependent fields keep the names of their
// places: SizeA, SizeB (floats), IntA, IntB, IntC (32-bit), Form, FlagA..C.
namespace ElementBlockOffset {
constexpr size_t Kind = 0, X = 1, Y = 5, SizeA = 9, SizeB = 13, IntA = 17, Selected = 21, Layer = 22, Form = 23,
                 Component = 28, Mark = 30, IntB = 31, Reserved39 = 39, FlagA = 40, Clearance = 41, Routed = 49,
                 FlagB = 50, FlagC = 51, Cutout = 52, IntC = 53, ThroughPlated = 57, SolderMask = 58,
                 ThermalMarker = 62, MaskCutout = 74;
}  // namespace ElementBlockOffset

// The persistent block. For a text in a document file the rotation is in whole degrees
// (textRotationInDegrees); in memory it holds 1/1000 degrees.
void WriteElementBlock(ByteWriter& out, const Element& e, bool textRotationInDegrees);
void ReadElementBlock(const uint8_t* block, Element& e);

// Old documents kept the block in other records, with lengths in 1 µm:
// versions 0 to 2 in 49 bytes of 16-bit numbers, versions 3 and 4 in 74 or
// 75 bytes of 32-bit numbers. These fill what the record holds; the lists
// after it and the upgrades of the other fields are the document reader's.
void ReadVersion0to2Block(const uint8_t* record, Element& e);
void ReadVersion3to4Block(const uint8_t* record, int version, Element& e);
// A number of an old document's element block, or 0 when it is not a finite
// number in [−1e7, 1e7].
double UsableOldValue(double v);
// Converts a length of an old document (1 µm) to units; values that are not
// finite numbers in [−1e7, 1e7] become 0 first.
float ScaledOldLength(double v);
// Converts the lengths of an element of an old document, its points and
// strokes included, to units.
void ScaleOldUnits(Element& e);
// False when a coordinate or a size of the block is not a finite number.
bool BlockIsFinite(const Element& e);

void WriteSettingsRecord(ByteWriter& out, const BoardSettings& s);
BoardSettings ReadSettingsRecord(const uint8_t* record);

// str8: i32 length (at most 255 written; n ≤ 0 is empty) and Windows-1252 bytes.
void WriteStr8(ByteWriter& out, const std::string& utf8);
std::string ReadStr8(ByteReader& in);

// string[N]: a length byte and N character bytes (N + 1 bytes in all).
void WriteShortString(ByteWriter& out, const std::string& utf8, size_t capacity);
std::string ReadShortString(const uint8_t* field, size_t capacity);

}  // namespace lumvek
