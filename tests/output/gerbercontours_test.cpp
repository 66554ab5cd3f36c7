// The region check that every Gerber test applies: cases it must accept and
// faults it must find.
#include "support/gerbercontours.h"

#include <gtest/gtest.h>

namespace lumvek {
namespace {

TEST(GerberContours, ClosedRegionsPassAndOpenOnesAreFound) {
  const struct {
    const char* gerber;
    const char* found;  // a part of the message, or "" when the text is fine
  } cases[] = {
      {"G36*\nX0Y0D02*\nX100Y0D01*\nX100Y100D01*\nX0Y0D01*\nG37*\nM02*\n", ""},
      // Modal coordinates: a block may give only X or only Y.
      {"G36*\nX0Y0D02*\nX100D01*\nY100D01*\nX0D01*\nY0D01*\nG37*\n", ""},
      // Two contours in one region, each closed.
      {"G36*\nX0Y0D02*\nX10Y0D01*\nX0Y10D01*\nX0Y0D01*\nX50Y50D02*\nX60Y50D01*\nX50Y60D01*\nX50Y50D01*\nG37*\n", ""},
      // An arc and its chord; the full circle closes by itself.
      {"G36*\nG75*\nG01X60Y50D02*\nG03X50Y60I-10J0D01*\nG01*\nX60Y50D01*\nG37*\nX50Y60D02*\nX60Y50D01*\n", ""},
      {"G36*\nG75*\nG01X60Y50D02*\nG03X60Y50I-10J0D01*\nG01*\nG37*\n", ""},
      // Extended commands and aperture selections are no coordinates.
      {"%FSLAX34Y34*%\n%ADD10C,0.200*%\nG54D10*\nX5Y5D02*\nG36*\nX0Y0D02*\nX9Y0D01*\nX0Y9D01*\nX0Y0D01*\nG37*\n", ""},
      // Draws outside regions may end anywhere.
      {"X0Y0D02*\nX100Y0D01*\nX100Y100D01*\n", ""},
      {"G36*\nX0Y0D02*\nX100Y0D01*\nX100Y100D01*\nG37*\n",
       "line 2: contour is not closed: it starts at X0Y0 and ends at X100Y100"},
      // The filled arc as it used to be written: the chord after G37.
      {"G36*\nG75*\nG01X60Y50D02*\nG03X50Y60I-10J0D01*\nG01*\nG37*\nX60Y50D01*\n", "contour is not closed"},
      // The first of two contours left open.
      {"G36*\nX0Y0D02*\nX10Y0D01*\nX0Y10D01*\nX50Y50D02*\nX60Y50D01*\nX50Y50D01*\nG37*\n", "line 2: contour"},
      // A region that starts drawing from the point before it.
      {"X7Y7D02*\nG36*\nX10Y7D01*\nX10Y10D01*\nG37*\n", "starts at X7Y7 and ends at X10Y10"},
      {"G36*\nX0Y0D02*\nX10Y0D03*\nG37*\n", "a flash (D03) inside a region"},
      {"G36*\nX0Y0D02*\nX10Y0D01*\nX0Y0D01*\nM02*\n", "region not ended by G37"},
  };
  for (const auto& c : cases) {
    const std::string messages = testing::OpenContours(c.gerber);
    if (*c.found == '\0')
      EXPECT_EQ(messages, "") << c.gerber;
    else
      EXPECT_NE(messages.find(c.found), std::string::npos) << c.gerber << "gives:\n" << messages;
  }
}

}  // namespace
}  // namespace lumvek
