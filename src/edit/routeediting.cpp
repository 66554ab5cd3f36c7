/*
 * Turns a found route into a track on the active board, and an autorouted track back into a rubber
 * band. The search runs first, and undo is recorded and elements are changed only when the result
 * is Routed. Unrouting records its undo step only after the element is confirmed to be an
 * autorouted track.
 */
#include "edit/routeediting.h"

#include <algorithm>

#include "model/connections.h"

namespace lumvek {

// TrackClearance and UndoDepth keep their defaults.
RouteOptions RouteOptionsFor(const BoardSettings& board, const AutorouterSettings& settings) {
  RouteOptions options;
  options.Layer = board.ActiveLayer;
  options.EditorGrid = board.Grid;
  options.Width = settings.Width;
  options.Clearance = settings.Clearance;
  options.FollowGrid = settings.FollowGrid;
  return options;
}

RouteStatus RouteConnection(LayoutDocument& doc, int a, int b, const RouteOptions& options,
                            const RouteProgress& progress, const RouteCheck& check, Router* router) {
  Board* board = doc.Active();
  if (!board) return RouteStatus::NotFound;
  RouteRequest request;
  request.A = a;
  request.B = b;
  request.Layer = options.Layer;
  request.Width = options.Width;
  request.Clearance = options.Clearance;
  request.EditorGrid = options.EditorGrid;
  request.FollowGrid = options.FollowGrid;
  request.Origin = {board->Settings.ZeroX, board->Settings.ZeroY};
  request.TrackClearance = options.TrackClearance;
  const RouteResult result =
      router ? router->Find(*board, request, progress, check) : FindRoute(*board, request, progress, check);
  // Returning before RecordUndo means a failed search leaves no undo step behind.
  if (result.Status != RouteStatus::Routed) return result.Status;

  RecordUndo(doc, options.UndoDepth);
  Element& from = *board->Objects[a];
  Element& to = *board->Objects[b];
  // The width is raised to at least 1.
  ElementPtr track = NewTrack(std::max(options.Width, 1), options.Layer);
  track->Clearance = options.TrackClearance;
  track->Points = result.Track;
  track->Routed = 1;
  track->RoutedFrom = &from;
  track->RoutedTo = &to;
  // The band between the two pads is removed because the new track replaces it.
  RemoveConnection(from, to);
  board->Objects.push_back(std::move(track));
  return RouteStatus::Routed;
}

bool UnrouteTrack(LayoutDocument& doc, int track, int undoDepth) {
  Board* board = doc.Active();
  if (!board || track < 0 || track >= int(board->Objects.size())) return false;
  Element* routed = board->Objects[track].get();
  if (routed->Kind != KindTrack || !routed->Routed) return false;
  RecordUndo(doc, undoDepth);
  // A recorded pad pointer is used only while it is still found in the list, so a pad deleted
  // since routing does not get a band back.
  const auto exists = [&](const Element* pad) { return pad && IndexOf(board->Objects, pad) >= 0; };
  // A track that recorded the same pad at both ends takes the else branch and keeps its points.
  if (exists(routed->RoutedFrom) && exists(routed->RoutedTo) && routed->RoutedFrom != routed->RoutedTo) {
    AddConnection(*routed->RoutedFrom, *routed->RoutedTo);
    RemoveObjects(board->Objects, [&](const Element& e) { return &e == routed; });
  } else {
    routed->Routed = 0;
    routed->RoutedFrom = nullptr;
    routed->RoutedTo = nullptr;
  }
  return true;
}

}  // namespace lumvek
