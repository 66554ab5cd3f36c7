/*
 * Gives a text one vertical track per character, each as long as the text height and one ninth of
 * it wide, stepped by the height along X and turned about the text position.
 */
#include "tools/placeholderstrokes.h"

#include "geometry/padshapes.h"
#include "geometry/rounding.h"

namespace lumvek {

void AddPlaceholderStrokes(TObjekt& text) {
  text.Strokes.clear();
  // A height of zero or less falls back to 10000, which gives a stroke width of
  // RoundHalfEven(1111.1) = 1111.
  const float h = text.SizeA > 0 ? text.SizeA : 10000;
  const float step = text.FlagB ? -h : h;
  const size_t n = text.Text.empty() ? 1 : text.Text.size();
  const TPointF origin{text.X, text.Y};
  // Text rotation is clockwise in 1/1000 degree; RotatePoint turns counter-clockwise.
  const double degrees = -text.IntC / 1000.0;
  for (size_t i = 0; i < n; ++i) {
    auto stroke = NewTrack(RoundHalfEven(h / 9), text.Layer);
    stroke->Clearance = text.Clearance;
    const float x = text.X + float(i) * step;
    AddPoint(*stroke, RotatePoint({x, text.Y}, origin, degrees));
    AddPoint(*stroke, RotatePoint({x, text.Y + h}, origin, degrees));
    text.Strokes.push_back(std::move(stroke));
  }
}

}  // namespace lumvek
