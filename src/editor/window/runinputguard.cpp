/*
 * Installs itself as an application-wide event filter for its lifetime. It swallows user input
 * while a long computation pumps events through KeepGoing, and it records an Escape press as
 * cancellation.
 */
#include "editor/window/runinputguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace lumvek {

RunInputGuard::RunInputGuard() { QCoreApplication::instance()->installEventFilter(this); }

RunInputGuard::~RunInputGuard() { QCoreApplication::instance()->removeEventFilter(this); }

bool RunInputGuard::KeepGoing() {
  // Paint and timer events reach the filter's default branch and go through, so the window still
  // updates; input is dropped on the way.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return !cancelled_;
}

bool RunInputGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Every key press is swallowed. Only Escape also sets the flag, which then stays set for the
      // guard's lifetime.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    case QEvent::Close:  // the window stays while a run holds its board
      // The close is both ignored and filtered out, so the window stays open.
      event->ignore();
      return true;
    default: return QObject::eventFilter(watched, event);
  }
}

}  // namespace lumvek
