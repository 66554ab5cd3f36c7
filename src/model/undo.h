#pragma once
// Undo and redo by snapshots: before an editing command changes the active
// board, a deep copy of its element list (with the zero point and the board
// size) is pushed onto the board's undo stack. Each board has its own stacks.
#include "model/document.h"

namespace lumvek {

constexpr int MaxUndoDepth = 50;

// Records the state of the active board before a change: drops the oldest
// step when `depth` (1..50) steps are held, empties the redo stack and marks
// the document modified.
void RecordUndo(LayoutDocument& doc, int depth);

// Removes the newest undo step (a dialog opened after recording was cancelled).
void DropLastUndo(LayoutDocument& doc);

bool UndoAvailable(const LayoutDocument& doc);
bool RedoAvailable(const LayoutDocument& doc);

// Restores the newest undo step; the current state goes onto the redo stack.
// Returns false when there is nothing to undo. The caller refuses while a
// track or zone is being drawn or elements are being placed, and clears its
// references to the board's elements first: they are replaced.
bool Undo(LayoutDocument& doc);
// The same in the other direction (no depth check, nothing emptied).
bool Redo(LayoutDocument& doc);

}  // namespace lumvek
