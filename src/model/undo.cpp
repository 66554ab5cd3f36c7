/*
 * Snapshots and restores the active board's elements, zero point and size, moving whole states
 * between its undo and redo stacks; recording empties redo, while undo and redo each push the
 * current state onto the opposite stack before restoring.
 */
#include "model/undo.h"

#include <algorithm>

namespace lumvek {

namespace {
UndoStep Snapshot(Board& board) {
  UndoStep step;
  CopyObjectList(step.Snapshot, board.Objects);
  step.ZeroX = board.Settings.ZeroX;
  step.ZeroY = board.Settings.ZeroY;
  step.Width = board.Settings.Width;
  step.Height = board.Settings.Height;
  return step;
}

void Restore(Board& board, UndoStep& step) {
  board.Settings.ZeroX = step.ZeroX;
  board.Settings.ZeroY = step.ZeroY;
  board.Settings.Width = step.Width;
  board.Settings.Height = step.Height;
  // The element list is replaced by a fresh deep copy, so the step stays intact and pointers into
  // the old list no longer hold.
  CopyObjectList(board.Objects, step.Snapshot);
}

// Moves the current state onto `save` and restores the newest step of `take`.
bool Exchange(LayoutDocument& doc, std::vector<UndoStep> Board::*take, std::vector<UndoStep> Board::*save) {
  Board* board = doc.Active();
  if (!board || (board->*take).empty()) return false;
  (board->*save).push_back(Snapshot(*board));
  // The step is popped only after Restore has copied from it.
  Restore(*board, (board->*take).back());
  (board->*take).pop_back();
  doc.Modified = true;
  return true;
}
}  // namespace

void RecordUndo(LayoutDocument& doc, int depth) {
  Board* board = doc.Active();
  if (!board) return;
  depth = std::clamp(depth, 1, MaxUndoDepth);
  auto& steps = board->UndoSteps;
  // Example: depth 3 with 3 steps held erases the oldest one, and the push below makes 3 again.
  if (int(steps.size()) >= depth) steps.erase(steps.begin(), steps.begin() + (int(steps.size()) - depth + 1));
  steps.push_back(Snapshot(*board));
  board->RedoSteps.clear();
  doc.Modified = true;
}

void DropLastUndo(LayoutDocument& doc) {
  if (Board* board = doc.Active(); board && !board->UndoSteps.empty()) board->UndoSteps.pop_back();
}

bool UndoAvailable(const LayoutDocument& doc) {
  const Board* board = doc.Active();
  return board && !board->UndoSteps.empty();
}

bool RedoAvailable(const LayoutDocument& doc) {
  const Board* board = doc.Active();
  return board && !board->RedoSteps.empty();
}

bool Undo(LayoutDocument& doc) { return Exchange(doc, &Board::UndoSteps, &Board::RedoSteps); }

bool Redo(LayoutDocument& doc) { return Exchange(doc, &Board::RedoSteps, &Board::UndoSteps); }

}  // namespace lumvek
