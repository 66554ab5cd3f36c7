#pragma once
// WindowToolHost: the main window as the drawing and editing tools see it.
// As ToolHost it gives them the document, the view, the tool values and the
// window's switches, and carries out what they ask (undo steps, repaints, the
// status of the mode, menus, dialogs, questions). As ToolModeDisplay it shows
// a change of tool mode in the window's widgets.
#include <memory>

#include "editor/tools/toolhost.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/window/runinputguard.h"

namespace lumvek {

struct WindowParts;

class WindowToolHost : public ToolHost, public ToolModeDisplay {
 public:
  explicit WindowToolHost(WindowParts& parts) : parts_(parts) {}

  // The tools of the modes, the overlay they paint, the rectangle popup and
  // the look of the crosshair.
  void InstallBoardTools();
  void SetRectangleAsZone(bool zone);

  // ---- ToolHost ----
  LayoutDocument& Document() override;
  BoardView& View() override;
  NewElementValues ToolValues() const override;
  void SetToolValues(const NewElementValues& values) override;
  ToolSwitches Switches() const override;
  int BendMode() const override;
  void SetBendMode(int mode) override;
  void RecordUndo() override;
  void DropLastUndo() override;
  void ElementsChanged() override;
  void SelectionChanged() override;
  void SetToolMode(ToolMode mode) override;
  void SetToolStatus(const ToolStatus& status) override;
  void SetActiveLayer(int layer) override;
  ElementList& Clipboard() override;
  CrosshairState& Crosshair() override;
  void ShowExtraCoordinates(const std::vector<BoxLine>& lines) override;
  void ShowCursorCoordinates(PointF p) override;
  bool AskYesNo(const std::string& text) override;
  void ShowRouterPanel(bool shown) override;
  AutorouterSettings RouterSettings() override;
  DrcSettings RuleSettings() const override;
  int UndoDepth() const override;
  void ShowRouterStatus(const std::string& text, int percent) override;
  void BeginLongRun() override;
  bool LongRunGoesOn() override;
  void EndLongRun() override;
  void Inform(const std::string& title, const std::string& text) override;
  void OpenNodeMenu(const NodeMenuRequest& request) override;
  void OpenElementMenu(const ElementMenuRequest& request) override;
  bool RunTextDialog(TextDialogValues& values, bool newText) override;
  ComponentDialogOutcome RunComponentDialog(uint16_t component) override;
  const ConnectivityIndex& Connectivity() override;
  bool TestFollowsRubberBands() const override;

  // ---- ToolModeDisplay ----
  void RedrawBoard() override;
  void FollowRequestedMode(ToolMode requested) override;
  bool MaskView() const override;
  void SetMaskView(bool on) override;
  void ShowCursor(CursorShape shape) override;
  void ShowToolValues(bool withPadForm) override;
  void ShowMode(ToolMode mode) override;
  void ModeEntered() override;
  void ToolStatusChanged() override;
  ToolMode PressedToolButton() const override;
  bool PressToolButton(ToolMode mode) override;
  void ReplayPointerMove() override;

 private:
  void ApplyCrosshairSettings();

  WindowParts& parts_;
  std::unique_ptr<RunInputGuard> longRun_;
};

}  // namespace lumvek
