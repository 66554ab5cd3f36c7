#pragma once
// Big generated boards for benchmarks and for trying the editor on heavy work.
#include <cstdint>

#include "model/document.h"

namespace lumvek {

// About 50 000 elements on the board at this count.
constexpr int DefaultBigBoardComponents = 5100;
constexpr uint32_t DefaultBigBoardSeed = 1;
constexpr int MaxBigBoardComponents = 65535;  // component numbers are 16 bits

// A one-board document with a four-layer 300 × 200 mm board (multilayer, the
// ground plane switched on for I1) whose content grows with componentCount
// (1..MaxBigBoardComponents): components on a grid of cells, each with pads
// or SMD pads, silkscreen body, ID and value texts and component data; tracks
// between neighbouring components on all four copper layers, some routed and
// some left as rubber bands, vias, zones (solid, hatched, cut-outs of the
// ground plane and of the solder mask), fiducials and logos in nested groups,
// free texts, mounting holes and the outline. The same count and seed give the
// same document on every machine: the random numbers come from std::mt19937,
// mapped to ranges by our own code rather than by the library's distributions.
LayoutDocument MakeBigBoard(int componentCount = DefaultBigBoardComponents, uint32_t seed = DefaultBigBoardSeed);

// Elements of every board (strokes of texts not counted).
size_t ElementCount(const LayoutDocument& doc);

}  // namespace lumvek
