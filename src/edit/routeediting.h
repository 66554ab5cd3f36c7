#pragma once
// Laying an autorouted track and taking it back, as editing commands on the
// active board of a document: each records one undo step, and only when it
// changes something; a run that finds no track leaves the document as it was
// (not modified, no undo step).
#include <cstdint>

#include "check/autorouter.h"
#include "files/featuresettings.h"
#include "model/document.h"
#include "model/undo.h"

namespace lumvek {

struct RouteOptions {
  int Layer = LayerC2;
  int32_t Width = 4000;
  int32_t Clearance = 2000;
  double EditorGrid = 12700;
  bool FollowGrid = true;
  int32_t TrackClearance = DefaultClearance;  // the new track's plane clearance (the editor's default)
  int UndoDepth = MaxUndoDepth;
};

// The board's active layer and grid with the autorouter's settings.
RouteOptions RouteOptionsFor(const BoardSettings& board, const AutorouterSettings& settings);

// Routes the rubber band between pads a and b (element indices) of the active
// board: on success the track (width w, the given clearance, the routed mark
// and both pads recorded) is appended and the band removed from both pads'
// lists, after one undo step. router: a reusable one (nullptr: the thread's).
RouteStatus RouteConnection(LayoutDocument& doc, int a, int b, const RouteOptions& options,
                            const RouteProgress& progress = {}, const RouteCheck& check = {}, Router* router = nullptr);

// Takes back the autorouted track (element index) of the active board after
// one undo step: when both of its pads still exist the band between them is
// restored at both ends (never twice) and the track deleted; when one is gone
// the track stays and only loses its routed mark. False (nothing recorded)
// when the element is no autorouted track.
bool UnrouteTrack(LayoutDocument& doc, int track, int undoDepth = MaxUndoDepth);

}  // namespace lumvek
