/*
 * Decides which node-menu items apply to a track or zone node and runs the chosen one on the
 * active board. RunNodeCommand re-checks the request's index and kind and recomputes the items
 * with NodeMenuItems, so a disabled or stale request changes nothing. Each accepted command
 * records one undo step before editing and signals ElementsChanged after.
 */
#include "editor/tools/nodemenu.h"

#include "edit/nodecommands.h"
#include "editor/view/boardview.h"

namespace lumvek {

NodeMenuChoices NodeMenuItems(const Element& element, int node) {
  NodeMenuChoices items;
  // An invalid node disables every item, including the snaps that default to true.
  const bool valid = node >= 0 && size_t(node) < element.Points.size();
  items.SnapNode = items.SnapAllNodes = valid;
  if (!valid) return items;
  items.RemoveNode = CanRemoveNode(element);
  items.SplitTrack = CanSplitTrack(element, size_t(node));
  items.JoinTracks = CanJoinTrack(element, size_t(node));
  return items;
}

bool RunNodeCommand(ToolHost& host, const NodeMenuRequest& request, NodeCommand command) {
  Board* board = host.ActiveBoard();
  if (!board || request.Element < 0 || request.Element >= int(board->Objects.size())) return false;
  Element& element = *board->Objects[request.Element];
  if (element.Kind != KindTrack && element.Kind != KindZone) return false;
  const NodeMenuChoices items = NodeMenuItems(element, request.Node);
  // A negative node is clamped only for the conversion. Such a request has all items false and
  // returns before use.
  const size_t node = size_t(std::max(request.Node, 0));
  const PointI origin{board->Settings.ZeroX, board->Settings.ZeroY};
  const double grid = host.View().Grid();
  switch (command) {
    case NodeCommand::RemoveNode:
      if (!items.RemoveNode) return false;
      host.RecordUndo();
      RemoveNode(element, node);
      break;
    case NodeCommand::SnapNode:
      if (!items.SnapNode) return false;
      host.RecordUndo();
      SnapNodeToGrid(element, node, grid, origin);
      break;
    case NodeCommand::SnapAllNodes:
      if (!items.SnapAllNodes) return false;
      host.RecordUndo();
      SnapAllNodesToGrid(element, grid, origin);
      break;
    case NodeCommand::SplitTrack:
      if (!items.SplitTrack) return false;
      host.RecordUndo();
      SplitTrack(board->Objects, element, node);
      break;
    case NodeCommand::JoinTracks: {
      if (!items.JoinTracks) return false;
      // A failed join drops its undo step and restores Modified to its value before the attempt.
      const bool wasModified = host.Document().Modified;
      host.RecordUndo();
      if (!JoinTracks(board->Objects, element, node, host.Switches().OptimiseTracks)) {
        host.DropLastUndo();
        host.Document().Modified = wasModified;
        host.Inform("Lumvek", NoTrackToJoinMessage());
        return false;
      }
      break;
    }
  }
  host.ElementsChanged();
  return true;
}

}  // namespace lumvek
