#include "editor/tools/nodemenu.h"

#include "editor/boardview.h"
#include "editor/nodecommands.h"

namespace lumvek {

TNodeMenuItems NodeMenuItems(const TObjekt& element, int node) {
  TNodeMenuItems items;
  const bool valid = node >= 0 && size_t(node) < element.Points.size();
  items.SnapNode = items.SnapAllNodes = valid;
  if (!valid) return items;
  items.RemoveNode = CanRemoveNode(element);
  items.SplitTrack = CanSplitTrack(element, size_t(node));
  items.JoinTracks = CanJoinTrack(element, size_t(node));
  return items;
}

bool RunNodeCommand(TToolHost& host, const TNodeMenuRequest& request, TNodeCommand command) {
  TBoard* board = host.Board();
  if (!board || request.Element < 0 || request.Element >= int(board->Objects.size())) return false;
  TObjekt& element = *board->Objects[request.Element];
  if (element.Kind != KindTrack && element.Kind != KindZone) return false;
  const TNodeMenuItems items = NodeMenuItems(element, request.Node);
  const size_t node = size_t(std::max(request.Node, 0));
  const TPointI origin{board->Settings.ZeroX, board->Settings.ZeroY};
  const double grid = host.View().Grid();
  switch (command) {
    case TNodeCommand::RemoveNode:
      if (!items.RemoveNode) return false;
      host.RecordUndo();
      RemoveNode(element, node);
      break;
    case TNodeCommand::SnapNode:
      if (!items.SnapNode) return false;
      host.RecordUndo();
      SnapNodeToGrid(element, node, grid, origin);
      break;
    case TNodeCommand::SnapAllNodes:
      if (!items.SnapAllNodes) return false;
      host.RecordUndo();
      SnapAllNodesToGrid(element, grid, origin);
      break;
    case TNodeCommand::SplitTrack:
      if (!items.SplitTrack) return false;
      host.RecordUndo();
      SplitTrack(board->Objects, element, node);
      break;
    case TNodeCommand::JoinTracks: {
      if (!items.JoinTracks) return false;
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
  element.ShapeChanged = 1;
  host.ElementsChanged();
  return true;
}

}  // namespace lumvek
