/*
 * Derives every command flag from the active board's element list, the tool mode, the undo state
 * and the number of boards. Without an active board, only Paste can be true.
 */
#include "edit/commandstate.h"

#include <algorithm>

#include "edit/toolmodes.h"
#include "model/components.h"
#include "model/undo.h"

namespace lumvek {

CommandFlags ComputeCommandFlags(const LayoutDocument& doc, int toolMode, bool clipboardHasElements) {
  CommandFlags f;
  f.Paste = clipboardHasElements;
  const Board* board = doc.Active();
  if (!board) return f;
  const ElementList& list = board->Objects;
  // In connect and autoroute modes a selection enables nothing that depends on SelectionPresent,
  // and Select all stays off.
  const bool pickingMode = toolMode == ModeConnect || toolMode == ModeAutoroute;
  const bool anySelected = std::any_of(list.begin(), list.end(), [](const ElementPtr& e) { return e->Selected != 0; });
  f.SelectionPresent = anySelected && !pickingMode;
  f.InnerLayerItems = f.SelectionPresent && board->IsMultilayer();
  f.GroupAndAlign = f.SelectionPresent && CountSelectedUnits(list) > 1;
  f.Ungroup = f.SelectionPresent && std::any_of(list.begin(), list.end(),
                                                [](const ElementPtr& e) { return e->Selected && !e->Groups.empty(); });
  // Unlike the selection flags, this ignores both mode and selection: any pad with a connection
  // anywhere on the board enables it.
  f.RemoveConnections = std::any_of(list.begin(), list.end(),
                                    [](const ElementPtr& e) { return IsAnyPad(*e) && !e->Connections.empty(); });
  f.Undo = UndoAvailable(doc);
  f.Redo = RedoAvailable(doc);
  f.ZoomPrevious = !board->ZoomHistory.empty();
  f.ZoomObjects = !list.empty();
  f.SelectAll = !list.empty() && !pickingMode;
  const int boards = static_cast<int>(doc.Boards.size());
  f.DeleteBoard = boards > 1;
  // With a single board and ActiveBoard 0, both move flags are false.
  f.MoveBoardRight = doc.ActiveBoard < boards - 1;
  f.MoveBoardLeft = doc.ActiveBoard > 0;
  return f;
}

}  // namespace lumvek
