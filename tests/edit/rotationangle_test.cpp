/*
 * Checks parsing of a typed rotation angle and formatting of an angle. Parsing accepts a point or
 * a comma, an optional degree sign and surrounding spaces, rounds to three decimals, and refuses
 * anything outside −360..360 or with other text. Formatting always uses a point, whatever the C
 * numeric locale.
 */
#include "edit/rotationangle.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/numericlocale.h"

namespace lumvek {
namespace {

TEST(RotationAngle, ReadsTheTypedAngle) {
  const struct {
    const char* Typed;
    std::optional<double> Expected;
  } cases[] = {
      {"22.5", 22.5},
      {"22,5", 22.5},
      {"-45", -45.0},
      {"22.5\xC2\xB0", 22.5},
      {" 7,25 \xC2\xB0 ", 7.25},
      {"0.12345", 0.123},
      {"360", 360.0},
      {"-360", -360.0},
      {"360.1", std::nullopt},
      {"-400", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"22.5 deg", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(ParseRotationAngle(c.Typed), c.Expected);
  }
}

TEST(RotationAngle, OffersTheAngleWithAPointInEveryLocale) {
  for (const char* name : {"C", testing::CommaLocales[0], testing::CommaLocales[1]}) {
    SCOPED_TRACE(name);
    testing::ScopedNumericLocale locale(name);
    ASSERT_TRUE(locale.Active());
    EXPECT_EQ(RotationAngleText(22.5), "22.5");
    EXPECT_EQ(RotationAngleText(-90), "-90");
    // Formatting and then parsing gives back the same angle.
    EXPECT_EQ(ParseRotationAngle(RotationAngleText(0.125)), 0.125);
  }
}

}  // namespace
}  // namespace lumvek
