/*
 * Supplies the icons of commands and tools and decides, on every size or pixmap request, where
 * each picture comes from. ProgramIconEngine asks ShowsDesktopIcon each time: when the desktop
 * theme is chosen and has the name, the request goes to the theme's icon; otherwise the bundled
 * SVG is rendered through ScalableIconEngine at the exact pixel size. The choice lives in one
 * file-level flag, so UseDesktopIconTheme only flips it and repaints the top-level windows, and
 * existing icons redraw from the new source. ApplicationIcon stands apart and is built from fixed
 * resources.
 */
#include "editor/aids/programicon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "editor/aids/scalableiconengine.h"

namespace lumvek {

namespace {

// Shared by every engine and read at draw time, so changing it needs no icon to be rebuilt.
bool desktopThemeChosen = false;

// Draws the program's SVG at exactly the requested pixel size, or hands the
// request to the desktop theme's icon of the same name.
class ProgramIconEngine : public ScalableIconEngine {
 public:
  explicit ProgramIconEngine(const QString& name) : name_(name), drawing_(std::make_shared<QSvgRenderer>()) {
    // Without the resource the renderer stays invalid, so CanDraw is false and the engine draws
    // nothing unless the theme serves the name.
    if (QFile::exists(ProgramIconPath(name))) drawing_->load(ProgramIconPath(name));
  }

  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
  QString key() const override { return QStringLiteral("ProgramIcon"); }
  QString iconName() override { return name_; }
  // Null only when neither source has a picture; with the theme chosen, a name the theme lacks
  // still falls back to the SVG.
  bool isNull() override { return !ShowsDesktopIcon(name_) && !drawing_->isValid(); }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (ShowsDesktopIcon(name_)) return QIcon::fromTheme(name_).actualSize(size, mode, state);
    // The own drawing is square, so a 24×16 request answers 16×16, the same square the base engine
    // renders.
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // The size arrives in device pixels, so the theme icon is asked at ratio 1.0 for a pixmap of
    // that many pixels.
    if (ShowsDesktopIcon(name_)) return QIcon::fromTheme(name_).pixmap(size, 1.0, mode, state);
    return ScalableIconEngine::scaledPixmap(size, mode, state, scale);
  }

 protected:
  bool CanDraw() const override { return drawing_->isValid(); }
  void Draw(QPainter& painter, int side) const override { drawing_->render(&painter, QRectF(0, 0, side, side)); }

 private:
  QString name_;
  std::shared_ptr<QSvgRenderer> drawing_;  // shared by the copies QIcon makes
};

}  // namespace

QIcon ProgramIcon(const QString& name) { return QIcon(new ProgramIconEngine(name)); }

QString ProgramIconPath(const QString& name) { return QStringLiteral(":/icons/") + name + QStringLiteral(".svg"); }

void UseDesktopIconTheme(bool desktop) {
  if (desktop == desktopThemeChosen) return;
  desktopThemeChosen = desktop;
  // Icons pick their source while painting, so repainting each window is what makes the switch
  // visible.
  for (QWidget* window : QApplication::topLevelWidgets()) window->update();
}

bool DesktopIconThemeChosen() { return desktopThemeChosen; }

bool ShowsDesktopIcon(const QString& name) { return desktopThemeChosen && QIcon::hasThemeIcon(name); }

QIcon ApplicationIcon() {
  QIcon icon(QStringLiteral(":/app/scalable/apps/lumvek.svg"));
  // Fixed-size PNGs sit beside the scalable SVG; %1 fills both width and height, so 32 gives the
  // 32x32 path.
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/app/%1x%1/apps/lumvek.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace lumvek
