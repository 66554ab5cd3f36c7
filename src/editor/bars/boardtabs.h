#pragma once
// BoardTabs: one tab per board in document order. Dragging a tab
// with the left button onto another tab asks to move the board there; while
// hovering, the target tab's caption gets "►" appended when the board would
// go to its right and "◄ " prefixed when to its left. A right click selects
// the tab first and then asks for the board popup menu.
#include <QTabBar>
#include <string>
#include <vector>

namespace lumvek {

// The caption of the tab under the pointer while tab `from` is dragged onto
// tab `over` (the same caption when they are the same tab).
std::string DropMarkedCaption(const std::string& caption, int from, int over);

class BoardTabs : public QTabBar {
  Q_OBJECT
 public:
  explicit BoardTabs(QWidget* parent = nullptr);

  // Replaces all tabs (captions are the board names plus one blank) and
  // selects `current` without reporting a change.
  void SetBoards(const std::vector<std::string>& captions, int current);

  // The tab being dragged and the tab under the pointer; −1 when no drag runs.
  int DragSource() const { return dragFrom_; }

 signals:
  void BoardDropped(int from, int to);
  void PopupRequested(QPoint globalPosition);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void MarkDropTarget(int over);
  void ClearMarks();

  std::vector<QString> captions_;  // without drop marks
  int dragFrom_ = -1;
  int marked_ = -1;
  QPoint pressAt_;
  bool dragging_ = false;
};

}  // namespace lumvek
