/*
 * Brackets layer drawing with additive blending: the constructor switches the painter to Plus and
 * the destructor back to SourceOver. On a light background both also complement the frame, so
 * adding the complemented colours from Colour subtracts.
 */
#include "render/transparency.h"

#include "render/qtconvert.h"

namespace lumvek {

TBlendedLayers::TBlendedLayers(QPainter& painter, QImage& frame, bool enabled, bool darkBackground)
    : painter_(painter), frame_(frame), enabled_(enabled), subtractive_(enabled && !darkBackground) {
  if (subtractive_) Complement();
  if (enabled_) painter_.setCompositionMode(QPainter::CompositionMode_Plus);
}

TBlendedLayers::~TBlendedLayers() {
  if (subtractive_) Complement();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QColor TBlendedLayers::Colour(TColour colour) const {
  // Example: 0x00FF00 becomes 0xFF00FF, which takes all red and blue off what lies below and
  // leaves green.
  return ToQColor(subtractive_ ? ~colour & 0xFFFFFF : colour);
}

void TBlendedLayers::Complement() {
  // The frame is changed outside the painter, so the painter lets go of it first.
  const QPainter::RenderHints hints = painter_.renderHints();
  painter_.end();
  frame_.invertPixels(QImage::InvertRgb);
  // begin resets the painter's settings, so the saved render hints are put back after it.
  painter_.begin(&frame_);
  painter_.setRenderHints(hints);
}

}  // namespace lumvek
