#pragma once
// MainWindow: the editor's main window. It owns the open document for the life of
// the process, shows the active board and holds the editor-wide state. The
// handlers here stay thin: the rules live in toolmodes.h, layerrules.h,
// toolvalues.h, favourites.h, commandstate.h and documentcommands.h.
//
// The member functions are defined in three files by concern: mainwindow.cpp
// (construction, layout, start-up and closing), mainwindowdocuments.cpp (files
// and boards), mainwindowtools.cpp (tool modes, layers, keys, tool values).
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edit/commandstate.h"
#include "edit/documentcommands.h"
#include "edit/editcommands.h"
#include "edit/editorstate.h"
#include "edit/unitsetting.h"
#include "editor/tools/toolhost.h"
#include "editor/window/asker.h"
#include "editor/window/camcommands.h"
#include "editor/window/mainmenu.h"
#include "files/editorsettings.h"
#include "files/inifile.h"
#include "model/document.h"
#include "render/colourscheme.h"
#include "render/displayoptions.h"

class QDockWidget;
class QMenu;

namespace lumvek {

class BoardArea;
class GerberDialog;
class DrillDialog;
class BoardMiniMap;
class BoardTabs;
class BoardView;
class GridMenu;
class StatusPanel;
class Tool;
class ToolPanel;
enum class FavouriteList;
enum class ToolField;
struct BoardMouseEvent;
enum class BoardMouseAction;

// What the window is started with. The defaults are those of the program;
// tests give a temporary settings folder, a language and a scripted asker.
struct StartOptions {
  std::vector<std::string> Arguments;  // the command line without the program name
  std::string SettingsFolder;          // empty: the XDG settings folder
  std::string ProgramFolder;           // the folder of SPRACHE.INI; empty: the executable's
  std::string DocumentsFolder;         // empty: the user's documents folder
  int Language = -1;                   // 0..2; −1: from SPRACHE.INI
  std::shared_ptr<Asker> UserAsker;    // empty: message boxes and dialogs
};

// The window is also the host of the drawing and editing tools (ToolHost):
// they reach the document, the view, the tool values and the window's menus,
// dialogs and questions through it.
class MainWindow : public QMainWindow, public ToolHost {
  Q_OBJECT
 public:
  explicit MainWindow(StartOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // ---- Life cycle ----
  void DelayedStartUp();  // the delayed start-up
  void FirstShow();       // loads the command-line document (first show)
  bool ExportMode() const { return commandLine_.ExportMode(); }
  // The unattended export of the command line: writes the files, shows the
  // message of a failure and returns the exit status (0 on success).
  int RunCommandLineExport();
  bool CloseDocument();
  void SetTitle();

  // ---- Tool modes ----
  void SetToolMode(lumvek::ToolMode mode) override;
  void PressToolButton(int mode);
  void EnterDelayedDialogMode();
  int ToolMode() const { return state_.ToolMode; }
  std::string StatusText() const;
  // The tool that gets the drawing area's mouse events in a mode (the drawing
  // and editing tools register here); nullptr removes it.
  void SetTool(int mode, std::unique_ptr<Tool> tool);

  // ---- Layers ----
  void SetActiveLayer(int layer) override;
  void SetViewLayer(int layer);
  void SwitchLayerVisibility(int layer);  // a visibility button of the layer bar
  void ToggleGroundPlane();

  void UpdateCommands();
  const CommandFlags& EnabledCommands() const { return commandFlags_; }

  // ---- Documents ----
  void StartNewDocument();
  void OpenWithDialog();
  bool Save();  // true when the save completed
  bool SaveAs();
  void SaveBoardToNewFile();
  bool OpenDocument(const std::string& path);  // Open and the recent files
  void ImportBoardsFromFile();
  void AutoSaveNow();
  void EditProjectInfo();

  // ---- Boards ----
  void SelectBoard(int index);  // the tab set's change
  void AddNewBoard();
  void CopyActiveBoard();
  void DeleteActiveBoard();
  void MoveActiveBoard(int move);  // BoardMove
  void DropBoard(int from, int to);

  // ---- Edit commands on the selection (mainwindowedit.cpp) ----
  void CopyToClipboard();
  void CutToClipboard();
  void PasteClipboard();
  void DuplicateSelection();
  void DeleteSelectionCommand();
  void RotateSelectionCommand(bool otherWay);  // Shift turns the other way
  void AskUserRotationAngle();
  double RotationAngle() const;
  void SetRotationAngle(double degrees, bool user);
  void MirrorSelectionCommand(bool horizontal);
  void AlignSelectionCommand(int tag);  // 1 top .. 6 vertical centre
  void SnapSelectionToGridCommand();    // snap to grid
  void GroupSelection();
  void UngroupSelection();
  void ChangeSideOfSelection();
  void MoveSelectionToLayer(int layer);
  void RenameSelection();
  void SelectElementsByName(int clicked);  // the right-clicked element, or −1
  void EditComponent(int clicked);
  enum class OriginChoice { TopLeft, BottomLeft, At };
  void SetOriginCommand(OriginChoice choice, std::optional<PointF> point = std::nullopt);
  void DeleteElementsOutsideBoard();
  void ResetSolderMaskCommand();
  ElementList& Clipboard() override { return clipboard_; }
  // The context menu for a right click (element −1: none) at a
  // board point; client is the click in drawing-area pixels.
  void ShowElementMenu(int element, PointF at, QPoint client);
  // Tests look at the menu instead of it being shown modally.
  void SetElementMenuHook(std::function<void(QMenu&)> hook) { elementMenuHook_ = std::move(hook); }

  // ---- Host of the drawing and editing tools (windowtoolhost.cpp) ----
  NewElementValues ToolValues() const override;
  void SetToolValues(const NewElementValues& values) override;
  ToolSwitches Switches() const override;
  int BendMode() const override { return state_.BendMode; }
  void SetBendMode(int mode) override;
  void DropLastUndo() override;
  void SelectionChanged() override;
  void SetToolStatus(const ToolStatus& status) override;
  CrosshairState& Crosshair() override { return crosshair_; }
  void ShowExtraCoordinates(const std::vector<BoxLine>& lines) override;
  bool AskYesNo(const std::string& text) override;
  void Inform(const std::string& title, const std::string& text) override;
  void OpenNodeMenu(const NodeMenuRequest& request) override;
  void OpenElementMenu(const ElementMenuRequest& request) override;
  bool RunTextDialog(TextDialogValues& values, bool newText) override;
  ComponentDialogOutcome RunComponentDialog(uint16_t component) override;
  const ToolStatus& CurrentToolStatus() const { return toolStatus_; }
  // Tests look at the node menu instead of it being shown modally.
  void SetNodeMenuHook(std::function<void(QMenu&)> hook) { nodeMenuHook_ = std::move(hook); }
  void SetRectangleAsZone(bool zone);

  // ---- Undo and redo ----
  void RecordUndo() override;
  void UndoCommand();
  void RedoCommand();

  // ---- Commands of the manufacturing issue (disabled until it lands) ----
  void ExportGerber();
  void ExportDrillData();
  void ListBoardDrillings();

  // ---- Parts, for the commands of later issues and for tests ----
  LayoutDocument& Document() override { return doc_; }
  EditorState& State() { return state_; }
  EditorSettings& Settings() { return settings_; }
  UnitSetting& Unit() { return unit_; }
  BoardView& View() override;
  BoardArea& Area() { return *area_; }
  BoardTabs& Tabs() { return *tabs_; }
  ToolPanel& Tools() { return *toolPanel_; }
  StatusPanel& Status() { return *status_; }
  const MainMenu& Menu() const { return menu_; }
  Asker& UserAsker() { return *asker_; }
  // The board point under the pointer, when it is over the drawing area.
  std::optional<PointF> CursorWorld() const { return cursor_; }
  // Puts the active board's view values (grid, zoom, scroll) into its settings record.
  void StoreActiveView();
  // After the active board's elements changed: repaint, commands.
  void ElementsChanged() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // the save question, then FinishClosing
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // mainwindow.cpp
  void ReadStartSettings(const StartOptions& options);
  void BuildLayout();
  void ConnectMenu();
  void ConnectPanels();
  void ApplySettings();
  void FinishClosing();
  void WriteSettings();
  void PlaceWindow();
  ColourScheme LoadColourScheme() const;
  void RefreshHelpLine();
  void RefreshKeyPanel();
  void UnitChanged(bool mil);

  // mainwindowdocuments.cpp
  void EnterBoard();
  void RebuildTabs();
  void RebuildRecentFiles();
  bool WriteDocument(std::string chosen, bool toRecentFiles);  // by value: callers pass the file name itself
  void AfterLoading(const ReadOutcome& outcome);
  void NewDocumentOrigin();

  // mainwindowtools.cpp
  void SetToolModeKeepingMask(int mode, bool keepMaskView);
  void ToolButtonClicked(int mode);
  bool DrawingAreaKey(QKeyEvent* event);
  bool DrawingAreaKeyRelease(QKeyEvent* event);
  void CycleLayer(int layer);
  void CursorMoved(PointF world);
  void UpdateGroundPlaneGroup();
  void ShowToolValues();
  void ToolFieldBackup(ToolField field);
  void ToolFieldChanged(ToolField field);
  void FavouriteAdd(FavouriteList list);
  void FavouriteRemove(FavouriteList list, int index);
  void AfterToolValueCommand();
  void StartCutout(bool polygon);
  bool DispatchToolMouse(BoardMouseAction action, const BoardMouseEvent& event);
  void ApplyDisplayOptions();
  CamCommandContext CamContext();
  bool EditAllowed() const;
  void FinishToolOperation();
  void NoteElementsChanged();
  void EndBoardOperation();
  void ChangeSelection(const std::function<void(ElementList&)>& change);
  bool ConfirmComponentChange();
  void BuildEditPopups();
  void UpdateRotationMenu();
  void ConnectEditCommands();
  void UpdateEditCommands();
  void InstallBoardTools();
  bool PointerConfined() const;
  bool ConfinePointer();  // true when the pointer was put back into the drawing area
  void ApplyCrosshairSettings();

  CommandLine commandLine_;
  std::string settingsFolder_;
  std::string documentsFolder_;
  int language_ = 0;
  IniFile ini_;
  EditorSettings settings_;
  LayoutDocument doc_;
  EditorState state_;
  UnitSetting unit_;
  ColourScheme scheme_;
  DisplayOptions display_;
  CommandFlags commandFlags_;
  std::shared_ptr<Asker> asker_;
  std::map<int, std::unique_ptr<Tool>> tools_;  // per tool mode; none yet
  std::optional<PointF> cursor_;
  ElementList clipboard_;                // copies of elements; survives board switches
  double rotationAngle_ = 45;            // degrees of Rotate
  QMenu* rotationAnglePopup_ = nullptr;  // the angle drop-down of RotateButtonAction
  QAction* userAngleAction_ = nullptr;
  QMenu* alignPopup_ = nullptr;  // the drop-down of AlignAction
  CrosshairState crosshair_;
  bool unitsOutsideBoard_ = false;  // enables "Delete elements outside the board"
  ToolStatus toolStatus_;
  bool rectangleAsZone_ = false;  // the rectangle popup chose zones instead of tracks
  std::function<void(QMenu&)> nodeMenuHook_;
  int popupElement_ = -1;  // the element the context menu was opened for
  PointF popupPoint_;
  std::function<void(QMenu&)> elementMenuHook_;
  std::unique_ptr<GerberDialog> gerberDialog_;  // created on first use, kept while the program runs
  std::unique_ptr<DrillDialog> drillDialog_;
  bool shown_ = false;
  bool shiftHeld_ = false;
  bool ctrlHeld_ = false;
  bool autosaving_ = false;

  MainMenu menu_;
  BoardArea* area_ = nullptr;
  BoardTabs* tabs_ = nullptr;
  ToolPanel* toolPanel_ = nullptr;
  StatusPanel* status_ = nullptr;
  BoardMiniMap* miniMap_ = nullptr;
  GridMenu* gridMenu_ = nullptr;
  std::vector<QAction*> recentActions_;
  std::map<std::string, QDockWidget*> docks_;  // the macro, DRC, ... panels (placeholders)

  QTimer splashTimer_;    // the delayed start-up: 100 ms, once
  QTimer modeTimer_;      // EnterDelayedDialogMode: 10 ms, once
  QTimer autoSaveTimer_;  // AutoSaveNow
};

}  // namespace lumvek
