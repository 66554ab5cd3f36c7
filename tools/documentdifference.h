#pragma once
// Where two document files differ, in words: for the check that the committed
// sample document is still what its generator writes.
#include <cstdint>
#include <string>
#include <vector>

namespace lumvek {

// Empty when the files are identical. Otherwise the first difference found
// when both are read: the board count, a board's name, settings or element
// count, or the first element that differs (its board, index, kind, layer and
// position, and which of its parts differs); failing that, the first byte.
std::string FirstDocumentDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual);

}  // namespace lumvek
