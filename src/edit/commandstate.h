#pragma once
// Which edit commands are enabled, computed from the document, the tool mode
// and the clipboard. The window applies the flags to its menu items and
// buttons (UpdateCommands).
#include "model/document.h"

namespace lumvek {

struct CommandFlags {
  // Enabled by a selection (at least one element selected, and the mode is
  // neither connection nor autoroute).
  bool SelectionPresent = false;   // Copy, Cut, Delete, Duplicate, Rotate, both Mirrors,
                                   // Snap to grid, Change board side, Set to layer, Tile,
                                   // Name, Component, Zoom selection
  bool InnerLayerItems = false;    // "Set to layer" I1 and I2: multilayer boards only
  bool Paste = false;              // the clipboard holds elements
  bool GroupAndAlign = false;      // the selection spans more than one unit
  bool Ungroup = false;            // a selected element belongs to a group
  bool RemoveConnections = false;  // a pad or SMD pad has a rubber-band connection
  bool Undo = false;
  bool Redo = false;
  bool ZoomPrevious = false;
  bool ZoomObjects = false;     // the board has elements
  bool SelectAll = false;       // the board has elements (not in connection or autoroute mode)
  bool DeleteBoard = false;     // more than one board
  bool MoveBoardRight = false;  // the active board is not the last
  bool MoveBoardLeft = false;   // the active board is not the first
  bool operator==(const CommandFlags&) const = default;
};

CommandFlags ComputeCommandFlags(const LayoutDocument& doc, int toolMode, bool clipboardHasElements);

}  // namespace lumvek
