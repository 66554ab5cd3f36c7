#pragma once
// ConnectionCommands: "Remove connections (rubberbands)", which removes every
// rubber band already realised in copper (one undo step, then a report of the
// counts), and the blinking highlight: while test mode is on or the selector
// panel asks for it, and the setting BlinkTest is on, the selection highlight
// alternates every 500 ms between its colour and a faint blend of it.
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
  // The selector panel, while it is visible, asks for its found elements to blink.
  void SetSelectorAsksForBlinking(bool asks) { selectorAsks_ = asks; }

 private:
  WindowParts& parts_;
  QTimer blinkTimer_;
  bool dimmed_ = false;
  bool selectorAsks_ = false;
};

}  // namespace lumvek
