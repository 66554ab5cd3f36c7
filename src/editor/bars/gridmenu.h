#pragma once
// GridMenu, the drop-down of the grid button: the
// standard grids, the metric grids, the user grids with "Add new grid
// value..." and "Remove", the grid hotkeys, the grid style, the subdivision
// marking and "Show grid".
//
// Each grid entry reads "value (value in the other unit)" and is drawn in two
// columns by GridMenuStyle. Entries whose value equals the current grid are
// checked whenever the menu opens.
#include <QMenu>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;

namespace lumvek {

class BoardView;
class UnitSetting;

// The settings the menu edits; they are owned by the window (EditorSettings fields).
struct GridMenuSettings {
  std::vector<int32_t>* UserGrids;  // ascending grid tags
  std::array<int32_t, 9>* GridHotkeys;
  bool* Visible;
  bool* Dots;
  int* Marking;  // every how many lines (or dots) one is emphasised; 0 none
};

// The grid entries of the menu, in menu order.
inline constexpr std::array<int32_t, 8> StandardGridTags{23968753, 20793754, 10158752, 10031753,
                                                         10006354, 10001275, 10002545, 10005085};
inline constexpr std::array<int32_t, 11> MetricGridTags{10000104, 10000204, 10000254, 10000504, 10000105, 10000205,
                                                        10000255, 10000505, 10001005, 10002005, 10002505};
inline constexpr std::array<int, 5> GridMarkings{0, 2, 4, 5, 10};  // off, 2, 4, 5, 10

// "2.54 mm (100 mil)": the value in the current unit, then in the other one.
std::string GridEntryText(double units, bool mil);
// Whether a grid tag names the grid (units), compared at 1e-8 mm.
bool GridTagMatches(int32_t tag, double gridUnits);
// Caption of the grid button for a grid value (GridButtonCaption in the current unit).
QString GridButtonText(double units, bool mil);

class GridMenu : public QMenu {
  Q_OBJECT
 public:
  GridMenu(BoardView& view, UnitSetting& unit, GridMenuSettings settings, QWidget* parent = nullptr);

  // Runs when the menu opens: texts in the current unit, the user grid entries
  // and "Remove" rebuilt, check marks set.
  void RefreshBeforeShowing();

  // Chooses a grid entry: the view's grid becomes the tag's value.
  void SelectGridTag(int32_t tag);
  // "Add new grid value...": asks for a value; a user grid of equal value is
  // selected, otherwise the new one is added in order and selected.
  void AskAndAddUserGrid();
  void RemoveUserGridEntry(int32_t tag);

  // Asks the user for a new grid (the grid dialog); nothing when cancelled.
  // Replaceable for tests.
  std::function<std::optional<int32_t>()> AskNewGrid;

  QMenu* MetricMenu() const { return metric_; }
  QMenu* UserMenu() const { return user_; }
  QMenu* RemoveMenu() const { return remove_; }

 signals:
  void GridStyleChanged();      // visible/dots/marking changed: the window stores and repaints
  void GridHotkeysRequested();  // the "Hotkeys" entry

 private:
  QAction* AddGridEntry(QMenu& menu, int32_t tag);
  void RebuildUserMenu();
  void UpdateEntries();
  void StyleChosen();

  BoardView& view_;
  UnitSetting& unit_;
  GridMenuSettings settings_;
  QMenu* metric_ = nullptr;
  QMenu* user_ = nullptr;
  QMenu* remove_ = nullptr;
  QAction* add_ = nullptr;
  QAction* lines_ = nullptr;
  QAction* dots_ = nullptr;
  std::array<QAction*, GridMarkings.size()> markings_{};
  QAction* visible_ = nullptr;
  std::vector<QAction*> gridEntries_;  // standard, metric and user entries with their tag as data
};

}  // namespace lumvek
