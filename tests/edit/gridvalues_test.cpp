/*
 * Checks grid spacing values. DecodeGridTag turns the integer tags held by the grid menus into
 * millimetres, and EncodeGridTag builds such tags from text typed in mm, µm or mil.
 * FormatGridValue and GridButtonCaption render internal units, 10000 to the millimetre, as text.
 * SnapToGrid rounds coordinates to whole grid steps counted from an origin.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "edit/gridvalues.h"

namespace lumvek {
namespace {

TEST(GridTag, TagsDecodeToMillimetres) {
  const struct {
    int32_t tag;
    double mm;
  } cases[] = {
      {10002545, 2.54},  {10006354, 0.635}, {10158752, 0.15875}, {20793754, 0.079375}, {23968753, 0.0396875},
      {10000104, 0.01},  {10000056, 0.5},   {10005085, 5.08},    {10031753, 0.3175},   {10001275, 1.27},
      {10002505, 2.5},   {10001005, 1},     {30000010, 0.0254},  // 1 mil, typed without a separator
      {30010005, 0.254},                                         // "10.00" mil: the separator after the fourth digit
  };
  for (const auto& c : cases) {
    const auto mm = DecodeGridTag(c.tag);
    ASSERT_TRUE(mm) << c.tag;
    EXPECT_NEAR(*mm, c.mm, 1e-12) << c.tag;
  }
  // Each of these tags gives an empty optional, so callers must check the result before using it.
  for (int32_t bad : {0, 9999999, 40002545, 10002548, -10002545}) EXPECT_FALSE(DecodeGridTag(bad)) << bad;
}

TEST(GridTag, TypedValuesEncodeAsTheMenusHoldThem) {
  const struct {
    const char* typed;
    GridUnit unit;
    int32_t tag;
  } cases[] = {
      {"2.54", GridUnitMm, 10002545},           {"0.635", GridUnitMm, 10006354}, {"0,15875", GridUnitMm, 10158752},
      {"79.375", GridUnitMicrometre, 20793754}, {"0.010", GridUnitMm, 10000104}, {"1", GridUnitMm, 10000010},
      {"0.01", GridUnitMm, 10000015},  // the same value as the menu's 10000104
      {"10.00", GridUnitMil, 30010005},
  };
  for (const auto& c : cases) {
    // The second check compares only millimetres, because one value can have several tags: 0.01
    // encodes as 10000015 here but is 10000104 in the menu.
    EXPECT_EQ(EncodeGridTag(c.typed, c.unit), c.tag) << c.typed;
    EXPECT_NEAR(*DecodeGridTag(*EncodeGridTag(c.typed, c.unit)), *DecodeGridTag(c.tag), 1e-12);
  }
  // Empty text, a second separator, too many digits, an exponent, a sign and letters are all
  // refused.
  for (const char* bad : {"", "1.2.3", "1234567", "1e3", "-1", "abc"})
    EXPECT_FALSE(EncodeGridTag(bad, GridUnitMm)) << bad;
}

TEST(GridValue, TextInMillimetresMicrometresAndMil) {
  const struct {
    double units;
    bool mil;
    const char* text;
  } cases[] = {
      {25400, false, "2.54 mm"},
      {6350, false, "0.635 mm"},
      {3175, false, "0.3175 mm"},
      {1587.5, false, "158.75 \xC2\xB5m"},
      {396.875, false, "39.6875 \xC2\xB5m"},
      {100, false, "0.01 mm"},
      {10000, false, "1 mm"},
      {25400, true, "100 mil"},
      {10000, true, "39.3701 mil"},
      {254, true, "1 mil"},
  };
  // 10000 units is 1 mm, so in mil it gives 39.3701; 254 units is exactly 1 mil.
  for (const auto& c : cases) EXPECT_EQ(FormatGridValue(c.units, c.mil), c.text) << c.units;
  // Button captions are the formatted value with spaces in front.
  EXPECT_EQ(GridButtonCaption(25400, false), "  2.54 mm");
  EXPECT_EQ(GridButtonCaption(25400, true), "    100 mil");
}

TEST(GridSnap, PointsSnapThroughTheOrigin) {
  const double grid = 25400;
  for (double c : {-123456.0, -1000.0, 0.0, 999.0, 13700.0, 38099.0, 1234567.0}) {
    const double x = SnapToGrid(c, 1000, grid);
    // A zero remainder of the offset from the origin puts every result on a step counted from
    // 1000, and the second check keeps it within half a step of the input.
    EXPECT_EQ(std::fmod(x - 1000, grid), 0) << c;
    EXPECT_LE(std::fabs(x - c), grid / 2) << c;
  }
  const PointF p = SnapToGrid(PointF{13000, -13000}, PointI{1000, -1000}, grid);
  EXPECT_EQ(p.x, 1000);
  EXPECT_EQ(p.y, -1000);
  EXPECT_EQ(SnapToGrid(30000, 1000, grid), 1000 + grid);
  EXPECT_EQ(SnapToGrid(12700, 0, grid), 0);  // halves go to the even grid step

  // 38100 is one and a half steps from the origin, so it goes to the even step 2, which is 50800.
  EXPECT_EQ(SnapToGrid(38100, 0, grid), 50800);
}

}  // namespace
}  // namespace lumvek
