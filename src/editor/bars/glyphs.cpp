#include "editor/bars/glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "model/element.h"

namespace lumvek {

namespace {

constexpr int IconSize = 24;
const QColor Ink(0x30, 0x30, 0x30);
const QColor Copper(0x00, 0x9A, 0x00);
const QColor ViaColour(0x51, 0xE3, 0xFD);

template <typename Draw>
QIcon Icon(Draw draw) {
  QPixmap picture(IconSize, IconSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(p);
  return QIcon(picture);
}

void Letters(QPainter& p, const QString& text, QRectF box, int pixelSize) {
  QFont font = p.font();
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  p.drawText(box, Qt::AlignCenter, text);
}

// The outline of a pad form in a 24-pixel icon around its centre.
QPainterPath PadPath(int form) {
  QPainterPath path;
  const QPointF c(12, 12);
  const bool horizontal = form == FormOvalH || form == FormOctagonH || form == FormRectH;
  const bool vertical = form == FormOvalV || form == FormOctagonV || form == FormRectV;
  const double rx = vertical ? 6 : (horizontal ? 10 : 8);
  const double ry = horizontal ? 6 : (vertical ? 10 : 8);
  switch (form) {
    case FormOctagon:
    case FormOctagonH:
    case FormOctagonV: {
      const double cx = std::min(rx, ry) * 0.414;
      QPolygonF octagon;
      for (QPointF q : {QPointF(-rx + cx, -ry), QPointF(rx - cx, -ry), QPointF(rx, -ry + cx), QPointF(rx, ry - cx),
                        QPointF(rx - cx, ry), QPointF(-rx + cx, ry), QPointF(-rx, ry - cx), QPointF(-rx, -ry + cx)})
        octagon << c + q;
      path.addPolygon(octagon);
      path.closeSubpath();
      break;
    }
    case FormSquare:
    case FormRectH:
    case FormRectV: path.addRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry)); break;
    case FormOvalH:
    case FormOvalV: {
      const double r = std::min(rx, ry);
      path.addRoundedRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), r, r);
      break;
    }
    default: path.addEllipse(c, rx, ry); break;
  }
  return path;
}

}  // namespace

QPixmap LayerButtonGlyph(const QString& name, QColor layerColour, QColor gridColour, bool hidden) {
  QPixmap picture(LayerGlyphWidth, LayerGlyphHeight);
  picture.fill(layerColour);
  QPainter p(&picture);
  // Dark text on light layer colours, light text on dark ones.
  const bool light = layerColour.red() * 299 + layerColour.green() * 587 + layerColour.blue() * 114 > 128000;
  p.setPen(light ? Qt::black : Qt::white);
  Letters(p, name, QRectF(0, 0, LayerGlyphWidth, LayerGlyphHeight), 10);
  if (hidden) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(gridColour, 2));
    p.drawLine(QPointF(4, 14), QPointF(18, 0));
  }
  return picture;
}

QIcon ToolIcon(int mode) {
  switch (mode) {
    case 0:  // edit: an arrow
      return Icon([](QPainter& p) {
        QPolygonF arrow{{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}};
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
      });
    case 1:  // track
      return Icon([](QPainter& p) {
        p.setPen(QPen(Copper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{3, 20}, {10, 20}, {20, 10}, {20, 3}});
      });
    case 2: return PadFormIcon(FormRound, false);
    case 3:  // zoom
      return Icon([](QPainter& p) {
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
      });
    case 5:  // zone
      return Icon([](QPainter& p) {
        p.setBrush(Copper);
        p.drawPolygon(QPolygonF{{3, 18}, {8, 4}, {20, 6}, {21, 20}});
      });
    case 6:  // circle
      return Icon([](QPainter& p) {
        p.setPen(QPen(Copper, 2.5));
        p.drawEllipse(QPointF(12, 12), 8, 8);
      });
    case 7:  // text
      return Icon([](QPainter& p) { Letters(p, "T", QRectF(0, 0, IconSize, IconSize), 18); });
    case 8:  // test
      return Icon([](QPainter& p) {
        p.drawLine(QPointF(4, 4), QPointF(10, 10));
        p.drawRect(QRectF(10, 10, 5, 5));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        p.drawLine(QPointF(16, 4), QPointF(20, 2));
      });
    case 9:  // connections
      return Icon([](QPainter& p) {
        p.setBrush(Copper);
        p.drawEllipse(QPointF(5, 19), 3, 3);
        p.drawEllipse(QPointF(19, 5), 3, 3);
        p.setPen(QPen(Ink, 1, Qt::DashLine));
        p.drawLine(QPointF(7, 17), QPointF(17, 7));
      });
    case 10:  // special form
      return Icon([](QPainter& p) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
          const double r = i % 2 ? 4 : 9, a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
          star << QPointF(12 + r * std::cos(a), 12 + r * std::sin(a));
        }
        p.drawPolygon(star);
      });
    case 11:  // autoroute
      return Icon([](QPainter& p) {
        p.setBrush(Copper);
        p.drawEllipse(QPointF(4, 20), 2.5, 2.5);
        p.drawEllipse(QPointF(20, 4), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Copper, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{4, 20}, {4, 14}, {14, 4}, {20, 4}});
        p.setPen(Ink);
        Letters(p, "A", QRectF(12, 12, 12, 12), 10);
      });
    case 13:  // measure
      return Icon([](QPainter& p) {
        p.drawRect(QRectF(2, 8, 20, 8));
        for (int x = 5; x < 22; x += 4) p.drawLine(QPointF(x, 8), QPointF(x, 12));
      });
    case 14:  // SMD pad
      return Icon([](QPainter& p) {
        p.setBrush(Copper);
        p.drawRect(QRectF(7, 3, 10, 18));
      });
    case 15:  // solder mask
      return Icon([](QPainter& p) {
        p.setBrush(QColor(0x30, 0x80, 0x30));
        p.drawRect(QRectF(2, 2, 20, 20));
        p.setBrush(QColor(0xD0, 0xA0, 0x40));
        p.drawEllipse(QPointF(12, 12), 5, 5);
      });
    case 16:  // photo view
      return Icon([](QPainter& p) {
        p.setBrush(QColor(0x20, 0x70, 0x20));
        p.drawRoundedRect(QRectF(2, 5, 20, 14), 2, 2);
        p.setBrush(QColor(0xE0, 0xC0, 0x60));
        p.drawEllipse(QPointF(8, 12), 3, 3);
        p.drawEllipse(QPointF(16, 12), 3, 3);
      });
    case 17:  // rectangle
      return Icon([](QPainter& p) {
        p.setPen(QPen(Copper, 2.5));
        p.drawRect(QRectF(4, 6, 16, 12));
      });
    default: return QIcon();
  }
}

QIcon PadFormIcon(int form, bool via) {
  return Icon([form, via](QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Copper);
    p.drawPath(PadPath(form));
    p.setBrush(via ? ViaColour : Qt::black);
    p.drawEllipse(QPointF(12, 12), 3, 3);
  });
}

QIcon LetterIcon(const QString& letters) {
  return Icon([&letters](QPainter& p) {
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRoundedRect(QRectF(1.5, 1.5, IconSize - 3, IconSize - 3), 3, 3);
    p.setPen(Ink);
    Letters(p, letters, QRectF(0, 0, IconSize, IconSize), letters.size() > 2 ? 8 : 10);
  });
}

}  // namespace lumvek
