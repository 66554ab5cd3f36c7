// MainWindow: construction, layout, wiring, start-up and closing.
#include "editor/window/mainwindow.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "edit/draftrules.h"
#include "edit/gridvalues.h"
#include "edit/selectionrules.h"
#include "editor/aids/programicon.h"
#include "editor/aids/unitspinedit.h"
#include "editor/panels/autorouterpanel.h"
#include "editor/bars/boardtabs.h"
#include "editor/bars/gridmenu.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/dialogs/optionsdialog.h"
#include "editor/view/boardarea.h"
#include "editor/view/boardminimap.h"
#include "editor/view/boardview.h"
#include "editor/window/cammenucommands.h"
#include "editor/window/connectioncommands.h"
#include "editor/window/drawingareakeys.h"
#include "editor/window/drccommands.h"
#include "editor/window/helpcommands.h"
#include "editor/window/optionscommands.h"
#include "editor/window/pointertracker.h"
#include "editor/window/recentfilesmenu.h"
#include "editor/window/toolvaluefields.h"
#include "editor/window/widgetasker.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "output/camsettings.h"

namespace lumvek {

// CreateParts must follow BuildLayout because the controllers take widgets from parts_ and
// DrcCommands needs a dock panel; ConnectMenu and ConnectPanels follow CreateParts because their
// lambdas bind references to those controllers.
MainWindow::MainWindow(StartOptions options, QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainWindow");
  // Start-up in this order: language, settings, command line,
  // window and first board, defaults and settings, origin, delayed start-up.
  ReadStartSettings(options, parts_);
  parts_.Command = ParseCommandLine(options.Arguments);
  // A caller-supplied asker is used as given; otherwise questions go through a WidgetAsker on this
  // window.
  parts_.UserAsker = options.UserAsker ? options.UserAsker : std::make_shared<WidgetAsker>(this);
  parts_.Window = this;

  BuildLayout();
  CreateParts();
  NewDocument(parts_.Doc, std::nullopt);
  parts_.Documents->ApplyNewDocumentOrigin();
  // ApplySettings needs parts_.Values and parts_.RecentFiles, so it runs after CreateParts.
  ApplySettings();
  ConnectMenu();
  parts_.Edits->Connect(this);
  ConnectPanels();
  parts_.Host->InstallBoardTools();
  parts_.Boards->EnterBoard();
  parts_.Modes->SetToolMode(ModeEdit);
  SetTitle();

  // The help line starts empty until the delayed start-up refreshes it.
  parts_.Status->HelpLabel->clear();
  // The timer fires once, 100 ms after it is started.
  splashTimer_.setSingleShot(true);
  splashTimer_.setInterval(100);
  connect(&splashTimer_, &QTimer::timeout, this, [this] {
    // The delayed start-up, once the window is on screen: the panels get
    // their widths there.
    splashTimer_.stop();
    // Keyboard focus goes to the canvas, so the key handling in eventFilter gets keys at once.
    View().Canvas()->setFocus();
    panels_->Apply(parts_.Settings);
    parts_.Pointer->RefreshHelpLine();
  });
  splashTimer_.start();
}

// Lambdas created in CreateParts and the Connect functions capture parts_ by reference, and parts_
// is destroyed before the QWidget base deletes the children; every way back into the window is cut
// here first.
MainWindow::~MainWindow() {
  // Clears the static hook set in CreateParts, so spin edits no longer call into this window.
  UnitSpinEdit::SetHelpTextRefresh(nullptr);
  // The view must not keep a board that goes with the document, and nothing
  // the widgets do while they are destroyed (leave and focus events, signals)
  // may call back into this window.
  BoardView& view = View();
  view.SetBoard(nullptr);
  view.ToolMouseHandler = nullptr;
  view.PaintOverlay = nullptr;
  view.Canvas()->removeEventFilter(this);
  QWidget* centre = centralWidget();
  // Cuts every signal connection from the central widgets to this window, whose lambdas hold
  // references into parts_.
  for (QObject* child : centre->findChildren<QObject*>()) child->disconnect(this);
  parts_.Grid->disconnect(this);
  // With Area null, eventFilter ignores the canvas from now on, since it tests parts_.Area first.
  parts_.Area = nullptr;
  // The fields, the view and the grid menu follow the unit setting, which
  // dies with parts_ before QWidget's destructor would delete them: they go first.
  delete parts_.Grid;
  parts_.Grid = nullptr;
  // takeCentralWidget hands over ownership, so the whole layout is deleted here while parts_ still
  // exists.
  delete takeCentralWidget();
}

// Nests three layouts: the board area above the board tabs; the tool panel to the left of that;
// that row above the status panel. Stretch factor 1 gives the spare room to the board area, the
// centre and the middle row.
void MainWindow::BuildLayout() {
  // The menu comes first because the pad-form popup below takes its ThroughPadAction.
  parts_.Menu = BuildMainMenu(*this);

  auto* centre = new QWidget(this);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  centreLayout->setSpacing(0);
  parts_.Area = new BoardArea(parts_.Unit, centre);
  parts_.Tabs = new BoardTabs(centre);
  centreLayout->addWidget(parts_.Area, 1);
  centreLayout->addWidget(parts_.Tabs);

  auto* middle = new QWidget(this);
  auto* middleLayout = new QHBoxLayout(middle);
  middleLayout->setContentsMargins(0, 0, 0, 0);
  middleLayout->setSpacing(0);
  parts_.Tools = new ToolPanel(parts_.Unit, middle);
  middleLayout->addWidget(parts_.Tools);
  middleLayout->addWidget(centre, 1);

  auto* whole = new QWidget(this);
  auto* wholeLayout = new QVBoxLayout(whole);
  wholeLayout->setContentsMargins(0, 0, 0, 0);
  wholeLayout->setSpacing(0);
  parts_.Status = new StatusPanel(parts_.Unit, whole);
  wholeLayout->addWidget(middle, 1);
  wholeLayout->addWidget(parts_.Status);
  setCentralWidget(whole);

  parts_.MiniMap = new BoardMiniMap(View(), parts_.Tools);
  parts_.MiniMap->setObjectName("BoardMiniMap");
  parts_.Tools->SetMiniMap(parts_.MiniMap);

  EditorSettings& s = parts_.Settings;
  // The grid menu gets pointers to five fields of parts_.Settings; ConnectPanels reads the
  // grid-style fields back when GridStyleChanged fires.
  parts_.Grid = new GridMenu(View(), parts_.Unit,
                             {&s.UserGrids, &s.GridHotkeys, &s.GridVisible, &s.DotGrid, &s.GridMarking}, this);
  parts_.Grid->setObjectName("GridMenu");
  // The grid button of the tool panel opens the grid menu.
  parts_.Tools->GridButton()->setMenu(parts_.Grid);
  parts_.Tools->PadFormMenu->addSeparator();
  parts_.Tools->PadFormMenu->addAction(parts_.Menu.ThroughPadAction);

  // The autorouter's panel lives in the tool panel, shown in autoroute mode.
  parts_.RouterPanel = new AutorouterPanel(parts_.Unit, LoadAutorouterSettings(parts_.Ini), parts_.Tools);
  parts_.RouterPanel->hide();
  parts_.Tools->AddModePanel(parts_.RouterPanel);

  // The panels of later work get their place at the right-hand side now.
  panels_ = std::make_unique<DockPanels>(*this);

  // The window filters the canvas's events to pass keys to DrawingAreaKeys; StrongFocus lets the
  // canvas take focus by click and by tab.
  View().Canvas()->installEventFilter(this);
  View().Canvas()->setFocusPolicy(Qt::StrongFocus);
}

// Creates the controllers, each holding a reference to parts_ and reaching the others through it.
// Order matters where a constructor takes another part: Modes takes *p.Host, so Host comes first,
// and Drc needs the DRC dock panel made in BuildLayout.
void MainWindow::CreateParts() {
  WindowParts& p = parts_;
  p.Host = std::make_unique<WindowToolHost>(p);
  p.Modes = std::make_unique<ToolModeController>(p.State, p.Doc, *p.Host);
  p.Commands = std::make_unique<CommandEnabling>(p);
  p.Pointer = std::make_unique<PointerTracker>(p);
  p.Keys = std::make_unique<DrawingAreaKeys>(p);
  p.Values = std::make_unique<ToolValueFields>(p);
  p.Layers = std::make_unique<LayerSwitching>(p);
  p.Boards = std::make_unique<BoardTabCommands>(p);
  p.RecentFiles = std::make_unique<RecentFilesMenu>(p);
  p.Edits = std::make_unique<EditMenuCommands>(p);
  p.Menus = std::make_unique<ContextMenus>(p);
  p.Cam = std::make_unique<CamMenuCommands>(p);
  p.Options = std::make_unique<OptionsCommands>(p, autoSaveTimer_);
  p.Connections = std::make_unique<ConnectionCommands>(p);
  p.Drc = std::make_unique<DrcCommands>(p, *panels_->Panel("DrcPanel"));
  p.Help = std::make_unique<HelpCommands>(p);

  // DocumentController learns of nothing else; it reaches the other parts only through these
  // callbacks, which look them up in p when called, not when built.
  DocumentEvents events;
  events.EndBoardOperation = [&p] { p.Modes->EndBoardOperation(); };
  events.StoreActiveView = [&p] { p.Boards->StoreActiveView(); };
  // The drawing area and the tabs let go of the old boards together.
  events.ReleaseBoard = [&p] {
    p.View().SetBoard(nullptr);
    p.Tabs->SetBoards({}, -1);
  };
  events.EnterBoard = [&p] { p.Boards->EnterBoard(); };
  events.ElementsChanged = [&p] { p.Host->ElementsChanged(); };
  events.TitleChanged = [this] { SetTitle(); };
  events.RecentFilesChanged = [&p] { p.RecentFiles->Rebuild(); };
  events.FitView = [&p] { p.View().SetZoom(BoardFitZoom(p.View().View())); };
  // The help line says "Autosave..." while the file is written, then shows again what it showed.
  events.ShowAutosaving = [&p, before = QString()](bool on) mutable {
    QLabel* help = p.Status->HelpLabel;
    if (on) {
      before = help->text();
      help->setText(QString::fromStdString(AutosaveHelpText()));
      // repaint paints at once instead of waiting for the event loop, so the text is seen while
      // the save runs.
      help->repaint();
    } else {
      help->setText(before);
    }
  };
  p.Documents = std::make_unique<DocumentController>(p.Doc, p.Settings, p.Unit, *p.UserAsker, std::move(events));

  // The drawing area's mouse events go to the tool of the mode; the spin
  // edits' knobs change the help line and the modifier-key panel.
  View().ToolMouseHandler = [&p](BoardMouseAction action, const BoardMouseEvent& event) {
    return p.Modes->Mouse(action, event);
  };
  UnitSpinEdit::SetHelpTextRefresh([&p] {
    p.Pointer->RefreshHelpLine();
    p.Keys->RefreshKeyPanel();
  });
}

// Copies the settings into the editor state and the widgets, limiting the values read from the
// file.
void MainWindow::ApplySettings() {
  EditorSettings& settings = parts_.Settings;
  EditorState& state = parts_.State;
  // Tool values from the file stay within what the fields and keys allow
  // (0 .. 99.9999 mm), so that no element is made from an absurd size.
  auto size = [](int32_t value) { return std::clamp<int32_t>(value, 0, MaxToolSize - 1); };
  ToolFieldValues values;
  values.TrackWidth = size(settings.Track);
  values.PadOuter = size(settings.PadOuter);
  // The drill is limited and then kept no larger than the outer size, e.g. outer 1000 and drill
  // 1500 give drill 1000.
  values.PadDrill = std::min(size(settings.PadDrill), values.PadOuter);
  values.SmdX = size(settings.SmdX);
  values.SmdY = size(settings.SmdY);
  state.Tools.Current = values;
  state.Tools.Remembered = values;
  state.AutoCapture = settings.AutoCapture;
  // Three rubber-band levels, 0 to 2, which the status button cycles through.
  state.RubberBandLevel = std::clamp(settings.RubberBandLevel, 0, 2);
  // Written back into the settings, so the limited depth is the one saved on close.
  settings.UndoDepth = std::clamp(settings.UndoDepth, 1, 50);
  parts_.Unit.SetMil(settings.Mil);
  View().SetUnitMil(settings.Mil);

  parts_.Scheme = LoadColourScheme(settings, parts_.SettingsFolder);
  View().SetColourScheme(parts_.Scheme);
  ApplyDisplaySettings(settings, parts_.Display);
  View().SetDisplayOptions(parts_.Display);
  View().SetGridStyle(settings.GridVisible, settings.DotGrid, settings.GridMarking);

  parts_.Menu.TransparentAction->setChecked(settings.Transparent);
  parts_.Status->CaptureButton->setChecked(state.AutoCapture);
  parts_.Status->ShowRubberBandLevel(state.RubberBandLevel);
  parts_.Tools->SetHotkeyHints(settings.Hotkeys);
  parts_.Tools->RebuildFavourites(settings, parts_.Unit.Mil());
  parts_.Tools->ShowPadForm(state.Tools.PadForm, state.Tools.NewPadsAreVias);
  parts_.MiniMap->setVisible(settings.ShowMiniMap);
  UseDesktopIconTheme(settings.DesktopIconTheme);
  parts_.Values->Show();
  parts_.RecentFiles->Rebuild();

  // At least one second, so a zero or negative stored time cannot make the timer fire without
  // pause.
  autoSaveTimer_.setInterval(std::max(1000, settings.AutoSaveTime));
  // OptionsCommands also gets autoSaveTimer_ in CreateParts, so the timer can be started or
  // stopped after start-up.
  connect(&autoSaveTimer_, &QTimer::timeout, this, [this] { parts_.Documents->AutoSaveNow(); });
  if (settings.AutoSave) autoSaveTimer_.start();
  PlaceWindow(*this, settings.Window);
}

// Enables the commands that are always available and connects the menu actions to the controllers.
// The connections use this window as context, so they end with it.
void MainWindow::ConnectMenu() {
  const MainMenu& m = parts_.Menu;
  // Actions not listed here or in the options loop stay disabled as BuildMainMenu left them,
  // unless another part enables them.
  for (QAction* always :
       {m.NewDocumentAction, m.OpenAction, m.SaveAction, m.SaveAsAction, m.ExitAction, m.AddBoardAction,
        m.CopyBoardAction, m.ImportBoardsAction, m.SaveBoardAction, m.ProjectInfoAction, m.ZoomBoardAction,
        m.ZoomAction, m.TransparentAction, m.ThroughPadAction, m.HelpIndexAction, m.AboutAction, m.GerberExportAction,
        m.DrillDataAction, m.ListDrillingsAction})
    always->setEnabled(true);

  DocumentController& documents = *parts_.Documents;
  connect(m.NewDocumentAction, &QAction::triggered, this, [&documents] { documents.StartNewDocument(); });
  connect(m.OpenAction, &QAction::triggered, this, [&documents] { documents.OpenWithDialog(); });
  connect(m.SaveAction, &QAction::triggered, this, [&documents] { documents.Save(); });
  connect(m.SaveAsAction, &QAction::triggered, this, [&documents] { documents.SaveAs(); });
  connect(m.ImportBoardsAction, &QAction::triggered, this, [&documents] { documents.ImportBoardsFromFile(); });
  connect(m.SaveBoardAction, &QAction::triggered, this, [&documents] { documents.SaveBoardToNewFile(); });
  connect(m.ProjectInfoAction, &QAction::triggered, this, [&documents] { documents.EditProjectInfo(); });
  connect(m.ExitAction, &QAction::triggered, this, &QWidget::close);

  CamMenuCommands& cam = *parts_.Cam;
  connect(m.GerberExportAction, &QAction::triggered, this, [&cam] { cam.ExportGerber(); });
  connect(m.DrillDataAction, &QAction::triggered, this, [&cam] { cam.ExportDrillData(); });
  connect(m.ListDrillingsAction, &QAction::triggered, this, [&cam] { cam.ListBoardDrillings(); });
  connect(m.ClearConnectionsAction, &QAction::triggered, this,
          [&p = parts_] { p.Connections->RemoveRealisedConnections(); });

  OptionsCommands& options = *parts_.Options;
  const std::pair<QAction*, OptionsPage> optionPages[] = {
      {m.GeneralSettingsAction, GeneralPage}, {m.DirectoriesAction, FoldersPage}, {m.AutoSaveAction, AutoSavePage}};
  // These three are enabled as they are connected; each opens the options dialog at its own page.
  for (const auto& [action, page] : optionPages) {
    action->setEnabled(true);
    // page = page copies the structured binding, which a lambda cannot capture by name before
    // C++20.
    connect(action, &QAction::triggered, this, [&options, page = page] { options.ShowOptions(page); });
  }
  connect(parts_.Grid, &GridMenu::GridHotkeysRequested, this, [&options] { options.ShowGridHotkeys(); });

  const std::pair<const char*, QAction*> panelToggles[] = {{"MacroPanel", m.MacroPanelAction},
                                                           {"DrcPanel", m.DrcPanelAction},
                                                           {"PropertiesPanel", m.PropertiesPanelAction},
                                                           {"ComponentsPanel", m.ComponentsPanelAction},
                                                           {"SelectorPanel", m.SelectorPanelAction}};
  for (const auto& [name, action] : panelToggles) panels_->BindToggle(name, action);

  connect(m.SelectAllAction, &QAction::triggered, this, [this] {
    // Selects only when a board is active and CommandEnabling's flags allow it; the tool host is
    // then told of the new selection.
    if (Board* board = parts_.Doc.Active(); board && parts_.Commands->Flags().SelectAll) {
      SelectAll(*board);
      parts_.Host->SelectionChanged();
    }
  });

  BoardTabCommands& boards = *parts_.Boards;
  connect(m.AddBoardAction, &QAction::triggered, this, [&boards] { boards.AddNewBoard(); });
  connect(m.CopyBoardAction, &QAction::triggered, this, [&boards] { boards.CopyActiveBoard(); });
  connect(m.DeleteBoardAction, &QAction::triggered, this, [&boards] { boards.DeleteActiveBoard(); });
  const std::pair<QAction*, BoardMove> moves[] = {{m.BoardToRightEndAction, BoardMove::ToRightEnd},
                                                  {m.BoardOneRightAction, BoardMove::OneRight},
                                                  {m.BoardToLeftEndAction, BoardMove::ToLeftEnd},
                                                  {m.BoardOneLeftAction, BoardMove::OneLeft}};
  for (const auto& [action, move] : moves)
    connect(action, &QAction::triggered, this, [&boards, move = move] { boards.MoveActiveBoard(int(move)); });

  connect(m.ZoomBoardAction, &QAction::triggered, this, [this] { View().ZoomBoard(); });
  // The main part of the toolbar's zoom button does the same as Zoom board.
  connect(m.ZoomAction, &QAction::triggered, this, [this] { View().ZoomBoard(); });
  connect(m.ZoomObjectsAction, &QAction::triggered, this, [this] { View().ZoomObjects(); });
  connect(m.ZoomSelectionAction, &QAction::triggered, this, [this] { View().ZoomSelection(80); });
  connect(m.ZoomPreviousAction, &QAction::triggered, this, [this] { View().ZoomPrevious(); });
  // Connected after ApplySettings has set the first check state, so start-up does not run this
  // handler.
  connect(m.TransparentAction, &QAction::toggled, this, [this](bool on) {
    parts_.Settings.Transparent = on;
    ApplyDisplaySettings(parts_.Settings, parts_.Display);
    View().SetDisplayOptions(parts_.Display);
  });
  HelpCommands& help = *parts_.Help;
  connect(m.HelpIndexAction, &QAction::triggered, this, [&help] { help.ShowHelp(); });
  connect(m.AboutAction, &QAction::triggered, this, [&help] { help.ShowAbout(); });
  // The board-tab popup refreshes the enabled states just before it opens, as the tab bar's popup
  // does below.
  connect(m.BoardTabMenu, &QMenu::aboutToShow, this, [this] { parts_.Commands->Update(); });
}

void MainWindow::ConnectPanels() {
  WindowParts& p = parts_;
  BoardView& view = View();
  connect(&view, &BoardView::CursorMoved, this, [&p](PointF world) { p.Pointer->CursorMoved(world); });
  connect(&view, &BoardView::CursorLeft, this, [&p] { p.Pointer->CursorLeft(); });
  connect(&view, &BoardView::GridChanged, this, [&p](double units) {
    p.Tools->GridButton()->setText(QString::fromStdString(GridButtonCaption(units, p.Unit.Mil())));
    p.RouterPanel->SetEditorGrid(p.View().FullGrid());  // the routing grid follows the editor's
  });
  connect(&view, &BoardView::ZoomHistoryChanged, this, [&p] { p.Commands->Update(); });
  connect(p.Grid, &GridMenu::GridStyleChanged, this,
          [&p] { p.View().SetGridStyle(p.Settings.GridVisible, p.Settings.DotGrid, p.Settings.GridMarking); });
  // Runs on each change of unit: stores it in the settings and refreshes the view, the favourites,
  // the grid caption and the shown coordinates.
  p.Unit.Subscribe([&p](bool mil) {
    p.Settings.Mil = mil;
    p.View().SetUnitMil(mil);
    p.Tools->RebuildFavourites(p.Settings, mil);
    p.Tools->GridButton()->setText(QString::fromStdString(GridButtonCaption(p.View().Grid(), mil)));
    p.Pointer->RefreshCoordinates();
  });

  BoardTabCommands& boards = *p.Boards;
  // currentChanged carries the new tab index, or -1 when no tab is left.
  connect(p.Tabs, &QTabBar::currentChanged, this, [&boards](int index) { boards.SelectBoard(index); });
  connect(p.Tabs, &BoardTabs::BoardDropped, this, [&boards](int from, int to) { boards.DropBoard(from, to); });
  connect(p.Tabs, &BoardTabs::PopupRequested, this, [&p](QPoint at) {
    p.Commands->Update();
    p.Menu.BoardTabMenu->popup(at);
  });

  LayerSwitching& layers = *p.Layers;
  StatusPanel& status = *p.Status;
  connect(status.Layers, &LayerBar::VisibilityClicked, this,
          [&layers](int layer) { layers.SwitchLayerVisibility(layer); });
  connect(status.Layers, &LayerBar::ActiveLayerClicked, this, [&layers](int layer) { layers.SetActiveLayer(layer); });
  connect(status.GroundPlaneButton, &QToolButton::clicked, this, [&layers] { layers.ToggleGroundPlane(); });
  connect(status.CutoutPolygonButton, &QToolButton::clicked, this, [&layers] { layers.StartCutout(true); });
  connect(status.CutoutRectangleButton, &QToolButton::clicked, this, [&layers] { layers.StartCutout(false); });
  // Kept both in the state used while editing and in the settings saved on close.
  connect(status.CaptureButton, &QToolButton::toggled, this, [&p](bool on) {
    p.State.AutoCapture = on;
    p.Settings.AutoCapture = on;
  });
  connect(status.RubberBandButton, &QToolButton::clicked, this, [&p] {
    // Cycles 0, 1, 2, 0: e.g. level 2 plus 1 is 3, and 3 % 3 gives 0.
    p.State.RubberBandLevel = (p.State.RubberBandLevel + 1) % 3;
    p.Settings.RubberBandLevel = p.State.RubberBandLevel;
    p.Status->ShowRubberBandLevel(p.State.RubberBandLevel);
  });

  connect(p.Tools, &ToolPanel::ToolClicked, this,
          [&p](int mode) { p.Modes->ToolButtonClicked(static_cast<ToolMode>(mode)); });
  p.Values->Connect(this);
}

// Later shows only call the base; shown_ keeps the start-up work to the first one.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The first show loads the command-line document, or runs the unattended export.
  View().SetZoom(0.001);
  if (ExportMode()) {
    RunCommandLineExport();
    // The close is queued with a zero timer, so it runs after showEvent returns rather than inside
    // it.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  const std::string& path = parts_.Command.Document;
  std::error_code error;
  // Nothing opens for an empty path or one that is not a regular file; the error_code overload
  // reports problems through error instead of throwing.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
  parts_.Documents->OpenDocument(path);
}

// Exports with the CAM settings read from the settings file; a non-empty message is shown as an
// error, and the status goes back to the caller.
int MainWindow::RunCommandLineExport() {
  const BatchExportResult result = RunBatchExport(parts_.Command, ReadCamSettings(parts_.Ini));
  if (!result.Message.empty()) parts_.UserAsker->Tell({ProgramName(), result.Message, MessageIcon::Error});
  return result.Status;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing only when the document may be closed.
  if (!ExportMode() && !parts_.Documents->CloseDocument()) {
    event->ignore();
    return;
  }
  autoSaveTimer_.stop();
  if (!ExportMode()) WriteSettings();
  event->accept();
}

// Copies the current tool values, the unit, the window placement and the panel layout back into
// the settings, then puts the editor, CAM and autorouter settings into parts_.Ini;
// SaveSettingsFile comes last so it stores everything put there before.
void MainWindow::WriteSettings() {
  EditorSettings& settings = parts_.Settings;
  const ToolFieldValues& v = parts_.State.Tools.Current;
  settings.Track = v.TrackWidth;
  settings.PadOuter = v.PadOuter;
  settings.PadDrill = v.PadDrill;
  settings.SmdX = v.SmdX;
  settings.SmdY = v.SmdY;
  settings.Mil = parts_.Unit.Mil();
  StoreWindowPlacement(*this, settings.Window);
  panels_->Store(settings);
  SaveEditorSettings(settings, parts_.Ini);
  parts_.Cam->WriteSettings(parts_.Ini);
  SaveAutorouterSettings(parts_.RouterPanel->Settings(), parts_.Ini);
  parts_.Drc->WriteSettings();
  SaveSettingsFile(parts_.Ini, parts_.SettingsFolder);
}

void MainWindow::SetTitle() { setWindowTitle(QString::fromStdString(WindowTitle(parts_.Doc.FileName))); }

// Only the canvas's events are handled, and only while parts_.Area is set. Key presses and
// releases are consumed when DrawingAreaKeys returns true; the other cases only observe and fall
// through to the base.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (parts_.Area && watched == View().Canvas()) {
    if (event->type() == QEvent::KeyPress) return parts_.Keys->KeyPress(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease) return parts_.Keys->KeyRelease(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Enter) parts_.Pointer->RefreshHelpLine();
    // Mouse moves and focus-in keep the modifier-key panel in step with keys pressed while the
    // canvas had no focus.
    if (event->type() == QEvent::MouseMove) parts_.Keys->FollowModifiers(static_cast<QMouseEvent*>(event)->modifiers());
    if (event->type() == QEvent::FocusIn) parts_.Keys->FollowModifiers(QGuiApplication::queryKeyboardModifiers());
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
  // Activation re-reads the modifier keys, which may have changed while another window was active;
  // parts_.Keys is null until CreateParts runs.
  if (event->type() == QEvent::WindowActivate && parts_.Keys)
    parts_.Keys->FollowModifiers(QGuiApplication::queryKeyboardModifiers());
  if (event->type() == QEvent::StatusTip) {
    // HelpLabel shows the hint of the control under the mouse.
    parts_.Pointer->ShowStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
    // Returning true stops the base handling of the status tip, so only HelpLabel shows it.
    return true;
  }
  return QMainWindow::event(event);
}

}  // namespace lumvek
