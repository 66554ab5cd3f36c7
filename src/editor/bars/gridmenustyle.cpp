/*
 * Paints grid menu entries through one proxy style shared by all grid menus. IsGridEntry picks
 * normal items of menus tagged with a strip colour whose text holds " ("; every other element goes
 * to the wrapped application style. For a grid entry, drawControl lets the base style paint an
 * empty, uncheckable item, then adds the strip, its own tick and the two columns from
 * SplitGridEntry. sizeFromContents widens the item so that layout fits.
 */
#include "editor/bars/gridmenustyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace lumvek {

namespace {

constexpr int StripWidth = 10;
constexpr int CheckColumn = 22;  // room for the check mark right of the strip
constexpr int OtherGap = 10;     // between the value column and "(..."
constexpr int RightMargin = 12;

int ValueColumnWidth(const QFontMetrics& metrics) {
  // A fixed width, so the values of all entries end at the same right edge whatever their own
  // length.
  return metrics.horizontalAdvance(QStringLiteral("9,99999 mm")) + 12;
}

bool IsGridEntry(const QStyleOption* option, const QWidget* widget) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  return item && widget && widget->property(GridMenuStripProperty).isValid() &&
         item->menuItemType == QStyleOptionMenuItem::Normal && item->text.contains(QStringLiteral(" ("));
}

}  // namespace

GridEntryColumns SplitGridEntry(const QString& text) {
  const qsizetype open = text.indexOf(QStringLiteral(" ("));
  if (open < 0) return {text, {}};
  // For "2.54 mm (100 mil)" the space sits at 7, giving "2.54 mm" and "(100 mil)" with the space
  // dropped; text without " (" stays whole in Value.
  return {text.left(open), text.mid(open + 1)};
}

// Wraps a newly created instance of the application's current style, which the proxy then owns,
// rather than the application's own instance.
GridMenuStyle::GridMenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

GridMenuStyle* GridMenuStyle::Shared() {
  static GridMenuStyle* shared = [] {
    auto* style = new GridMenuStyle;
    style->setParent(qApp);  // deleted with the application, after its widgets
    return style;
  }();
  return shared;
}

void UseGridMenuStyle(QMenu& menu, QColor strip) {
  menu.setProperty(GridMenuStripProperty, strip);
  menu.setStyle(GridMenuStyle::Shared());
}

void GridMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  if (element != CE_MenuItem || !IsGridEntry(option, widget)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // The base style draws the background and the highlight of an empty entry.
  QStyleOptionMenuItem empty = *item;
  empty.text.clear();
  empty.checkType = QStyleOptionMenuItem::NotCheckable;
  empty.checked = false;
  // Text and check are cleared so the base style draws only background and highlight; the tick and
  // columns below replace them.
  QProxyStyle::drawControl(element, &empty, painter, widget);

  const QRect r = item->rect;
  const bool highlighted = item->state.testFlag(State_Selected);
  const QColor text = item->palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text);
  painter->save();
  painter->fillRect(QRect(r.left(), r.top(), StripWidth, r.height()),
                    widget->property(GridMenuStripProperty).value<QColor>());
  if (item->checked) {
    // A check mark in the column right of the strip.
    const int x = r.left() + StripWidth + 5, y = r.center().y();
    QPainterPath tick;
    tick.moveTo(x, y);
    tick.lineTo(x + 3, y + 3);
    tick.lineTo(x + 9, y - 4);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(text, 2));
    painter->drawPath(tick);
  }
  const GridEntryColumns columns = SplitGridEntry(item->text);
  const QFontMetrics metrics(item->font);
  const int valueLeft = r.left() + StripWidth + CheckColumn;
  const int valueWidth = ValueColumnWidth(metrics);
  painter->setFont(item->font);
  painter->setPen(text);
  painter->drawText(QRect(valueLeft, r.top(), valueWidth, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                    columns.Value);
  // The converted value is grey, except in a highlighted entry, where it takes the highlight text
  // colour.
  painter->setPen(highlighted ? text : QColor(0x80, 0x80, 0x80));
  painter->drawText(QRect(valueLeft + valueWidth + OtherGap, r.top(), r.right() - valueLeft - valueWidth, r.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, columns.Other);
  painter->restore();
}

QSize GridMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type != CT_MenuItem || !IsGridEntry(option, widget)) return result;
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const QFontMetrics metrics(item->font);
  const int width = StripWidth + CheckColumn + ValueColumnWidth(metrics) + OtherGap +
                    metrics.horizontalAdvance(SplitGridEntry(item->text).Other) + RightMargin;
  result.setWidth(std::max(result.width(), width));
  return result;
}

}  // namespace lumvek
