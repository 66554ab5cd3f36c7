#pragma once
// Reading the text exchange format: statements "KEYWORD,NAME=value,...;" in
// Windows-1252, each one element or one structure marker (GROUP;, END_GROUP;,
// BEGIN_COMPONENT...;, END_COMPONENT;). The writer is textexchangewriter.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/element.h"

namespace lumvek {

// The editor's values for new elements. Tracks take their width and layer
// from here and zones their width, layer and clearance; pads, SMD pads,
// circles and texts start on C1 with clearance 4000 whatever these are.
// ActiveLayer is a layer code 1..7.
struct TextReadDefaults {
  int32_t TrackWidth = 8000;  // 0.8 mm, the editor's initial track width
  int ActiveLayer = LayerC2;
  int32_t Clearance = DefaultClearance;
};

// What one file may make at most, so that hostile input cannot exhaust
// memory: a short statement can make many elements (a text makes a stroke per
// pen stroke of every character, each element gets every open group number),
// so the input's size alone is no bound. A file that needs more fails to
// read. The defaults are far above any real board and keep a read below a few
// hundred MB.
struct TextReadLimits {
  size_t StatementLength = size_t(1) << 20;  // bytes of one statement, its lines joined
  size_t Elements = 500'000;                 // elements and text strokes together
  size_t Points = 5'000'000;                 // nodes, corners, pad outlines and stroke points
  size_t GroupEntries = 5'000'000;           // group numbers held by all elements together
  size_t GroupDepth = 1'000;                 // groups open at the same time
};

// The elements of the file in file order (the clipboard list). Groups get the
// numbers 99999, 99998, ... in the order their GROUP statements appear, and
// components the numbers 1, 2, ...; pads are connected as their PAD_ID and
// CONi pairs say. Strings are decoded to UTF-8 and, as in document files, cut
// to 255 characters; text strokes are built with the stroke font.
//
// A statement the reader cannot take (a required number missing, a value that
// is present but malformed or beyond int32, a layer or pad form out of range,
// an unclosed string, a limit exceeded) fails the whole read with FileError
// naming the line and the pair. Unknown keywords are skipped.
ElementList ReadTextExchange(std::string_view cp1252Bytes, const TextReadDefaults& defaults,
                             const std::string& fileName, const TextReadLimits& limits = {});

}  // namespace lumvek
