#pragma once
// The drawing-area cursors of the tool modes, drawn with QPainter: magnifier
// (zoom), test probe, connection, autorouter, ring (circles), node editing
// and split. The arrow is the platform's own.
#include <QCursor>

#include "edit/toolmodes.h"

namespace lumvek {

QCursor CursorFor(CursorShape shape);

}  // namespace lumvek
