#include "model/undo.h"

#include <algorithm>

namespace lumvek {

namespace {
TUndoStep Snapshot(TBoard& board) {
  TUndoStep step;
  CopyObjectList(step.Snapshot, board.Objects);
  step.ZeroX = board.Settings.ZeroX;
  step.ZeroY = board.Settings.ZeroY;
  step.Width = board.Settings.Width;
  step.Height = board.Settings.Height;
  return step;
}

void Restore(TBoard& board, TUndoStep& step) {
  board.Settings.ZeroX = step.ZeroX;
  board.Settings.ZeroY = step.ZeroY;
  board.Settings.Width = step.Width;
  board.Settings.Height = step.Height;
  CopyObjectList(board.Objects, step.Snapshot);
}

// Moves the current state onto `save` and restores the newest step of `take`.
bool Exchange(TLayoutDocument& doc, std::vector<TUndoStep> TBoard::*take, std::vector<TUndoStep> TBoard::*save) {
  TBoard* board = doc.Active();
  if (!board || (board->*take).empty() || IsCopySuppressed()) return false;
  (board->*save).push_back(Snapshot(*board));
  Restore(*board, (board->*take).back());
  (board->*take).pop_back();
  doc.Modified = true;
  return true;
}
}  // namespace

void RecordUndo(TLayoutDocument& doc, int depth) {
  TBoard* board = doc.Active();
  if (!board || IsCopySuppressed()) return;
  depth = std::clamp(depth, 1, MaxUndoDepth);
  auto& steps = board->UndoSteps;
  if (int(steps.size()) >= depth) steps.erase(steps.begin(), steps.begin() + (int(steps.size()) - depth + 1));
  steps.push_back(Snapshot(*board));
  board->RedoSteps.clear();
  doc.Modified = true;
}

void DropLastUndo(TLayoutDocument& doc) {
  if (TBoard* board = doc.Active(); board && !board->UndoSteps.empty()) board->UndoSteps.pop_back();
}

bool UndoAvailable(const TLayoutDocument& doc) {
  const TBoard* board = doc.Active();
  return board && !board->UndoSteps.empty();
}

bool RedoAvailable(const TLayoutDocument& doc) {
  const TBoard* board = doc.Active();
  return board && !board->RedoSteps.empty();
}

bool Undo(TLayoutDocument& doc) { return Exchange(doc, &TBoard::UndoSteps, &TBoard::RedoSteps); }

bool Redo(TLayoutDocument& doc) { return Exchange(doc, &TBoard::RedoSteps, &TBoard::UndoSteps); }

}  // namespace lumvek
