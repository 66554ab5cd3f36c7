#pragma once
// How many pixels of a picture carry any paint (alpha above 0): a drawn icon
// has some, an empty or failed one none.
#include <QImage>

namespace lumvek::testing {

inline int PaintedPixels(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return painted;
}

}  // namespace lumvek::testing
