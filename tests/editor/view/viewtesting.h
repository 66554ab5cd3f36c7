#pragma once
// Helpers of the board view tests: boards with a few elements and mouse and
// wheel events sent straight to a widget, with the buttons held as given.
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "geometry/padshapes.h"
#include "model/board.h"

namespace lumvek::testing {

// A board of width × height units with a pad at each given point.
inline std::unique_ptr<Board> BoardWithPads(int32_t width, int32_t height, std::initializer_list<PointF> pads,
                                            float radius = 8000) {
  auto board = std::make_unique<Board>();
  board->Name = "Test";
  board->Settings = NewBoardSettings(width, height, false);
  for (PointF p : pads) board->Objects.push_back(NewPad(p, radius, radius / 3, 1, LayerC1));
  return board;
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint at, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}
inline void Move(QWidget* widget, QPoint at, Qt::MouseButtons held) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void Release(QWidget* widget, QPoint at, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}
inline void Click(QWidget* widget, QPoint at, Qt::MouseButton button) {
  Press(widget, at, button);
  Release(widget, at, button);
}

// One notch of the wheel (up: away from the user).
inline void Wheel(QWidget* widget, QPoint at, bool up, Qt::MouseButtons held = Qt::NoButton) {
  QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, up ? 120 : -120), held,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

}  // namespace lumvek::testing
