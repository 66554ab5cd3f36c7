#pragma once
// TBoardArea: the centre of the main window around the drawing area: the
// horizontal ruler HScalePaintBox on top, the vertical ruler VScalePaintbox at
// the left, the unit button SB_Einheit in the corner ("mm"/"mil", toggles the
// unit setting) and the board view. The rulers follow zoom, scroll, grid
// origin and unit; the ruler markers HMarker/VMarker show the cursor position.
//
// The rulers map client pixel x of the view to ruler pixel x + 26 and client
// y to ruler y + 2, so the view's client area sits at (26, 27) of this widget
// with the vertical ruler from y = 25; the view has no frame of its own.
#include <QAbstractButton>
#include <QWidget>

#include "editor/boardview.h"

namespace lumvek {

class TUnitSetting;

constexpr int RulerThickness = 25;

class TBoardArea : public QWidget {
  Q_OBJECT
 public:
  TBoardArea(TUnitSetting& unit, QWidget* parent = nullptr);  // subscribes to the unit setting
  ~TBoardArea() override;

  TBoardView& View() { return *view_; }
  QAbstractButton& UnitButton();    // SB_Einheit
  // Ruler markers at a board point. They follow the cursor by themselves;
  // the window may place them at the snapped point after each CursorMoved.
  void ShowMarkers(TPointF world);
  void HideMarkers();

  QWidget* HorizontalRuler() const { return hRuler_; }  // HScalePaintBox
  QWidget* VerticalRuler() const { return vRuler_; }    // VScalePaintbox
  QWidget* HorizontalMarker() const { return hMarker_; }  // HMarker
  QWidget* VerticalMarker() const { return vMarker_; }    // VMarker

  void SB_EinheitClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UnitChanged(bool mil);
  void RulersChanged();
  void PlaceMarkers();

  TUnitSetting& unit_;
  int unitSubscription_ = 0;
  TBoardView* view_ = nullptr;
  QWidget* hRuler_ = nullptr;
  QWidget* vRuler_ = nullptr;
  QWidget* hMarker_ = nullptr;
  QWidget* vMarker_ = nullptr;
  QAbstractButton* unitButton_ = nullptr;
  std::optional<TPointF> markerAt_;
};

}  // namespace lumvek
