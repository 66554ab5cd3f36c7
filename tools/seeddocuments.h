#pragma once
// The seed documents of the document fuzzer: small version-6 documents built
// with the board builder and the hand-assembled layouts of versions 0 to 5.
#include <cstdint>
#include <string>
#include <vector>

namespace lumvek {

struct SeedDocument {
  std::string FileName;  // e.g. "v6-two-boards.lvk6"
  std::vector<uint8_t> Bytes;
};

// Every seed is a document the reader accepts; each one is small (a few
// kilobytes at most) so that the fuzzer mutates the structure, not bulk data.
std::vector<SeedDocument> MakeSeedDocuments();

}  // namespace lumvek
