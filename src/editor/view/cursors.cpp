/*
 * Builds the drawing-area cursors as 32 × 32 antialiased pixmaps with a hot spot. CursorFor picks
 * a builder by shape, and each builder hands one drawing lambda to Drawn, which runs it twice with
 * different pens, so a shape is described only once. Most pointing cursors put a small cross at
 * (6, 6) as their hot spot and draw their symbol below and to the right of it. Every call draws a
 * new cursor; nothing is kept between calls.
 */
#include "editor/view/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lumvek {

namespace {

// Pixmap edge in pixels; every coordinate and hot spot below lies inside 0..31, e.g. the longest
// Changer arrow tip reaches 16 + 14 = 30.
constexpr int Size = 32;

// Every cursor is drawn twice: a white halo under a black line, so that it
// shows on the dark and on the light colour schemes.
template <typename Draw>
QPixmap Drawn(Draw draw) {
  QPixmap picture(Size, Size);
  // A new QPixmap has undefined contents, so it is cleared to transparent and only the strokes
  // show.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The 3.5 pixel white pen under the 1.5 pixel black one leaves a 1 pixel halo on each side: (3.5
  // − 1.5) / 2 = 1.
  p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The lambda must not set its own pen, or both passes would look alike; with NoBrush, ellipses
  // and rectangles stay outlines.
  draw(p);
  p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(p);
  return picture;
}

// A small cross at the hot spot, for the cursors that point with their centre.
void Cross(QPainter& p, QPointF at) {
  // Arms of 5 pixels each way make an 11 pixel cross centred on the hot spot.
  p.drawLine(at + QPointF(-5, 0), at + QPointF(5, 0));
  p.drawLine(at + QPointF(0, -5), at + QPointF(0, 5));
}

QCursor Magnifier() {
  return QCursor(Drawn([](QPainter& p) {
                   p.drawEllipse(QPointF(12, 12), 8, 8);
                   p.drawLine(QPointF(18, 18), QPointF(28, 28));
                   p.drawLine(QPointF(8, 12), QPointF(16, 12));
                   p.drawLine(QPointF(12, 8), QPointF(12, 16));
                 }),
                 12, 12);
}

QCursor Test() {
  return QCursor(Drawn([](QPainter& p) {
                   p.drawLine(QPointF(2, 2), QPointF(10, 10));  // probe tip
                   p.drawRect(QRectF(10, 10, 6, 6));
                   p.drawLine(QPointF(16, 16), QPointF(28, 28));  // probe wire
                   p.drawLine(QPointF(20, 8), QPointF(26, 4));
                   p.drawLine(QPointF(22, 12), QPointF(28, 10));
                 }),
                 2, 2);
}

QCursor Connect() {
  return QCursor(Drawn([](QPainter& p) {
                   Cross(p, {6, 6});
                   p.drawEllipse(QPointF(14, 14), 3, 3);
                   p.drawEllipse(QPointF(26, 26), 3, 3);
                   p.drawLine(QPointF(16, 16), QPointF(24, 24));
                 }),
                 6, 6);
}

QCursor Autoroute() {
  return QCursor(Drawn([](QPainter& p) {
                   Cross(p, {6, 6});
                   QPainterPath path(QPointF(13, 28));
                   path.lineTo(13, 20);
                   path.lineTo(21, 12);
                   path.lineTo(28, 12);
                   p.drawPath(path);
                   p.drawEllipse(QPointF(13, 28), 2, 2);
                   p.drawEllipse(QPointF(28, 12), 2, 2);
                 }),
                 6, 6);
}

QCursor Ring() {
  return QCursor(Drawn([](QPainter& p) {
                   Cross(p, {6, 6});
                   p.drawEllipse(QPointF(20, 20), 8, 8);
                 }),
                 6, 6);
}

QCursor Changer() {
  return QCursor(Drawn([](QPainter& p) {
                   p.drawRect(QRectF(12, 12, 8, 8));
                   // The arrows point right, left, down and up from the square at the centre. side
                   // swaps d's coordinates, which gives a perpendicular for these axis vectors;
                   // for d = (1, 0): base (22, 16), tip (30, 16), side (0, 1), barbs to (27, 19)
                   // and (27, 13).
                   for (QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
                     const QPointF tip = QPointF(16, 16) + d * 14;
                     const QPointF base = QPointF(16, 16) + d * 6;
                     p.drawLine(base, tip);
                     const QPointF side(d.y(), d.x());
                     p.drawLine(tip, tip - d * 3 + side * 3);
                     p.drawLine(tip, tip - d * 3 - side * 3);
                   }
                 }),
                 16, 16);
}

QCursor Split() {
  return QCursor(Drawn([](QPainter& p) {
                   Cross(p, {6, 6});
                   p.drawEllipse(QPointF(14, 26), 3, 3);  // scissors
                   p.drawEllipse(QPointF(24, 26), 3, 3);
                   p.drawLine(QPointF(16, 23), QPointF(25, 11));
                   p.drawLine(QPointF(22, 23), QPointF(13, 11));
                 }),
                 6, 6);
}

}  // namespace

QCursor CursorFor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Magnifier: return Magnifier();
    case CursorShape::Test: return Test();
    case CursorShape::Changer: return Changer();
    case CursorShape::Connect: return Connect();
    case CursorShape::Autoroute: return Autoroute();
    case CursorShape::Ring: return Ring();
    case CursorShape::Split: return Split();
    // Arrow, and any value outside the listed cases, falls through to the platform's arrow cursor.
    case CursorShape::Arrow: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace lumvek
