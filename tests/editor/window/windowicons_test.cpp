// The pictures of the window's buttons: every toolbar and tool button shows a
// picture of its own, drawn at the screen's resolution, and no text.
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

#include "editor/bars/toolpanel.h"
#include "editor/window/mainwindow.h"
#include "testwindow.h"
#include "editor/paintedpixels.h"

namespace lumvek {
namespace {

using testing::PaintedPixels;

// The scale the tests run at: 1, or 2 in the run with QT_SCALE_FACTOR=2.
double ScreenScale() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

// Every button shows a picture and only that; no two buttons look alike.
void ExpectPicturesOnly(const std::vector<QToolButton*>& buttons) {
  // Raw picture bytes of every button so far; a failed insert means two buttons look the same.
  std::set<std::vector<uchar>> seen;
  for (QToolButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << "text is not drawn";
    const QIcon icon = button->icon();
    ASSERT_FALSE(icon.isNull());
    const double scale = button->devicePixelRatioF();
    EXPECT_DOUBLE_EQ(scale, ScreenScale());
    const QSize size = button->iconSize();
    const QImage picture = icon.pixmap(size, scale).toImage();
    // At scale 2 a 24 × 24 icon size must come out as a 48 × 48 image.
    EXPECT_EQ(picture.size(), size * scale) << "drawn at the screen's resolution";
    // More than a twentieth of the picture must be painted, for example more than 28 of 576 pixels
    // at 24 × 24.
    EXPECT_GT(PaintedPixels(picture), picture.width() * picture.height() / 20);
    // Compared at a fixed 24 pixels, ratio 1.0 and one pixel format, so the byte comparison does
    // not depend on the screen scale.
    const QImage plain = icon.pixmap(QSize(24, 24), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(seen.insert(std::vector<uchar>(plain.constBits(), plain.constBits() + plain.sizeInBytes())).second)
        << "the same picture as another button";
  }
}

TEST(WindowIcons, EveryToolbarButtonShowsItsOwnPicture) {
  const auto window = testing::StartTestWindow(testing::FreshTestFolder("window-icons-toolbar"),
                                               std::make_shared<testing::ScriptedAsker>());
  auto* bar = window->findChild<QToolBar*>("ToolBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  std::vector<QToolButton*> buttons;
  for (QAction* action : bar->actions()) {
    // Separators and hidden actions have no visible button to check.
    if (action->isSeparator() || !action->isVisible()) continue;
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr) << action->objectName().toStdString();
    buttons.push_back(button);
    EXPECT_FALSE(action->icon().isNull()) << "the menus show the same picture";
  }
  EXPECT_GE(buttons.size(), 25u);
  ExpectPicturesOnly(buttons);
}

TEST(WindowIcons, EveryToolButtonShowsItsOwnPicture) {
  const auto window = testing::StartTestWindow(testing::FreshTestFolder("window-icons-tools"),
                                               std::make_shared<testing::ScriptedAsker>());
  auto* panel = window->findChild<QWidget*>("ToolButtons");
  ASSERT_NE(panel, nullptr);
  std::vector<QToolButton*> buttons;
  for (QToolButton* button : panel->findChildren<QToolButton*>()) buttons.push_back(button);
  // The tool panel holds exactly 16 buttons; the two cutout buttons are also checked by name for
  // an empty text and a picture.
  EXPECT_EQ(buttons.size(), 16u);
  for (const char* name : {"CutoutPolygonButton", "CutoutRectangleButton"}) {
    auto* button = window->findChild<QToolButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->text().isEmpty()) << name;
    EXPECT_FALSE(button->icon().isNull()) << name;
  }
  ExpectPicturesOnly(buttons);
}

}  // namespace
}  // namespace lumvek
