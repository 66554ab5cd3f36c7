#pragma once
// ScalableIconEngine: an icon drawn afresh at every pixel size it is asked
// for, so that it is as sharp on a screen of scale 2 as on one of scale 1.
// A subclass draws the picture in scaledPixmap (size in device pixels); the
// engine turns painting and plain pixmap requests into that call.
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>

namespace lumvek {

class ScalableIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
    picture.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, picture);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
};

}  // namespace lumvek
