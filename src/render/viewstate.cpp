#include "render/viewstate.h"

#include <algorithm>
#include <cmath>

#include "geometry/rounding.h"

namespace lumvek {

TViewState ViewOfBoard(const TBoardSettings& s, int32_t clientWidth, int32_t clientHeight) {
  TViewState v;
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

TScreenPoint WorldToScreen(const TViewState& v, double x, double y) {
  return {x * v.Zoom - v.ScrollX, -y * v.Zoom - v.ScrollY};
}

TPointF ScreenToWorld(const TViewState& v, double px, double py) {
  return {static_cast<float>((px + v.ScrollX) / v.Zoom), static_cast<float>(-(py + v.ScrollY) / v.Zoom)};
}

double LimitedZoom(double zoom) {
  if (!(zoom > MinZoom)) return MinZoom;  // NaN too
  const double rounded = double(RoundHalfEven64(zoom * 1e5)) / 1e5;
  return std::clamp(rounded, MinZoom, MaxZoom);
}

TPixelSize PaintAreaSize(const TViewState& v) {
  return {RoundHalfEven(v.BoardWidth * v.Zoom) + 1, RoundHalfEven(v.BoardHeight * v.Zoom) + 1};
}

TPixelSize ScrollIncrement(const TViewState& v) { return {v.ClientWidth / 16, v.ClientHeight / 16}; }

TViewState ClampedScroll(TViewState v) {
  const TPixelSize area = PaintAreaSize(v);
  v.ScrollX = std::clamp(v.ScrollX, 0, std::max(0, area.Width - v.ClientWidth));
  v.ScrollY = std::clamp(v.ScrollY, 0, std::max(0, area.Height - v.ClientHeight));
  return v;
}

TPointF ViewCentre(const TViewState& v) {
  return ScreenToWorld(v, v.ClientWidth / 2.0, v.ClientHeight / 2.0);
}

TViewState SetZoom(TViewState v, double zoom, std::optional<TPointF> centre) {
  const TPointF c = centre ? *centre : ViewCentre(v);
  v.Zoom = LimitedZoom(zoom);
  v.ScrollX = RoundHalfEven(c.x * v.Zoom - v.ClientWidth / 2.0);
  v.ScrollY = RoundHalfEven(-c.y * v.Zoom - v.ClientHeight / 2.0);
  return ClampedScroll(v);
}

TPointF ClampedIntoBoard(const TViewState& v, TPointF p) {
  return {std::clamp(p.x, 0.0f, float(std::max(v.BoardWidth, 0))),
          std::clamp(p.y, -float(std::max(v.BoardHeight, 0)), 0.0f)};
}

TViewState ZoomKeepingPoint(TViewState v, double zoom, TPointF p, TScreenPoint at) {
  v.Zoom = LimitedZoom(zoom);
  v.ScrollX = RoundHalfEven(p.x * v.Zoom - at.x);
  v.ScrollY = RoundHalfEven(-p.y * v.Zoom - at.y);
  return ClampedScroll(v);
}

TViewState ScrolledBy(TViewState v, int32_t dx, int32_t dy) {
  v.ScrollX = ClampToInt32(int64_t(v.ScrollX) + dx);
  v.ScrollY = ClampToInt32(int64_t(v.ScrollY) + dy);
  return ClampedScroll(v);
}

namespace {

TPointF CentreOfRect(const TRectI& r) {
  return {float((double(r.MinX) + r.MaxX) / 2), float((double(r.MinY) + r.MaxY) / 2)};
}

double FitZoom(const TViewState& v, double width, double height, int marginPixels) {
  return std::min((v.ClientWidth - marginPixels) / width, (v.ClientHeight - marginPixels) / height);
}

}  // namespace

std::optional<TViewState> ZoomedToObjects(const TViewState& v, const TRectI& extent) {
  if (extent.IsEmpty()) return std::nullopt;
  const double width = double(extent.MaxX) - extent.MinX, height = double(extent.MaxY) - extent.MinY;
  if (width < 50 || height < 50) return std::nullopt;
  return SetZoom(v, FitZoom(v, width, height, 20), CentreOfRect(extent));
}

std::optional<TViewState> ZoomedToSelection(const TViewState& v, const TRectI& selection, const TRectI& all,
                                            int percent) {
  if (selection.IsEmpty() || percent <= 0) return std::nullopt;
  double width = double(selection.MaxX) - selection.MinX, height = double(selection.MaxY) - selection.MinY;
  if (width < 10 || height < 10) return std::nullopt;
  width = width * 100 / percent;
  height = height * 100 / percent;
  if (!all.IsEmpty()) {
    width = std::min(width, double(all.MaxX) - all.MinX);
    height = std::min(height, double(all.MaxY) - all.MinY);
  }
  return SetZoom(v, FitZoom(v, width, height, 20), CentreOfRect(selection));
}

std::optional<TViewState> ZoomedToFrame(const TViewState& v, TScreenPoint a, TScreenPoint b) {
  const double width = std::fabs(b.x - a.x), height = std::fabs(b.y - a.y);
  if (!(width > 8 && height > 8)) return std::nullopt;
  const double factor = std::min(v.ClientWidth / width, v.ClientHeight / height);
  return SetZoom(v, v.Zoom * factor, ScreenToWorld(v, (a.x + b.x) / 2, (a.y + b.y) / 2));
}

TScrollStep AutoScrollStep(const TViewState& v, double px, double py) {
  const TPixelSize area = PaintAreaSize(v);
  const TPixelSize increment = ScrollIncrement(v);
  // One axis: towards the far edge while there is room, towards zero while positive.
  auto step = [](double pointer, int32_t client, int32_t scroll, int32_t extent, int32_t inc) -> int32_t {
    inc = std::max(inc, 1);
    const int32_t limit = std::max(0, extent - client);
    if (pointer >= client - AutoScrollMargin && scroll < limit) return std::min(inc, limit - scroll);
    if (pointer < AutoScrollMargin && scroll > 0) return -std::min(inc, scroll);
    return 0;
  };
  return {step(px, v.ClientWidth, v.ScrollX, area.Width, increment.Width),
          step(py, v.ClientHeight, v.ScrollY, area.Height, increment.Height)};
}

double BoardFitZoom(const TViewState& v) {
  const double w = std::max(v.BoardWidth, 1), h = std::max(v.BoardHeight, 1);
  return std::min((v.ClientWidth - 10) / w, (v.ClientHeight - 10) / h);
}

TRectI VisibleWorldRect(const TViewState& v, double marginPixels) {
  TRectI r;
  const TPointF topLeft = ScreenToWorld(v, -marginPixels, -marginPixels);
  const TPointF bottomRight = ScreenToWorld(v, v.ClientWidth + marginPixels, v.ClientHeight + marginPixels);
  r.Include(topLeft.x, bottomRight.y);
  r.Include(bottomRight.x, topLeft.y);
  return r;
}

TPixelRect ScreenRectOf(const TRectI& world, const TViewState& view, int widenPixels) {
  if (world.IsEmpty()) return {};
  const TScreenPoint topLeft = WorldToScreen(view, world.MinX, world.MaxY);
  const TScreenPoint bottomRight = WorldToScreen(view, world.MaxX, world.MinY);
  return {int32_t(std::floor(topLeft.x)) - widenPixels, int32_t(std::floor(topLeft.y)) - widenPixels,
          int32_t(std::ceil(bottomRight.x)) + widenPixels, int32_t(std::ceil(bottomRight.y)) + widenPixels};
}

}  // namespace lumvek
