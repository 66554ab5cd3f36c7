/*
 * Pure functions on a ViewState value for the board view: the mapping between world units (y up)
 * and client pixels (y down), zoom limiting, and scroll clamping against the paint area. Each zoom
 * or scroll operation takes a view by value, sets a limited zoom and a rounded scroll, and passes
 * the result through ClampedScroll. That makes ClampedScroll the single place that keeps the
 * scroll position inside the paint area. The fitting functions return nothing for degenerate
 * rectangles, so callers can leave the view as it is.
 */
#include "render/viewstate.h"

#include <algorithm>
#include <cmath>

#include "model/rounding.h"

namespace lumvek {

// Only the zoom is limited here; the scroll is taken as stored, and the grid display flags keep
// their defaults.
ViewState ViewOfBoard(const BoardSettings& s, int32_t clientWidth, int32_t clientHeight) {
  ViewState v;
  v.Zoom = LimitedZoom(s.Zoom);
  v.ScrollX = s.ScrollX;
  v.ScrollY = s.ScrollY;
  v.ClientWidth = clientWidth;
  v.ClientHeight = clientHeight;
  v.BoardWidth = s.Width;
  v.BoardHeight = s.Height;
  v.Grid = s.Grid;
  v.GridOrigin = {s.ZeroX, s.ZeroY};
  return v;
}

ScreenPoint WorldToScreen(const ViewState& v, double x, double y) {
  return {x * v.Zoom - v.ScrollX, -y * v.Zoom - v.ScrollY};
}

PointF ScreenToWorld(const ViewState& v, double px, double py) {
  return {static_cast<float>((px + v.ScrollX) / v.Zoom), static_cast<float>(-(py + v.ScrollY) / v.Zoom)};
}

double LimitedZoom(double zoom) {
  // The negated comparison also catches NaN, which every ordinary comparison would let through.
  if (!(zoom > MinZoom)) return MinZoom;  // NaN too
  // Rounding to 5 decimals: 0.0012345678 × 1e5 = 123.45678 rounds to 123, giving 0.00123.
  const double rounded = double(RoundHalfEven64(zoom * 1e5)) / 1e5;
  return std::clamp(rounded, MinZoom, MaxZoom);
}

PixelSize PaintAreaSize(const ViewState& v) {
  // The extra pixel makes the board's far edge, at width × zoom, a pixel of the area: 100000 units
  // at zoom 0.001 give 101 pixels.
  return {RoundHalfEven(v.BoardWidth * v.Zoom) + 1, RoundHalfEven(v.BoardHeight * v.Zoom) + 1};
}

PixelSize ScrollIncrement(const ViewState& v) { return {v.ClientWidth / 16, v.ClientHeight / 16}; }

ViewState ClampedScroll(ViewState v) {
  const PixelSize area = PaintAreaSize(v);
  // The max with 0 keeps the upper bound valid when the client is larger than the area; the scroll
  // is then 0. With an area 101 wide and a client 80 wide, ScrollX stays in [0, 21].
  v.ScrollX = std::clamp(v.ScrollX, 0, std::max(0, area.Width - v.ClientWidth));
  v.ScrollY = std::clamp(v.ScrollY, 0, std::max(0, area.Height - v.ClientHeight));
  return v;
}

PointF ViewCentre(const ViewState& v) { return ScreenToWorld(v, v.ClientWidth / 2.0, v.ClientHeight / 2.0); }

ViewState SetZoom(ViewState v, double zoom, std::optional<PointF> centre) {
  // The centre is taken under the old zoom, before the zoom changes below.
  const PointF c = centre ? *centre : ViewCentre(v);
  v.Zoom = LimitedZoom(zoom);
  // Solves c.x·zoom − scroll = width / 2. Example: c.x 50000, zoom 0.002, width 400 gives 100 −
  // 200 = −100, which the clamp turns into 0.
  v.ScrollX = RoundHalfEven(c.x * v.Zoom - v.ClientWidth / 2.0);
  v.ScrollY = RoundHalfEven(-c.y * v.Zoom - v.ClientHeight / 2.0);
  return ClampedScroll(v);
}

PointF ClampedIntoBoard(const ViewState& v, PointF p) {
  // The max with 0 keeps each clamp range non-empty, since std::clamp needs its low bound at or
  // below its high bound.
  return {std::clamp(p.x, 0.0f, float(std::max(v.BoardWidth, 0))),
          std::clamp(p.y, -float(std::max(v.BoardHeight, 0)), 0.0f)};
}

ViewState ZoomKeepingPoint(ViewState v, double zoom, PointF p, ScreenPoint at) {
  v.Zoom = LimitedZoom(zoom);
  // Solves p.x·zoom − scroll = at.x, the inverse of WorldToScreen for the chosen pixel.
  v.ScrollX = RoundHalfEven(p.x * v.Zoom - at.x);
  v.ScrollY = RoundHalfEven(-p.y * v.Zoom - at.y);
  return ClampedScroll(v);
}

ViewState ScrolledBy(ViewState v, int32_t dx, int32_t dy) {
  // The sum is formed in 64 bits so that it cannot overflow before it is clamped back into 32
  // bits.
  v.ScrollX = ClampToInt32(int64_t(v.ScrollX) + dx);
  v.ScrollY = ClampToInt32(int64_t(v.ScrollY) + dy);
  return ClampedScroll(v);
}

namespace {

PointF CentreOfRect(const RectI& r) {
  // Adding in double keeps the sum of two large int32 coordinates from overflowing.
  return {float((double(r.MinX) + r.MaxX) / 2), float((double(r.MinY) + r.MaxY) / 2)};
}

double FitZoom(const ViewState& v, double width, double height, int marginPixels) {
  // The margin is taken off the client size before dividing, so the rectangle fits with that many
  // pixels to spare.
  return std::min((v.ClientWidth - marginPixels) / width, (v.ClientHeight - marginPixels) / height);
}

}  // namespace

std::optional<ViewState> ZoomedToObjects(const ViewState& v, const RectI& extent) {
  if (extent.IsEmpty()) return std::nullopt;
  const double width = double(extent.MaxX) - extent.MinX, height = double(extent.MaxY) - extent.MinY;
  // The size check comes before FitZoom divides by the width and height.
  if (width < 50 || height < 50) return std::nullopt;
  return SetZoom(v, FitZoom(v, width, height, 20), CentreOfRect(extent));
}

std::optional<ViewState> ZoomedToSelection(const ViewState& v, const RectI& selection, const RectI& all, int percent) {
  if (selection.IsEmpty() || percent <= 0) return std::nullopt;
  double width = double(selection.MaxX) - selection.MinX, height = double(selection.MaxY) - selection.MinY;
  if (width < 10 || height < 10) return std::nullopt;
  // Example: a selection 1000 units wide at 25 percent becomes 4000; if all elements span only
  // 3000, the cap below gives 3000.
  width = width * 100 / percent;
  height = height * 100 / percent;
  if (!all.IsEmpty()) {
    width = std::min(width, double(all.MaxX) - all.MinX);
    height = std::min(height, double(all.MaxY) - all.MinY);
  }
  return SetZoom(v, FitZoom(v, width, height, 20), CentreOfRect(selection));
}

std::optional<ViewState> ZoomedToFrame(const ViewState& v, ScreenPoint a, ScreenPoint b) {
  const double width = std::fabs(b.x - a.x), height = std::fabs(b.y - a.y);
  // The negated form also rejects NaN sizes.
  if (!(width > 8 && height > 8)) return std::nullopt;
  // The factor is relative to the current zoom. A 200 × 100 frame in an 800 × 600 client gives
  // min(4, 6) = 4, so the zoom is multiplied by 4.
  const double factor = std::min(v.ClientWidth / width, v.ClientHeight / height);
  // The frame's centre is converted with the old view, before SetZoom changes the zoom.
  return SetZoom(v, v.Zoom * factor, ScreenToWorld(v, (a.x + b.x) / 2, (a.y + b.y) / 2));
}

ScrollStep AutoScrollStep(const ViewState& v, double px, double py) {
  const PixelSize area = PaintAreaSize(v);
  const PixelSize increment = ScrollIncrement(v);
  // One axis: towards the far edge while there is room, towards zero while positive.
  auto step = [](double pointer, int32_t client, int32_t scroll, int32_t extent, int32_t inc) -> int32_t {
    // At least 1, so a client narrower than 16 pixels still scrolls.
    inc = std::max(inc, 1);
    const int32_t limit = std::max(0, extent - client);
    // The far edge is tested first. Example: client 400, limit 100, scroll 90, increment 25: a
    // pointer at 395 gives min(25, 10) = 10.
    if (pointer >= client - AutoScrollMargin && scroll < limit) return std::min(inc, limit - scroll);
    if (pointer < AutoScrollMargin && scroll > 0) return -std::min(inc, scroll);
    return 0;
  };
  return {step(px, v.ClientWidth, v.ScrollX, area.Width, increment.Width),
          step(py, v.ClientHeight, v.ScrollY, area.Height, increment.Height)};
}

double BoardFitZoom(const ViewState& v) {
  // Sizes below 1 count as 1, so a board without area cannot cause a division by zero.
  const double w = std::max(v.BoardWidth, 1), h = std::max(v.BoardHeight, 1);
  return std::min((v.ClientWidth - 10) / w, (v.ClientHeight - 10) / h);
}

RectI VisibleWorldRect(const ViewState& v, double marginPixels) {
  RectI r;
  const PointF topLeft = ScreenToWorld(v, -marginPixels, -marginPixels);
  const PointF bottomRight = ScreenToWorld(v, v.ClientWidth + marginPixels, v.ClientHeight + marginPixels);
  // Screen y grows downwards and world y upwards, so the client's top-left gives the largest world
  // y; the corners are paired crosswise to form the rectangle.
  r.Include(topLeft.x, bottomRight.y);
  r.Include(bottomRight.x, topLeft.y);
  return r;
}

PixelRect ScreenRectOf(const RectI& world, const ViewState& view, int widenPixels) {
  if (world.IsEmpty()) return {};
  // World MaxY maps to the top screen edge and MinY to the bottom one.
  const ScreenPoint topLeft = WorldToScreen(view, world.MinX, world.MaxY);
  const ScreenPoint bottomRight = WorldToScreen(view, world.MaxX, world.MinY);
  // floor and ceil take in partly covered pixels before the widening is added.
  return {int32_t(std::floor(topLeft.x)) - widenPixels, int32_t(std::floor(topLeft.y)) - widenPixels,
          int32_t(std::ceil(bottomRight.x)) + widenPixels, int32_t(std::ceil(bottomRight.y)) + widenPixels};
}

}  // namespace lumvek
