/*
 * Lays out the board view with a ruler along its top and left edges and the unit button in the
 * corner where they meet, and keeps them in step with the view. The rulers read the view's
 * ViewState each time they paint, so every ViewChanged, DisplayChanged and GridChanged signal and
 * every unit change only asks them to repaint. CursorMoved and CursorLeft set or clear one stored
 * board point, and PlaceMarkers turns that point into a one-pixel marker inside each ruler. The
 * unit button only writes the shared UnitSetting; the subscription calls UnitChanged, so the
 * button text, the view's unit and the rulers change together, also when the setting changes
 * elsewhere.
 */
#include "editor/view/boardarea.h"

#include <QPainter>
#include <QToolButton>

#include "edit/unitsetting.h"
#include "model/rounding.h"
#include "render/rulers.h"

namespace lumvek {

namespace {

// A ruler painted from the view's state by render/rulers.h.
class Ruler : public QWidget {
 public:
  // Keeps only a reference to the view and reads its state on each paint, so the ruler stores no
  // copy that could fall out of date.
  Ruler(const BoardView& view, bool vertical, QWidget* parent) : QWidget(parent), view_(view), vertical_(vertical) {
    setObjectName(vertical ? QStringLiteral("VerticalRuler") : QStringLiteral("HorizontalRuler"));
    // Each paint draws an image as large as the widget, so Qt does not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A new image of the current widget size on every paint, so a resize needs no extra handling
    // in the ruler.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    if (vertical_)
      PaintVerticalRuler(image, view_.View());
    else
      PaintHorizontalRuler(image, view_.View());
    QPainter(this).drawImage(0, 0, image);
  }

 private:
  const BoardView& view_;
  bool vertical_;
};

// The marker is a child of its ruler, so its geometry is in ruler coordinates; it starts hidden,
// and its filled background in a fixed palette colour makes it a plain coloured bar.
QWidget* NewMarker(const QString& name, QWidget* ruler) {
  auto* marker = new QWidget(ruler);
  marker->setObjectName(name);
  marker->setAutoFillBackground(true);
  QPalette palette = marker->palette();
  palette.setColor(QPalette::Window, QColor(0xE0, 0x20, 0x20));
  marker->setPalette(palette);
  marker->hide();
  return marker;
}

}  // namespace

BoardArea::BoardArea(UnitSetting& unit, QWidget* parent) : QWidget(parent), unit_(unit) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));  // the thin gaps between rulers and view
  setPalette(palette);

  // The view is created first because both rulers hold a reference to it, and the markers need
  // their rulers as parents.
  view_ = new BoardView(this);
  view_->setFrameShape(QFrame::NoFrame);
  hRuler_ = new Ruler(*view_, false, this);
  vRuler_ = new Ruler(*view_, true, this);
  hMarker_ = NewMarker(QStringLiteral("HMarker"), hRuler_);
  vMarker_ = NewMarker(QStringLiteral("VMarker"), vRuler_);
  auto* button = new QToolButton(this);
  button->setObjectName(QStringLiteral("UnitButton"));
  button->setAutoRaise(true);
  QFont font = button->font();
  font.setPixelSize(10);
  button->setFont(font);
  unitButton_ = button;
  // A click only flips the setting; the button text and the view follow through the subscription
  // below.
  connect(button, &QToolButton::clicked, this, [this] { ToggleUnit(); });

  connect(view_, &BoardView::ViewChanged, this, [this] { RulersChanged(); });
  connect(view_, &BoardView::DisplayChanged, this, [this] { RulersChanged(); });
  connect(view_, &BoardView::GridChanged, this, [this] { RulersChanged(); });
  connect(view_, &BoardView::CursorMoved, this, [this](PointF world) { ShowMarkers(world); });
  connect(view_, &BoardView::CursorLeft, this, [this] { HideMarkers(); });

  // The direct call after subscribing applies the current unit at once, without waiting for a
  // change notification.
  unitSubscription_ = unit_.Subscribe([this](bool mil) { UnitChanged(mil); });
  UnitChanged(unit_.Mil());
}

// Stops the setting from calling the lambda that captures this widget after it is gone.
BoardArea::~BoardArea() { unit_.Unsubscribe(unitSubscription_); }

QAbstractButton& BoardArea::UnitButton() { return *unitButton_; }

void BoardArea::ToggleUnit() { unit_.SetMil(!unit_.Mil()); }

void BoardArea::UnitChanged(bool mil) {
  unitButton_->setText(mil ? QStringLiteral("mil") : QStringLiteral("mm"));
  view_->SetUnitMil(mil);
  RulersChanged();
}

void BoardArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width(), h = height();
  // With RulerThickness 25 the horizontal ruler covers the top 25 rows, the vertical ruler starts
  // at y 25, and the view starts at x HorizontalRulerOffset and y 25 + VerticalRulerOffset; the
  // strips left uncovered show this widget's own background.
  const int left = HorizontalRulerOffset, top = RulerThickness + VerticalRulerOffset;
  hRuler_->setGeometry(0, 0, w, RulerThickness);
  // std::max keeps the height from going negative when the widget is shorter than the ruler.
  vRuler_->setGeometry(0, RulerThickness, RulerThickness, std::max(0, h - RulerThickness));
  unitButton_->setGeometry(0, 0, RulerThickness, RulerThickness);
  // Keeps the button above the horizontal ruler, which covers the same corner square.
  unitButton_->raise();
  view_->setGeometry(left, top, std::max(0, w - left), std::max(0, h - top));
  // Markers are placed again after the layout has changed.
  PlaceMarkers();
}

void BoardArea::RulersChanged() {
  hRuler_->update();
  vRuler_->update();
  PlaceMarkers();
}

void BoardArea::ShowMarkers(PointF world) {
  // The point is kept so that later scrolling or zooming moves the markers with it through
  // RulersChanged.
  markerAt_ = world;
  PlaceMarkers();
}

void BoardArea::HideMarkers() {
  markerAt_.reset();
  PlaceMarkers();
}

void BoardArea::PlaceMarkers() {
  if (!markerAt_) {
    hMarker_->hide();
    vMarker_->hide();
    return;
  }
  const ScreenPoint s = WorldToScreen(view_->View(), *markerAt_);
  // The board point becomes view client pixels and is shifted by the same offsets as the rulers;
  // for example, client x 100.5 rounds half to even to 100, and the marker sits at 100 +
  // HorizontalRulerOffset.
  hMarker_->setGeometry(RoundHalfEven(s.x) + HorizontalRulerOffset, 0, 1, RulerThickness);
  vMarker_->setGeometry(0, RoundHalfEven(s.y) + VerticalRulerOffset, RulerThickness, 1);
  hMarker_->show();
  vMarker_->show();
}

}  // namespace lumvek
