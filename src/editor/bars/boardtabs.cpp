/*
 * Keeps the unmarked captions in captions_ and adds drag-and-drop on top of QTabBar. A left press
 * records the pressed tab and point. Moves beyond the platform drag distance start the drag and
 * mark the tab under the pointer. The release restores every caption and then reports
 * BoardDropped(from, to). MarkDropTarget and ClearMarks together keep at most one tab marked. A
 * right press selects the tab under the pointer and asks for the popup without reaching QTabBar.
 */
#include "editor/bars/boardtabs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace lumvek {

std::string DropMarkedCaption(const std::string& caption, int from, int over) {
  // Dragging from 1 over 3 gives "Name►", from 3 over 1 gives "◄ Name"; no drag, or the same tab,
  // leaves the caption as it is.
  if (from < 0 || over < 0 || from == over) return caption;
  return over > from ? caption + "►" : "◄ " + caption;
}

BoardTabs::BoardTabs(QWidget* parent) : QTabBar(parent) {
  setObjectName("BoardTabs");
  setShape(QTabBar::RoundedSouth);
  setExpanding(false);
  setDrawBase(false);
}

void BoardTabs::SetBoards(const std::vector<std::string>& captions, int current) {
  // Blocked so that removing and adding tabs and selecting `current` emit no currentChanged.
  const QSignalBlocker blocker(this);
  while (count() > 0) removeTab(count() - 1);
  captions_.clear();
  for (const auto& caption : captions) {
    captions_.push_back(QString::fromStdString(caption));
    addTab(captions_.back());
  }
  if (current >= 0 && current < count()) setCurrentIndex(current);
}

void BoardTabs::mousePressEvent(QMouseEvent* event) {
  const int at = tabAt(event->position().toPoint());
  if (event->button() == Qt::RightButton) {
    if (at >= 0) setCurrentIndex(at);
    emit PopupRequested(event->globalPosition().toPoint());
    return;
  }
  QTabBar::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && at >= 0) {
    dragFrom_ = at;
    pressAt_ = event->position().toPoint();
    dragging_ = false;
  }
}

void BoardTabs::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ >= 0 && (event->buttons() & Qt::LeftButton)) {
    if ((event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance())
      dragging_ = true;
    if (dragging_) MarkDropTarget(tabAt(event->position().toPoint()));
    return;
  }
  QTabBar::mouseMoveEvent(event);
}

void BoardTabs::mouseReleaseEvent(QMouseEvent* event) {
  const int from = dragFrom_;
  const int to = tabAt(event->position().toPoint());
  const bool dropped = dragging_ && event->button() == Qt::LeftButton;
  ClearMarks();
  dragFrom_ = -1;
  dragging_ = false;
  QTabBar::mouseReleaseEvent(event);
  if (dropped && from >= 0 && to >= 0 && to != from) emit BoardDropped(from, to);
}

void BoardTabs::MarkDropTarget(int over) {
  if (over == marked_) return;
  ClearMarks();
  if (over < 0 || over == dragFrom_) return;
  setTabText(over, QString::fromStdString(DropMarkedCaption(captions_[over].toStdString(), dragFrom_, over)));
  marked_ = over;
}

void BoardTabs::ClearMarks() {
  if (marked_ >= 0 && marked_ < count()) setTabText(marked_, captions_[marked_]);
  marked_ = -1;
}

}  // namespace lumvek
