#pragma once
// RunInputGuard: while a long computation runs on the user-interface thread
// and lets the event loop turn between its steps (so that the window paints
// and the progress shows), the user's input is dropped instead of handled
// (nothing may edit the board under the computation) and the Escape key asks
// it to stop. The guard filters the whole application from construction to
// destruction.
#include <QObject>

namespace lumvek {

class RunInputGuard : public QObject {
 public:
  RunInputGuard();
  ~RunInputGuard() override;

  // Lets the pending events through the guard (input dropped) and tells
  // whether the computation may go on: false once Escape was pressed.
  bool KeepGoing();
  bool Cancelled() const { return cancelled_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool cancelled_ = false;
};

}  // namespace lumvek
