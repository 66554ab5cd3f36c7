/*
 * Tests the pure rules behind a numeric spin field. These cover conversion between millimetres,
 * mil and integer world units, and fixed-point formatting. They also cover reading typed text with
 * unit suffixes, click and drag steps with clamping to limits, and whole-mil limits derived from
 * millimetre ones.
 */
#include "edit/spineditrules.h"

#include <gtest/gtest.h>

#include "geometry/units.h"

namespace lumvek {
namespace {

TEST(SpinEditRules, ConversionsBetweenMmMilAndWorldUnits) {
  EXPECT_DOUBLE_EQ(MmToDisplay(1.6, false), 1.6);
  EXPECT_NEAR(MmToDisplay(1.6, true), 62.992126, 1e-6);
  EXPECT_NEAR(MmToDisplay(0.254, true), 10.0, 1e-12);
  // The read-back divides by 39.37, so 10 mil reads as 0.25400051 mm.
  EXPECT_NEAR(DisplayToMm(10, true), 0.2540005080, 1e-10);
  EXPECT_DOUBLE_EQ(DisplayToMm(1.6, false), 1.6);
  const struct {
    double mm;
    int32_t units;
  } cases[] = {{1.6, 16000}, {0.254, 2540}, {0.00005, 0}, {0.12345678, 1235}, {-0.25, -2500}, {99.99, 999900}};
  // World units come to ten thousand per millimetre, rounded to whole units. For example,
  // 0.12345678 mm gives 1234.5678, which becomes 1235, and 0.00005 mm comes to 0.
  for (const auto& c : cases) EXPECT_EQ(MmToWorldUnits(c.mm), c.units) << c.mm;
  EXPECT_EQ(MmToWorldUnits(1.6), 1.6_mm);
  EXPECT_DOUBLE_EQ(WorldUnitsToMm(16000), 1.6);
}

TEST(SpinEditRules, FormatsFixedWithAPoint) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{1.5, 2, "1.50"},  {0, 1, "0.0"},      {1.23, 0, "1"},      {62.992126, 1, "63.0"},
               {-0.04, 1, "0.0"}, {-1.25, 1, "-1.2"}, {3936, 1, "3936.0"}, {0.125, 2, "0.12"}};
  // Values round to the given number of decimals. At one decimal, -0.04 prints as 0.0 with no
  // minus sign; -1.25 gives -1.2 and 0.125 at two decimals gives 0.12.
  for (const auto& c : cases) EXPECT_EQ(FormatSpinValue(c.value, c.decimals), c.text) << c.value;
}

// A comma counts as the decimal point, and surrounding spaces and a leading sign are accepted. A
// mm, mil, um or µm suffix in any case converts into the field's own unit, so 40 mil in a
// millimetre field reads 1.016 and 0.254mm in a mil field reads 10. Exponents, unknown units, a
// second separator and a lone sign, point or unit are rejected.
TEST(SpinEditRules, ReadsTypedText) {
  const struct {
    const char* text;
    bool mil;
    std::optional<double> value;
  } cases[] = {
      {"1.6", false, 1.6},
      {"1,5", false, 1.5},
      {" 2 ", false, 2},
      {".5", false, 0.5},
      {"2.", false, 2},
      {"-0.25", false, -0.25},
      {"+3", false, 3},
      {"40 mil", false, 1.016},
      {"40mil", false, 1.016},
      {"1.6 MM", false, 1.6},
      {"250 um", false, 0.25},
      {"250 \xC2\xB5m", false, 0.25},
      {"0.254mm", true, 10},
      {"10", true, 10},
      {"10 mil", true, 10},
      {"", false, std::nullopt},
      {"   ", false, std::nullopt},
      {"abc", false, std::nullopt},
      {"1.2.3", false, std::nullopt},
      {"1,2.3", false, std::nullopt},
      {"-", false, std::nullopt},
      {".", false, std::nullopt},
      {"5 inch", false, std::nullopt},
      {"1e3", false, std::nullopt},
      {"mm", false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto read = ParseSpinText(c.text, c.mil);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (read) {
      EXPECT_NEAR(*read, *c.value, 1e-9) << '"' << c.text << '"';
    }
  }
}

// One decimal with step 0.1 is coarse at a maximum of 100 but not at 99.9. A step of 0.25 at two
// decimals is never coarse.
TEST(SpinEditRules, CoarseStepsRule) {
  const struct {
    int decimals;
    double max, step;
    bool coarse;
  } cases[] = {{2, 99.99, 0.01, true}, {0, 1000, 1, false},     {1, 99.9, 0.1, false},
               {1, 100, 0.1, true},    {2, 99.99, 0.25, false}, {3, 10, 0.001, true}};
  for (const auto& c : cases)
    EXPECT_EQ(UsesCoarseSteps(c.decimals, c.max, c.step), c.coarse) << c.decimals << ' ' << c.max;
}

TEST(SpinEditRules, DragStepsAccelerate) {
  const struct {
    int dy, k;
  } cases[] = {{0, 0}, {7, 0}, {-7, 0}, {8, 1}, {15, 1}, {16, 4}, {-16, -4}, {24, 9}, {-24, -9}, {-8, -1}, {40, 25}};
  for (const auto& c : cases) EXPECT_EQ(DragSteps(c.dy), c.k) << c.dy;
}

TEST(SpinEditRules, ClickAndDragSteps) {
  const SpinLimits limits{0, 99.99};
  // A two-decimal field with step 0.01 steps coarsely.
  EXPECT_DOUBLE_EQ(ClickStepped(1.23, true, 0.01, true, false, limits), 1.30);
  EXPECT_DOUBLE_EQ(ClickStepped(1.23, true, 0.01, true, true, limits), 1.24);
  EXPECT_DOUBLE_EQ(ClickStepped(1.23, false, 0.01, true, false, limits), 1.20);
  // The first coarse step snaps 1.23 up to 1.30 and each further one adds 0.1, so four steps give
  // 1.60. With the fifth argument true, nine drag steps add 0.01 each, giving 1.32.
  EXPECT_DOUBLE_EQ(DragStepped(1.23, DragSteps(8), 0.01, true, false, limits), 1.30);
  EXPECT_DOUBLE_EQ(DragStepped(1.23, DragSteps(16), 0.01, true, false, limits), 1.60);
  EXPECT_DOUBLE_EQ(DragStepped(1.23, DragSteps(24), 0.01, true, true, limits), 1.32);
  EXPECT_DOUBLE_EQ(DragStepped(1.0, DragSteps(24), 0.1, false, false, {0, 99.9}), 1.9);
  // Limits: at the maximum further clicks change nothing; below the minimum clamps.
  EXPECT_DOUBLE_EQ(ClickStepped(99.99, true, 0.01, true, false, limits), 99.99);
  EXPECT_DOUBLE_EQ(ClickStepped(0.02, false, 0.01, true, false, limits), 0);
  // Twenty-five steps of 0.1 from 99.5 would pass the maximum, so the result is clamped to 99.9.
  EXPECT_DOUBLE_EQ(DragStepped(99.5, 25, 0.1, false, false, {0, 99.9}), 99.9);
  // Many small steps leave no binary residue.
  double value = 0;
  for (int i = 0; i < 30; ++i) value = ClickStepped(value, true, 0.1, false, false, {0, 99.9});
  EXPECT_EQ(value, 3.0);
}

TEST(SpinEditRules, MilLimits) {
  const struct {
    double mm, mil;
  } cases[] = {{0.05, 2}, {99.99, 3936}, {0, 0}, {99.9, 3933}, {9.99, 393}, {1, 39}, {-0.05, -2}};
  for (const auto& c : cases) EXPECT_EQ(MilLimit(c.mm), c.mil) << c.mm;
}

}  // namespace
}  // namespace lumvek
