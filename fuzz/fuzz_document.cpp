// libFuzzer target for the document reader and writer.
//
// Any input must either read or fail with FileError; everything else (a
// crash, a sanitizer report, a leak, another exception) is a bug. A document
// that was read must encode, and its encoding must read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "geometry/padshapes.h"

namespace {

using namespace lumvek;

// A document that is already open, for reading in insert mode.
LayoutDocument OpenDocument() {
  LayoutDocument doc;
  auto board = std::make_unique<Board>();
  board->Name = "Open";
  board->Settings = NewBoardSettings(DefaultBoardWidth, DefaultBoardHeight, false);
  auto pad = NewPad({100000, -100000}, 8000, 4000, FormRound, LayerC1);
  pad->Groups = {1};
  board->Objects.push_back(std::move(pad));
  doc.Boards.push_back(std::move(board));
  doc.ActiveBoard = 0;
  doc.FileName = "open.lvk6";
  return doc;
}

// Encodes a document that was read and reads the bytes again. Both must work;
// a FileError here escapes and the fuzzer reports it as a crash.
void EncodeAndReadBack(const LayoutDocument& doc) {
  const std::vector<uint8_t> encoded = EncodeDocument(doc, false);
  LayoutDocument back;
  ReadDocument(back, encoded, "encoded.lvk6", false);
  const std::vector<uint8_t> activeOnly = EncodeDocument(doc, true);
  LayoutDocument single;
  ReadDocument(single, activeOnly, "active.lvk6", false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);

  LayoutDocument fresh;
  bool read = false;
  try {
    ReadDocument(fresh, bytes, "fuzz.lvk6", false);
    read = true;
  } catch (const FileError&) {
  }
  if (read) EncodeAndReadBack(fresh);

  LayoutDocument open = OpenDocument();
  read = false;
  try {
    ReadDocument(open, bytes, "fuzz.lvk6", true);
    read = true;
  } catch (const FileError&) {
  }
  if (read) EncodeAndReadBack(open);
  return 0;
}
