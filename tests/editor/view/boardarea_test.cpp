/*
 * Checks the board area widget, which frames a board view's canvas with a horizontal and a
 * vertical ruler, a unit button in their corner and a cursor marker on each ruler. The fixture
 * shows a 700 × 500 area on a 1000000 × 800000 unit board with its zero point moved, at zoom 0.01
 * and scrolled to 150, 7000. Each ruler's grab is compared with the ruler painters run on the same
 * view state, and the markers are followed as the pointer, a snapped point or the scroll changes.
 */
#include "editor/view/boardarea.h"

#include <QTest>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/view/viewtesting.h"
#include "render/rulers.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

class BoardAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area_ = std::make_unique<BoardArea>(unit_);
    area_->resize(700, 500);
    area_->show();
    // The grabs and mapped positions below need a laid-out, exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area_.get()));
    board_ = BoardWithPads(1000000, 800000, {});
    board_->Settings.ZeroX = 20000;
    board_->Settings.ZeroY = -780000;
    area_->View().SetBoard(board_.get());
    area_->View().SetZoom(0.01);
    area_->View().ScrollTo(150, 7000);
  }

  // The ruler as shown and as the ruler painter draws it for the view.
  void ExpectRulersShowTheView() {
    const ViewState& v = area_->View().View();
    QWidget* rulers[] = {area_->HorizontalRuler(), area_->VerticalRuler()};
    for (QWidget* ruler : rulers) {
      // The markers are hidden; they would show in the grab.
      QImage expected(ruler->size(), QImage::Format_ARGB32_Premultiplied);
      if (ruler == rulers[0])
        PaintHorizontalRuler(expected, v);
      else
        PaintVerticalRuler(expected, v);
      // Both images go to RGB32, so the comparison ignores alpha and format and looks only at
      // colour.
      const QImage shown = ruler->grab().toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(shown == expected.convertToFormat(QImage::Format_RGB32)) << ruler->objectName().toStdString();
    }
  }

  UnitSetting unit_;
  std::unique_ptr<BoardArea> area_;
  std::unique_ptr<Board> board_;
};

TEST_F(BoardAreaTest, TheClientAreaLinesUpWithTheRulers) {
  QWidget* client = area_->View().Canvas();
  EXPECT_EQ(client->mapTo(area_.get(), QPoint(0, 0)),
            QPoint(HorizontalRulerOffset, RulerThickness + VerticalRulerOffset));
  // The vertical ruler's row at VerticalRulerOffset lines up with the canvas's top row,
  // HorizontalRulerOffset to its left.
  EXPECT_EQ(area_->VerticalRuler()->mapTo(area_.get(), QPoint(0, VerticalRulerOffset)),
            client->mapTo(area_.get(), QPoint(0, 0)) - QPoint(HorizontalRulerOffset, 0));
  EXPECT_EQ(area_->UnitButton().geometry(), QRect(0, 0, RulerThickness, RulerThickness));
}

TEST_F(BoardAreaTest, RulersFollowTheUnitButton) {
  EXPECT_EQ(area_->UnitButton().text(), "mm");
  ExpectRulersShowTheView();
  // A click switches the shared unit setting from mm to mil, and the button text and the view
  // state follow it.
  QTest::mouseClick(&area_->UnitButton(), Qt::LeftButton);
  EXPECT_TRUE(unit_.Mil());
  EXPECT_EQ(area_->UnitButton().text(), "mil");
  EXPECT_TRUE(area_->View().View().UnitMil);
  ExpectRulersShowTheView();
  // The unit set elsewhere (the settings) shows here too.
  unit_.SetMil(false);
  EXPECT_EQ(area_->UnitButton().text(), "mm");
  EXPECT_FALSE(area_->View().View().UnitMil);
  // Rulers follow the scroll position.
  area_->View().ScrollTo(900, 6000);
  ExpectRulersShowTheView();
}

TEST_F(BoardAreaTest, MarkersFollowTheCursorAndHideWhenItLeaves) {
  QWidget* box = area_->View().Canvas();
  Move(box, {120, 80}, Qt::NoButton);
  EXPECT_TRUE(area_->HorizontalMarker()->isVisible());
  EXPECT_TRUE(area_->VerticalMarker()->isVisible());
  EXPECT_EQ(area_->HorizontalMarker()->x(), 120 + HorizontalRulerOffset);
  EXPECT_EQ(area_->VerticalMarker()->y(), 80 + VerticalRulerOffset);
  // At a snapped point given by the window, following the view as it scrolls.
  area_->ShowMarkers({30000, -75000});  // pixel (300 − 150, 750 − 7000)
  // 30000 units at zoom 0.01 are pixel 300, so after scrolling to 100 the marker sits at 200 plus
  // the ruler offset; 75000 units give 750 − 700 the same way.
  area_->View().ScrollTo(100, 700);
  EXPECT_EQ(area_->HorizontalMarker()->x(), 300 - 100 + HorizontalRulerOffset);
  EXPECT_EQ(area_->VerticalMarker()->y(), 750 - 700 + VerticalRulerOffset);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(box, &leave);
  EXPECT_FALSE(area_->HorizontalMarker()->isVisible());
  EXPECT_FALSE(area_->VerticalMarker()->isVisible());
}

}  // namespace
}  // namespace lumvek
