#pragma once
// The autorouter: turns one rubber band between two pads into a track on one
// copper layer, keeping a clearance to all foreign copper. A grid maze router:
// the board around the pads is cut into square cells of the router pitch,
// cells too close to an obstacle are blocked, a distance wave spreads from
// the cell of pad A until it reaches the cell of pad B, and the track is
// traced back from B along falling distances in straight and 45° steps.
//
// Cells: the board point (x, y) lies in cell (round((x − x0) / p), −round((y − y0) / p)),
// so cell y grows downwards. The search looks at most 800 cells along each
// axis, and classifies cells lazily inside windows that start as the
// rectangle spanned by the two pads' cells and grow by 5 cells at a time.
//
// The engine reads the board and returns the track; laying it (and the undo
// step) is RouteConnection in edit/routeediting.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "check/connectivity.h"
#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

struct RouteRequest {
  int A = -1, B = -1;         // element indices of the two pads or SMD pads (track from A, traced from B)
  int Layer = LayerC2;        // the copper layer of the new track
  int32_t Width = 4000;       // track width w
  int32_t Clearance = 2000;   // clearance d to every obstacle
  double EditorGrid = 12700;  // the editor's current grid, units
  bool FollowGrid = true;     // routing cells on the editor's grid
  PointI Origin;              // the board's zero point (routing cells lie on the grid through it)
  int32_t TrackClearance = DefaultClearance;  // the new track's own plane clearance (for the final check)
};

// The routing pitch p. With g = w + 2d: g when the grid is not followed,
// else the largest editor grid × 2^k (k a whole number) not above g.
double RouterPitch(int32_t width, int32_t clearance, double editorGrid, bool followGrid);

enum class RouteStatus { Routed, GridTooFine, NotFound, Cancelled };

// Where a run is: the window being searched (world units; empty once the
// search is over) and its share of the searched area in percent.
struct RouteStep {
  int Percent = 0;
  RectI Window;
};
// Called before each search window, every few thousand cells and once when
// the search is over; false cancels the run (Escape).
using RouteProgress = std::function<bool(const RouteStep& step)>;

// A finished track before it is laid. The track is not part of the board; it
// carries the layer, width w, the new track's clearance and the vertices. It
// joins pads A and B; Nets is the connectivity of the board without it.
struct RouteCandidate {
  const Element& Track;
  int A = -1, B = -1;
  const ConnectivityIndex& Nets;
};
// The final say over a finished track: false rejects it ("Non trouvé"). The
// design rule check connects here (edit/routerulecheck.h); without it only the
// router's own test runs.
using RouteCheck = std::function<bool(const Board& board, const RouteCandidate& candidate)>;

struct RouteResult {
  RouteStatus Status = RouteStatus::NotFound;
  std::vector<PointF> Track;  // vertices, from B's centre to A's centre
  RectI LastWindow;           // the last search window, world units (empty when none was searched)
};

// A router keeps its cell grid (801 × 801 cells) and the connectivity of the
// board it last saw between runs, so repeated runs allocate little. Not for
// use from two threads at once.
class Router {
 public:
  Router();
  ~Router();
  Router(const Router&) = delete;
  Router& operator=(const Router&) = delete;

  RouteResult Find(const Board& board, const RouteRequest& request, const RouteProgress& progress = {},
                   const RouteCheck& check = {});

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

// One run with a router of the calling thread. Not found without a search
// when A or B is not a pad or SMD pad, or does not lie on the layer.
RouteResult FindRoute(const Board& board, const RouteRequest& request, const RouteProgress& progress = {},
                      const RouteCheck& check = {});

}  // namespace lumvek
