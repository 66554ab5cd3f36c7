/*
 * Paints each violation line by hand instead of through the style. In order it draws the
 * background for the selection state, the white square with the layer swatch, the text, and a
 * dotted frame for the focused line. sizeHint fits each line to its text and to the square. The
 * swatch colour comes from the item's LayerColourRole data, and its outline from the colour given
 * to SetBackgroundColour.
 */
#include "editor/panels/violationitemdelegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "render/qtconvert.h"

namespace lumvek {

void ViolationItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QRect r = option.rect;
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(r, selected ? palette.highlight() : palette.base());

  // The square sits at the line's left edge, centred vertically.
  const int top = r.top() + std::max(0, (r.height() - SquareSize) / 2);
  const QRect square(r.left(), top, SquareSize, SquareSize);
  painter->fillRect(square, Qt::white);
  // Example: (13 − 9) / 2 = 2, so the swatch starts 2 pixels into the square. Its outer one-pixel
  // ring gets the background colour and the inner 7 × 7 the layer colour.
  const int inset = (SquareSize - SwatchSize) / 2;
  const QRect swatch(square.left() + inset, square.top() + inset, SwatchSize, SwatchSize);
  const ColourCode layerColour = ColourCode(index.data(LayerColourRole).toUInt());
  painter->fillRect(swatch, ToQColor(background_));
  painter->fillRect(swatch.adjusted(1, 1, -1, -1), ToQColor(layerColour));

  painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
  painter->setFont(option.font);
  // The text box is clamped at zero width for lines narrower than TextLeft.
  const QRect textRect(r.left() + TextLeft, r.top(), std::max(0, r.width() - TextLeft), r.height());
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  // The frame is drawn one pixel inside the right and bottom edges so it stays within the line's
  // rectangle.
  if (option.state.testFlag(QStyle::State_HasFocus)) {
    painter->setPen(QPen(palette.color(QPalette::Text), 0, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QSize ViolationItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QFontMetrics metrics(option.font);
  const QString text = index.data(Qt::DisplayRole).toString();
  // The height is at least two more than the square, so the square fits even with a small font.
  // The width adds 4 pixels after the text.
  return {TextLeft + metrics.horizontalAdvance(text) + 4, std::max(SquareSize + 2, metrics.height() + 2)};
}

}  // namespace lumvek
