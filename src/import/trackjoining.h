#pragma once
// Joining the pieces of an imported layer: a Gerber file draws a track as one
// draw per segment and an arc as one or more arc commands, so after reading,
// tracks that continue each other become one track and arcs that continue
// each other on the same ring become one arc. The result can then be edited
// like a drawn board.
//
// Tracks: two tracks on the same layer and of the same width join when an end
// of one equals an end of the other (coordinates rounded to whole units). The
// tracks are taken in list order; each one in turn takes over the first later
// track, in list order, that meets one of its ends, and looks again from the
// start of the later tracks with its new ends, until none meets it. The
// absorbed track's points are added at the end they meet, so the joined track
// runs along both.
//
// Arcs (circles included): two arcs on the same layer whose centres and
// radii agree within 4 units (per coordinate, rounded) join when the start of
// one is within 4/1000° of the end of the other (angles as stored, without
// wrapping at 360°). Each arc not yet taken over, in list order, goes once
// through all other arcs of the list, earlier ones included, and takes over
// each one that continues it with the angles it has at that moment.
//
// Absorbed elements are removed from the list as the Delete command removes a
// selection (references to them are dropped, a component left with only its
// labels loses them, group and component numbers are compacted). Afterwards
// no element is selected or marked.
#include <functional>

#include "model/element.h"

namespace lumvek {

// Texts of the progress window, the same in every language.
inline constexpr const char* JoiningProgressText = "Optimize connected tracks...";
inline constexpr const char* JoiningCancelText = "Cancel with <ESC>";

// Asked before each track takes over its followers, with that track's index
// in the list and the list's size. Returning false (the user pressed Escape)
// ends the joining of tracks: the joins made so far stay, and the arcs are
// still joined (that step is short and is not asked).
using JoiningProgress = std::function<bool(int done, int total)>;

struct JoiningResult {
  int TracksAbsorbed = 0;  // tracks taken over by another track and removed
  int ArcsAbsorbed = 0;
  bool TracksCancelled = false;  // the progress callback ended the track step
};

// Joins the connected tracks and the continuing arcs of the list (see above).
// Each step works through an index of the ends (tracks) or of centre and
// radii (arcs), so a board of 50 000 elements takes well under a second.
JoiningResult JoinConnectedTracks(ElementList& list, const JoiningProgress& progress = {});

}  // namespace lumvek
