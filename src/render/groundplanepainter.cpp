#include "render/groundplanepainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/groundplane.h"
#include "geometry/spokes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// Coverage of pixel i by the span [from, to) along one axis, 0..1.
double SpanCover(int i, double from, double to) {
  return std::clamp(std::min(i + 1.0, to) - std::max(double(i), from), 0.0, 1.0);
}

// Knock-out vertices closer than this (pixels) to the one before are left out:
// a fitted view of a big board has thousands of knock-outs of a pixel or two,
// each with the dozens of vertices of its round ends.
constexpr double kVertexTolerance = 0.4;

// The masks are kept between frames (per thread): a frame takes every row
// back, which leaves them clear, and fresh ones would cost megabytes of
// mapping and clearing each time.
CoverageMask& Scratch(int which, int width, int height) {
  static thread_local CoverageMask masks[2];
  CoverageMask& mask = masks[which];
  if (mask.Width() != width || mask.Height() != height) mask.Reset(width, height);
  return mask;
}

// a · b / 255 for bytes, rounded.
inline uint32_t Scale(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

}  // namespace

GroundPlanePainter::GroundPlanePainter(const Board& board, const ViewState& view, BoardViewCache& cache,
                                       const std::vector<int>& inView)
    : board_(board), view_(view), cache_(cache), inView_(inView) {}

void GroundPlanePainter::PaintGroundPlane(QImage& frame, int layer, const QColor& planeColour,
                                          const std::function<void(QPainter&)>& overFill) {
  if (!HasGroundPlane(board_.Settings, layer) || frame.isNull()) return;
  CoverageMask& knockOuts = Scratch(0, frame.width(), frame.height());
  CoverageMask& spokes = Scratch(1, frame.width(), frame.height());
  auto add = [&](CoverageMask& mask, const Contour& c) {
    contour_.clear();
    for (const auto& p : c) {
      const ScreenPoint s = WorldToScreen(view_, p.x, p.y);
      if (!contour_.empty()) {
        const double dx = s.x - contour_.back().x, dy = s.y - contour_.back().y;
        if (dx * dx + dy * dy < kVertexTolerance * kVertexTolerance) continue;
      }
      contour_.push_back({s.x, s.y});
    }
    mask.AddContour(contour_);
  };
  for (int i : inView_) {
    const Element& e = *board_.Objects[i];
    if (!e.Drawn || !ObjectOnPlaneLayer(e, layer, board_.Settings)) continue;
    for (const auto& c : cache_.KnockOutAreaOf(i)) add(knockOuts, c);
    if (IsAnyPad(e) && e.Thermal())
      for (const auto& c : SpokeContours(e, layer)) add(spokes, c);
  }
  QImage fill;
  if (overFill) {
    fill = QImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
    fill.fill(planeColour);
    QPainter painter(&fill);
    painter.setRenderHint(QPainter::Antialiasing);
    overFill(painter);
  }
  Compose(frame, knockOuts, spokes, planeColour, overFill ? &fill : nullptr);
}

void GroundPlanePainter::Compose(QImage& frame, CoverageMask& knockOuts, CoverageMask& spokes,
                                 const QColor& planeColour, const QImage* fill) {
  const int width = frame.width(), height = frame.height();
  const ScreenPoint topLeft = WorldToScreen(view_, 0, 0);
  const ScreenPoint bottomRight = WorldToScreen(view_, board_.Settings.Width, -double(board_.Settings.Height));
  std::vector<uint8_t> columns(width);
  for (int x = 0; x < width; ++x) columns[x] = uint8_t(RoundHalfEven(SpanCover(x, topLeft.x, bottomRight.x) * 255));
  std::vector<uint8_t> knocked(width), spoked(width);
  const QRgb colour = planeColour.rgb();
  for (int y = 0; y < height; ++y) {
    knockOuts.TakeRow(y, knocked.data());
    spokes.TakeRow(y, spoked.data());
    const uint32_t row = uint32_t(RoundHalfEven(SpanCover(y, topLeft.y, bottomRight.y) * 255));
    if (row == 0) continue;
    auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
    const auto* source = fill ? reinterpret_cast<const QRgb*>(fill->constScanLine(y)) : nullptr;
    for (int x = 0; x < width;) {
      // Eight pixels of plain copper at a time: fully on the board, nothing knocked out.
      if (row == 255 && x + 8 <= width) {
        uint64_t k, c;  // spokes add nothing to full copper
        std::memcpy(&k, knocked.data() + x, 8);
        std::memcpy(&c, columns.data() + x, 8);
        if (k == 0 && c == ~uint64_t(0)) {
          if (source)
            std::copy(source + x, source + x + 8, line + x);
          else
            std::fill(line + x, line + x + 8, colour);
          x += 8;
          continue;
        }
      }
      // Copper: the board, less the knock-outs, plus the spokes.
      uint32_t a = row == 255 ? columns[x] : Scale(columns[x], row);
      if (knocked[x]) a = Scale(a, 255 - knocked[x]);
      if (spoked[x]) a += Scale(spoked[x], 255 - a);
      if (a == 0) {
        ++x;
        continue;
      }
      const QRgb c = source ? source[x] : colour;
      if (a == 255) {
        line[x++] = c;
        continue;
      }
      const QRgb d = line[x];
      const uint32_t r = Scale(qRed(c), a) + Scale(qRed(d), 255 - a);
      const uint32_t g = Scale(qGreen(c), a) + Scale(qGreen(d), 255 - a);
      const uint32_t b = Scale(qBlue(c), a) + Scale(qBlue(d), 255 - a);
      line[x++] = qRgb(int(std::min(r, 255u)), int(std::min(g, 255u)), int(std::min(b, 255u)));
    }
  }
}

void KnockOut(ElementPainter& painter, const Element& e, const QColor& colour) {
  painter.AddOutline(KnockOutArea(e), colour);
  painter.FlushOutlines();
}

std::vector<Contour> SpokeContours(const Element& pad, int layer) {
  std::vector<Contour> out;
  if (!IsAnyPad(pad) || !pad.Thermal()) return out;
  const uint8_t mask = SpokeMask(pad, layer);
  for (int k = 1; k <= 8; ++k) {
    if (!(mask & (1 << (k - 1)))) continue;
    const auto s = pad.Kind == KindPad ? SpokePolygon(pad, k) : SmdSpokePolygon(pad, k);
    out.push_back({Rounded(s[0]), Rounded(s[1]), Rounded(s[2]), Rounded(s[3])});
  }
  return out;
}

}  // namespace lumvek
