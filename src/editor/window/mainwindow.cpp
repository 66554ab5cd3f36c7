// MainWindow: construction, layout, start-up and closing.
#include "editor/window/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cassert>
#include <filesystem>

#include "edit/draftrules.h"
#include "edit/gridvalues.h"
#include "edit/layerrules.h"
#include "edit/selectionrules.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/boardtabs.h"
#include "editor/bars/gridmenu.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/dialogs/drilldialog.h"
#include "editor/dialogs/gerberdialog.h"
#include "editor/panels/dockpanels.h"
#include "editor/tools/tool.h"
#include "editor/tools/toolsupport.h"
#include "editor/view/boardarea.h"
#include "editor/view/boardminimap.h"
#include "editor/view/boardview.h"
#include "editor/window/widgetasker.h"
#include "files/documentreader.h"
#include "files/fileerror.h"
#include "files/listcleaning.h"
#include "files/settingsfolder.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "output/camsettings.h"

namespace lumvek {

namespace {

constexpr const char* SettingsFileName = "LUMVEK60.INI";

std::string ProgramFolderOfExecutable() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace

MainWindow::MainWindow(StartOptions options, QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainWindow");
  // Start-up in this order: language, settings, command line,
  // window and first board, defaults and settings, origin, delayed start-up.
  ReadStartSettings(options);
  commandLine_ = ParseCommandLine(options.Arguments);
  asker_ = options.UserAsker ? options.UserAsker : std::make_shared<WidgetAsker>(this);

  BuildLayout();
  NewDocument(doc_, std::nullopt);
  NewDocumentOrigin();
  ApplySettings();
  ConnectMenu();
  BuildEditPopups();
  ConnectEditCommands();
  ConnectPanels();
  InstallBoardTools();
  EnterBoard();
  SetToolMode(ModeEdit);
  SetTitle();

  status_->HelpLabel->clear();
  splashTimer_.setSingleShot(true);
  splashTimer_.setInterval(100);
  connect(&splashTimer_, &QTimer::timeout, this, &MainWindow::DelayedStartUp);
  splashTimer_.start();
}

MainWindow::~MainWindow() {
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
  for (QObject* child : centre->findChildren<QObject*>()) child->disconnect(this);
  gridMenu_->disconnect(this);
  area_ = nullptr;
  // The fields, the view and the grid menu follow unit_, a member that dies
  // before QWidget's destructor would delete them: they go first.
  delete gridMenu_;
  delete takeCentralWidget();
}

BoardView& MainWindow::View() {
  assert(area_ && "the board view exists from construction to destruction");
  return area_->View();
}

void MainWindow::ReadStartSettings(const StartOptions& options) {
  const std::string programFolder = options.ProgramFolder.empty() ? ProgramFolderOfExecutable() : options.ProgramFolder;
  language_ = options.Language >= 0 ? options.Language : ReadLanguageIndex(programFolder);
  SetLanguageIndex(language_);

  settingsFolder_ = options.SettingsFolder;
  if (settingsFolder_.empty()) {
    try {
      settingsFolder_ = SettingsFolder();
    } catch (const FileError&) {
      settingsFolder_ = programFolder;  // as when the system cannot name the folder
    }
  }
  if (!settingsFolder_.empty() && settingsFolder_.back() != '/') settingsFolder_ += '/';
  documentsFolder_ = options.DocumentsFolder;
  if (documentsFolder_.empty())
    documentsFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  if (documentsFolder_.empty()) documentsFolder_ = programFolder;

  try {
    ini_ = IniFile::Load(settingsFolder_ + SettingsFileName);
  } catch (const FileError&) {
    ini_ = IniFile();  // an unreadable settings file gives the defaults
  }
  settings_ = LoadEditorSettings(ini_, language_, {settingsFolder_, documentsFolder_});
}

void MainWindow::BuildLayout() {
  menu_ = BuildMainMenu(*this);

  auto* centre = new QWidget(this);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  centreLayout->setSpacing(0);
  area_ = new BoardArea(unit_, centre);
  tabs_ = new BoardTabs(centre);
  centreLayout->addWidget(area_, 1);
  centreLayout->addWidget(tabs_);

  auto* middle = new QWidget(this);
  auto* middleLayout = new QHBoxLayout(middle);
  middleLayout->setContentsMargins(0, 0, 0, 0);
  middleLayout->setSpacing(0);
  toolPanel_ = new ToolPanel(unit_, middle);
  middleLayout->addWidget(toolPanel_);
  middleLayout->addWidget(centre, 1);

  auto* whole = new QWidget(this);
  auto* wholeLayout = new QVBoxLayout(whole);
  wholeLayout->setContentsMargins(0, 0, 0, 0);
  wholeLayout->setSpacing(0);
  status_ = new StatusPanel(unit_, whole);
  wholeLayout->addWidget(middle, 1);
  wholeLayout->addWidget(status_);
  setCentralWidget(whole);

  miniMap_ = new BoardMiniMap(View(), toolPanel_);
  miniMap_->setObjectName("BoardMiniMap");
  toolPanel_->SetMiniMap(miniMap_);

  gridMenu_ = new GridMenu(View(), unit_,
                           {&settings_.UserGrids, &settings_.GridHotkeys, &settings_.GridVisible, &settings_.DotGrid,
                            &settings_.GridMarking},
                           this);
  gridMenu_->setObjectName("GridMenu");
  toolPanel_->GridButton()->setMenu(gridMenu_);
  toolPanel_->PadFormMenu->addSeparator();
  toolPanel_->PadFormMenu->addAction(menu_.ThroughPadAction);

  // The panels of later issues get their place at the right-hand side now.
  docks_ = AddPlaceholderPanels(*this);

  View().Canvas()->installEventFilter(this);
  View().Canvas()->setFocusPolicy(Qt::StrongFocus);
  View().ToolMouseHandler = [this](BoardMouseAction action, const BoardMouseEvent& event) {
    return DispatchToolMouse(action, event);
  };
  UnitSpinEdit::SetHelpTextRefresh([this] {
    RefreshHelpLine();
    RefreshKeyPanel();
  });
}

void MainWindow::ApplySettings() {
  // Tool values from the file stay within what the fields and keys allow
  // (0 .. 99.9999 mm), so that no element is made from an absurd size.
  auto size = [](int32_t value) { return std::clamp<int32_t>(value, 0, MaxToolSize - 1); };
  ToolFieldValues values;
  values.TrackWidth = size(settings_.Track);
  values.PadOuter = size(settings_.PadOuter);
  values.PadDrill = std::min(size(settings_.PadDrill), values.PadOuter);
  values.SmdX = size(settings_.SmdX);
  values.SmdY = size(settings_.SmdY);
  state_.Tools.Current = values;
  state_.Tools.Remembered = values;
  state_.AutoCapture = settings_.AutoCapture;
  state_.RubberBandLevel = std::clamp(settings_.RubberBandLevel, 0, 2);
  settings_.UndoDepth = std::clamp(settings_.UndoDepth, 1, 50);
  unit_.SetMil(settings_.Mil);
  View().SetUnitMil(settings_.Mil);

  scheme_ = LoadColourScheme();
  View().SetColourScheme(scheme_);
  ApplyDisplayOptions();
  View().SetGridStyle(settings_.GridVisible, settings_.DotGrid, settings_.GridMarking);

  menu_.TransparentAction->setChecked(settings_.Transparent);
  status_->CaptureButton->setChecked(state_.AutoCapture);
  status_->ShowRubberBandLevel(state_.RubberBandLevel);
  toolPanel_->SetHotkeyHints(settings_.Hotkeys);
  toolPanel_->RebuildFavourites(settings_, unit_.Mil());
  toolPanel_->ShowPadForm(state_.Tools.PadForm, state_.Tools.NewPadsAreVias);
  miniMap_->setVisible(settings_.ShowMiniMap);
  ShowToolValues();
  RebuildRecentFiles();

  autoSaveTimer_.setInterval(std::max(1000, settings_.AutoSaveTime));
  connect(&autoSaveTimer_, &QTimer::timeout, this, &MainWindow::AutoSaveNow);
  if (settings_.AutoSave) autoSaveTimer_.start();
  modeTimer_.setSingleShot(true);
  modeTimer_.setInterval(10);
  connect(&modeTimer_, &QTimer::timeout, this, &MainWindow::EnterDelayedDialogMode);
  PlaceWindow();
}

void MainWindow::ApplyDisplayOptions() {
  display_.Transparent = settings_.Transparent;
  display_.DarkenPlanes = settings_.DarkenGroundPlanes;
  display_.AllPlanes = settings_.ShowAllGroundPlanes;
  display_.DrillColour = static_cast<uint8_t>(std::clamp(settings_.DrillHoleColour, 0, 2));
  View().SetDisplayOptions(display_);
}

ColourScheme MainWindow::LoadColourScheme() const {
  return ChosenColourScheme(settingsFolder_, settings_.ColourSchemeIndex);
}

void MainWindow::PlaceWindow() {
  const WindowPlacement& w = settings_.Window;
  if (w.X < 0) {
    // Never placed: 1600 × 1000 centred, or maximised on a smaller screen.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1600, 1000);
    if (screen.width() < 1600 || screen.height() < 1000) {
      resize(screen.size());
      setWindowState(windowState() | Qt::WindowMaximized);
    } else {
      setGeometry(screen.x() + (screen.width() - 1600) / 2, screen.y() + (screen.height() - 1000) / 2, 1600, 1000);
    }
    return;
  }
  // A placement from a settings file edited by hand or brought from another
  // machine is kept within the desktop: no window larger than it (its pixels
  // would be allocated), and its top-left corner on it.
  const QRect desktop =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry() : QRect(0, 0, 1600, 1000);
  const int width = std::clamp(w.Width, 200, std::max(200, desktop.width()));
  const int height = std::clamp(w.Height, 150, std::max(150, desktop.height()));
  const int x = std::clamp(w.X, desktop.left(), std::max(desktop.left(), desktop.right() - 100));
  const int y = std::clamp(w.Y, desktop.top(), std::max(desktop.top(), desktop.bottom() - 100));
  setGeometry(x, y, width, height);
  if (w.Maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::ConnectMenu() {
  const MainMenu& m = menu_;
  for (QAction* always : {m.NewDocumentAction, m.OpenAction, m.SaveAction, m.SaveAsAction, m.ExitAction,
                          m.AddBoardAction, m.CopyBoardAction, m.ImportBoardsAction, m.SaveBoardAction,
                          m.ProjectInfoAction, m.ZoomBoardAction, m.ZoomAction, m.TransparentAction, m.ThroughPadAction,
                          m.AboutAction, m.GerberExportAction, m.DrillDataAction, m.ListDrillingsAction})
    always->setEnabled(true);

  connect(m.NewDocumentAction, &QAction::triggered, this, &MainWindow::StartNewDocument);
  connect(m.OpenAction, &QAction::triggered, this, &MainWindow::OpenWithDialog);
  connect(m.SaveAction, &QAction::triggered, this, [this] { Save(); });
  connect(m.SaveAsAction, &QAction::triggered, this, [this] { SaveAs(); });
  connect(m.ExitAction, &QAction::triggered, this, &QWidget::close);
  connect(m.GerberExportAction, &QAction::triggered, this, &MainWindow::ExportGerber);
  connect(m.DrillDataAction, &QAction::triggered, this, &MainWindow::ExportDrillData);
  connect(m.ListDrillingsAction, &QAction::triggered, this, &MainWindow::ListBoardDrillings);

  connect(m.UndoAction, &QAction::triggered, this, &MainWindow::UndoCommand);
  connect(m.RedoAction, &QAction::triggered, this, &MainWindow::RedoCommand);
  connect(m.SelectAllAction, &QAction::triggered, this, [this] {
    if (Board* board = doc_.Active(); board && commandFlags_.SelectAll) {
      SelectAll(*board);
      SelectionChanged();
    }
  });

  connect(m.AddBoardAction, &QAction::triggered, this, &MainWindow::AddNewBoard);
  connect(m.CopyBoardAction, &QAction::triggered, this, &MainWindow::CopyActiveBoard);
  connect(m.DeleteBoardAction, &QAction::triggered, this, &MainWindow::DeleteActiveBoard);
  connect(m.BoardToRightEndAction, &QAction::triggered, this, [this] { MoveActiveBoard(int(BoardMove::ToRightEnd)); });
  connect(m.BoardOneRightAction, &QAction::triggered, this, [this] { MoveActiveBoard(int(BoardMove::OneRight)); });
  connect(m.BoardToLeftEndAction, &QAction::triggered, this, [this] { MoveActiveBoard(int(BoardMove::ToLeftEnd)); });
  connect(m.BoardOneLeftAction, &QAction::triggered, this, [this] { MoveActiveBoard(int(BoardMove::OneLeft)); });
  connect(m.ImportBoardsAction, &QAction::triggered, this, &MainWindow::ImportBoardsFromFile);
  connect(m.SaveBoardAction, &QAction::triggered, this, &MainWindow::SaveBoardToNewFile);
  connect(m.ProjectInfoAction, &QAction::triggered, this, &MainWindow::EditProjectInfo);

  connect(m.ZoomBoardAction, &QAction::triggered, this, [this] { View().ZoomBoard(); });
  connect(m.ZoomAction, &QAction::triggered, this, [this] { View().ZoomBoard(); });
  connect(m.ZoomObjectsAction, &QAction::triggered, this, [this] { View().ZoomObjects(); });
  connect(m.ZoomSelectionAction, &QAction::triggered, this, [this] { View().ZoomSelection(80); });
  connect(m.ZoomPreviousAction, &QAction::triggered, this, [this] { View().ZoomPrevious(); });
  connect(m.TransparentAction, &QAction::toggled, this, [this](bool on) {
    settings_.Transparent = on;
    ApplyDisplayOptions();
  });
  connect(m.ThroughPadAction, &QAction::triggered, this, [this] {
    ToggleNewPadsAreVias(doc_, settings_.UndoDepth, state_.Tools);
    AfterToolValueCommand();
  });
  connect(m.AboutAction, &QAction::triggered, this, [this] {
    asker_->Tell({ProgramName(),
                  ApplicationTitle() + "\r\r" +
                      Tr({"Ein Editor für Leiterplatten.", "An editor for printed circuit boards.",
                          "Un éditeur de circuits imprimés."}),
                  MessageIcon::Information});
  });
  connect(menu_.BoardTabMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommands);
}

void MainWindow::ConnectPanels() {
  BoardView& view = View();
  connect(&view, &BoardView::CursorMoved, this, &MainWindow::CursorMoved);
  connect(&view, &BoardView::CursorLeft, this, [this] {
    if (ConfinePointer()) return;
    cursor_.reset();
    area_->HideMarkers();
    // All cursor overlays go when the pointer leaves the drawing area.
    EraseCrosshair(*this);
  });
  connect(&view, &BoardView::GridChanged, this, [this](double units) {
    toolPanel_->GridButton()->setText(QString::fromStdString(GridButtonCaption(units, unit_.Mil())));
  });
  connect(&view, &BoardView::ZoomHistoryChanged, this, &MainWindow::UpdateCommands);
  connect(gridMenu_, &GridMenu::GridStyleChanged, this,
          [this] { View().SetGridStyle(settings_.GridVisible, settings_.DotGrid, settings_.GridMarking); });
  unit_.Subscribe([this](bool mil) { UnitChanged(mil); });

  connect(tabs_, &QTabBar::currentChanged, this, &MainWindow::SelectBoard);
  connect(tabs_, &BoardTabs::BoardDropped, this, &MainWindow::DropBoard);
  connect(tabs_, &BoardTabs::PopupRequested, this, [this](QPoint at) {
    UpdateCommands();
    menu_.BoardTabMenu->popup(at);
  });

  connect(status_->Layers, &LayerBar::VisibilityClicked, this, &MainWindow::SwitchLayerVisibility);
  connect(status_->Layers, &LayerBar::ActiveLayerClicked, this, &MainWindow::SetActiveLayer);
  connect(status_->GroundPlaneButton, &QToolButton::clicked, this, &MainWindow::ToggleGroundPlane);
  connect(status_->CutoutPolygonButton, &QToolButton::clicked, this, [this] { StartCutout(true); });
  connect(status_->CutoutRectangleButton, &QToolButton::clicked, this, [this] { StartCutout(false); });
  connect(status_->CaptureButton, &QToolButton::toggled, this, [this](bool on) {
    state_.AutoCapture = on;
    settings_.AutoCapture = on;
  });
  connect(status_->RubberBandButton, &QToolButton::clicked, this, [this] {
    state_.RubberBandLevel = (state_.RubberBandLevel + 1) % 3;
    settings_.RubberBandLevel = state_.RubberBandLevel;
    status_->ShowRubberBandLevel(state_.RubberBandLevel);
  });

  connect(toolPanel_, &ToolPanel::ToolClicked, this, &MainWindow::ToolButtonClicked);
  connect(toolPanel_->FlipSmdButton, &QToolButton::clicked, this, [this] {
    FlipSmdSize(doc_, settings_.UndoDepth, state_.Tools);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &ToolPanel::PadFormChosen, this, [this](int form) {
    ChoosePadForm(doc_, settings_.UndoDepth, state_.Tools, form);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &ToolPanel::TrackFavouriteChosen, this, [this](int32_t width) {
    ChooseTrackFavourite(doc_, settings_.UndoDepth, state_.Tools, width);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &ToolPanel::PadFavouriteChosen, this, [this](int32_t outer, int32_t drill) {
    ChoosePadFavourite(doc_, settings_.UndoDepth, state_.Tools, outer, drill);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &ToolPanel::SmdFavouriteChosen, this, [this](int32_t width, int32_t height) {
    ChooseSmdFavourite(doc_, settings_.UndoDepth, state_.Tools, width, height);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &ToolPanel::FavouriteAddRequested, this, &MainWindow::FavouriteAdd);
  connect(toolPanel_, &ToolPanel::FavouriteRemoveRequested, this, &MainWindow::FavouriteRemove);

  const std::pair<UnitSpinEdit*, ToolField> fields[] = {
      {toolPanel_->WidthEdit, ToolField::TrackWidth},  {toolPanel_->PadOuterEdit, ToolField::PadOuter},
      {toolPanel_->PadDrillEdit, ToolField::PadDrill}, {toolPanel_->SmdWidthEdit, ToolField::SmdX},
      {toolPanel_->SmdHeightEdit, ToolField::SmdY},    {status_->ClearanceEdit, ToolField::Clearance}};
  for (const auto& [field, which] : fields) {
    const ToolField f = which;
    field->OnBackup = [this, f] { ToolFieldBackup(f); };
    field->OnEditChange = [this, f] { ToolFieldChanged(f); };
  }
}

void MainWindow::UnitChanged(bool mil) {
  settings_.Mil = mil;
  View().SetUnitMil(mil);
  toolPanel_->RebuildFavourites(settings_, mil);
  toolPanel_->GridButton()->setText(QString::fromStdString(GridButtonCaption(View().Grid(), mil)));
  if (cursor_) CursorMoved(*cursor_);
}

void MainWindow::DelayedStartUp() {
  splashTimer_.stop();
  View().Canvas()->setFocus();
  // The panels come with later issues; their widths and visibility flags are
  // kept in the settings and written back unchanged.
  RefreshHelpLine();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FirstShow();
}

void MainWindow::FirstShow() {
  View().SetZoom(0.001);
  if (ExportMode()) {
    RunCommandLineExport();
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  const std::string& path = commandLine_.Document;
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
  OpenDocument(path);
}

int MainWindow::RunCommandLineExport() {
  const BatchExportResult result = RunBatchExport(commandLine_, ReadCamSettings(ini_));
  if (!result.Message.empty()) asker_->Tell({ProgramName(), result.Message, MessageIcon::Error});
  return result.Status;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing only when the document may be closed.
  if (!ExportMode() && !CloseDocument()) {
    event->ignore();
    return;
  }
  FinishClosing();
  event->accept();
}

void MainWindow::FinishClosing() {
  autoSaveTimer_.stop();
  if (!ExportMode()) WriteSettings();
}

void MainWindow::WriteSettings() {
  const ToolFieldValues& v = state_.Tools.Current;
  settings_.Track = v.TrackWidth;
  settings_.PadOuter = v.PadOuter;
  settings_.PadDrill = v.PadDrill;
  settings_.SmdX = v.SmdX;
  settings_.SmdY = v.SmdY;
  settings_.Mil = unit_.Mil();
  settings_.Window.Maximised = isMaximized();
  if (!isMaximized() && !isMinimized()) {
    const QRect g = geometry();
    settings_.Window.X = g.x();
    settings_.Window.Y = g.y();
    settings_.Window.Width = g.width();
    settings_.Window.Height = g.height();
  }
  SaveEditorSettings(settings_, ini_);
  // The export dialogs keep their stored options in their own sections.
  if (gerberDialog_) gerberDialog_->WriteSettings(ini_);
  if (drillDialog_) drillDialog_->WriteSettings(ini_);
  try {
    ini_.Save(settingsFolder_ + SettingsFileName);
  } catch (const FileError&) {
    // A settings file that cannot be written does not stop the close.
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // HelpLabel shows the hint of the control under the mouse; the knobs
    // of the spin edits carry a marker that stands for their help text.
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (tip == QLatin1String(UnitSpinEdit::KnobHint))
      status_->HelpLabel->setText(QString::fromStdString(KnobHoverText()));
    else if (!autosaving_)
      status_->HelpLabel->setText(tip);
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::PointerConfined() const {
  const int mode = state_.ToolMode;
  const bool drawing =
      state_.Drawing && (mode == ModeTrack || mode == ModeZone || mode == ModeCircle || mode == ModeRectangle);
  return (drawing || mode == ModeText || mode == ModePlace) && isActiveWindow() && !QApplication::activeModalWidget() &&
         !QApplication::activePopupWidget();
}

bool MainWindow::ConfinePointer() {
  // While something is drawn or placed the pointer stays in the drawing area:
  // it is put back where it left (where the platform lets a program move it).
  if (!PointerConfined()) return false;
  QWidget* box = View().Canvas();
  const QRect inside = box->rect().adjusted(1, 1, -2, -2);
  if (inside.isEmpty()) return false;
  const QPoint at = box->mapFromGlobal(QCursor::pos());
  const QPoint back(std::clamp(at.x(), inside.left(), inside.right()),
                    std::clamp(at.y(), inside.top(), inside.bottom()));
  QCursor::setPos(box->mapToGlobal(back));
  return box->mapFromGlobal(QCursor::pos()) == back;
}

void MainWindow::RefreshHelpLine() {
  const QString modeText = QString::fromStdString(StatusText());
  View().Canvas()->setStatusTip(modeText);
  if (autosaving_) return;
  if (UnitSpinEdit::KnobDragActive()) {
    status_->HelpLabel->setText(QString::fromStdString(KnobDragText()));
    return;
  }
  QWidget* box = View().Canvas();
  if (box->underMouse() || status_->HelpLabel->text().isEmpty()) status_->HelpLabel->setText(modeText);
}

void MainWindow::RefreshKeyPanel() {
  const bool dragged = UnitSpinEdit::KnobDragActive();
  const bool visible =
      KeyPanelVisible(state_.ToolMode, toolStatus_.Moving) || (dragged && UnitSpinEdit::KnobDragCoarse());
  status_->Keys->setVisible(visible);
  status_->Keys->Show(ctrlHeld_, shiftHeld_, dragged, state_.Drawing);
}

void MainWindow::SetTitle() { setWindowTitle(QString::fromStdString(WindowTitle(doc_.FileName))); }

void MainWindow::UpdateCommands() {
  commandFlags_ = ComputeCommandFlags(doc_, state_.ToolMode, !clipboard_.empty());
  const CommandFlags& f = commandFlags_;
  const MainMenu& m = menu_;
  m.UndoAction->setEnabled(f.Undo);
  m.RedoAction->setEnabled(f.Redo);
  m.ZoomPreviousAction->setEnabled(f.ZoomPrevious);
  m.ZoomObjectsAction->setEnabled(f.ZoomObjects);
  m.ZoomSelectionAction->setEnabled(f.SelectionPresent);
  m.SelectAllAction->setEnabled(f.SelectAll);
  m.DeleteBoardAction->setEnabled(f.DeleteBoard);
  m.BoardToRightEndAction->setEnabled(f.MoveBoardRight);
  m.BoardOneRightAction->setEnabled(f.MoveBoardRight);
  m.BoardToLeftEndAction->setEnabled(f.MoveBoardLeft);
  m.BoardOneLeftAction->setEnabled(f.MoveBoardLeft);
  const bool haveBoard = doc_.Active() != nullptr;
  for (QAction* boardCommand : {m.AddBoardAction, m.CopyBoardAction, m.SaveBoardAction, m.SaveAction, m.SaveAsAction})
    boardCommand->setEnabled(haveBoard);
  UpdateEditCommands();
}

void MainWindow::ElementsChanged() {
  View().BoardChanged();
  NoteElementsChanged();
  UpdateCommands();
}

void MainWindow::NoteElementsChanged() {
  // Looking for units outside the board walks every element: it is done when
  // the elements change, not on every selection or mode change.
  unitsOutsideBoard_ = doc_.Active() && HasUnitsOutsideBoard(*doc_.Active());
}

void MainWindow::StoreActiveView() {
  if (Board* board = doc_.Active()) View().StoreViewInto(board->Settings);
}

CamCommandContext MainWindow::CamContext() {
  CamCommandContext context;
  context.Parent = this;
  context.Document = &doc_;
  context.Settings = &settings_;
  context.Mil = unit_.Mil();
  context.Colours = scheme_;
  context.ShowMessage = [this](const QString& text) {
    asker_->Tell({ProgramName(), text.toStdString(), MessageIcon::Information});
  };
  return context;
}

void MainWindow::ExportGerber() {
  if (!doc_.Active()) return;
  // The dialog keeps its choices while the program runs.
  if (!gerberDialog_) gerberDialog_ = std::make_unique<GerberDialog>(ini_, unit_, this);
  ShowGerberExport(*gerberDialog_, CamContext());
}

void MainWindow::ExportDrillData() {
  if (!doc_.Active()) return;
  if (state_.ToolMode != ModeEdit) SetToolMode(ModeEdit);
  if (!drillDialog_) drillDialog_ = std::make_unique<DrillDialog>(ini_, this);
  ExportDrillFile(*drillDialog_, CamContext());
}

void MainWindow::ListBoardDrillings() {
  if (doc_.Active()) ShowDrillList(CamContext());
}

}  // namespace lumvek
