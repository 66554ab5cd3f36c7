#pragma once
// The look of grid menu entries ("2.54 mm (100 mil)"): a 10-pixel coloured
// strip at the left edge that tells which menu the entry belongs to, the value
// in the current unit right-aligned in a column as wide as "9,99999 mm" plus
// 12 pixels, and the part from "(" on 10 pixels further right in grey (in the
// highlight text colour while the entry is highlighted).
//
// QMenu has no item delegate, so the entries are drawn by a proxy style set on
// the grid menus; it draws only entries of menus that carry a strip colour
// (property GridMenuStripProperty) and whose text has a " (" part, and leaves
// everything else to the application style.
#include <QColor>
#include <QProxyStyle>
#include <QString>

class QMenu;

namespace lumvek {

inline constexpr const char* GridMenuStripProperty = "lumvekGridMenuStrip";

class GridMenuStyle : public QProxyStyle {
 public:
  GridMenuStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;

  // The style shared by all grid menus; it lives as long as the application.
  static GridMenuStyle* Shared();
};

// Gives a menu the grid entry look with the strip colour of its kind.
void UseGridMenuStyle(QMenu& menu, QColor strip);

// The entry's text split into the value and the part from " (" on.
struct GridEntryColumns {
  QString Value, Other;
};
GridEntryColumns SplitGridEntry(const QString& text);

}  // namespace lumvek
