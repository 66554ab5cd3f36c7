/*
 * Checks the stroke font and the text layout built on it. GlyphOf, GlyphPoint and GlyphAdvance
 * read the glyph table. StrokeWidth, CharacterGap and LimitTextHeight turn a height and weight
 * into sizes. LayoutText and BuildTextStrokes turn a text element into track strokes placed from
 * its position. The layout tests derive every expected coordinate from kUnit and a per-style x
 * factor, so a change to the scale or to the gap shows up as an exact point mismatch. LayoutText
 * with true keeps the centre of the previous strokes, so the order of edits and layout calls
 * matters in the editing tests.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/padshapes.h"
#include "geometry/queries.h"
#include "geometry/strokefont.h"
#include "model/components.h"
#include "model/rounding.h"

namespace lumvek {

// Points print as (x, y) in failure messages; found by argument-dependent lookup.
static void PrintTo(const PointF& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

namespace {

constexpr float kHeight = 20000;         // 2 mm
// 20000 / 90 = 222.22 world units. The layout tests also multiply x by 1.2 for the normal style,
// so a glyph x of 25 lands at 6666.67 and a y of 80 at 17777.78.
constexpr double kUnit = kHeight / 90.0;  // one font unit in world units
// The glyph of the full stop, which is also what every code point without a glyph of its own
// returns.
constexpr std::string_view kFullStopGlyph = "XXXXXX+00+00+00+00ZZZZZZ";

// Makes a text of kHeight on layer S1, unmirrored and unrotated, and lays it out without keeping
// an earlier centre, so the position stays the start of the baseline.
ElementPtr LaidOut(const std::string& s, PointF position = {0, 0}, int32_t style = StyleNormal,
                   float weight = WeightNormal) {
  auto text = NewText(position, s, kHeight, weight, style, false, false, 0, LayerS1);
  LayoutText(*text, false);
  return text;
}

// Copies the point lists out of the strokes so that two layouts can be compared as plain values.
std::vector<std::vector<PointF>> StrokePoints(const Element& text) {
  std::vector<std::vector<PointF>> out;
  for (const auto& s : text.Strokes) out.push_back(s->Points);
  return out;
}

// Adds the bounds in double so that coordinates near the int32 limits cannot overflow before
// halving.
PointF Centre(const RectI& r) { return {float((double(r.MinX) + r.MaxX) / 2), float((double(r.MinY) + r.MaxY) / 2)}; }

TEST(StrokeFont, GlyphTableHoldsNinetySixCharacters) {
  const struct {
    char32_t code;
    std::string_view glyph;
  } samples[] = {
      {U' ', "ZZZZZZ"},
      {U'$', "XXXXXX-00+15+05+05+14+00+25+00+34+05+39+15+39+25+34+35+25+40+14+40+05+45-00+55-00+65+05+75+14+79+25+79"
             "+34+75+39+65XXXXXX+19+89+19-08ZZZZZZ"},
      {U'.', kFullStopGlyph},
      {U'A', "XXXXXX+00+00+25+80+50+00XXXXXX+10+30+40+30ZZZZZZ"},
      {U'g', "XXXXXX+00-15+10-20+17-20+27-15+30-05+30+45XXXXXX+30+32+25+42+15+45+05+42+00+32+00+12+05+02+15+00+25+02"
             "+30+12ZZZZZZ"},
      {U'~', "XXXXXX+01+29+07+39+12+43+19+43+24+39+29+28+35+18+40+14+47+14+52+18+57+29ZZZZZZ"},
      {U'ß', "XXXXXX+00+00+00+70+10+75+20+70+25+60+25+50+15+40XXXXXX+15+40+25+40+30+35+35+25+35+15+30+05+25+00+15+00"
             "+10+05ZZZZZZ"},
      {U'€', "XXXXXX+43+11+39+04+32-01+22-01+14+04+10+14+07+38+10+63+14+73+22+79+32+79+39+73+43+66XXXXXX-02+47+28"
             "+47XXXXXX-02+31+28+31ZZZZZZ"},
  };
  // The code point is printed as a number, since a failing glyph string alone does not say which
  // sample it was.
  for (const auto& s : samples) EXPECT_EQ(GlyphOf(s.code), s.glyph) << uint32_t(s.code);

  // Every code point beyond the 96 characters of the font falls back to the full stop.
  int own = 1;  // the full stop itself
  // Counts every code point below 0x30000 whose glyph differs from the full stop. O and 0 share a
  // glyph but are each counted, so 96 is the number of code points that have a glyph.
  for (char32_t c = 0; c < 0x30000; ++c)
    if (GlyphOf(c) != kFullStopGlyph) ++own;
  EXPECT_EQ(own, 96);

  EXPECT_EQ(GlyphOf(U'O'), GlyphOf(U'0'));
  EXPECT_EQ(GlyphOf(U'l'), GlyphOf(U'I'));
  // NUL, tab, apostrophe, semicolon, brackets, caret, backtick, braces, bar, DEL, non-breaking
  // space and U+FFFD all fall back to the full stop.
  for (char32_t missing : {0x00, 0x09, 0x27, 0x3B, 0x5B, 0x5D, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7F, 0xA0, 0xFFFD})
    EXPECT_EQ(GlyphOf(missing), kFullStopGlyph) << uint32_t(missing);
}

// The index counts the glyph's tokens. A pen-up marker comes back as GlyphPenUp, and a point comes
// back with the sign of its stored y flipped, so A's 25/80 reads {25, -80}. Any index past the end
// or below zero gives GlyphEnd, and a space already ends at index 0.
TEST(StrokeFont, GlyphTokensDecode) {
  const struct {
    char32_t code;
    int index;
    PointF expected;
  } cases[] = {
      {U'A', 0, GlyphPenUp},  {U'A', 1, {0, 0}},       {U'A', 2, {25, -80}}, {U'A', 4, GlyphPenUp},
      {U'A', 6, {40, -30}},   {U'A', 7, GlyphEnd},     {U'A', 8, GlyphEnd},  {U'A', -1, GlyphEnd},
      {U'$', 1, {0, -15}},    {U',', 3, {5, 20}},      {U'€', 15, {-2, -47}}, {U' ', 0, GlyphEnd},
  };
  for (const auto& c : cases) EXPECT_EQ(GlyphPoint(c.code, c.index), c.expected) << uint32_t(c.code) << " " << c.index;
}

TEST(StrokeFont, AdvanceIsTheWidestPoint) {
  const struct {
    char32_t code;
    int advance;
  } cases[] = {{U' ', 1}, {U'.', 0}, {U'I', 0}, {U'l', 0}, {U'A', 50}, {U'M', 50}, {U'0', 40},
               {U'w', 55}, {U'~', 57}, {U'€', 43}, {U'$', 39}, {U';', 0}};
  for (const auto& c : cases) EXPECT_EQ(GlyphAdvance(c.code), c.advance) << uint32_t(c.code);
}

// At 2 mm the expected gaps equal 16, 22 and 28 font units (22 × 222.22 = 4888.9 → 4889).
// LimitTextHeight raises any height below 25000, 15000 or 10000, by weight, to that minimum, while
// 30000 passes unchanged.
TEST(StrokeFont, WidthGapAndHeightLimitByWeight) {
  const struct {
    int weight;
    int32_t width, gap;
    double minimumHeight;
  } at2mm[] = {{WeightThin, 1235, 3556, 25000}, {WeightNormal, 2222, 4889, 15000}, {WeightBold, 3175, 6222, 10000}};
  for (const auto& c : at2mm) {
    EXPECT_EQ(StrokeWidth(20000, c.weight), c.width) << c.weight;
    EXPECT_EQ(CharacterGap(20000, c.weight), c.gap) << c.weight;
    EXPECT_EQ(LimitTextHeight(1000, c.weight), c.minimumHeight) << c.weight;
    EXPECT_EQ(LimitTextHeight(30000, c.weight), 30000) << c.weight;
  }
}

TEST(StrokeFont, StrokeWidthIsTheHeightOverSixteenPointTwoNineOrSixPointThree) {
  // Thin strokes are height / 16.2, normal ones height / 9 and bold ones
  // height / 6.3, rounded half to even: 1000 / 16.2 = 61.73 → 62,
  // 1000 / 9 = 111.11 → 111, 1000 / 6.3 = 158.73 → 159.
  const struct {
    double height;
    int32_t thin, normal, bold;
  } cases[] = {
      {1000, 62, 111, 159},           // 61.73, 111.11, 158.73
      {13000, 802, 1444, 2063},       // 802.47, 1444.44, 2063.49
      {15000, 926, 1667, 2381},       // 925.93, 1666.67, 2380.95
      {25000, 1543, 2778, 3968},      // 1543.21, 2777.78, 3968.25
      {123456, 7621, 13717, 19596},   // 7620.74, 13717.33, 19596.19
      {500000, 30864, 55556, 79365},  // 30864.20, 55555.56, 79365.08
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrokeWidth(c.height, WeightThin), c.thin) << c.height;
    EXPECT_EQ(StrokeWidth(c.height, WeightNormal), c.normal) << c.height;
    EXPECT_EQ(StrokeWidth(c.height, WeightBold), c.bold) << c.height;
  }
  // Halves go to the even neighbour: 13000.5 / 9 = 1444.5 → 1444, 13009.5 / 9 = 1445.5 → 1446.
  EXPECT_EQ(StrokeWidth(13000.5, WeightNormal), 1444);
  EXPECT_EQ(StrokeWidth(13009.5, WeightNormal), 1446);
}

// One A gives two strokes. Each is a track on the text's layer with the normal width 2222 and the
// default clearance, and the first is a three-point polyline.
TEST(TextLayout, GlyphsAreScaledFromTheBaselineStart) {
  const auto text = LaidOut("A");
  ASSERT_EQ(text->Strokes.size(), 2u);
  for (const auto& s : text->Strokes) {
    EXPECT_EQ(s->Kind, KindTrack);
    EXPECT_EQ(s->LineWidth(), 2222);
    EXPECT_EQ(s->Layer, LayerS1);
    EXPECT_EQ(s->Clearance, DefaultClearance);
  }
  const auto& legs = text->Strokes[0]->Points;
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_EQ(legs[0], (PointF{0, 0}));
  // The apex: x is scaled by kUnit and the normal style's 1.2, y only by kUnit, and y grows upward
  // from the baseline start.
  EXPECT_EQ(legs[1], (PointF{float(25 * kUnit * 1.2), float(80 * kUnit)}));
  EXPECT_EQ(text->X, 0);
  EXPECT_EQ(text->Y, 0);
}

// The expected x is A's advance of 50 × 222.22 × the style factor (1.2 normal → 13333, 0.8 narrow
// → 8889, 1.6 wide → 17778), plus the gap for the weight at 2 mm. The gap does not scale with the
// style.
TEST(TextLayout, PenAdvancesByTheScaledGlyphPlusTheUnscaledGap) {
  // Where the second character's first point lands, from a position of (1000, -500).
  const struct {
    const char* text;
    int32_t style;
    float weight;
    float second;  // x of the second character's first point relative to the position
  } cases[] = {
      {"AA", StyleNormal, WeightNormal, 18222},  // 13333 + 4889
      {"AA", StyleNarrow, WeightNormal, 8889 + 4889},
      {"AA", StyleWide, WeightNormal, 17778 + 4889},
      {"AA", StyleNormal, WeightBold, 13333 + 6222},
      {" A", StyleNormal, WeightNormal, 267 + 4889},  // a space: one font unit and the gap
      {"IA", StyleNormal, WeightNormal, 4889},        // no width, only the gap
  };
  for (const auto& c : cases) {
    const auto text = LaidOut(c.text, {1000, -500}, c.style, c.weight);
    ASSERT_FALSE(text->Strokes.empty()) << c.text;
    // The last stroke belongs to the second glyph and ends 30 font units (6666.67) above the
    // baseline, so the baseline sits at the position's y for every style and weight.
    EXPECT_EQ(text->Strokes.back()->Points.back().y, float(-500 + 30 * kUnit)) << c.text;
    // The stroke before last is the second A's first stroke, and its first point is where the pen
    // stood.
    EXPECT_EQ(text->Strokes[text->Strokes.size() - 2]->Points[0], (PointF{1000 + c.second, -500})) << c.text;
  }
}

TEST(TextLayout, SharedAndMissingGlyphs) {
  EXPECT_EQ(StrokePoints(*LaidOut("O")), StrokePoints(*LaidOut("0")));
  EXPECT_EQ(StrokePoints(*LaidOut("l")), StrokePoints(*LaidOut("I")));
  // A code point outside the font and an invalid UTF-8 byte each lay out exactly as a full stop
  // would in their place.
  EXPECT_EQ(StrokePoints(*LaidOut("x\xE2\x98\x83y")), StrokePoints(*LaidOut("x.y")));  // a snowman
  EXPECT_EQ(StrokePoints(*LaidOut("ok\xFF")), StrokePoints(*LaidOut("ok.")));        // invalid UTF-8

  // a (2 strokes), a full stop for the semicolon, b (2 strokes).
  const auto text = LaidOut("a;b");
  // The semicolon becomes a full stop, which is a single stroke of two equal points at the pen
  // position.
  ASSERT_EQ(text->Strokes.size(), 5u);
  const float dot = 8000 + 4889;  // "a" is 30 font units: 30 × 222.22 × 1.2 = 8000, then the normal gap
  EXPECT_EQ(text->Strokes[2]->Points, (std::vector<PointF>{{dot, 0}, {dot, 0}}));
}

TEST(TextLayout, BlankTextIsAFullStop) {
  const auto dot = StrokePoints(*LaidOut(".", {300, 400}));
  ASSERT_EQ(dot, (std::vector<std::vector<PointF>>{{{300, 400}, {300, 400}}}));
  // Empty or all-whitespace text, a tab included, lays out as a full stop at the position, while
  // Text keeps the blank string as it was.
  for (const char* blank : {"", " ", "   ", " \t "}) {
    const auto text = LaidOut(blank, {300, 400});
    EXPECT_EQ(StrokePoints(*text), dot) << '"' << blank << '"';
    EXPECT_EQ(text->Text, blank);
  }
}

// Rotation is in thousandths of a degree, clockwise with y up, so 90000 sends (ax, ay) to (ay,
// -ax). Mirroring comes first, so a horizontal mirror and then 90° gives (-ax, ay) → (ay, ax). The
// baseline start stays on the position in every case.
TEST(TextLayout, MirrorThenRotateClockwiseAboutThePosition) {
  const double ax = 25 * kUnit * 1.2, ay = 80 * kUnit;  // apex of "A" relative to the position
  const struct {
    bool horizontal, vertical;
    int32_t rotation;
    double x, y;  // expected apex relative to the position
  } cases[] = {
      {false, false, 0, ax, ay},       {true, false, 0, -ax, ay},       {false, true, 0, ax, -ay},
      {true, true, 0, -ax, -ay},       {false, false, 90000, ay, -ax},  {false, false, 180000, -ax, -ay},
      {false, false, 270000, -ay, ax}, {true, false, 90000, ay, ax},    {false, true, 90000, -ay, -ax},
      {false, false, 45000, (ax + ay) / std::sqrt(2.0), (ay - ax) / std::sqrt(2.0)},
  };
  for (const auto& c : cases) {
    auto text = NewText({5000, -7000}, "A", kHeight, WeightNormal, StyleNormal, c.horizontal, c.vertical,
                        c.rotation, LayerC1);
    LayoutText(*text, false);
    const PointF apex = text->Strokes[0]->Points[1];
    const PointF start = text->Strokes[0]->Points[0];
    EXPECT_NEAR(apex.x, 5000 + c.x, 0.01) << c.horizontal << c.vertical << c.rotation;
    EXPECT_NEAR(apex.y, -7000 + c.y, 0.01) << c.horizontal << c.vertical << c.rotation;
    EXPECT_NEAR(start.x, 5000, 0.01);
    EXPECT_NEAR(start.y, -7000, 0.01);
    EXPECT_EQ(text->MirroredHorizontally(), c.horizontal);
    EXPECT_EQ(text->MirroredVertically(), c.vertical);
    EXPECT_EQ(text->TextRotation(), c.rotation);
    EXPECT_EQ(text->X, 5000);
    EXPECT_EQ(text->Y, -7000);
  }
}

// After these edits, LayoutText with true shifts the new strokes and X/Y together. The bounding
// box centre therefore stays within 1 unit of the old one, though the text is now longer, taller,
// bold, turned 120° and mirrored.
TEST(TextLayout, EditedTextKeepsItsCentre) {
  auto text = NewText({10000, -20000}, "R1", kHeight, WeightNormal, StyleNormal, false, false, 30000, LayerS1);
  LayoutText(*text, false);
  const PointF before = Centre(BoundingBox(*text));

  text->Text = "Longer value, 100 nF";
  text->SetTextHeight(35000);
  text->SetTextWeight(WeightBold);
  text->SetTextRotation(120000);
  text->SetMirroredHorizontally(true);
  LayoutText(*text, true);
  const PointF after = Centre(BoundingBox(*text));
  EXPECT_NEAR(after.x, before.x, 1);
  EXPECT_NEAR(after.y, before.y, 1);
  EXPECT_NE(text->X, 10000);  // the position moved with the strokes
  // The foot of the L is still at the (moved) position, the pivot of the rotation.
  EXPECT_NEAR(text->Strokes[0]->Points[1].x, text->X, 0.01);
  EXPECT_NEAR(text->Strokes[0]->Points[1].y, text->Y, 0.01);

  // A hidden component value keeps its centre too, although it has no visible box.
  text->SetRole(TextRoleValue);
  text->SetTextVisible(false);
  const PointF hiddenBefore = after;
  text->Text = "1k";
  // Layout runs while the value is hidden. The box is measured only after the text is visible
  // again.
  LayoutText(*text, true);
  text->SetTextVisible(true);
  const PointF hiddenAfter = Centre(BoundingBox(*text));
  EXPECT_NEAR(hiddenAfter.x, hiddenBefore.x, 1);
  EXPECT_NEAR(hiddenAfter.y, hiddenBefore.y, 1);
}

TEST(TextLayout, NewTextKeepsItsPositionAsTheBaselineStart) {
  auto text = NewText({10000, -20000}, "R1", kHeight, WeightNormal, StyleNormal, false, false, 0, LayerS1);
  LayoutText(*text, true);  // no strokes yet: nothing to keep
  EXPECT_EQ(text->X, 10000);
  EXPECT_EQ(text->Y, -20000);
  EXPECT_EQ(text->Strokes[1]->Points[0], (PointF{10000, -20000}));  // the foot of the R's stem
  const auto first = StrokePoints(*text);

  text->Text = "R12";
  // BuildTextStrokes lays out from the position without keeping a centre, so X and Y stay put and
  // R1 comes out as before, with the 2 appended after it.
  BuildTextStrokes(*text);
  EXPECT_EQ(text->X, 10000);
  EXPECT_EQ(text->Y, -20000);
  auto again = StrokePoints(*text);
  // Cuts the list to the old stroke count so that only the shared R1 part is compared.
  again.resize(first.size());
  EXPECT_EQ(again, first);  // the common start is laid out the same
}

TEST(TextLayout, BuildsTheTextsOfANewComponent) {
  ElementList list;
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  list[0]->Selected = 1;
  // MakeComponent returns 1 here and appends two texts after the pad, each laid out through the
  // BuildTextStrokes callback.
  ASSERT_EQ(MakeComponent(list, ComponentTextStyle{}, BuildTextStrokes), 1);
  ASSERT_EQ(list.size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    ASSERT_EQ(list[i]->Strokes.size(), 1u);  // an empty text shows as a full stop
    EXPECT_EQ(list[i]->Strokes[0]->LineWidth(), 1444);  // 1.3 mm normal: 13000 / 9 = 1444.4
    EXPECT_EQ(list[i]->Strokes[0]->Layer, list[i]->Layer);
  }
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

// Heights from damaged or hostile input must not overflow the pen advance.
TEST(StrokeFontLimits, HugeHeightsLayOutWithoutOverflow) {
  // INT32_MAX as a float rounds to 2^31. The second x must still land right of the first, which a
  // wrapped integer advance would not give.
  auto text = NewText({0, 0}, "xx", 2147483647.0f, 1, 2, false, false, 0, LayerS1);
  LayoutText(*text, false);
  ASSERT_FALSE(text->Strokes.empty());
  EXPECT_GT(text->Strokes.back()->Points.front().x, text->Strokes.front()->Points.front().x);
}

}  // namespace
}  // namespace lumvek
