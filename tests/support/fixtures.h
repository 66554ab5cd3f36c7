#pragma once
// Small documents built in code for the tests, and helpers to compare them.
#include <string>
#include <vector>

#include "model/document.h"

namespace lumvek::testing {

// A document with two boards (the second multilayer) holding every element
// kind, components with ID and value texts, nested groups, connections and a
// routed track. Texts get simple strokes so they survive cleaning.
LayoutDocument MakeFixtureDocument();

// Gives a text element one stroke per character (a short vertical bar), enough
// for files and tests that do not look at the glyphs.
void AddPlaceholderStrokes(Element& text);

// A readable dump of everything a document file keeps (element blocks as
// hex, strings, groups, points, strokes, component data, connections and
// routed pads as list indices), so that a failed comparison shows the difference.
std::string DescribeDocument(const LayoutDocument& doc);
std::string DescribeBoard(const Board& board);

// Text exchange output with every PAD_ID and CONi number replaced by "#" and
// the line number (from 0) of the pad statement it names, so that two exports
// can be compared although the pads' list indices differ.
std::string WithPadIdsAsLineNumbers(const std::string& text);

// A unique path under the test temporary folder (one per test program,
// removed when the program ends unless LUMVEK_KEEP_TEST_FILES is set).
std::string TempPath(const std::string& name);

}  // namespace lumvek::testing
