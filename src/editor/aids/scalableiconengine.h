#pragma once
// ScalableIconEngine: an icon drawn afresh at every pixel size it is asked
// for, so that it is as sharp on a screen of scale 2 as on one of scale 1.
// A subclass draws the picture into a square of the size asked for (device
// pixels); the engine makes the pixmap, greys it for the disabled state, and
// turns painting and plain pixmap requests into that.
#include <QIconEngine>

namespace lumvek {

class ScalableIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;

 protected:
  // Whether there is a picture to draw (a null pixmap otherwise).
  virtual bool CanDraw() const { return true; }
  // Draws the picture into the square from (0, 0) to (side, side).
  virtual void Draw(QPainter& painter, int side) const = 0;
};

}  // namespace lumvek
