#pragma once
// BoardArea: the centre of the main window around the drawing area: the
// horizontal ruler on top, the vertical ruler at the left, the unit button in
// the corner ("mm"/"mil", toggles the unit setting) and the board view. The
// rulers follow zoom, scroll, grid origin and unit; the ruler markers show the
// cursor position.
//
// The rulers map client pixel x of the view to ruler pixel x + 26 and client
// y to ruler y + 2, so the view's client area sits at (26, 27) of this widget
// with the vertical ruler from y = 25; the view has no frame of its own.
#include <QAbstractButton>
#include <QWidget>

#include "editor/view/boardview.h"

namespace lumvek {

class UnitSetting;

constexpr int RulerThickness = 25;

class BoardArea : public QWidget {
  Q_OBJECT
 public:
  BoardArea(UnitSetting& unit, QWidget* parent = nullptr);  // subscribes to the unit setting
  ~BoardArea() override;

  BoardView& View() { return *view_; }
  QAbstractButton& UnitButton();
  // Ruler markers at a board point. They follow the cursor by themselves;
  // the window may place them at the snapped point after each CursorMoved.
  void ShowMarkers(PointF world);
  void HideMarkers();

  QWidget* HorizontalRuler() const { return hRuler_; }
  QWidget* VerticalRuler() const { return vRuler_; }
  QWidget* HorizontalMarker() const { return hMarker_; }
  QWidget* VerticalMarker() const { return vMarker_; }

  void ToggleUnit();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UnitChanged(bool mil);
  void RulersChanged();
  void PlaceMarkers();

  UnitSetting& unit_;
  int unitSubscription_ = 0;
  BoardView* view_ = nullptr;
  QWidget* hRuler_ = nullptr;
  QWidget* vRuler_ = nullptr;
  QWidget* hMarker_ = nullptr;
  QWidget* vMarker_ = nullptr;
  QAbstractButton* unitButton_ = nullptr;
  std::optional<PointF> markerAt_;
};

}  // namespace lumvek
