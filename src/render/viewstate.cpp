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
