/*
 * Turns every QIcon request into one drawing by the subclass at the exact device-pixel size. paint
 * scales the target rectangle by the device's pixel ratio, pixmap asks at ratio 1, and both end in
 * scaledPixmap, which renders a square image and greys it through the style for the disabled mode.
 */
#include "editor/aids/scalableiconengine.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace lumvek {

void ScalableIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  // A painter without a device counts as ratio 1. A 24×24 rect on a ratio-2 screen asks for 48×48,
  // and the ratio set on the pixmap makes it fill the 24 logical pixels.
  const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
  picture.setDevicePixelRatio(scale);
  painter->drawPixmap(rect, picture);
}

QPixmap ScalableIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return scaledPixmap(size, mode, state, 1.0);
}

// `size` is in device pixels: a 24-pixel button at scale 2 asks for 48.
QPixmap ScalableIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) {
  const int side = std::min(size.width(), size.height());
  // A zero or negative side, or nothing to draw, gives a null pixmap.
  if (side <= 0 || !CanDraw()) return QPixmap();
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter lives in its own scope so it has finished with the image before the image is
    // converted.
    QPainter p(&image);
    Draw(p, side);
  }
  QPixmap picture = QPixmap::fromImage(image);
  // Only the disabled mode alters the picture; the other modes show the drawing unchanged.
  if (mode == QIcon::Disabled && QApplication::style()) {
    QStyleOption option;
    option.palette = QApplication::palette();
    picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
  }
  return picture;
}

}  // namespace lumvek
