#pragma once
// How a line of the design-rule list is drawn: a 13 × 13 white square holding
// a 9 × 9 rectangle in the colour of the violation's layer, outlined in the
// view's background colour, and the text from x = 16. The layer colour of a
// line is kept in its item data (LayerColourRole, a ColourCode).
#include <QStyledItemDelegate>

#include "files/colourschemefile.h"

namespace lumvek {

class ViolationItemDelegate : public QStyledItemDelegate {
 public:
  static constexpr int LayerColourRole = Qt::UserRole + 1;
  static constexpr int SquareSize = 13;
  static constexpr int SwatchSize = 9;
  static constexpr int TextLeft = 16;

  explicit ViolationItemDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

  void SetBackgroundColour(ColourCode colour) { background_ = colour; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ColourCode background_ = Rgb(0, 0, 0);
};

}  // namespace lumvek
