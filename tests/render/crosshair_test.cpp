/*
 * Checks the text lines of the crosshair's info box, where that box is placed beside the cursor,
 * and how the crosshair is painted into an image. The lines come from a CrosshairState and a grid
 * origin, with a flag choosing mil instead of millimetres. Placement and painting read the same
 * state.
 */
#include "render/crosshair.h"

#include <gtest/gtest.h>

#include "model/language.h"

namespace lumvek {
namespace {

TEST(Crosshair, MeasuredValues) {
  // The expected labels such as "Dist:" hold for language index 1.
  SetLanguageIndex(1);
  CrosshairState c;
  c.Mode = CrosshairMode::Measuring;
  c.ShowDeltas = true;
  c.Reference = {0, 0};
  c.Position = {30000, 40000};
  // A 30000 by 40000 delta gives a distance of 50000 units, shown as 5.000 mm, and an angle of
  // atan(4/3), about 53.1°.
  const auto lines = CrosshairBoxLines(c, {0, 0}, false);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4].Label, "Dist:");
  EXPECT_EQ(lines[4].Value, "5.000 mm");
  EXPECT_EQ(lines[5].Value, "53.1°");
  EXPECT_DOUBLE_EQ(MeasuredAngle({0, 0}, {0, 40000}), 90);
  EXPECT_DOUBLE_EQ(MeasuredAngle({0, 0}, {-40000, 0}), 0);
  // The x delta of 3 mm, divided by 0.0254 mm per mil, reads 118.1 mil.
  EXPECT_EQ(CrosshairBoxLines(c, {0, 0}, true)[2].Value, "118.1 mil");
}

TEST(Crosshair, ArcDataAndPlainLines) {
  CrosshairState c;
  c.Position = {-12340, 5000};
  auto lines = CrosshairBoxLines(c, {10000, 0}, false);
  ASSERT_EQ(lines.size(), 2u);
  // Values are relative to the origin: −12340 − 10000 = −22340 units, or −2.234 mm.
  EXPECT_EQ(lines[0].Value, "-2.234 mm");
  c.ShowDeltas = c.ArcData = true;
  c.StartAngle = 15;
  c.StopAngle = 270.5;
  c.Diameter = 100000;
  lines = CrosshairBoxLines(c, {0, 0}, false);
  EXPECT_EQ(lines[2].Label + lines[2].Value, "Start:15.00°");
  EXPECT_EQ(lines[3].Value, "270.50°");
  EXPECT_EQ(lines[4].Label + lines[4].Value, "DM:10.000 mm");
}

TEST(Crosshair, BoxStaysInsideTheArea) {
  CrosshairState c;
  c.BigText = true;
  c.ShowDeltas = true;
  BoxPlacement b = PlaceCrosshairBox(c, 100, 100, 800, 600, 120, false);
  // The box normally sits 20 pixels right of and below the cursor, and Measuring mode adds 16
  // pixels to its height, from 86 to 102.
  EXPECT_EQ(b.Height, 86);
  EXPECT_EQ(b.Left, 120);
  EXPECT_EQ(b.Top, 120);
  c.Mode = CrosshairMode::Measuring;
  EXPECT_EQ(PlaceCrosshairBox(c, 100, 100, 800, 600, 120, false).Height, 102);
  b = PlaceCrosshairBox(c, 790, 590, 800, 600, 120, false);
  EXPECT_EQ(b.Left, 790 - 120 - 20) << "near the right edge the box goes left";
  EXPECT_EQ(b.Top, 590 - 102 - 20) << "near the bottom it goes above";
  EXPECT_EQ(PlaceCrosshairBox(c, 300, 300, 800, 600, 120, true).Left, 300 - 120 - 20)
      << "drawing towards the upper left keeps the box off the track";
}

TEST(Crosshair, PaintsRailsOnlyWhenCaught) {
  ViewState view;
  view.ClientWidth = 200;
  view.ClientHeight = 200;
  view.Zoom = 0.001;
  CrosshairState c;
  c.ShowBox = false;
  c.Position = {100000, -100000};  // pixel (100, 100)
  QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    PaintCrosshair(painter, c, view, StandardColourScheme(), {0, 0}, false);
  }
  EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::white)) << "the crosshair line";
  EXPECT_EQ(image.pixelColor(10, 99), QColor(Qt::black));
  c.Caught = true;
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    PaintCrosshair(painter, c, view, StandardColourScheme(), {0, 0}, false);
  }
  // Once Caught is set, a red line runs through row 99, with a gap around the cursor as the next
  // check shows.
  EXPECT_EQ(image.pixelColor(10, 99), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(90, 99), QColor(Qt::black)) << "a 20-pixel gap around the cursor";
}

}  // namespace
}  // namespace lumvek
