#pragma once
// The Transparent display option: overlapping layers mix their colours.
// On a dark background colours are added (each channel saturating at 255),
// on a light one subtracted: the complement of the colour is taken off what is
// below, each channel stopping at 0.
//
// QPainter adds (CompositionMode_Plus) but has no subtracting mode, so the
// subtraction is an addition in the complement: complement the frame, add the
// complement of each colour, complement the frame back. For every channel
// 255 − ((255 − below) + (255 − colour), saturated) = below − (255 − colour),
// stopping at 0; anti-aliased edges subtract in proportion to their coverage.
#include <QImage>
#include <QPainter>

#include "render/colourscheme.h"

namespace lumvek {

class TransparentLayers {
 public:
  // Ends the painter's work on the frame if it must complement it, and begins
  // again in the blending mode. Nothing changes when `enabled` is false.
  TransparentLayers(QPainter& painter, QImage& frame, bool enabled, bool darkBackground);
  // Back to normal (opaque) drawing; the frame holds the blended picture.
  ~TransparentLayers();
  TransparentLayers(const TransparentLayers&) = delete;
  TransparentLayers& operator=(const TransparentLayers&) = delete;

  // The colour to draw with for the wanted effect.
  QColor Colour(ColourCode colour) const;

 private:
  void Complement();

  QPainter& painter_;
  QImage& frame_;
  bool enabled_;
  bool subtractive_;
};

}  // namespace lumvek
