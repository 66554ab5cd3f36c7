#include "render/transparentlayers.h"

#include "render/qtconvert.h"

namespace lumvek {

TransparentLayers::TransparentLayers(QPainter& painter, QImage& frame, bool enabled, bool darkBackground)
    : painter_(painter), frame_(frame), enabled_(enabled), subtractive_(enabled && !darkBackground) {
  if (subtractive_) Complement();
  if (enabled_) painter_.setCompositionMode(QPainter::CompositionMode_Plus);
}

TransparentLayers::~TransparentLayers() {
  if (subtractive_) Complement();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QColor TransparentLayers::Colour(ColourCode colour) const { return ToQColor(subtractive_ ? ~colour & 0xFFFFFF : colour); }

void TransparentLayers::Complement() {
  // The frame is changed outside the painter, so the painter lets go of it
  // first. The pixels are complemented in place: QImage::invertPixels converts
  // premultiplied images to another format and back, which would leave a frame
  // that is a view on a band of a larger image.
  const QPainter::RenderHints hints = painter_.renderHints();
  painter_.end();
  for (int y = 0; y < frame_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(frame_.scanLine(y));
    for (int x = 0; x < frame_.width(); ++x) line[x] ^= 0x00FFFFFFu;  // opaque: alpha stays 255
  }
  painter_.begin(&frame_);
  painter_.setRenderHints(hints);
}

}  // namespace lumvek
