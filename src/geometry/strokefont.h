#pragma once
// The built-in stroke font, and the layout that turns a text element into the
// track strokes everything downstream (drawing, hit tests, outlines, Gerber,
// HPGL) works on.
//
// Glyphs are drawn in font units with y up: the baseline is y = 0, capitals are
// 80 high, descenders reach -20 and accents about 89; x starts at 0 on the left
// of the glyph. One font unit is the text height / 90.
#include <cstdint>
#include <string_view>

#include "model/element.h"

namespace lumvek {

// Stroke weight of a text (Element::TextWeight).
enum TextWeight : int { WeightThin = 0, WeightNormal = 1, WeightBold = 2 };
// Style of a text (Element::TextStyle): the horizontal scale of its glyphs, 0.8, 1.2 or 1.6.
enum TextStyle : int { StyleNarrow = 0, StyleNormal = 1, StyleWide = 2 };

// Markers GlyphPoint returns instead of a point.
inline constexpr PointF GlyphPenUp{-100, -100};
inline constexpr PointF GlyphEnd{-200, -200};

// The glyph string of a character: 6-character tokens, "XXXXXX" lifts the pen
// (starts a new stroke), "+dd+dd" is a point (x, y) in font units, "ZZZZZZ"
// ends the glyph. Codes are Unicode code points, which for the font's
// characters equal their Windows-1252 codes (the euro sign is 8364). Capital O
// shares the digit zero, small L the capital I; a character the font lacks is
// drawn as a full stop.
std::string_view GlyphOf(char32_t code);

// Token `index` (from 0) of the glyph decoded: GlyphPenUp, GlyphEnd (also past
// the end), or a point returned as (x, -y), i.e. with y pointing down.
PointF GlyphPoint(char32_t code, int index);

// The largest x of the glyph's points in font units, 0 for a glyph without
// points; the space returns 1 so that it still moves the pen.
int GlyphAdvance(char32_t code);

// Stroke width in world units: height / 16.2 thin, / 9 normal, / 6.3 bold.
int32_t StrokeWidth(double height, int weight);

// Gap added after every character in world units: 16, 22 or 28 font units by
// weight. It does not grow with the style.
int32_t CharacterGap(double height, int weight);

// The smallest height that keeps the strokes at about 0.15 mm or wider:
// 2.5 mm thin, 1.5 mm normal, 1.0 mm bold. Returns height raised to it.
double LimitTextHeight(double height, int weight);

// Rebuilds the strokes of a text element from its string and parameters. The
// position (X, Y) is the left end of the baseline of the first character and
// the pivot of mirroring and of the clockwise TextRotation (1/1000°); the
// parameters themselves are left unchanged. A string of blanks only is laid
// out as ".". With keepCentre (an existing text was edited) the whole text,
// position included, moves so that the centre of its bounding box stays where
// the centre of the old strokes was.
void LayoutText(Element& text, bool keepCentre);

// LayoutText for a new text, whose position stays the baseline start; fits
// StrokeBuilder (model/components.h).
void BuildTextStrokes(Element& text);

}  // namespace lumvek
