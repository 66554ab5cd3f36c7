#pragma once
// The pictures of the window's buttons, drawn with QPainter: tool buttons,
// pad forms, the layer bar's visibility buttons and the toolbar's letter icons.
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

// The picture of a tool button (ToolMode code; 0 is the edit arrow).
QIcon ToolIcon(int mode);

// A pad form 1..9 as the pad button shows it; vias are drawn with a ring in
// the via colour.
QIcon PadFormIcon(int form, bool via);

// One to three letters on a light tile, for toolbar commands without a picture.
QIcon LetterIcon(const QString& letters);

}  // namespace lumvek
