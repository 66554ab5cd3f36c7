#pragma once
// TBoardArea: the rulers HScalePaintBox/VScalePaintbox, the unit button
// SB_Einheit in their corner and the board view.
#include <QAbstractButton>
#include <QWidget>

#include "editor/boardview.h"
#include "editor/unitsetting.h"

namespace lumvek {

class TBoardArea : public QWidget {
  Q_OBJECT
 public:
  TBoardArea(TUnitSetting& unit, QWidget* parent = nullptr);  // subscribes to the unit setting
  TBoardView& View();
  QAbstractButton& UnitButton();   // SB_Einheit
  void ShowMarkers(TPointF world); // ruler markers at a (snapped) board point
  void HideMarkers();
};

}  // namespace lumvek
