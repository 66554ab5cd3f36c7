// libFuzzer target for the document reader and writer.
//
// Any input must either read or fail with FileError; everything else (a
// crash, a sanitizer report, a leak, another exception) is a bug. A document
// that was read must encode, and its encoding must read back. Every board
// read gets its connectivity index and nets, which must be consistent, and
// loses its realised rubber bands, which must leave every band at both ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/connectivity.h"
#include "check/realisedconnections.h"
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

// A broken promise of the index; the fuzzer reports the abort with its input.
void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool Lists(const Element& e, const Element& partner) {
  return std::find(e.Connections.begin(), e.Connections.end(), &partner) != e.Connections.end();
}

// The index and nets of every board, then the removal of its realised bands.
void CheckConnectivity(LayoutDocument& doc) {
  for (auto& board : doc.Boards) {
    const ConnectivityIndex index(*board);
    Require(index.Describes(*board));
    const int n = int(board->Objects.size());
    int inNets = 0;
    for (int net = 1; net <= index.NetCount(); ++net) {
      const auto elements = index.NetElements(net);
      Require(!elements.empty());
      for (size_t k = 0; k < elements.size(); ++k) {
        Require(index.NetOf(elements[k]) == net && (k == 0 || elements[k - 1] < elements[k]));
        Require(net == 1 || index.NetElements(net - 1)[0] < elements[0]);  // numbered by smallest element
      }
      inNets += int(elements.size());
      // A test click on the net's first element highlights the net.
      const std::vector<int> connected = index.Connected(*board, elements[0], false);
      Require(connected == std::vector<int>(elements.begin(), elements.end()));
    }
    for (int i = 0; i < n; ++i) inNets -= index.NetOf(i) != 0;
    Require(inNets == 0);
    for (int i = 0; i < n; ++i) {
      if (index.NetOf(i)) continue;
      const std::vector<int> connected = index.Connected(*board, i, true);
      Require(std::find(connected.begin(), connected.end(), i) != connected.end());
    }
    const size_t bands = RubberBandPairs(*board, index).size();
    const BandCounts counts = RemoveRealisedConnections(*board, index);
    Require(size_t(counts.Removed + counts.Remaining) == bands);
    for (const auto& [a, b] : RubberBandPairs(*board, index)) {
      Require(!IsRealised(index, a, b));
      Require(Lists(*board->Objects[a], *board->Objects[b]) && Lists(*board->Objects[b], *board->Objects[a]));
    }
  }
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
  if (read) {
    EncodeAndReadBack(fresh);
    CheckConnectivity(fresh);
  }

  LayoutDocument open = OpenDocument();
  read = false;
  try {
    ReadDocument(open, bytes, "fuzz.lvk6", true);
    read = true;
  } catch (const FileError&) {
  }
  if (read) {
    EncodeAndReadBack(open);
    CheckConnectivity(open);
  }
  return 0;
}
