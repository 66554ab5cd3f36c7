#pragma once
// The node menu of a selected track or zone: remove a node, snap one or all
// nodes to the grid, split a track at a node, join a track end to the nearest
// end of another track on its layer.
#include <string>

#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

// Tracks keep at least 2 nodes, zones at least 3.
bool CanRemoveNode(const Element& e);
bool RemoveNode(Element& e, size_t node);

// Onto the grid through the origin.
void SnapNodeToGrid(Element& e, size_t node, double grid, PointI origin);
void SnapAllNodesToGrid(Element& e, double grid, PointI origin);

// A track node that is neither the first nor the last.
bool CanSplitTrack(const Element& e, size_t node);
// The track keeps nodes 0..k; a new track with the same width, layer and
// cut-out flag, holding nodes last..k, is appended to the list. Returns it.
Element* SplitTrack(ElementList& list, Element& track, size_t node);

bool CanJoinTrack(const Element& e, size_t node);
// Joins at the first or last node: the other track on the same layer whose
// end lies closest within 0.2 mm is taken over (its nodes added walking away
// from the joined end) and removed. False (nothing changed) when there is none.
bool JoinTracks(ElementList& list, Element& track, size_t node, bool optimise);
std::string NoTrackToJoinMessage();

}  // namespace lumvek
