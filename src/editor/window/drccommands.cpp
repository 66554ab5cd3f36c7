/*
 * Runs the design rule check for the main window's DRC dock and turns the results into markers the
 * board view hatches. The constructor puts a DrcPanel in the dock and wires the panel's callbacks
 * to RunComplete, RunWindow, SelectionChanged and ZoomToResult; the destructor cuts them again.
 * Run checks while a RunInputGuard lives and guard_ points at it, then shows the results and
 * rebuilds the markers. markers_ is shared with the view through parts_.Display.RuleMarkers, so
 * each change to it goes through ApplyMarkers.
 */
#include "editor/window/drccommands.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <algorithm>

#include "edit/selectionrules.h"
#include "editor/panels/drcpanel.h"
#include "editor/view/boardview.h"
#include "editor/window/runinputguard.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"
#include "render/viewstate.h"

namespace lumvek {

// grow is twice the marker's width, worked out in 64 bits so no sum can overflow int32; the height
// grows by the same amount. Example: x 100..200 and y −300..−250 give grow 200, so x becomes
// −100..400, clipped to 0..400, and y becomes −500..−50.
RectI ViolationZoomRectangle(const RectI& marker, int32_t boardWidth, int32_t boardHeight) {
  const int64_t grow = 2 * (int64_t(marker.MaxX) - marker.MinX);
  int64_t left = marker.MinX - grow, right = marker.MaxX + grow;
  int64_t bottom = marker.MinY - grow, top = marker.MaxY + grow;
  // A marker with MaxX below MinX gives a negative grow, which leaves left above right; the swaps
  // put both axes back in order before clipping.
  if (left > right) std::swap(left, right);
  if (bottom > top) std::swap(bottom, top);
  RectI r;
  r.MinX = int32_t(std::clamp<int64_t>(left, 0, boardWidth));
  r.MaxX = int32_t(std::clamp<int64_t>(right, 0, boardWidth));
  r.MinY = int32_t(std::clamp<int64_t>(bottom, -int64_t(boardHeight), 0));
  r.MaxY = int32_t(std::clamp<int64_t>(top, -int64_t(boardHeight), 0));
  return r;
}

DrcCommands::DrcCommands(WindowParts& parts, QDockWidget& dock) : parts_(parts), dock_(dock) {
  panel_ = new DrcPanel(parts_.Unit, &dock_);
  // The panel replaces the dock's placeholder widget, and the placeholder is deleted only after
  // the panel has taken its place.
  QWidget* placeholder = dock_.widget();
  dock_.setWidget(panel_);
  delete placeholder;
  panel_->SetRules(LoadDrcSettings(parts_.Ini));
  panel_->OnCompleteClicked = [this] { RunComplete(); };
  panel_->OnWindowClicked = [this] { RunWindow(); };
  panel_->OnSelectionChanged = [this] { SelectionChanged(); };
  panel_->OnLineDoubleClicked = [this](int row) { ZoomToResult(row); };
  // The starting visibility, so that PanelShownOrHidden clears the results only on a real change.
  panelShown_ = !dock_.isHidden();
  // The menu item, the tool button and the dock's close button all show or
  // hide the dock; each of them is a toggle of the panel.
  visibility_ = QObject::connect(&dock_, &QDockWidget::visibilityChanged, panel_, [this] { PanelShownOrHidden(); });
}

DrcCommands::~DrcCommands() {
  // The dock and the panel outlive the window's helpers: nothing they do
  // while they are destroyed may call back here. The spin edits follow the
  // unit setting, which goes before them.
  QObject::disconnect(visibility_);
  panel_->OnCompleteClicked = nullptr;
  panel_->OnWindowClicked = nullptr;
  panel_->OnSelectionChanged = nullptr;
  panel_->OnLineDoubleClicked = nullptr;
  panel_->StopFollowingUnit();
  // The view's pointer is reset only when it still points at these markers; a pointer set
  // elsewhere is left alone.
  if (parts_.Display.RuleMarkers == &markers_) parts_.Display.RuleMarkers = nullptr;
}

void DrcCommands::PanelShownOrHidden() {
  const bool shown = !dock_.isHidden();
  // The signal may report a state already recorded; then the results stay.
  if (shown == panelShown_) return;
  panelShown_ = shown;
  Clear();
}

void DrcCommands::RunComplete() {
  if (const Board* board = parts_.Doc.Active()) Run(CompleteCheckArea(board->Settings));
}

void DrcCommands::RunWindow() { Run(VisibleWorldRect(parts_.View().View())); }

void DrcCommands::Run(const RectI& area) {
  const Board* board = parts_.Doc.Active();
  // guard_ is non-null for the whole run, so a call that arrives during a run returns at once.
  if (!board || Running()) return;
  Clear();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  panel_->StartProgress();
  RunInputGuard guard;
  // The guard lives on the stack for the whole check; guard_ lets the progress callback ask
  // KeepGoing and is reset before the guard goes out of scope.
  guard_ = &guard;
  const DrcSettings rules = panel_->Rules();
  results_ = CheckDesignRules(*board, rules, area, [this](int done, int total) {
    panel_->ShowProgress(done, total);
    return guard_->KeepGoing();
  });
  guard_ = nullptr;
  panel_->ShowResults(results_, parts_.Scheme);
  QGuiApplication::restoreOverrideCursor();
  DeselectBoard();
  // Rebuilds the markers from the panel's selected rows against the new results.
  SelectionChanged();
}

void DrcCommands::Clear() {
  results_.clear();
  panel_->ClearResults();
  SelectionChanged();
}

void DrcCommands::SelectionChanged() {
  markers_.clear();
  for (const int row : panel_->SelectedRows()) {
    // Rows outside the current results are skipped.
    if (row < 0 || row >= int(results_.size())) continue;
    const Violation& v = results_[size_t(row)];
    markers_.push_back({v.Marker, v.Outlines});
  }
  ApplyMarkers();
}

void DrcCommands::ApplyMarkers() {
  // The view gets markers only when there are some and the dock is visible; otherwise it gets
  // null.
  const std::vector<RuleMarker>* shown = markers_.empty() || dock_.isHidden() ? nullptr : &markers_;
  // Even with the same pointer the view paints again: the markers behind it changed.
  if (!shown && !parts_.Display.RuleMarkers) return;
  parts_.Display.RuleMarkers = shown;
  parts_.View().SetDisplayOptions(parts_.Display);
}

void DrcCommands::DeselectBoard() {
  Board* board = parts_.Doc.Active();
  if (!board) return;
  DeselectAll(board->Objects);
  parts_.Host->SelectionChanged();
}

void DrcCommands::ZoomToResult(int row) {
  const Board* board = parts_.Doc.Active();
  if (!board || row < 0 || row >= int(results_.size())) return;
  DeselectBoard();
  const RectI target =
      ViolationZoomRectangle(results_[size_t(row)].Marker, board->Settings.Width, board->Settings.Height);
  // A target narrower or lower than MinimumViolationZoomSize, for example one clipped almost away
  // at the board edge, is not zoomed to.
  if (int64_t(target.MaxX) - target.MinX < MinimumViolationZoomSize ||
      int64_t(target.MaxY) - target.MinY < MinimumViolationZoomSize)
    return;
  parts_.View().ZoomToRectangle(target);
}

void DrcCommands::WriteSettings() { SaveDrcSettings(panel_->Rules(), parts_.Ini); }

}  // namespace lumvek
