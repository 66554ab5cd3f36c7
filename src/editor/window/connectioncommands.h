#pragma once
// ConnectionCommands: "Remove connections (rubberbands)", which removes every
// rubber band already realised in copper (one undo step, then a report of the
// counts), and the blinking highlight of test mode: while test mode is on and
// the setting BlinkTest asks for it, the selection highlight alternates every
// 500 ms between its colour and a faint blend of it.
#include <QTimer>

class QObject;

namespace lumvek {

struct WindowParts;

class ConnectionCommands {
 public:
  explicit ConnectionCommands(WindowParts& parts);

  void RemoveRealisedConnections();
  // One tick of the blinking highlight (the timer calls it every 500 ms).
  void Blink();
  bool Dimmed() const { return dimmed_; }

 private:
  WindowParts& parts_;
  QTimer blinkTimer_;
  bool dimmed_ = false;
};

}  // namespace lumvek
