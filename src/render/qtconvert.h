#pragma once
// Conversions between our plain values and Qt's, at the edge of the renderer.
#include <QColor>
#include <QPointF>

#include "render/colourscheme.h"
#include "render/viewstate.h"

namespace lumvek {

inline QColor ToQColor(ColourCode c, int alpha = 255) { return QColor(RedOf(c), GreenOf(c), BlueOf(c), alpha); }
inline ColourCode FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
inline QPointF ToQPointF(ScreenPoint p) { return {p.x, p.y}; }

}  // namespace lumvek
