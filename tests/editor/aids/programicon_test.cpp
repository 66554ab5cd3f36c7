// The program's own icons: every drawing compiled into the program loads and
// is drawn at the resolution of the screen, not scaled up from 24 pixels.
#include "editor/aids/programicon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "edit/toolmodes.h"
#include "editor/bars/glyphs.h"
#include "editor/paintedpixels.h"

namespace lumvek {
namespace {

using testing::PaintedPixels;

// Lists the base names, without extension, of the files in the :/icons resource folder. Sorting
// gives the names a fixed order.
QStringList CommandIconNames() {
  QStringList names;
  QDirIterator files(QStringLiteral(":/icons"));
  while (files.hasNext()) names << QFileInfo(files.next()).completeBaseName();
  names.sort();
  return names;
}

TEST(ProgramIcon, EveryDrawingInTheResourcesLoadsAndPaints) {
  const QStringList names = CommandIconNames();
  // At least 40 drawings are expected among the resources.
  ASSERT_GE(names.size(), 40) << "the command and tool pictures are compiled in";
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(QSvgRenderer(ProgramIconPath(name)).isValid());
    const QIcon icon = ProgramIcon(name);
    ASSERT_FALSE(icon.isNull());
    // A 24 × 24 pixmap at device pixel ratio 2.0 has 48 × 48 physical pixels.
    const QImage picture = icon.pixmap(QSize(24, 24), 2.0).toImage();
    EXPECT_EQ(picture.size(), QSize(48, 48));
    // A line icon covers a fair part of its square, but not all of it.
    const int painted = PaintedPixels(picture);
    // More than a twentieth of the 2304 pixels (over 115) must be painted, and fewer than all
    // 2304.
    EXPECT_GT(painted, 48 * 48 / 20);
    EXPECT_LT(painted, 48 * 48);
  }
}

TEST(ProgramIcon, AnUnknownNameIsANullIcon) { EXPECT_TRUE(ProgramIcon(QStringLiteral("no-such-icon")).isNull()); }

TEST(ProgramIcon, DrawnAtTheScreensResolution) {
  // At scale 2 the 24-pixel icon is the drawing rendered at 48 pixels, with
  // the detail a 24-pixel picture scaled up would not have.
  for (const char* name : {"edit-cut", "tool-autoroute", "snap-to-grid"}) {
    SCOPED_TRACE(name);
    const QPixmap sharp = ProgramIcon(QString::fromLatin1(name)).pixmap(QSize(24, 24), 2.0);
    // The pixmap keeps ratio 2 and a logical size of 24 × 24.
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(24, 24));
    // The reference is the SVG rendered directly into a transparent 48-pixel image.
    QImage direct(48, 48, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::transparent);
    {
      // The inner scope ends the painter before the image is compared.
      QPainter p(&direct);
      QSvgRenderer(ProgramIconPath(QString::fromLatin1(name))).render(&p, QRectF(0, 0, 48, 48));
    }
    QImage shown = sharp.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The ratio is set to 1, as direct has, before the pixels are compared.
    shown.setDevicePixelRatio(1.0);
    EXPECT_EQ(shown, direct);
    const QImage blurred = ProgramIcon(QString::fromLatin1(name))
                               .pixmap(QSize(24, 24), 1.0)
                               .toImage()
                               .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The 24-pixel picture stretched to 48 pixels must not equal the direct rendering.
    EXPECT_NE(blurred, direct);
  }
}

TEST(ProgramIcon, PadFormsArePaintedAtTheScreensResolution) {
  // Forms 1 through 9 are drawn, each both as a plain pad and as a via.
  for (int form = 1; form <= 9; ++form) {
    for (bool via : {false, true}) {
      SCOPED_TRACE(form);
      const QIcon icon = PadFormIcon(form, via);
      QImage sharp = icon.pixmap(QSize(24, 24), 2.0).toImage();
      sharp.setDevicePixelRatio(1.0);
      ASSERT_EQ(sharp.size(), QSize(48, 48));
      // More than a tenth of the 2304 pixels must be painted.
      EXPECT_GT(PaintedPixels(sharp), 48 * 48 / 10);
      // The same icon asked for 48 pixels at scale 1 must give the identical image.
      EXPECT_EQ(sharp, icon.pixmap(QSize(48, 48), 1.0).toImage()) << "painted at 48 pixels";
      const QImage blurred =
          icon.pixmap(QSize(24, 24), 1.0).toImage().scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      EXPECT_NE(sharp, blurred.convertToFormat(sharp.format()));
    }
  }
}

TEST(ProgramIcon, EveryToolButtonModeHasADrawing) {
  // Each of these 15 modes must name, through ToolIconName, a drawing found among the resources.
  const int modes[] = {ModeEdit,    ModeTrack,  ModeZoom,       ModeZone,        ModeCircle,
                       ModeText,    ModeTest,   ModeConnect,    ModeSpecialForm, ModeAutoroute,
                       ModeMeasure, ModeSmdPad, ModeSolderMask, ModePhotoView,   ModeRectangle};
  const QStringList names = CommandIconNames();
  for (int mode : modes) {
    SCOPED_TRACE(mode);
    EXPECT_TRUE(names.contains(ToolIconName(mode)));
  }
}

TEST(ProgramIcon, TheApplicationIconHasEverySize) {
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    // Each bitmap size lies under :/app/NxN/apps/lumvek.png and must have exactly that size.
    const QImage png(QStringLiteral(":/app/%1x%1/apps/lumvek.png").arg(size));
    EXPECT_EQ(png.size(), QSize(size, size));
    const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
    EXPECT_EQ(shown.size(), QSize(size, size));
    // More than half of the pixels must be painted at every size.
    EXPECT_GT(PaintedPixels(shown), size * size / 2) << "a board filling most of its square";
  }
  // Beside the bitmaps, the scalable SVG must also load.
  EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/app/scalable/apps/lumvek.svg")).isValid());
}

}  // namespace
}  // namespace lumvek
