#pragma once
// Small documents in the byte layouts of the older versions 0 to 5, assembled
// field by field, so that the fuzzer starts from every upgrade path of the
// reader and the upgrades can be tried by hand.
#include <cstdint>
#include <vector>

namespace lumvek {

// A one- or two-board document of the given version (0..5) with pads, SMD
// pads, tracks, zones, circles, legacy lines and texts, groups, connections
// and, where the version has them, through-plated pad pairs, stroke texts and
// routed tracks. Lengths are in the old unit (100 of today's units).
std::vector<uint8_t> LegacyDocument(int version);

}  // namespace lumvek
