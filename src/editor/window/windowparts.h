#pragma once
// WindowParts: what the main window and its helpers share. The window owns
// one record: the document, the editor state and settings, the widgets of its
// layout (owned by Qt's parent chain, so plain pointers here) and the helpers
// that hold the commands, one concern each. A helper keeps a reference to the
// record and reaches the others through it; the window only builds the layout
// and wires the widgets' signals to the helpers.
#include <memory>
#include <optional>
#include <string>

#include "check/connectivity.h"
#include "edit/documentcommands.h"
#include "edit/editorstate.h"
#include "edit/unitsetting.h"
#include "editor/window/asker.h"
#include "editor/window/mainmenu.h"
#include "files/editorsettings.h"
#include "files/inifile.h"
#include "model/document.h"
#include "render/colourscheme.h"
#include "render/crosshair.h"
#include "render/displayoptions.h"

class QMainWindow;

namespace lumvek {

class AutorouterPanel;
class BoardArea;
class BoardMiniMap;
class BoardTabCommands;
class BoardTabs;
class BoardView;
class CamMenuCommands;
class CommandEnabling;
class ContextMenus;
class DocumentController;
class DrawingAreaKeys;
class DrcCommands;
class EditMenuCommands;
class GridMenu;
class HelpCommands;
class LayerSwitching;
class OptionsCommands;
class ConnectionCommands;
class PointerTracker;
class RecentFilesMenu;
class StatusPanel;
class ToolModeController;
class ToolPanel;
class ToolValueFields;
class WindowToolHost;

struct WindowParts {
  WindowParts();
  ~WindowParts();
  WindowParts(const WindowParts&) = delete;
  WindowParts& operator=(const WindowParts&) = delete;

  // ---- Data ----
  CommandLine Command;
  std::string SettingsFolder;  // with a trailing "/"
  std::string DocumentsFolder;
  int Language = 0;
  IniFile Ini;
  EditorSettings Settings;
  LayoutDocument Doc;
  EditorState State;
  UnitSetting Unit;
  ColourScheme Scheme;
  DisplayOptions Display;
  ElementList Clipboard;  // copies of elements; survives board switches
  CrosshairState Crosshair;
  std::optional<PointF> Cursor;  // the board point under the pointer, while it is over the drawing area
  bool RectangleAsZone = false;  // the rectangle popup chose zones instead of tracks
  std::shared_ptr<Asker> UserAsker;
  // Which copper of the active board is connected (test mode, removing
  // realised rubber bands); CurrentConnectivity() builds it again when the
  // board changed since.
  ConnectivityIndex Connectivity;
  const ConnectivityIndex& CurrentConnectivity();

  // ---- Widgets ----
  QMainWindow* Window = nullptr;
  MainMenu Menu;
  BoardArea* Area = nullptr;
  BoardTabs* Tabs = nullptr;
  ToolPanel* Tools = nullptr;
  StatusPanel* Status = nullptr;
  BoardMiniMap* MiniMap = nullptr;
  GridMenu* Grid = nullptr;
  AutorouterPanel* RouterPanel = nullptr;  // in the tool panel while autoroute mode is on
  BoardView& View() const;  // the drawing area's view; exists from construction to destruction

  // ---- Helpers, in the order they are made ----
  std::unique_ptr<WindowToolHost> Host;
  std::unique_ptr<ToolModeController> Modes;
  std::unique_ptr<CommandEnabling> Commands;
  std::unique_ptr<PointerTracker> Pointer;
  std::unique_ptr<DrawingAreaKeys> Keys;
  std::unique_ptr<ToolValueFields> Values;
  std::unique_ptr<LayerSwitching> Layers;
  std::unique_ptr<BoardTabCommands> Boards;
  std::unique_ptr<RecentFilesMenu> RecentFiles;
  std::unique_ptr<DocumentController> Documents;
  std::unique_ptr<EditMenuCommands> Edits;
  std::unique_ptr<ContextMenus> Menus;
  std::unique_ptr<CamMenuCommands> Cam;
  std::unique_ptr<OptionsCommands> Options;
  std::unique_ptr<ConnectionCommands> Connections;
  std::unique_ptr<DrcCommands> Drc;
  std::unique_ptr<HelpCommands> Help;
};

}  // namespace lumvek
