#pragma once
// Byte layouts shared by the document, macro and undo formats: the 77-byte
// persistent block of an element, the 499-byte board settings record, and the
// two kinds of 8-bit strings.
#include <cstdint>
#include <string>

#include "files/bytereader.h"
#include "files/bytewriter.h"
#include "model/board.h"
#include "model/objekt.h"

namespace lumvek {

constexpr size_t ObjektBlockSize = 77;
constexpr size_t SettingsRecordSize = 499;
constexpr size_t Str8Limit = 255;

// The persistent block. For a text in a document file IntC holds whole degrees
// (textRotationInDegrees); in memory it holds 1/1000 degrees.
void WriteObjektBlock(TByteWriter& out, const TObjekt& e, bool textRotationInDegrees);
void ReadObjektBlock(const uint8_t* block, TObjekt& e);

void WriteSettingsRecord(TByteWriter& out, const TBoardSettings& s);
TBoardSettings ReadSettingsRecord(const uint8_t* record);

// str8: i32 length (at most 255 written; n ≤ 0 is empty) and Windows-1252 bytes.
void WriteStr8(TByteWriter& out, const std::string& utf8);
std::string ReadStr8(TByteReader& in);

// string[N]: a length byte and N character bytes (N + 1 bytes in all).
void WriteShortString(TByteWriter& out, const std::string& utf8, size_t capacity);
std::string ReadShortString(const uint8_t* field, size_t capacity);

}  // namespace lumvek
