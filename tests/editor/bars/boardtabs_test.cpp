/*
 * Checks how the board tab bar marks a drag target and reports a drop. The first test calls
 * DropMarkedCaption directly. The second sends raw mouse press, move and release events through
 * Send and reads tab captions and BoardDropped emissions between the steps.
 */
#include "editor/bars/boardtabs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumvek {
namespace {

TEST(BoardTabs, DropMarksShowTheSideTheBoardGoesTo) {
  // The second number is greater, so "►" is appended; when it is smaller, "◄ " is put in front.
  // Equal numbers or a negative first number leave the caption as it is.
  EXPECT_EQ(DropMarkedCaption("B ", 0, 2), "B ►");
  EXPECT_EQ(DropMarkedCaption("B ", 2, 0), "◄ B ");
  EXPECT_EQ(DropMarkedCaption("B ", 1, 1), "B ");
  EXPECT_EQ(DropMarkedCaption("B ", -1, 1), "B ");
}

// `button` is the button whose state changes and `held` the buttons down after the event, so a
// move passes NoButton with LeftButton held. sendEvent delivers at once, so the tab bar has
// handled the event before the next line runs.
void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST(BoardTabs, DraggingATabMarksTheTargetAndReportsTheDrop) {
  BoardTabs tabs;
  tabs.SetBoards({"One ", "Two ", "Three "}, 0);
  tabs.resize(tabs.sizeHint());
  tabs.show();
  QSignalSpy dropped(&tabs, &BoardTabs::BoardDropped);
  const QPoint first = tabs.tabRect(0).center();
  const QPoint last = tabs.tabRect(2).center();
  Send(&tabs, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
  Send(&tabs, QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(tabs.tabText(2), "Three ►");
  EXPECT_EQ(tabs.tabText(1), "Two ");
  // Moving on to another tab must clear the old mark before setting the new one, or two tabs would
  // show arrows.
  Send(&tabs, QEvent::MouseMove, tabs.tabRect(1).center(), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(tabs.tabText(2), "Three ");
  EXPECT_EQ(tabs.tabText(1), "Two ►");
  // The release is at tab 2 although the last move was over tab 1, so the reported target comes
  // from the release position. The release also clears every mark.
  Send(&tabs, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(tabs.tabText(1), "Two ");
  EXPECT_EQ(tabs.tabText(2), "Three ");
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped[0][0].toInt(), 0);
  EXPECT_EQ(dropped[0][1].toInt(), 2);
}

}  // namespace
}  // namespace lumvek
