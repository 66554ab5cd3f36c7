#include "check/autorouter.h"

#include <algorithm>
#include <cmath>

#include "check/connectivity.h"
#include "check/routeobstacles.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr int GridSide = 801;       // cells along each axis of the grid
constexpr int MaxSpan = 800;        // the allowed rectangle's longest side, in cells
constexpr int AllowedMargin = 10;   // cells added around the pads and obstacles
constexpr int WindowGrowth = 5;     // cells added to every side of a search window
constexpr int MaxSweeps = 80;       // wave sweeps per window
constexpr int MaxLoops = 10;        // loops the trace may cut out before it gives up
constexpr int PollInterval = 4096;  // cells between two calls of the progress callback

// Cell values.
constexpr int32_t Unclassified = -3;
constexpr int32_t Blocked = -2;
constexpr int32_t Free = -1;

// The eight step directions, clockwise from up, in cell coordinates (y down).
constexpr int StepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int StepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// An inclusive rectangle of cells; Top < Bottom (cell y grows downwards).
struct CellRect {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
  bool operator==(const CellRect&) const = default;
  int64_t Area() const { return (int64_t(Right) - Left + 1) * (int64_t(Bottom) - Top + 1); }
};

CellRect Clipped(const CellRect& r, const CellRect& to) {
  return {std::max(r.Left, to.Left), std::max(r.Top, to.Top), std::min(r.Right, to.Right),
          std::min(r.Bottom, to.Bottom)};
}

// Shortens one axis [low, high] of the rectangle to at most MaxSpan cells and
// centres it on the connection's midpoint, then shifts it back onto the board (0..extent).
void FitAxis(int& low, int& high, int64_t middle, int extent) {
  const int64_t span = int64_t(high) - low;
  if (span <= MaxSpan) return;
  const int64_t cut = (span - MaxSpan) / 2 + 1;
  int64_t l = low + cut, h = high - cut;
  const int64_t shift = middle - (l + h) / 2;
  l += shift, h += shift;
  if (l < 0) h -= l, l = 0;
  if (h > extent) l -= h - extent, h = extent;
  low = int(l), high = int(h);
}

int CircularDistance(int a, int b) {
  const int d = std::abs(a - b) % 8;
  return std::min(d, 8 - d);
}

enum class WindowOutcome { Reached, NotReached, Stalled, Cancelled };

}  // namespace

double RouterPitch(int32_t width, int32_t clearance, double editorGrid, bool followGrid) {
  const double g = std::max(double(width) + 2.0 * clearance, 1.0);
  if (!followGrid || !std::isfinite(editorGrid) || editorGrid <= 0) return g;
  double p = editorGrid;
  while (p > g) p /= 2;
  while (2 * p <= g) p *= 2;
  return p;
}

struct Router::Run {
  std::vector<int32_t> Cells = std::vector<int32_t>(size_t(GridSide) * GridSide, Unclassified);
  ConnectivityIndex Index;
  bool Indexed = false;
  ConnectivityState IndexedState;  // what the index was built from
  RouteObstacles Obstacles;

  // The present run.
  const lumvek::Board* Source = nullptr;
  RouteRequest Request;
  const RouteProgress* Progress = nullptr;
  double Pitch = 1;
  int32_t X0 = 0, Y0 = 0;
  CellRect Allowed;
  int SX = 0, SY = 0, TX = 0, TY = 0;
  RouteStep Step;  // what the progress callback is told
  int Polls = 0;
  bool Cancelled = false;

  int32_t& At(int x, int y) { return Cells[size_t(y - Allowed.Top) * GridSide + size_t(x - Allowed.Left)]; }
  int CellX(double x) const { return RoundHalfEven((x - X0) / Pitch); }
  int CellY(double y) const { return -RoundHalfEven((y - Y0) / Pitch); }
  PointI Centre(int i, int j) const { return {RoundHalfEven(i * Pitch) + X0, Y0 - RoundHalfEven(Pitch * j)}; }
  int32_t Corridor() const { return Request.Width + 2 * Request.Clearance; }

  bool Report() const { return !Progress || !*Progress || (*Progress)(Step); }
  // Asks the callback now and then whether to go on.
  bool KeepGoing() {
    if (++Polls % PollInterval == 0 && !Report()) Cancelled = true;
    return !Cancelled;
  }

  RouteResult Find(const lumvek::Board& board, const RouteRequest& request, const RouteProgress& progress,
                   const RouteCheck& check);
  bool ClassifyCells(const CellRect& window);
  WindowOutcome ExpandWave(const CellRect& window, bool blockedAny);
  bool TraceRoute(std::vector<PointF>& vertices);
  bool DiagonalClear(int x, int y, int direction);
  RectI WorldRect(const CellRect& r) const;
};

RectI Router::Run::WorldRect(const CellRect& r) const {
  RectI world;
  const PointI a = Centre(r.Left, r.Top), b = Centre(r.Right, r.Bottom);
  world.Include(a.x - Pitch / 2, a.y + Pitch / 2);
  world.Include(b.x + Pitch / 2, b.y - Pitch / 2);
  return world;
}

// Blocks every unclassified cell of the window whose test square (about
// w + 2d wide, so that a track of width w through the centre keeps d in both
// axes) meets an obstacle. Returns whether it blocked any.
bool Router::Run::ClassifyCells(const CellRect& window) {
  const double side = Pitch + 2.0 * RoundHalfEven((Corridor() - Pitch) / 2);
  bool blockedAny = false;
  for (int x = window.Left; x <= window.Right; ++x)
    for (int y = window.Top; y <= window.Bottom; ++y) {
      int32_t& cell = At(x, y);
      if (cell != Unclassified) continue;
      if (!KeepGoing()) return blockedAny;
      const PointI c = Centre(x, y);
      RectI square;
      square.Include(c.x - side / 2, c.y - side / 2);
      square.Include(c.x + side / 2, c.y + side / 2);
      const bool blocked = Obstacles.SquareBlocked(square);
      cell = blocked ? Blocked : Free;
      blockedAny |= blocked;
    }
  return blockedAny;
}

// Spreads the distance wave in rings around the start cell; only cells
// strictly inside the allowed rectangle are visited, so that all their
// neighbours lie in the grid. A cell keeps the first value it gets.
WindowOutcome Router::Run::ExpandWave(const CellRect& window, bool blockedAny) {
  At(SX, SY) = 0;
  At(TX, TY) = Free;
  const int rings = std::max({SX - window.Left, window.Right - SX, SY - window.Top, window.Bottom - SY});
  const int left = Allowed.Left + 1, right = Allowed.Right - 1, top = Allowed.Top + 1, bottom = Allowed.Bottom - 1;
  int reached = 0;
  const auto visit = [&](int x, int y) {
    int32_t& cell = At(x, y);
    if (cell != Free) return;
    int32_t best = -1;
    for (const int32_t n : {At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)})
      if (n >= 0 && (best < 0 || n < best)) best = n;
    if (best >= 0) {
      cell = best + 1;
      ++reached;
    }
  };
  for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
    reached = 0;
    for (int k = 1; k <= rings; ++k) {
      int y = SY - k;
      if (y >= top && y <= bottom)
        for (int x = std::max(SX - k, left); x <= std::min(SX + k, right); ++x) visit(x, y);
      int x = SX + k;
      if (x >= left && x <= right)
        for (y = std::max(SY - k + 1, top); y <= std::min(SY + k, bottom); ++y) visit(x, y);
      y = SY + k;
      if (y >= top && y <= bottom)
        for (x = std::min(SX + k - 1, right); x >= std::max(SX - k, left); --x) visit(x, y);
      x = SX - k;
      if (x >= left && x <= right)
        for (y = std::min(SY + k - 1, bottom); y >= std::max(SY - k + 1, top); --y) visit(x, y);
      if (At(TX, TY) != Free) return WindowOutcome::Reached;
      Polls += 4 * k;
      if (Polls >= PollInterval) {
        Polls = 0;
        if (!Report()) Cancelled = true;
      }
      if (Cancelled) return WindowOutcome::Cancelled;
    }
    if (reached == 0) return sweep == 0 || !blockedAny ? WindowOutcome::Stalled : WindowOutcome::NotReached;
  }
  return blockedAny ? WindowOutcome::NotReached : WindowOutcome::Stalled;
}

// A diagonal step may pass the corner of a blocked cell only when a straight
// strip of width w + 2d between the two cell centres meets no obstacle.
bool Router::Run::DiagonalClear(int x, int y, int direction) {
  if (At(x + StepX[direction], y) != Blocked && At(x, y + StepY[direction]) != Blocked) return true;
  const PointI a = Centre(x, y), b = Centre(x + StepX[direction], y + StepY[direction]);
  const Outline strip = TrackOutline({PointF{float(a.x), float(a.y)}, PointF{float(b.x), float(b.y)}}, Corridor());
  return !Obstacles.OutlineBlocked(strip, OutlineBounds(strip));
}

// Walks from the target cell back to the start along falling values: straight
// ahead is kept on a tie, then turns of 45°, then the rest. Vertices are the
// pads' centres and the cells where the direction changes.
bool Router::Run::TraceRoute(std::vector<PointF>& vertices) {
  const Element& a = *Source->Objects[Request.A];
  const Element& b = *Source->Objects[Request.B];
  const PointF aCentre = CentreOf(a).value_or(PointF{a.X, a.Y});
  const PointF bCentre = CentreOf(b).value_or(PointF{b.X, b.Y});
  const auto asPoint = [](PointI p) { return PointF{float(p.x), float(p.y)}; };
  vertices.clear();
  if (!(bCentre == asPoint(Centre(TX, TY)))) vertices.push_back(bCentre);
  int x = TX, y = TY, direction = -1, loops = 0;
  for (int64_t steps = 0; steps <= int64_t(GridSide) * GridSide; ++steps) {
    const PointF centre = asPoint(Centre(x, y));
    bool loop = false;
    for (size_t i = 0; i + 1 < vertices.size(); ++i)
      if (vertices[i] == centre) {
        vertices.erase(vertices.begin() + ptrdiff_t(i), vertices.end());
        loop = true;
        if (++loops > MaxLoops) return false;
        break;
      }
    if (At(x, y) == 0) {
      if (loop || !(aCentre == centre)) vertices.push_back(centre);
      if (vertices.empty() || !(vertices.back() == aCentre)) vertices.push_back(aCentre);
      if (vertices.size() == 1) vertices.push_back(aCentre);
      return true;
    }
    int best = -1;
    int32_t bestValue = 0;
    const auto consider = [&](int k) {
      const int32_t value = At(x + StepX[k], y + StepY[k]);
      if (value < 0 || (best >= 0 && value >= bestValue)) return;
      if (k % 2 == 1 && !DiagonalClear(x, y, k)) return;
      best = k, bestValue = value;
    };
    if (direction >= 0) consider(direction);
    for (int k = 0; k < 8; ++k)
      if (direction >= 0 && k != direction && CircularDistance(k, direction) == 1) consider(k);
    for (int k = 0; k < 8; ++k)
      if (direction < 0 || CircularDistance(k, direction) > 1) consider(k);
    if (best < 0) return false;
    if (best != direction || loop) vertices.push_back(centre);
    direction = best;
    x += StepX[best], y += StepY[best];
  }
  return false;
}

RouteResult Router::Run::Find(const lumvek::Board& board, const RouteRequest& request, const RouteProgress& progress,
                              const RouteCheck& check) {
  RouteResult result;
  const int count = int(board.Objects.size());
  if (request.A < 0 || request.B < 0 || request.A >= count || request.B >= count || request.A == request.B ||
      !IsAnyPad(*board.Objects[request.A]) || !IsAnyPad(*board.Objects[request.B]) || !IsCopperLayer(request.Layer))
    return result;
  // A track on a layer that one of the pads does not lie on would join nothing.
  if (!IsOnLayer(*board.Objects[request.A], request.Layer, board.IsMultilayer()) ||
      !IsOnLayer(*board.Objects[request.B], request.Layer, board.IsMultilayer()))
    return result;
  Source = &board;
  Request = request;
  // Up to 10 m each, so that w + 2d stays an int32.
  Request.Width = std::clamp(request.Width, 1, 100000000);
  Request.Clearance = std::clamp(request.Clearance, 0, 100000000);
  Progress = &progress;
  Cancelled = false;
  Polls = 0;
  Step = {};
  Pitch = RouterPitch(Request.Width, Request.Clearance, request.EditorGrid, request.FollowGrid);
  X0 = Y0 = 0;
  if (request.FollowGrid) {
    X0 = request.Origin.x - RoundHalfEven(RoundHalfEven(request.Origin.x / Pitch) * Pitch);
    Y0 = request.Origin.y - RoundHalfEven(RoundHalfEven(request.Origin.y / Pitch) * Pitch);
  }

  // The index is reused while the board's copper is the same, also when its
  // elements were replaced by equal copies (an undo back to a routed state):
  // the router asks it only for the nets of element indices.
  ConnectivityState state = ConnectivityStateOf(board);
  const auto sameCopper = [&](const ConnectivityState& x, const ConnectivityState& y) {
    return x.Width == y.Width && x.Height == y.Height && x.GroundPlane == y.GroundPlane && x.Visible == y.Visible &&
           x.Multilayer == y.Multilayer && x.Elements.size() == y.Elements.size() && x.Fingerprint == y.Fingerprint;
  };
  if (!Indexed || !sameCopper(state, IndexedState)) {
    // The track of the last run, laid since, is taken in without a rebuild.
    if (!Indexed || !Index.TryAppend(board)) Index.Build(board);
    IndexedState = std::move(state);
    Indexed = true;
  }
  const RectI allowedWorld = Obstacles.Collect(board, request.A, request.B, request.Layer, Index);

  const Element& a = *board.Objects[request.A];
  const Element& b = *board.Objects[request.B];
  const PointF aCentre = CentreOf(a).value_or(PointF{a.X, a.Y});
  const PointF bCentre = CentreOf(b).value_or(PointF{b.X, b.Y});
  SX = CellX(aCentre.x), SY = CellY(aCentre.y);
  TX = CellX(bCentre.x), TY = CellY(bCentre.y);
  const int extentX = RoundHalfEven(board.Settings.Width / Pitch) - 1;
  const int extentY = RoundHalfEven(board.Settings.Height / Pitch) - 1;
  CellRect allowed{CellX(allowedWorld.MinX), CellY(allowedWorld.MaxY), CellX(allowedWorld.MaxX),
                   CellY(allowedWorld.MinY)};
  allowed = {std::max(allowed.Left - AllowedMargin, 0), std::max(allowed.Top - AllowedMargin, 0),
             std::min(allowed.Right + AllowedMargin, extentX), std::min(allowed.Bottom + AllowedMargin, extentY)};
  FitAxis(allowed.Left, allowed.Right, (int64_t(SX) + TX) / 2, extentX);
  FitAxis(allowed.Top, allowed.Bottom, (int64_t(SY) + TY) / 2, extentY);
  Allowed = allowed;
  const auto strictlyInside = [&](int x, int y) {
    return x > allowed.Left && x < allowed.Right && y > allowed.Top && y < allowed.Bottom;
  };
  if (!strictlyInside(SX, SY) || !strictlyInside(TX, TY)) {
    result.Status = RouteStatus::GridTooFine;
    return result;
  }
  for (int y = allowed.Top; y <= allowed.Bottom; ++y)
    std::fill_n(&At(allowed.Left, y), allowed.Right - allowed.Left + 1, Unclassified);
  const RectI indexArea = WorldRect(allowed);
  Obstacles.BuildIndex({indexArea.MinX - Corridor(), indexArea.MinY - Corridor(), indexArea.MaxX + Corridor(),
                        indexArea.MaxY + Corridor()},
                       RoundHalfEven(std::max(Pitch * 8, 1000.0)));

  bool reached = SX == TX && SY == TY;
  if (reached) At(SX, SY) = 0;
  CellRect window{std::min(SX, TX), std::min(SY, TY), std::max(SX, TX), std::max(SY, TY)};
  int stalledInRow = 0;
  while (!reached) {
    window = Clipped(window, allowed);
    const bool last = window == allowed;
    result.LastWindow = WorldRect(window);
    Step = {int(window.Area() * 100 / allowed.Area()), result.LastWindow};
    if (!Report()) Cancelled = true;
    if (Cancelled) break;
    const bool blockedAny = ClassifyCells(window);
    if (Cancelled) break;
    const WindowOutcome outcome = ExpandWave(window, blockedAny);
    if (outcome == WindowOutcome::Cancelled) break;
    if (outcome == WindowOutcome::Reached) {
      reached = true;
      break;
    }
    stalledInRow = outcome == WindowOutcome::Stalled ? stalledInRow + 1 : 0;
    if (last || stalledInRow >= 2) break;
    window = {window.Left - WindowGrowth, window.Top - WindowGrowth, window.Right + WindowGrowth,
              window.Bottom + WindowGrowth};
  }
  if (Cancelled) {
    result.Status = RouteStatus::Cancelled;
    return result;
  }
  Step = {100, {}};
  Report();
  if (!reached || !TraceRoute(result.Track)) {
    result.Track.clear();
    return result;
  }
  // The cells keep the corridor around their centres only; the whole track,
  // its ends at the pads' centres included, is tested once more.
  const Outline corridor = TrackOutline(result.Track, Corridor());
  bool clear = !Obstacles.OutlineBlocked(corridor, OutlineBounds(corridor));
  if (clear && check) {
    Element track;
    track.Kind = KindTrack;
    track.Layer = uint8_t(request.Layer);
    track.SetLineWidth(Request.Width);
    track.Clearance = request.TrackClearance;
    track.Points = result.Track;
    clear = check(board, RouteCandidate{track, request.A, request.B, Index});
  }
  if (!clear) {
    result.Track.clear();
    return result;
  }
  result.Status = RouteStatus::Routed;
  return result;
}

Router::Router() : run_(std::make_unique<Run>()) {}
Router::~Router() = default;

RouteResult Router::Find(const Board& board, const RouteRequest& request, const RouteProgress& progress,
                         const RouteCheck& check) {
  return run_->Find(board, request, progress, check);
}

RouteResult FindRoute(const Board& board, const RouteRequest& request, const RouteProgress& progress,
                      const RouteCheck& check) {
  thread_local Router router;
  return router.Find(board, request, progress, check);
}

}  // namespace lumvek
