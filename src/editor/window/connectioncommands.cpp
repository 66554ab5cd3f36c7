/*
 * Holds the rubber-band removal command and a timer, started in the constructor, that calls Blink
 * every 500 ms for the object's whole life.
 */
#include "editor/window/connectioncommands.h"

#include <QGuiApplication>

#include "check/realisedconnections.h"
#include "edit/documentcommands.h"
#include "edit/toolmodes.h"
#include "editor/view/boardview.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"

namespace lumvek {

constexpr int BlinkIntervalMs = 500;

ConnectionCommands::ConnectionCommands(WindowParts& parts) : parts_(parts) {
  blinkTimer_.setInterval(BlinkIntervalMs);
  QObject::connect(&blinkTimer_, &QTimer::timeout, [this] { Blink(); });
  blinkTimer_.start();
}

void ConnectionCommands::RemoveRealisedConnections() {
  Board* board = parts_.Doc.Active();
  if (!board) return;
  // The undo step is recorded before the board changes, even when nothing gets removed.
  parts_.Host->RecordUndo();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const BandCounts counts = lumvek::RemoveRealisedConnections(*board, parts_.CurrentConnectivity());
  QGuiApplication::restoreOverrideCursor();
  if (counts.Removed > 0) parts_.Host->ElementsChanged();
  parts_.UserAsker->Tell({ProgramName(), RemovedConnectionsMessage(counts), MessageIcon::Information});
}

void ConnectionCommands::Blink() {
  const bool blinking = (parts_.State.ToolMode == ModeTest || selectorAsks_) && parts_.Settings.BlinkTest;
  // When blinking stops while dimmed, the next tick undims; the early return leaves the view
  // untouched when nothing changes.
  const bool dimmed = blinking && !dimmed_;
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  parts_.View().SetSelectionDimmed(dimmed);
}

}  // namespace lumvek
