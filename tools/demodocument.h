#pragma once
// The sample document shipped as examples/demo.lvk6.
#include "model/document.h"

namespace lumvek {

// Three boards that together hold every element kind and setting a document
// can carry: pads of all nine forms, vias, bare holes, rotated SMD pads, tracks
// with round and flat ends, solid, hatched, cut-out and solder-mask cut-out
// zones, rings, discs and arcs, plain, rotated and mirrored texts, components
// with their data, nested groups, rubber-band connections, a routed track,
// ground-plane switches, board outlines and a four-layer board. The result
// depends on nothing but this code, so it is the same on every run.
LayoutDocument MakeDemoDocument();

}  // namespace lumvek
