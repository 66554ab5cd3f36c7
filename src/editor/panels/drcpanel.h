#pragma once
// DrcPanel: the design rule check's docked panel. Eleven rule switches, seven
// of them with a value (unit spin edits, two decimals, 0 … 99.99 mm, mm or mil
// after the program's unit), the buttons "Complete..." and "Window..." that
// start a run, a button that selects every line, the list of violations (one
// line each, multi-select, drawn by ViolationItemDelegate) and a progress bar
// that shows the running text and, after a run, the number of entries.
//
// The panel only shows and reports: the run itself, the markers in the board
// view and the zoom of a double click belong to DrcCommands, which the
// callbacks below reach.
#include <QWidget>
#include <functional>
#include <vector>

#include "check/designrules.h"
#include "files/colourschemefile.h"
#include "files/featuresettings.h"

class QCheckBox;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace lumvek {

class UnitSetting;
class UnitSpinEdit;
class ViolationItemDelegate;

class DrcPanel : public QWidget {
  Q_OBJECT
 public:
  DrcPanel(UnitSetting& unit, QWidget* parent = nullptr);
  ~DrcPanel() override;

  // The switches and values as the controls show them (values rounded to world units).
  DrcSettings Rules() const;
  void SetRules(const DrcSettings& rules);

  // One line per violation in the colour of its layer; every line selected,
  // the count in the progress bar, the select-all button enabled when there
  // is a line.
  void ShowResults(const std::vector<Violation>& results, const ColourScheme& colours);
  // No lines, an empty progress bar.
  void ClearResults();
  // The rows of the selected lines, ascending.
  std::vector<int> SelectedRows() const;
  void SelectAllLines();

  // The progress bar during a run: the running text, then done of total.
  void StartProgress();
  void ShowProgress(int done, int total);

  // The spin edits stop following the unit setting (before it goes away).
  void StopFollowingUnit();

  // What the user asked for.
  std::function<void()> OnCompleteClicked;
  std::function<void()> OnWindowClicked;
  std::function<void()> OnSelectionChanged;  // a click in the list or "select all"
  std::function<void(int row)> OnLineDoubleClicked;

  // The controls, for tests.
  QListWidget* List() const { return list_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* CompleteButton() const { return complete_; }
  QPushButton* WindowButton() const { return window_; }
  QPushButton* SelectAllButton() const { return selectAll_; }
  QCheckBox* Switch(int index) const { return switches_[size_t(index)]; }
  UnitSpinEdit* ValueField(int index) const { return values_[size_t(index)]; }
  static constexpr int SwitchCount = 11;
  static constexpr int ValueCount = 7;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  UnitSetting& unit_;
  std::vector<QCheckBox*> switches_;   // in the order of the rules table
  std::vector<UnitSpinEdit*> values_;  // the first seven switches' values
  QPushButton* complete_ = nullptr;
  QPushButton* window_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QListWidget* list_ = nullptr;
  ViolationItemDelegate* delegate_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

// The running text and the word after the count, in the current language.
std::string DrcRunningText();
std::string DrcEntriesText(int count);

}  // namespace lumvek
