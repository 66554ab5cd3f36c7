/*
 * Draws the editor's small pictures. Tool buttons use the program's named icons, except the pad
 * tool, which shows a painted round pad. Pad form icons go through PaintedIconEngine, which scales
 * a 24-unit drawing to whatever pixel side Qt asks for. Icon wraps a drawing function in that
 * engine, and PadPath gives the copper outline that PadFormIcon fills before adding the centre
 * hole. Layer buttons are fixed 22×15 pixmaps.
 */
#include "editor/bars/glyphs.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <utility>

#include "edit/toolmodes.h"
#include "editor/aids/programicon.h"
#include "editor/aids/scalableiconengine.h"
#include "model/element.h"

namespace lumvek {

namespace {

constexpr int IconSize = 24;
const QColor Ink(0x30, 0x30, 0x30);
const QColor Copper(0x00, 0x9A, 0x00);
const QColor ViaColour(0x51, 0xE3, 0xFD);

// A picture drawn with QPainter in a 24-unit square, painted afresh at the
// pixel size asked for, so that it is as sharp at scale 2 as at scale 1.
class PaintedIconEngine : public ScalableIconEngine {
 public:
  explicit PaintedIconEngine(std::function<void(QPainter&)> draw) : draw_(std::move(draw)) {}
  QIconEngine* clone() const override { return new PaintedIconEngine(*this); }
  QString key() const override { return QStringLiteral("PaintedIcon"); }

 protected:
  void Draw(QPainter& p, int side) const override {
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit square onto the requested side; side 48 gives a factor of 2, so coordinates
    // inside draw_ stay in 24-unit terms.
    p.scale(side / double(IconSize), side / double(IconSize));
    // Default pen for drawings that set none; PadFormIcon replaces it with a 1-unit pen.
    p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw_(p);
  }

 private:
  std::function<void(QPainter&)> draw_;
};

QIcon Icon(std::function<void(QPainter&)> draw) { return QIcon(new PaintedIconEngine(std::move(draw))); }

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
  // Half-extents: a horizontal form spans 20 by 12 units, a vertical one 12 by 20, any other form
  // 16 by 16.
  const double rx = vertical ? 6 : (horizontal ? 10 : 8);
  const double ry = horizontal ? 6 : (vertical ? 10 : 8);
  switch (form) {
    case FormOctagon:
    case FormOctagonH:
    case FormOctagonV: {
      // Cuts 0.414 of the shorter half-extent off each corner, e.g. 6 × 0.414 ≈ 2.48 units for
      // FormOctagonH; the eight points run clockwise on screen from the top edge.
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
      // A corner radius equal to the shorter half-extent gives the rectangle fully round ends.
      path.addRoundedRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), r, r);
      break;
    }
    // Any form code not listed above gets an ellipse with the half-extents computed above.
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
    // The diagonal runs from lower left to upper right across nearly the whole pixmap.
    p.drawLine(QPointF(4, 14), QPointF(18, 0));
  }
  return picture;
}

QString ToolIconName(int mode) {
  switch (mode) {
    case ModeEdit: return QStringLiteral("tool-edit");
    case ModeTrack: return QStringLiteral("tool-track");
    case ModeZoom: return QStringLiteral("zoom-in");
    case ModeZone: return QStringLiteral("tool-zone");
    case ModeCircle: return QStringLiteral("tool-circle");
    case ModeText: return QStringLiteral("tool-text");
    case ModeTest: return QStringLiteral("tool-test");
    case ModeConnect: return QStringLiteral("tool-connections");
    case ModeSpecialForm: return QStringLiteral("tool-shapes");
    case ModeAutoroute: return QStringLiteral("tool-autoroute");
    case ModeMeasure: return QStringLiteral("tool-measure");
    case ModeSmdPad: return QStringLiteral("tool-smd-pad");
    case ModeSolderMask: return QStringLiteral("tool-solder-mask");
    case ModePhotoView: return QStringLiteral("tool-photo-view");
    case ModeRectangle: return QStringLiteral("tool-rectangle");
    default: return QString();
  }
}

QIcon ToolIcon(int mode) {
  // The pad tool has no named icon; it shows the round pad form without via colouring.
  if (mode == ModePad) return PadFormIcon(FormRound, false);
  const QString name = ToolIconName(mode);
  return name.isEmpty() ? QIcon() : ProgramIcon(name);
}

QIcon PadFormIcon(int form, bool via) {
  return Icon([form, via](QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Copper);
    p.drawPath(PadPath(form));
    // Centre hole of radius 3: the via colour for vias, black for pads.
    p.setBrush(via ? ViaColour : Qt::black);
    p.drawEllipse(QPointF(12, 12), 3, 3);
  });
}

}  // namespace lumvek
