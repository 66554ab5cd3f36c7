#pragma once
// TBoardMiniMap: the board mini map SH_Platine with the frame SH_Zoom of the visible area.
#include <QWidget>

#include "editor/boardview.h"

namespace lumvek {

class TBoardMiniMap : public QWidget {
 public:
  explicit TBoardMiniMap(TBoardView& view, QWidget* parent = nullptr);  // follows ViewChanged
};

}  // namespace lumvek
