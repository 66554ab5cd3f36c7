#pragma once
// The pictures of the tool panel's buttons (the program's icons, see
// editor/aids/programicon.h), the pad forms and the layer bar's visibility
// buttons, which are drawn with QPainter.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace lumvek {

constexpr int LayerGlyphWidth = 22;
constexpr int LayerGlyphHeight = 15;

// The layer's name centred on the layer colour; a hidden layer is crossed by a
// line from (4,14) to (18,0) in the grid colour.
QPixmap LayerButtonGlyph(const QString& name, QColor layerColour, QColor gridColour, bool hidden);

// The icon name of a tool button's picture (ToolMode code; 0 is the edit
// arrow); empty for a mode without a button. The pad tool shows its pad form.
QString ToolIconName(int mode);
// The picture of a tool button.
QIcon ToolIcon(int mode);

// A pad form 1..9 as the pad button shows it; vias are drawn with a ring in
// the via colour. Painted at the size asked for, so sharp at any scale.
QIcon PadFormIcon(int form, bool via);

}  // namespace lumvek
