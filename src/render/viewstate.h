#pragma once
// The view of one board: zoom, scroll position, the visible client area and
// the grid, as a plain value with pure functions for the arithmetic.
//
// The board occupies x in [0, width] and y in [−height, 0] (y up). The paint
// area is the board at the current zoom plus one pixel; the client area is the
// visible window onto it, and the scroll position is the paint-area pixel at
// the client's top-left corner.
#include <cstdint>
#include <optional>

#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

constexpr double MinZoom = 0.0001;  // pixels per unit: 1 pixel per 1 mm
constexpr double MaxZoom = 2.0;     // 20000 pixels per mm

struct ViewState {
  double Zoom = 0.001;  // screen pixels per world unit
  int32_t ScrollX = 0;  // pixels of the paint area
  int32_t ScrollY = 0;
  int32_t ClientWidth = 0;  // pixels of the visible area
  int32_t ClientHeight = 0;
  int32_t BoardWidth = DefaultBoardWidth;
  int32_t BoardHeight = DefaultBoardHeight;
  double Grid = 12700;     // world units
  PointI GridOrigin{};     // grid lines and ruler zero pass through it
  bool GridVisible = true;
  bool DotGrid = false;
  int GridMarking = 4;     // every n-th grid line emphasised; 0 off
  bool UnitMil = false;    // rulers in mil instead of mm

  bool operator==(const ViewState&) const = default;
};

struct ScreenPoint {
  double x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct PixelSize {
  int32_t Width = 0, Height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The view of a board as its settings record keeps it (zoom, scroll, grid,
// zero point), with the given client size.
ViewState ViewOfBoard(const BoardSettings& settings, int32_t clientWidth, int32_t clientHeight);

// World point to client pixels: (x·zoom − scrollX, −y·zoom − scrollY).
ScreenPoint WorldToScreen(const ViewState& view, double x, double y);
inline ScreenPoint WorldToScreen(const ViewState& view, PointF p) { return WorldToScreen(view, p.x, p.y); }
// Client pixels to world: ((px + scrollX) / zoom, −(py + scrollY) / zoom).
PointF ScreenToWorld(const ViewState& view, double px, double py);

// A requested zoom rounded to 5 decimals and clamped to [MinZoom, MaxZoom].
double LimitedZoom(double zoom);

// (width × zoom + 1) by (height × zoom + 1) pixels.
PixelSize PaintAreaSize(const ViewState& view);
// One sixteenth of the client width and height.
PixelSize ScrollIncrement(const ViewState& view);

// Scroll position clamped to the paint area, as scroll bars clamp it.
ViewState ClampedScroll(ViewState view);

// The world point at the centre of the client area.
PointF ViewCentre(const ViewState& view);

// The view at the new (limited) zoom, scrolled so that `centre` (world units;
// default the point now at the centre of the client area) is at the centre of
// the client area, as far as the paint area allows.
ViewState SetZoom(ViewState view, double zoom, std::optional<PointF> centre = std::nullopt);

// The point moved into the board: x into [0, width], y into [−height, 0].
PointF ClampedIntoBoard(const ViewState& view, PointF p);

// The view at the new (limited) zoom, scrolled so that the world point `p`
// stays at client pixel `at`, as far as the paint area allows. Used where the
// mouse pointer cannot be moved to follow a zoom: the view moves instead.
ViewState ZoomKeepingPoint(ViewState view, double zoom, PointF p, ScreenPoint at);

// The view scrolled by (dx, dy) pixels, clamped as the scroll bars clamp.
ViewState ScrolledBy(ViewState view, int32_t dx, int32_t dy);

// Zoom to the bounding rectangle of all elements with 20 pixels to spare,
// centred on it; nothing when the rectangle is narrower or lower than 50 units.
std::optional<ViewState> ZoomedToObjects(const ViewState& view, const RectI& extent);

// Zoom so that the selection fills `percent` of the client area: its width and
// height are scaled by 100 / percent, each at most the extent of all elements,
// and fitted into the client area less 20 pixels, centred on the selection.
// Nothing when the selection is narrower or lower than 10 units.
std::optional<ViewState> ZoomedToSelection(const ViewState& view, const RectI& selection, const RectI& allElements,
                                           int percent);

// Zoom to a frame drawn on the screen (client pixels, any two opposite
// corners): the frame's world rectangle fills the client area, centred on it.
// Nothing for a frame of at most 8 pixels in width or height (that is a click).
std::optional<ViewState> ZoomedToFrame(const ViewState& view, ScreenPoint a, ScreenPoint b);

// Automatic scrolling while a drag is near the edge of the client area: within
// `AutoScrollMargin` pixels of the right or bottom edge (or beyond it) while the
// view can still move that way, or of the left or top edge while the scroll
// position is positive, one scroll increment towards that edge. The result is
// the step the scroll position actually makes (0 where nothing moves).
constexpr int AutoScrollMargin = 8;
struct ScrollStep {
  int32_t dx = 0, dy = 0;
  bool IsZero() const { return dx == 0 && dy == 0; }
  bool operator==(const ScrollStep&) const = default;
};
ScrollStep AutoScrollStep(const ViewState& view, double px, double py);

// The zoom that shows the whole board with 10 pixels to spare:
// min((client width − 10) / width, (client height − 10) / height).
double BoardFitZoom(const ViewState& view);

// The world rectangle the client area shows, widened by `marginPixels`.
RectI VisibleWorldRect(const ViewState& view, double marginPixels = 0);

// Client pixels [Left, Right) × [Top, Bottom).
struct PixelRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

// The client pixels that show a world rectangle, widened by `widenPixels` on
// every side: what must be repainted when an element with that redraw extent
// changes (the editor widens by 5 pixels).
PixelRect ScreenRectOf(const RectI& world, const ViewState& view, int widenPixels);

}  // namespace lumvek
