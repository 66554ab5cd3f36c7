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

// The persistent block. For a text in a document file IntC holds whole degrees
// (textRotationInDegrees); in memory it holds 1/1000 degrees.
void WriteElementBlock(ByteWriter& out, const Element& e, bool textRotationInDegrees);
void ReadElementBlock(const uint8_t* block, Element& e);

void WriteSettingsRecord(ByteWriter& out, const BoardSettings& s);
BoardSettings ReadSettingsRecord(const uint8_t* record);

// str8: i32 length (at most 255 written; n ≤ 0 is empty) and Windows-1252 bytes.
void WriteStr8(ByteWriter& out, const std::string& utf8);
std::string ReadStr8(ByteReader& in);

// string[N]: a length byte and N character bytes (N + 1 bytes in all).
void WriteShortString(ByteWriter& out, const std::string& utf8, size_t capacity);
std::string ReadShortString(const uint8_t* field, size_t capacity);

}  // namespace lumvek
