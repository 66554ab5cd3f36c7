#pragma once
// TForm1: the editor's main window. It owns the open document for the life of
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

#include "editor/asker.h"
#include "editor/camcommands.h"
#include "editor/commandstate.h"
#include "editor/documentcommands.h"
#include "editor/editcommands.h"
#include "files/editorsettings.h"
#include "editor/editorstate.h"
#include "editor/mainmenu.h"
#include "editor/tools/toolhost.h"
#include "editor/unitsetting.h"
#include "files/inifile.h"
#include "model/document.h"
#include "render/colourscheme.h"
#include "render/displayoptions.h"

class QDockWidget;
class QMenu;

namespace lumvek {

class TBoardArea;
class TGerberDlg;
class TLochDlg;
class TBoardMiniMap;
class TBoardTabs;
class TBoardView;
class TGridMenu;
class TStatusPanel;
class TTool;
class TToolPanel;
enum class TFavouriteList;
enum class TToolField;
struct TBoardMouseEvent;
enum class TBoardMouseAction;

// What the window is started with. The defaults are those of the program;
// tests give a temporary settings folder, a language and a scripted asker.
struct TStartOptions {
  std::vector<std::string> Arguments;  // the command line without the program name
  std::string SettingsFolder;          // empty: the XDG settings folder
  std::string ProgramFolder;           // the folder of SPRACHE.INI; empty: the executable's
  std::string DocumentsFolder;         // empty: the user's documents folder
  int Language = -1;                   // 0..2; −1: from SPRACHE.INI
  std::shared_ptr<TAsker> Asker;       // empty: message boxes and dialogs
};

// The window is also the host of the drawing and editing tools (TToolHost):
// they reach the document, the view, the tool values and the window's menus,
// dialogs and questions through it.
class TForm1 : public QMainWindow, public TToolHost {
  Q_OBJECT
 public:
  explicit TForm1(TStartOptions options, QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- Life cycle ----
  void SplashTimerTimer();  // the delayed start-up
  void FormShow();          // loads the command-line document (first show)
  bool ExportMode() const { return commandLine_.ExportMode(); }
  // The unattended export of the command line: writes the files, shows the
  // message of a failure and returns the exit status (0 on success).
  int RunCommandLineExport();
  bool CloseDocument();
  void SetTitle();

  // ---- Tool modes ----
  void SetToolMode(int mode) override;
  void PressToolButton(int mode);
  void ModusTimerTimer();
  int ToolMode() const { return state_.ToolMode; }
  std::string StatusText() const;
  // The tool that gets the drawing area's mouse events in a mode (the drawing
  // and editing tools register here); nullptr removes it.
  void SetTool(int mode, std::unique_ptr<TTool> tool);

  // ---- Layers ----
  void SetActiveLayer(int layer) override;
  void SetViewLayer(int layer);
  void LayerVisibilityClick(int layer);  // SB_K1Click ... SB_UClick
  void SB_AutoMasseClick();

  void UpdateCommands();
  const TCommandFlags& CommandFlags() const { return commandFlags_; }

  // ---- Documents ----
  void SB_NeuClick();
  void SB_LoadClick();
  bool SB_SaveClick();      // true when the save completed
  bool Speichernals1Click();
  void PlatineSpeichernClick();
  bool OpenDocument(const std::string& path);  // Open and the recent files
  void Platinennachladen1Click();
  void AutoSaveTimerTimer();
  void TB_InfoClick();

  // ---- Boards ----
  void SelectBoard(int index);  // the tab set's change
  void NeuePlatine1Click();
  void Platinekopieren1Click();
  void Platinelschen1Click();
  void MoveActiveBoard(int move);  // TBoardMove
  void DropBoard(int from, int to);

  // ---- Edit commands on the selection (mainwindowedit.cpp) ----
  void SB_CopyClick();
  void SB_CutClick();
  void SB_InsertClick();
  void Duplizieren1Click();
  void SB_DelClick();
  void SB_RotateClick(bool otherWay);  // Shift turns the other way
  void UserRotationAngleClick();
  double RotationAngle() const;
  void SetRotationAngle(double degrees, bool user);
  void MirrorClick(bool horizontal);   // SB_HSpiegelnClick / SB_VSpiegelnClick
  void Ausrichten1Click(int tag);      // 1 top .. 6 vertical centre
  void SB_AusrichtenClick();           // snap to grid
  void SB_GruppierenClick();
  void SB_GruppeAufloesenClick();
  void Layerwechseln1Click();
  void SetzeAufLayerClick(int layer);
  void Benennen1Click();
  void MarkiereNamen1Click(int clicked);  // the right-clicked element, or −1
  void Bauteil1Click(int clicked);
  enum class TOriginChoice { TopLeft, BottomLeft, At };
  void SetOriginCommand(TOriginChoice choice, std::optional<TPointF> point = std::nullopt);
  void LscheElementeausserhalb1Click();
  void LS_ResetClick();
  ObjektList& Clipboard() override { return clipboard_; }
  // The context menu PopupMenu for a right click (element −1: none) at a
  // board point; client is the click in drawing-area pixels.
  void ShowElementMenu(int element, TPointF at, QPoint client);
  // Tests look at the menu instead of it being shown modally.
  void SetElementMenuHook(std::function<void(QMenu&)> hook) { elementMenuHook_ = std::move(hook); }

  // ---- Host of the drawing and editing tools (windowtoolhost.cpp) ----
  TNewElementValues ToolValues() const override;
  void SetToolValues(const TNewElementValues& values) override;
  TToolSwitches Switches() const override;
  int BendMode() const override { return state_.BendMode; }
  void SetBendMode(int mode) override;
  void DropLastUndo() override;
  void SelectionChanged() override;
  void SetToolStatus(const TToolStatus& status) override;
  TCrosshair& Crosshair() override { return crosshair_; }
  void ShowExtraCoordinates(const std::vector<TBoxLine>& lines) override;
  bool AskYesNo(const std::string& text) override;
  void Inform(const std::string& title, const std::string& text) override;
  void OpenNodeMenu(const TNodeMenuRequest& request) override;
  void OpenElementMenu(const TElementMenuRequest& request) override;
  bool RunTextDialog(TTextDialogValues& values, bool newText) override;
  TComponentDialogOutcome RunComponentDialog(uint16_t component) override;
  const TToolStatus& ToolStatus() const { return toolStatus_; }
  // Tests look at the node menu instead of it being shown modally.
  void SetNodeMenuHook(std::function<void(QMenu&)> hook) { nodeMenuHook_ = std::move(hook); }
  void SetRectangleAsZone(bool zone);

  // ---- Undo and redo ----
  void RecordUndo() override;
  void TB_UndoClick();
  void TB_RedoClick();

  // ---- Commands of the manufacturing issue (disabled until it lands) ----
  void Gerber274Xerzeugen1Click();
  void Bohrdaten1Click();
  void BohrungenAuflisten1Click();

  // ---- Parts, for the commands of later issues and for tests ----
  TLayoutDocument& Document() override { return doc_; }
  TEditorState& State() { return state_; }
  TEditorSettings& Settings() { return settings_; }
  TUnitSetting& Unit() { return unit_; }
  TBoardView& View() override;
  TBoardArea& Area() { return *area_; }
  TBoardTabs& Tabs() { return *tabs_; }
  TToolPanel& Tools() { return *toolPanel_; }
  TStatusPanel& Status() { return *status_; }
  const TMainMenu& Menu() const { return menu_; }
  TAsker& Asker() { return *asker_; }
  // The board point under the pointer, when it is over the drawing area.
  std::optional<TPointF> CursorWorld() const { return cursor_; }
  // Puts the active board's view values (grid, zoom, scroll) into its settings record.
  void StoreActiveView();
  // After the active board's elements changed: repaint, commands.
  void ElementsChanged() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // FormCloseQuery, then FormClose
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // mainwindow.cpp
  void ReadStartSettings(const TStartOptions& options);
  void BuildLayout();
  void ConnectMenu();
  void ConnectPanels();
  void ApplySettings();
  void FormClose();
  void WriteSettings();
  void PlaceWindow();
  TColourScheme LoadColourScheme() const;
  void RefreshHelpLine();
  void RefreshKeyPanel();
  void UnitChanged(bool mil);

  // mainwindowdocuments.cpp
  void EnterBoard();
  void RebuildTabs();
  void RebuildRecentFiles();
  bool WriteDocument(std::string chosen, bool toRecentFiles);  // by value: callers pass the file name itself
  void AfterLoading(const TReadOutcome& outcome);
  void NewDocumentOrigin();

  // mainwindowtools.cpp
  void SetToolModeKeepingMask(int mode, bool keepMaskView);
  void ToolButtonClicked(int mode);
  bool DrawingAreaKey(QKeyEvent* event);
  bool DrawingAreaKeyRelease(QKeyEvent* event);
  void CycleLayer(int layer);
  void CursorMoved(TPointF world);
  void UpdateGroundPlaneGroup();
  void ShowToolValues();
  void ToolFieldBackup(TToolField field);
  void ToolFieldChanged(TToolField field);
  void FavouriteAdd(TFavouriteList list);
  void FavouriteRemove(TFavouriteList list, int index);
  void AfterToolValueCommand();
  void CutoutClick(bool polygon);
  bool DispatchToolMouse(TBoardMouseAction action, const TBoardMouseEvent& event);
  void ApplyDisplayOptions();
  TCamCommandContext CamContext();
  bool EditAllowed() const;
  void FinishToolOperation();
  void NoteElementsChanged();
  void EndBoardOperation();
  void ChangeSelection(const std::function<void(ObjektList&)>& change);
  bool ConfirmComponentChange();
  void BuildEditPopups();
  void UpdateRotationMenu();
  void ConnectEditCommands();
  void UpdateEditCommands();
  void InstallBoardTools();
  bool PointerConfined() const;
  bool ConfinePointer();  // true when the pointer was put back into the drawing area
  void ApplyCrosshairSettings();

  TCommandLine commandLine_;
  std::string settingsFolder_;
  std::string documentsFolder_;
  int language_ = 0;
  TIniFile ini_;
  TEditorSettings settings_;
  TLayoutDocument doc_;
  TEditorState state_;
  TUnitSetting unit_;
  TColourScheme scheme_;
  TDisplayOptions display_;
  TCommandFlags commandFlags_;
  std::shared_ptr<TAsker> asker_;
  std::map<int, std::unique_ptr<TTool>> tools_;  // per tool mode; none yet
  std::optional<TPointF> cursor_;
  ObjektList clipboard_;          // copies of elements; survives board switches
  double rotationAngle_ = 45;     // degrees of Rotate
  QMenu* winkelPopup_ = nullptr;  // WinkelPopup of TB_Rotieren
  QAction* userAngleAction_ = nullptr;
  QMenu* ausrichtenPopup_ = nullptr;  // AusrichtenPopup of TB_Ausrichten
  TCrosshair crosshair_;
  bool unitsOutsideBoard_ = false;  // enables "Delete elements outside the board"
  TToolStatus toolStatus_;
  bool rectangleAsZone_ = false;  // Popup_Rechteck: rectangles become zones
  std::function<void(QMenu&)> nodeMenuHook_;
  int popupElement_ = -1;             // the element the context menu was opened for
  TPointF popupPoint_;
  std::function<void(QMenu&)> elementMenuHook_;
  std::unique_ptr<TGerberDlg> gerberDlg_;  // created on first use, kept while the program runs
  std::unique_ptr<TLochDlg> lochDlg_;
  bool shown_ = false;
  bool shiftHeld_ = false;
  bool ctrlHeld_ = false;
  bool autosaving_ = false;

  TMainMenu menu_;
  TBoardArea* area_ = nullptr;
  TBoardTabs* tabs_ = nullptr;
  TToolPanel* toolPanel_ = nullptr;
  TStatusPanel* status_ = nullptr;
  TBoardMiniMap* miniMap_ = nullptr;
  TGridMenu* gridMenu_ = nullptr;
  std::vector<QAction*> recentActions_;
  std::map<std::string, QDockWidget*> docks_;  // P_Makro, P_DRC, ... (placeholders)

  QTimer splashTimer_;    // SplashTimer: 100 ms, once
  QTimer modusTimer_;     // ModusTimer: 10 ms, once
  QTimer autoSaveTimer_;  // AutoSaveTimer
};

}  // namespace lumvek
