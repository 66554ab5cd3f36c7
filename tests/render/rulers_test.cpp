#include <QImage>
#include <gtest/gtest.h>

#include "render/rulers.h"

namespace lumvek {
namespace {

TEST(Rulers, TickTableFollowsThePixelsPerMillimetre) {
  const struct {
    double zoom;  // pixels per unit; e = zoom × 10000 pixels per mm
    int64_t label, minor;
  } cases[] = {
      {0.0004, 50000, 10000}, {0.0019, 10000, 1000}, {0.002, 5000, 1000}, {0.0199, 1000, 100},
      {0.02, 500, 100},       {0.05, 100, 10},        {0.2, 50, 10},       {0.4999, 50, 10},
      {0.5, 10, 1},           {1.9999, 10, 1},    {2.0, 5, 1},
  };
  for (const auto& c : cases) {
    const RulerScale s = RulerScaleFor(c.zoom, false);
    EXPECT_EQ(s.LabelStep, c.label) << c.zoom;
    EXPECT_EQ(s.MinorStep, c.minor) << c.zoom;
    EXPECT_EQ(s.Unit, 10);
  }
  // In mil mode e counts the pixels per 100 mil.
  EXPECT_EQ(RulerScaleFor(0.001, true).LabelStep, 5000);  // 25.4 pixels per 100 mil
  EXPECT_EQ(RulerScaleFor(0.001, true).Unit, 25.4);
}

TEST(Rulers, TickLengths) {
  RulerScale fifths;  // labels every 5000: small ticks at every fifth
  fifths.LabelStep = 5000;
  fifths.MinorStep = 1000;
  EXPECT_EQ(RulerTickLength(10000, fifths, false), 14);
  EXPECT_EQ(RulerTickLength(-5000, fifths, true), 16);
  EXPECT_EQ(RulerTickLength(3000, fifths, false), 4);
  RulerScale tenths;  // labels every 1000: halves and tenths
  tenths.LabelStep = 1000;
  tenths.MinorStep = 100;
  EXPECT_EQ(RulerTickLength(2000, tenths, false), 14);
  EXPECT_EQ(RulerTickLength(2500, tenths, false), 8);
  EXPECT_EQ(RulerTickLength(-2300, tenths, false), 4);
  EXPECT_EQ(RulerLabel(12500, false), "12.5");
  EXPECT_EQ(RulerLabel(-1000, false), "-1");
  EXPECT_EQ(RulerLabel(12345, true), "1234.5");
}

TEST(Rulers, TicksLandOnTheBoardPositions) {
  ViewState v;
  v.Zoom = 0.01;  // 100 pixels per mm: labels every mm, ticks every 0.1 mm
  v.ScrollX = 100;
  v.ClientWidth = 400;
  v.GridOrigin = {20000, 0};  // zero at x = 2 mm
  QImage ruler(v.ClientWidth + HorizontalRulerOffset, 25, QImage::Format_ARGB32_Premultiplied);
  PaintHorizontalRuler(ruler, v);
  // The 1 mm tick (x = 3 mm) at screen pixel 300 − 100 = 200, ruler pixel 226.
  const int x = 200 + HorizontalRulerOffset;
  EXPECT_EQ(ruler.pixelColor(x, 24), QColor(Qt::black));
  EXPECT_EQ(ruler.pixelColor(x, 24 - 13), QColor(Qt::black));
  EXPECT_NE(ruler.pixelColor(x, 24 - 14), QColor(Qt::black));
  EXPECT_NE(ruler.pixelColor(x + 5, 24), QColor(Qt::black));  // between ticks
  EXPECT_EQ(ruler.pixelColor(x + 10, 24 - 3), QColor(Qt::black));  // 0.1 mm tick: 4 pixels
  EXPECT_NE(ruler.pixelColor(x + 10, 24 - 4), QColor(Qt::black));
  EXPECT_EQ(ruler.pixelColor(x + 50, 24 - 7), QColor(Qt::black));  // 0.5 mm: 8 pixels
  // The first 25 pixels stay unpainted.
  EXPECT_EQ(ruler.pixelColor(3, 24), ruler.pixelColor(3, 5));
}

TEST(Rulers, VerticalTicksCountUpwardsFromTheOrigin) {
  ViewState v;
  v.Zoom = 0.01;
  v.ScrollY = 0;
  v.ClientHeight = 300;
  v.GridOrigin = {0, -20000};  // zero at y = −2 mm, screen row 200
  QImage ruler(25, v.ClientHeight + VerticalRulerOffset, QImage::Format_ARGB32_Premultiplied);
  PaintVerticalRuler(ruler, v);
  // Labelled ticks (16 pixels from the right edge) at 0 and 1 mm: screen rows 200 and 100.
  for (int row : {100, 200}) {
    EXPECT_EQ(ruler.pixelColor(24, row + VerticalRulerOffset), QColor(Qt::black)) << row;
    EXPECT_EQ(ruler.pixelColor(24 - 15, row + VerticalRulerOffset), QColor(Qt::black)) << row;
    EXPECT_NE(ruler.pixelColor(24 - 16, row + VerticalRulerOffset), QColor(Qt::black)) << row;
  }
  EXPECT_EQ(ruler.pixelColor(24, 150 + VerticalRulerOffset), QColor(Qt::black));  // half a millimetre: 8 pixels
  EXPECT_NE(ruler.pixelColor(24 - 8, 150 + VerticalRulerOffset), QColor(Qt::black));
  EXPECT_NE(ruler.pixelColor(24, 155 + VerticalRulerOffset), QColor(Qt::black));
}

}  // namespace
}  // namespace lumvek
