/*
 * Turns a text element into track strokes using a built-in table of glyph strings. GlyphOf finds a
 * character's glyph and GlyphPoint decodes one token of it; GlyphAdvance measures its width.
 * StrokeWidth, CharacterGap and StyleScale turn the text's height, weight and style into world
 * units. LayoutText calls these per code point to build tracks, then mirrors and rotates them
 * about the text position and, when asked, shifts everything so the centre of the bounds stays
 * put. LayoutText replaces the text's Strokes list each time it runs, so it must run again after
 * any change to the string or its parameters.
 */
#include "geometry/strokefont.h"

#include <algorithm>
#include <array>
#include <string>

#include "geometry/padshapes.h"
#include "geometry/queries.h"
#include "model/rounding.h"
#include "model/utf8.h"

namespace lumvek {

namespace {

// One table row: a code point and its glyph string in the token format the header describes.
struct GlyphEntry {
  char32_t Code;
  std::string_view Glyph;
};

// Sorted by code. Capital O (79) and small L (108) have no entry of their own;
// they share the glyphs of the digit zero and the capital I.
constexpr std::array<GlyphEntry, 94> kGlyphs = {{
    {32, "ZZZZZZ"},                                                                          // space
    {33, "XXXXXX+00+80+00+20XXXXXX+00+00+00+00ZZZZZZ"},                                      // !
    {34, "XXXXXX+00+80+00+60XXXXXX+15+80+15+60ZZZZZZ"},                                      // "
    {35, "XXXXXX+05+50+50+50XXXXXX+00+25+45+25XXXXXX+10+10+20+65XXXXXX+30+10+40+65ZZZZZZ"},  // #
    {36,
     "XXXXXX-00+15+05+05+14+00+25+00+34+05+39+15+39+25+34+35+25+40+14+40+05+45-00+55-00+65+05+75+14+79+25+79+34+75+39+"
     "65XXXXXX+19+89+19-08ZZZZZZ"},  // $
    {37,
     "XXXXXX+10+00+50+80XXXXXX+55+25+45+25+40+20+40+10+45+05+55+05+60+10+60+20+55+25XXXXXX+15+75+05+75+00+70+00+60+05+"
     "55+15+55+20+60+20+70+15+75ZZZZZZ"},  // %
    {38,
     "XXXXXX+50+10+10+50+05+60+05+70+15+80+25+80+35+70+35+60+30+50+05+35+00+25+00+15+05+05+15+00+25+00+35+05+45+"
     "25ZZZZZZ"},                                                                                        // &
    {40, "XXXXXX+15+80+05+75+00+65+00+15+05+05+15+00ZZZZZZ"},                                            // (
    {41, "XXXXXX+00+80+10+75+15+65+15+15+10+05+00+00ZZZZZZ"},                                            // )
    {42, "XXXXXX+00+35+40+35XXXXXX+20+55+20+15XXXXXX+05+50+35+20XXXXXX+05+20+35+50ZZZZZZ"},              // *
    {43, "XXXXXX+00+35+40+35XXXXXX+20+55+20+15ZZZZZZ"},                                                  // +
    {44, "XXXXXX+10+00+10-10+05-20+00-20ZZZZZZ"},                                                        // ,
    {45, "XXXXXX+00+35+40+35ZZZZZZ"},                                                                    // -
    {46, "XXXXXX+00+00+00+00ZZZZZZ"},                                                                    // .
    {47, "XXXXXX+00+00+40+80ZZZZZZ"},                                                                    // /
    {48, "XXXXXX+40+65+40+15+35+05+25+00+15+00+05+05+00+15+00+65+05+75+15+80+25+80+35+75+40+65ZZZZZZ"},  // 0
    {49, "XXXXXX+00+50+25+80+25+00ZZZZZZ"},                                                              // 1
    {50, "XXXXXX+40+00+00+00+00+05+05+15+35+45+40+55+40+65+35+75+25+80+15+80+05+75+00+65ZZZZZZ"},        // 2
    {51,
     "XXXXXX+00+65+05+75+15+80+25+80+35+75+40+65+40+55+35+45+25+40+35+35+40+25+40+15+35+05+25+00+15+00+05+05+00+"
     "15ZZZZZZ"},                                                                                              // 3
    {52, "XXXXXX+30+00+30+80+00+30+00+20+40+20ZZZZZZ"},                                                        // 4
    {53, "XXXXXX+40+80+00+80+00+45+05+45+15+50+25+50+35+45+40+35+40+15+35+05+25+00+15+00+05+05+00+15ZZZZZZ"},  // 5
    {54,
     "XXXXXX+40+65+35+75+25+80+15+80+05+75+00+65+00+40+00+35+15+45+25+45+35+40+40+30+40+15+35+05+25+00+15+00+05+05+00+"
     "15+00+40ZZZZZZ"},                                              // 6
    {55, "XXXXXX+00+80+40+80+35+70+25+55+15+35+10+20+10+00ZZZZZZ"},  // 7
    {56,
     "XXXXXX+25+40+15+40+05+45+00+55+00+65+05+75+15+80+25+80+35+75+40+65+40+55+35+45+25+40+35+35+40+25+40+15+35+05+25+"
     "00+15+00+05+05+00+15+00+25+05+35+15+40ZZZZZZ"},  // 8
    {57,
     "XXXXXX+00+15+05+05+15+00+25+00+35+05+40+15+40+40+40+45+25+35+15+35+05+40+00+50+00+65+05+75+15+80+25+80+35+75+40+"
     "65+40+40ZZZZZZ"},                                                                                        // 9
    {58, "XXXXXX+00+00+00+00XXXXXX+00+45+00+45ZZZZZZ"},                                                        // :
    {60, "XXXXXX+00+35+40+55XXXXXX+00+35+40+15ZZZZZZ"},                                                        // <
    {61, "XXXXXX+00+45+40+45XXXXXX+00+25+40+25ZZZZZZ"},                                                        // =
    {62, "XXXXXX+00+55+40+35XXXXXX+00+15+40+35ZZZZZZ"},                                                        // >
    {63, "XXXXXX+20+20+20+35+25+40+35+45+40+55+40+65+35+75+25+80+15+80+05+75+00+65XXXXXX+20+00+20+00ZZZZZZ"},  // ?
    {64,
     "XXXXXX+35+07+28+00+15+00+06+07+00+18+00+47+06+58+15+63+28+63+35+54+35+22XXXXXX+33+34+32+42+22+47+15+42+13+34+15+"
     "25+22+20+32+25+33+34ZZZZZZ"},                            // @
    {65, "XXXXXX+00+00+25+80+50+00XXXXXX+10+30+40+30ZZZZZZ"},  // A
    {66,
     "XXXXXX+00+00+00+80+25+80+35+75+40+65+40+55+35+45+25+40+35+35+40+25+40+15+35+05+25+00+00+00XXXXXX+00+40+25+"
     "40ZZZZZZ"},                                                                                              // B
    {67, "XXXXXX+40+15+35+05+25+00+15+00+05+05+00+15+00+65+05+75+15+80+25+80+35+75+40+65ZZZZZZ"},              // C
    {68, "XXXXXX+00+00+00+80+25+80+35+75+40+65+40+15+35+05+25+00+00+00ZZZZZZ"},                                // D
    {69, "XXXXXX+35+00+00+00+00+80+35+80XXXXXX+00+40+35+40ZZZZZZ"},                                            // E
    {70, "XXXXXX+00+00+00+80+35+80XXXXXX+00+40+35+40ZZZZZZ"},                                                  // F
    {71, "XXXXXX+20+40+40+40+40+15+35+05+25+00+15+00+05+05+00+15+00+65+05+75+15+80+25+80+35+75+40+65ZZZZZZ"},  // G
    {72, "XXXXXX+00+00+00+80XXXXXX+40+00+40+80XXXXXX+00+40+40+40ZZZZZZ"},                                      // H
    {73, "XXXXXX+00+00+00+80ZZZZZZ"},                                                                          // I
    {74, "XXXXXX+40+80+40+15+35+05+25+00+15+00+05+05+00+15ZZZZZZ"},                                            // J
    {75, "XXXXXX+00+00+00+80XXXXXX+00+25+40+80XXXXXX+15+40+40+00ZZZZZZ"},                                      // K
    {76, "XXXXXX+00+80+00+00+35+00ZZZZZZ"},                                                                    // L
    {77, "XXXXXX+00+00+00+80+25+30+50+80+50+00ZZZZZZ"},                                                        // M
    {78, "XXXXXX+00+00+00+80+40+00+40+80ZZZZZZ"},                                                              // N
    {80, "XXXXXX+00+00+00+80+25+80+35+75+40+65+40+55+35+45+25+40+00+40ZZZZZZ"},                                // P
    {81, "XXXXXX+20+15+45+00XXXXXX+40+65+40+15+35+05+25+00+15+00+05+05+00+15+00+65+05+75+15+80+25+80+35+75+40+"
         "65ZZZZZZ"},                                                                                          // Q
    {82, "XXXXXX+20+40+35+30+40+20+40+00XXXXXX+00+00+00+80+25+80+35+75+40+65+40+55+35+45+25+40+00+40ZZZZZZ"},  // R
    {83,
     "XXXXXX+00+15+05+05+15+00+25+00+35+05+40+15+40+25+35+35+25+40+15+40+05+45+00+55+00+65+05+75+15+80+25+80+35+75+40+"
     "65ZZZZZZ"},                                                          // S
    {84, "XXXXXX+20+00+20+80XXXXXX+00+80+40+80ZZZZZZ"},                    // T
    {85, "XXXXXX+00+80+00+15+05+05+15+00+25+00+35+05+40+15+40+80ZZZZZZ"},  // U
    {86, "XXXXXX+00+80+25+00+50+80ZZZZZZ"},                                // V
    {87, "XXXXXX+00+80+00+00+25+50+50+00+50+80ZZZZZZ"},                    // W
    {88, "XXXXXX+00+80+50+00XXXXXX+00+00+50+80ZZZZZZ"},                    // X
    {89, "XXXXXX+00+80+25+40+25+00XXXXXX+25+40+50+80ZZZZZZ"},              // Y
    {90, "XXXXXX+00+80+40+80+00+00+40+00ZZZZZZ"},                          // Z
    {92, "XXXXXX+40+00+00+80ZZZZZZ"},                                      // backslash
    {95, "XXXXXX+00+00+50+00ZZZZZZ"},                                      // _
    {97,
     "XXXXXX+00+40+10+45+22+45+30+35+30+00XXXXXX+30+15+25+25+15+27+05+25+00+15+02+05+10+00+15+00+17+00+25+05+30+"
     "15ZZZZZZ"},                                                                                         // a
    {98, "XXXXXX+00+00+00+80XXXXXX+00+32+05+42+15+45+25+42+30+32+30+12+25+02+15+00+05+02+00+12ZZZZZZ"},   // b
    {99, "XXXXXX+25+42+15+45+05+42+00+32+00+12+05+02+15+00+25+02ZZZZZZ"},                                 // c
    {100, "XXXXXX+30+00+30+80XXXXXX+30+32+25+42+15+45+05+42+00+32+00+12+05+02+15+00+25+02+30+12ZZZZZZ"},  // d
    {101, "XXXXXX+30+05+22+00+12+00+02+05+00+15+00+32+05+42+15+45+25+42+30+35+30+25+00+25ZZZZZZ"},        // e
    {102, "XXXXXX+10+00+10+75+15+80+20+77XXXXXX+00+45+20+45ZZZZZZ"},                                      // f
    {103,
     "XXXXXX+00-15+10-20+17-20+27-15+30-05+30+45XXXXXX+30+32+25+42+15+45+05+42+00+32+00+12+05+02+15+00+25+02+30+"
     "12ZZZZZZ"},                                                                                               // g
    {104, "XXXXXX+00+00+00+80XXXXXX+00+32+05+42+15+45+25+42+30+32+30+00ZZZZZZ"},                                // h
    {105, "XXXXXX+00+00+00+45XXXXXX+00+60+00+60ZZZZZZ"},                                                        // i
    {106, "XXXXXX+10+60+10+60XXXXXX+00-20+05-20+10-12+10+45ZZZZZZ"},                                            // j
    {107, "XXXXXX+00+00+00+80XXXXXX+15+30+30+00XXXXXX+00+20+30+45ZZZZZZ"},                                      // k
    {109, "XXXXXX+00+00+00+45XXXXXX+00+37+10+45+20+42+25+35+25+00XXXXXX+25+37+35+45+45+42+50+35+50+00ZZZZZZ"},  // m
    {110, "XXXXXX+00+00+00+45XXXXXX+00+35+05+42+15+45+25+42+30+35+30+00ZZZZZZ"},                                // n
    {111, "XXXXXX+30+12+30+32+25+42+15+45+05+42+00+32+00+12+05+02+15+00+25+02+30+12ZZZZZZ"},                    // o
    {112, "XXXXXX+00+45+00-20XXXXXX+00+15+05+02+15+00+25+02+30+12+30+32+25+42+15+45+05+42+00+30ZZZZZZ"},        // p
    {113, "XXXXXX+30+45+30-20XXXXXX+30+12+25+02+15+00+05+02+00+12+00+32+05+42+15+45+25+42+30+32ZZZZZZ"},        // q
    {114, "XXXXXX+00+00+00+45XXXXXX+00+35+10+45+20+45ZZZZZZ"},                                                  // r
    {115, "XXXXXX+00+05+10+00+20+00+30+05+30+15+25+20+05+25+00+30+00+40+10+45+20+45+30+40ZZZZZZ"},              // s
    {116, "XXXXXX+10+80+10+05+15+00+20+02XXXXXX+00+45+20+45ZZZZZZ"},                                            // t
    {117, "XXXXXX+30+45+30+00XXXXXX+30+10+25+02+15+00+05+02+00+10+00+45ZZZZZZ"},                                // u
    {118, "XXXXXX+00+45+20+00+40+45ZZZZZZ"},                                                                    // v
    {119, "XXXXXX+00+45+15+00+30+45+45+00+55+45ZZZZZZ"},                                                        // w
    {120, "XXXXXX+00+45+40+00XXXXXX+00+00+40+45ZZZZZZ"},                                                        // x
    {121, "XXXXXX+00+45+20+00+40+45XXXXXX+20+00+15-15+10-20+05-20ZZZZZZ"},                                      // y
    {122, "XXXXXX+00+45+30+45+00+00+30+00ZZZZZZ"},                                                              // z
    {126, "XXXXXX+01+29+07+39+12+43+19+43+24+39+29+28+35+18+40+14+47+14+52+18+57+29ZZZZZZ"},                    // ~
    {176, "XXXXXX+18+77+10+80+03+77+00+68+03+59+10+56+18+59+20+68+18+77ZZZZZZ"},                                // °
    {181, "XXXXXX+00+45+00-20XXXXXX+30+45+30+00XXXXXX+30+10+25+02+15+00+05+02+00+10+00+45ZZZZZZ"},              // µ
    {196, "XXXXXX+00+00+25+80+50+00XXXXXX+10+30+40+30XXXXXX+05+85+05+85XXXXXX+45+85+45+85ZZZZZZ"},              // Ä
    {214,
     "XXXXXX+40+60+40+15+35+05+25+00+15+00+05+05+00+15+00+60+05+70+15+75+25+75+35+70+40+60XXXXXX+00+85+00+85XXXXXX+40+"
     "85+40+85ZZZZZZ"},                                                                                         // Ö
    {220, "XXXXXX+00+70+00+15+05+05+15+00+25+00+35+05+40+15+40+70XXXXXX+00+85+00+85XXXXXX+40+85+40+85ZZZZZZ"},  // Ü
    {223,
     "XXXXXX+00+00+00+70+10+75+20+70+25+60+25+50+15+40XXXXXX+15+40+25+40+30+35+35+25+35+15+30+05+25+00+15+00+10+"
     "05ZZZZZZ"},  // ß
    {228,
     "XXXXXX+05+60+05+60XXXXXX+25+60+25+60XXXXXX+00+40+10+45+22+45+30+35+30+00XXXXXX+30+15+25+25+15+27+05+25+00+15+02+"
     "05+10+00+15+00+17+00+25+05+30+15ZZZZZZ"},  // ä
    {246,
     "XXXXXX+05+60+05+60XXXXXX+25+60+25+60XXXXXX+30+12+30+32+25+42+15+45+05+42+00+32+00+12+05+02+15+00+25+02+30+"
     "12ZZZZZZ"},  // ö
    {252,
     "XXXXXX+00+60+00+60XXXXXX+30+60+30+60XXXXXX+30+45+30+00XXXXXX+30+10+25+02+15+00+05+02+00+10+00+45ZZZZZZ"},  // ü
    {8364,
     "XXXXXX+43+11+39+04+32-01+22-01+14+04+10+14+07+38+10+63+14+73+22+79+32+79+39+73+43+66XXXXXX-02+47+28+47XXXXXX-02+"
     "31+28+31ZZZZZZ"},  // €
}};

// GlyphOf searches the table with lower_bound, which only finds entries if the table stays sorted
// by code; an out-of-order row added here fails to compile instead of making characters silently
// fall back to the full stop.
static_assert(std::is_sorted(kGlyphs.begin(), kGlyphs.end(),
                             [](const GlyphEntry& a, const GlyphEntry& b) { return a.Code < b.Code; }));

// Fallback for characters the table lacks; it has an entry of its own, so the fallback lookup
// never recurses twice.
constexpr char32_t kFullStop = U'.';
// Every token, pen-up, end or point, is exactly this many characters, so token n starts at n × 6.
constexpr int kTokenLength = 6;
constexpr double kFontUnitsPerHeight = 90;

// Decodes a signed two-digit number such as "+80", "-02" or "-00".
int SignedNumber(std::string_view s) {
  // Expects exactly three characters, a sign and two digits; "-00" and "+00" both give 0.
  const int magnitude = (s[1] - '0') * 10 + (s[2] - '0');
  return s[0] == '-' ? -magnitude : magnitude;
}

// StyleNormal and any unknown style value share the 1.2 default.
double StyleScale(int style) {
  switch (style) {
    case StyleNarrow: return 0.8;
    case StyleWide: return 1.6;
    default: return 1.2;
  }
}

// The bounds of the strokes alone, also for a hidden ID or value text, whose
// BoundingBox is empty. Only the centre is used; it is the same as that of the
// text's visible bounding box.
RectI StrokeBounds(const Element& text) {
  RectI r;
  // Each stroke is a track, so its BoundingBox is not affected by the ID/value hiding that empties
  // the text's own box.
  for (const auto& s : text.Strokes) r.Unite(BoundingBox(*s));
  return r;
}

// Blanks as a trim sees them: the space and the control characters below it.
bool IsBlankOnly(std::string_view s) {
  // An empty string also counts as blank, because all_of holds on no characters.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

std::string_view GlyphOf(char32_t code) {
  // These two characters have no table row, so they are mapped before the search rather than after
  // a miss.
  if (code == U'O') code = U'0';
  if (code == U'l') code = U'I';
  const auto it = std::lower_bound(kGlyphs.begin(), kGlyphs.end(), code,
                                   [](const GlyphEntry& e, char32_t c) { return e.Code < c; });
  // lower_bound gives the first row whose code is not below the searched one; a different code
  // there means the character is absent.
  if (it != kGlyphs.end() && it->Code == code) return it->Glyph;
  return GlyphOf(kFullStop);
}

PointF GlyphPoint(char32_t code, int index) {
  const std::string_view glyph = GlyphOf(code);
  // The check needs the whole token to fit, so a negative index or a truncated tail yields
  // GlyphEnd and loops that stop at GlyphEnd always end.
  if (index < 0 || size_t(index + 1) * kTokenLength > glyph.size()) return GlyphEnd;
  const std::string_view token = glyph.substr(size_t(index) * kTokenLength, kTokenLength);
  if (token == "XXXXXX") return GlyphPenUp;
  if (token == "ZZZZZZ") return GlyphEnd;
  // The y sign flips here: a token "+25-15" comes back as (25, 15).
  return {float(SignedNumber(token.substr(0, 3))), float(-SignedNumber(token.substr(3, 3)))};
}

int GlyphAdvance(char32_t code) {
  // The space glyph has no points and would measure 0, so it gets 1 to move the pen.
  if (code == U' ') return 1;
  int advance = 0;
  for (int i = 0;; ++i) {
    const PointF p = GlyphPoint(code, i);
    if (p == GlyphEnd) break;
    // Only points count; negative x values never lower the advance below its start of 0.
    if (p != GlyphPenUp) advance = std::max(advance, int(p.x));
  }
  return advance;
}

int32_t StrokeWidth(double height, int weight) {
  const double factor = weight == WeightThin ? 1.8 : weight == WeightBold ? 0.7 : 1.0;
  // Example: height 15000, normal weight: 15000 / 90 / 1.0 × 10 ≈ 1666.7, rounded to 1667; thin
  // divides by 1.8 more and gives 926.
  return RoundHalfEven(height / kFontUnitsPerHeight / factor * 10);
}

int32_t CharacterGap(double height, int weight) {
  const double gap = weight == WeightThin ? 16 : weight == WeightBold ? 28 : 22;
  // Example: height 15000, normal weight: 15000 / 90 × 22 ≈ 3666.7, rounded to 3667.
  return RoundHalfEven(height / kFontUnitsPerHeight * gap);
}

double LimitTextHeight(double height, int weight) {
  // A height already above the minimum is returned as it is; nothing is ever lowered.
  const double minimum = weight == WeightThin ? 25000 : weight == WeightBold ? 10000 : 15000;
  return std::max(height, minimum);
}

void LayoutText(Element& text, bool keepCentre) {
  // The strokes are new tracks in the text's own list: building them copies
  // no element list and records no undo step.
  const RectI before = keepCentre ? StrokeBounds(text) : RectI{};
  // Old strokes are dropped only after their bounds are read, since recentring compares the new
  // bounds with the old ones.
  ClearObjectList(text.Strokes);

  // TextWeight is rounded so that it compares equal to one of the TextWeight enum values.
  const int weight = RoundHalfEven(text.TextWeight());
  // World units per font unit: height 9000 gives h = 100.
  const double h = text.TextHeight() / kFontUnitsPerHeight;
  const double sx = StyleScale(text.TextStyle());
  const int32_t width = StrokeWidth(text.TextHeight(), weight);
  const int32_t gap = CharacterGap(text.TextHeight(), weight);
  const PointF position{text.X, text.Y};
  // A blank or empty string still produces strokes, so the text keeps bounds that can be hit,
  // drawn and recentred.
  const std::string_view characters = IsBlankOnly(text.Text) ? std::string_view(".") : std::string_view(text.Text);

  // Glyphs unmirrored and unrotated, to the right of the position.
  double penX = position.x;
  const double penY = position.y;
  for (size_t pos = 0; pos < characters.size();) {
    // Advances pos past one UTF-8 code point, so multi-byte characters such as the euro sign map
    // to their table codes.
    const char32_t code = NextCodePoint(characters, pos);
    Element* stroke = nullptr;
    for (int i = 0;; ++i) {
      const PointF p = GlyphPoint(code, i);
      if (p == GlyphEnd) break;
      // stroke starts null for each character, so a glyph's first point opens a track even without
      // a leading pen-up, and no stroke joins two characters. Tracks take the text's layer, the
      // computed width and the default clearance.
      if (p == GlyphPenUp || stroke == nullptr) {
        auto track = NewTrack(width, text.Layer);
        track->Clearance = DefaultClearance;
        stroke = track.get();
        text.Strokes.push_back(std::move(track));
        if (p == GlyphPenUp) continue;
      }
      // Font x is stretched by the style, y is not; a font point at y = 80 lands at penY + 80·h
      // because GlyphPoint already negated y.
      AddPoint(*stroke, {float(penX + p.x * h * sx), float(penY - p.y * h)});
    }
    // Example: height 9000, normal style, advance 40: round(40 × 100 × 1.2) = 4800, plus a gap of
    // 2200, moves the pen 7000.
    penX += double(RoundHalfEven(GlyphAdvance(code) * h * sx)) + gap;  // in double: huge heights must not overflow
  }

  // TextRotation is in thousandths of a degree: 90000 means 90°.
  const double degrees = text.TextRotation() / 1000.0;
  for (auto& s : text.Strokes) {
    for (auto& p : s->Points) {
      // Mirroring reflects about the horizontal or vertical line through the position, before the
      // rotation about that same point.
      if (text.MirroredVertically()) p.y = float(2.0 * position.y - p.y);
      if (text.MirroredHorizontally()) p.x = float(2.0 * position.x - p.x);
    }
    // The stored rotation is clockwise on the screen; RotatePoint turns counter-clockwise.
    if (degrees != 0) RotatePoints(s->Points, position, -degrees);
  }

  // A text without strokes before (a new one) keeps its position as the baseline start.
  if (before.IsEmpty()) return;
  const RectI after = StrokeBounds(text);
  if (after.IsEmpty()) return;
  // Old centre minus new centre, summed in double so large coordinates cannot overflow; old x
  // 0..1000 and new x 200..1400 give dx = (0 + 1000 − 200 − 1400) / 2 = −300.
  const double dx = (double(before.MinX) + before.MaxX - after.MinX - after.MaxX) / 2;
  const double dy = (double(before.MinY) + before.MaxY - after.MinY - after.MaxY) / 2;
  // The position moves with the strokes, so a later layout with keepCentre starts from a position
  // that matches them.
  text.X = float(text.X + dx);
  text.Y = float(text.Y + dy);
  for (auto& s : text.Strokes)
    for (auto& p : s->Points) p = {float(p.x + dx), float(p.y + dy)};
}

// keepCentre false leaves before empty, so layout stops before any shift and X, Y remain the
// baseline start.
void BuildTextStrokes(Element& text) { LayoutText(text, false); }

}  // namespace lumvek
