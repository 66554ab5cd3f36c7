#pragma once
// The node menu of a selected track or zone: which items are enabled for the
// clicked node, and carrying out the chosen item (remove the node, snap it or
// all nodes to the grid, split the track, join two tracks), each with one
// undo step. The menu itself is the window's; its items call
// RunNodeCommand with the request the edit tool handed to OpenNodeMenu.
#include "editor/tools/toolhost.h"

namespace lumvek {

enum class NodeCommand { RemoveNode, SnapNode, SnapAllNodes, SplitTrack, JoinTracks };

struct NodeMenuChoices {
  bool RemoveNode = false;   // tracks with more than 2 nodes, zones with more than 3
  bool SnapNode = true;
  bool SnapAllNodes = true;
  bool SplitTrack = false;   // tracks, a node neither first nor last
  bool JoinTracks = false;   // tracks, the first or last node
  bool operator==(const NodeMenuChoices&) const = default;
};

NodeMenuChoices NodeMenuItems(const Element& element, int node);

// Carries out the command on the request's element of the active board.
// Returns whether the board changed; joining without a partner shows
// "No track found to join." and changes nothing.
bool RunNodeCommand(ToolHost& host, const NodeMenuRequest& request, NodeCommand command);

}  // namespace lumvek
