#pragma once
// MainWindow: the editor's main window. It builds the layout (menus, drawing
// area, board tabs, tool panel, status panel, docked panels) and wires the
// widgets' signals to the helpers that hold the commands, one concern each
// (WindowParts, windowparts.h): documents (DocumentController), tool modes
// (ToolModeController), the tools' host (WindowToolHost), edit commands,
// board tabs, layers, keys, the pointer, tool values, context menus, command
// enabling, the manufacturing commands and the settings dialogs. New panels and dialogs get classes
// of their own in the same way; the window only makes and wires them.
#include <QMainWindow>
#include <QTimer>
#include <map>
#include <optional>
#include <string>

#include "edit/documentcontroller.h"
#include "editor/panels/dockpanels.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/window/boardtabcommands.h"
#include "editor/window/commandenabling.h"
#include "editor/window/connectioncommands.h"
#include "editor/window/contextmenus.h"
#include "editor/window/editmenucommands.h"
#include "editor/window/layerswitching.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowsettings.h"
#include "editor/window/windowtoolhost.h"

namespace lumvek {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(StartOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  bool ExportMode() const { return parts_.Command.ExportMode(); }
  // The unattended export of the command line: writes the files, shows the
  // message of a failure and returns the exit status (0 on success).
  int RunCommandLineExport();

  // ---- What the window shows, for the commands of later work and for tests ----
  LayoutDocument& Document() { return parts_.Doc; }
  EditorState& State() { return parts_.State; }
  EditorSettings& Settings() { return parts_.Settings; }
  BoardView& View() { return parts_.View(); }
  BoardTabs& Tabs() { return *parts_.Tabs; }
  ToolPanel& Tools() { return *parts_.Tools; }
  StatusPanel& Status() { return *parts_.Status; }
  const MainMenu& Menu() const { return parts_.Menu; }
  // The board point under the pointer, when it is over the drawing area.
  std::optional<PointF> CursorWorld() const { return parts_.Cursor; }

  // ---- The helpers ----
  DocumentController& Documents() { return *parts_.Documents; }
  ToolModeController& Modes() { return *parts_.Modes; }
  WindowToolHost& Host() { return *parts_.Host; }
  EditMenuCommands& Edits() { return *parts_.Edits; }
  BoardTabCommands& Boards() { return *parts_.Boards; }
  LayerSwitching& Layers() { return *parts_.Layers; }
  CommandEnabling& Commands() { return *parts_.Commands; }
  ContextMenus& Menus() { return *parts_.Menus; }
  ConnectionCommands& Connections() { return *parts_.Connections; }

 protected:
  void showEvent(QShowEvent* event) override;    // the first show loads the command-line document
  void closeEvent(QCloseEvent* event) override;  // the save question, then the settings are written
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildLayout();
  void CreateParts();
  void ApplySettings();
  void ConnectMenu();
  void ConnectPanels();
  void WriteSettings();
  void SetTitle();

  WindowParts parts_;
  std::unique_ptr<DockPanels> panels_;  // the docked panels at the right: macro library, DRC, ...
  bool shown_ = false;
  QTimer splashTimer_;    // the delayed start-up: 100 ms, once
  QTimer autoSaveTimer_;  // DocumentController::AutoSaveNow
};

}  // namespace lumvek
