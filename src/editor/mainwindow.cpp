// TForm1: construction, layout, start-up and closing.
#include "editor/mainwindow.h"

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

#include "editor/aids/lumvekspinedit60.h"
#include "editor/boardarea.h"
#include "editor/boardminimap.h"
#include "editor/boardtabs.h"
#include "editor/boardview.h"
#include "editor/draftrules.h"
#include "editor/drilldialog.h"
#include "editor/gerberdialog.h"
#include "editor/gridmenu.h"
#include "editor/keypanel.h"
#include "editor/layerbar.h"
#include "editor/layerrules.h"
#include "editor/selectionrules.h"
#include "editor/statuspanel.h"
#include "editor/tool.h"
#include "editor/toolpanel.h"
#include "editor/tools/toolsupport.h"
#include "editor/widgetasker.h"
#include "files/documentreader.h"
#include "files/fileerror.h"
#include "files/settingsfolder.h"
#include "output/camsettings.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "model/listcleaning.h"
#include "render/gridvalues.h"

namespace lumvek {

namespace {

// Joined to settingsFolder_, which ReadStartSettings ends with '/'.
constexpr const char* SettingsFileName = "LUMVEK60.INI";

// Needs the QCoreApplication instance to exist.
std::string ProgramFolderOfExecutable() { return QCoreApplication::applicationDirPath().toStdString(); }

// A read failure yields an empty vector, so callers cannot tell a missing file from an empty one.
std::vector<uint8_t> FileBytes(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const TFileError&) {
    return {};
  }
}

// The docked panels of later issues, with their settings flags.
struct TDockInfo {
  // Object name of the dock and its key in docks_.
  const char* Name;
  TTriple Title;
};
// Each entry becomes a hidden dock widget on the right-hand side holding an empty QWidget.
const TDockInfo Docks[] = {
    {"P_Makro", {"Makro-Bibliothek", "Macro-Library", "Bibliothèque de macros"}},
    {"P_DRC", {"DRC", "DRC", "DRC"}},
    {"P_Eigenschaften", {"Eigenschaften", "Properties", "Propriétés"}},
    {"P_Bauteile", {"Bauteile", "Components", "Composants"}},
    {"P_Selector", {"Selektor", "Selector", "Sélecteur"}},
};

}  // namespace

// BuildLayout must come before ApplySettings and the Connect* calls, since they reach View(),
// menu_, status_ and toolPanel_; ApplySettings sets TB_Transparent's checked state before
// ConnectMenu connects its toggled signal, so that first change does not run the handler.
TForm1::TForm1(TStartOptions options, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  // Start-up in the order of FormCreate: language, settings, command line,
  // window and first board, defaults and settings, origin, delayed start-up.
  ReadStartSettings(options);
  commandLine_ = ParseCommandLine(options.Arguments);
  // A caller-supplied asker replaces the one that shows dialogs on this window.
  asker_ = options.Asker ? options.Asker : std::make_shared<TWidgetAsker>(this);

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

  status_->L_Hilfetext->clear();
  // Fires once, 100 ms after construction, to give the paint box focus and fill the help line.
  splashTimer_.setSingleShot(true);
  splashTimer_.setInterval(100);
  connect(&splashTimer_, &QTimer::timeout, this, &TForm1::SplashTimerTimer);
  splashTimer_.start();
}

TForm1::~TForm1() {
  TLumvekSpinEdit60::SetHelpTextRefresh(nullptr);
  // The view must not keep a board that goes with the document, and nothing
  // the widgets do while they are destroyed (leave and focus events, signals)
  // may call back into this window.
  TBoardView& view = View();
  view.SetBoard(nullptr);
  view.ToolMouseHandler = nullptr;
  view.PaintOverlay = nullptr;
  view.PaintBox()->removeEventFilter(this);
  QWidget* centre = centralWidget();
  // Every child of the central widget is cut off from this window's slots, so signals sent while
  // they are destroyed reach nothing here.
  for (QObject* child : centre->findChildren<QObject*>()) child->disconnect(this);
  // The grid menu is parented to the window, not the central widget, so it needs its own
  // disconnect.
  gridMenu_->disconnect(this);
  // From here on View() fails its assertion instead of using a widget that is being destroyed.
  area_ = nullptr;
  // The fields, the view and the grid menu follow unit_, a member that dies
  // before QWidget's destructor would delete them: they go first.
  delete gridMenu_;
  // takeCentralWidget releases QMainWindow's ownership, so the widgets are destroyed now, while
  // unit_ still exists.
  delete takeCentralWidget();
}

// Every use of the board view goes through here; area_ is set in BuildLayout and cleared in the
// destructor.
TBoardView& TForm1::View() {
  assert(area_ && "the board view exists from construction to destruction");
  return area_->View();
}

// Each value comes from the options when given, otherwise from the system, and the program folder
// is the last fallback. A negative Language means it is read from the program folder. A folder
// "C:/x" is stored as "C:/x/"; an empty folder stays empty and the settings file name is then used
// alone.
void TForm1::ReadStartSettings(const TStartOptions& options) {
  const std::string programFolder =
      options.ProgramFolder.empty() ? ProgramFolderOfExecutable() : options.ProgramFolder;
  language_ = options.Language >= 0 ? options.Language : ReadLanguageIndex(programFolder);
  SetLanguageIndex(language_);

  settingsFolder_ = options.SettingsFolder;
  if (settingsFolder_.empty()) {
    try {
      settingsFolder_ = SettingsFolder();
    } catch (const TFileError&) {
      settingsFolder_ = programFolder;  // as when the system cannot name the folder
    }
  }
  if (!settingsFolder_.empty() && settingsFolder_.back() != '/') settingsFolder_ += '/';
  documentsFolder_ = options.DocumentsFolder;
  if (documentsFolder_.empty())
    documentsFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  if (documentsFolder_.empty()) documentsFolder_ = programFolder;

  // A missing or unreadable settings file gives an empty TIniFile, so LoadEditorSettings then
  // works from an empty file.
  try {
    ini_ = TIniFile::Load(settingsFolder_ + SettingsFileName);
  } catch (const TFileError&) {
    ini_ = TIniFile();  // an unreadable settings file gives the defaults
  }
  settings_ = LoadEditorSettings(ini_, language_, {settingsFolder_, documentsFolder_});
}

// Nesting: the whole widget stacks the middle row over the status panel; the middle row puts the
// tool panel left of the centre; the centre stacks the board area over the board tabs. The stretch
// factor 1 gives the spare space to the middle row, the centre and the board area.
void TForm1::BuildLayout() {
  menu_ = BuildMainMenu(*this);

  auto* centre = new QWidget(this);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  centreLayout->setSpacing(0);
  area_ = new TBoardArea(unit_, centre);
  tabs_ = new TBoardTabs(centre);
  centreLayout->addWidget(area_, 1);
  centreLayout->addWidget(tabs_);

  auto* middle = new QWidget(this);
  auto* middleLayout = new QHBoxLayout(middle);
  middleLayout->setContentsMargins(0, 0, 0, 0);
  middleLayout->setSpacing(0);
  toolPanel_ = new TToolPanel(unit_, middle);
  middleLayout->addWidget(toolPanel_);
  middleLayout->addWidget(centre, 1);

  auto* whole = new QWidget(this);
  auto* wholeLayout = new QVBoxLayout(whole);
  wholeLayout->setContentsMargins(0, 0, 0, 0);
  wholeLayout->setSpacing(0);
  status_ = new TStatusPanel(unit_, whole);
  wholeLayout->addWidget(middle, 1);
  wholeLayout->addWidget(status_);
  setCentralWidget(whole);

  // The minimap lives inside the tool panel and draws from the same board view.
  miniMap_ = new TBoardMiniMap(View(), toolPanel_);
  miniMap_->setObjectName("SH_Platine");
  toolPanel_->SetMiniMap(miniMap_);

  // The grid menu gets pointers into settings_ members, so grid choices made there change the
  // settings that WriteSettings stores on close.
  gridMenu_ = new TGridMenu(View(), unit_,
                            {&settings_.UserGrids, &settings_.GridHotkeys, &settings_.RasterSichtbar,
                             &settings_.Punktraster, &settings_.RasterMarkierung},
                            this);
  gridMenu_->setObjectName("RasterPopup");
  toolPanel_->GridButton()->setMenu(gridMenu_);
  // The window-wide through-pad action is also offered at the end of the pad form popup.
  toolPanel_->LAForm_Popup->addSeparator();
  toolPanel_->LAForm_Popup->addAction(menu_.Durchkontaktierung1);

  // The panels of later issues get their place at the right-hand side now.
  for (const auto& info : Docks) {
    auto* dock = new QDockWidget(QString::fromStdString(Tr(info.Title)), this);
    dock->setObjectName(info.Name);
    dock->setWidget(new QWidget(dock));
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    docks_[info.Name] = dock;
  }

  // The window filters the paint box's events; the destructor removes the filter again.
  View().PaintBox()->installEventFilter(this);
  View().PaintBox()->setFocusPolicy(Qt::StrongFocus);
  // Mouse input on the board goes to DispatchToolMouse; the destructor clears this handler before
  // the view is destroyed.
  View().ToolMouseHandler = [this](TBoardMouseAction action, const TBoardMouseEvent& event) {
    return DispatchToolMouse(action, event);
  };
  // A static hook of the spin edit class, so it is reset to null in the destructor, as it would
  // otherwise outlive this window.
  TLumvekSpinEdit60::SetHelpTextRefresh([this] {
    RefreshHelpLine();
    RefreshKeyPanel();
  });
}

// A stored track width of -5 becomes 0 and one above the limit becomes MaxToolSize - 1; with outer
// 1600 and drill 2000 the drill is cut to 1600, so it never exceeds the outer size.
void TForm1::ApplySettings() {
  // Tool values from the file stay within what the fields and keys allow
  // (0 .. 99.9999 mm), so that no element is made from an absurd size.
  auto size = [](int32_t value) { return std::clamp<int32_t>(value, 0, MaxToolSize - 1); };
  TToolValues values;
  values.TrackWidth = size(settings_.Track);
  values.PadOuter = size(settings_.Circle1);
  values.PadDrill = std::min(size(settings_.Circle2), values.PadOuter);
  values.SmdX = size(settings_.SmdX);
  values.SmdY = size(settings_.SmdY);
  state_.Tools.Current = values;
  state_.Tools.Remembered = values;
  state_.AutoCapture = settings_.Fang;
  // Rubber band levels are 0 to 2, matching the three-step cycle of SB_Gummiband; the undo depth
  // is clamped to 1..50 in the settings themselves, so the clamped value is also what gets written
  // back.
  state_.RubberBandLevel = std::clamp(settings_.Gummiband, 0, 2);
  settings_.UndoDepth = std::clamp(settings_.UndoDepth, 1, 50);
  unit_.SetMil(settings_.Mil);
  View().SetUnitMil(settings_.Mil);

  scheme_ = LoadColourScheme();
  View().SetColourScheme(scheme_);
  ApplyDisplayOptions();
  View().SetGridStyle(settings_.RasterSichtbar, settings_.Punktraster, settings_.RasterMarkierung);

  menu_.TB_Transparent->setChecked(settings_.Transparent);
  status_->SB_Fang->setChecked(state_.AutoCapture);
  status_->ShowRubberBandLevel(state_.RubberBandLevel);
  toolPanel_->SetHotkeyHints(settings_.Hotkeys);
  toolPanel_->RebuildFavourites(settings_, unit_.Mil());
  toolPanel_->ShowPadForm(state_.Tools.PadForm, state_.Tools.NewPadsAreVias);
  miniMap_->setVisible(settings_.PlatinenZoom);
  ShowToolValues();
  RebuildRecentFiles();

  // AutoSaveTime is taken as milliseconds with a floor of one second; the timer is connected in
  // every case but started only when AutoSave is on. The mode timer is single-shot at 10 ms and is
  // not started here.
  autoSaveTimer_.setInterval(std::max(1000, settings_.AutoSaveTime));
  connect(&autoSaveTimer_, &QTimer::timeout, this, &TForm1::AutoSaveTimerTimer);
  if (settings_.AutoSave) autoSaveTimer_.start();
  modusTimer_.setSingleShot(true);
  modusTimer_.setInterval(10);
  connect(&modusTimer_, &QTimer::timeout, this, &TForm1::ModusTimerTimer);
  PlaceWindow();
}

// Copies the display settings into display_ and hands them to the view; the drill colour is
// clamped to 0..2 before its narrowing cast.
void TForm1::ApplyDisplayOptions() {
  display_.Transparent = settings_.Transparent;
  display_.DarkenPlanes = settings_.AutoMasseDunkel;
  display_.AllPlanes = settings_.AlleAutoMassen;
  display_.DrillColour = static_cast<uint8_t>(std::clamp(settings_.BohrlochFarbe, 0, 2));
  View().SetDisplayOptions(display_);
}

// Schemes 1 to 3 load from the settings folder, e.g. 2 reads "C_USER2.DAT"; any other number, an
// unreadable file or bytes that ColourSchemeFromBytes rejects give the standard scheme.
TColourScheme TForm1::LoadColourScheme() const {
  const int scheme = settings_.Farbschema;
  if (scheme < 1 || scheme > 3) return StandardColourScheme();
  const auto user = ColourSchemeFromBytes(FileBytes(settingsFolder_ + "C_USER" + std::to_string(scheme) + ".DAT"));
  return user.value_or(StandardColourScheme());
}

// A negative X marks a window never placed. Otherwise on a 1920 × 1080 desktop at 0,0 the width is
// clamped to 200..1920 and X to 0..1819 (right() is 1919), so at least 100 pixels of the window
// start on the desktop.
void TForm1::PlaceWindow() {
  const TWindowPlacement& w = settings_.Window;
  if (w.X < 0) {
    // Never placed: 1600 × 1000 centred, or maximised on a smaller screen.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1600, 1000);
    if (screen.width() < 1600 || screen.height() < 1000) {
      resize(screen.size());
      setWindowState(windowState() | Qt::WindowMaximized);
    } else {
      // On a 1920 × 1080 screen at 0,0 this gives x 160 and y 40.
      setGeometry(screen.x() + (screen.width() - 1600) / 2, screen.y() + (screen.height() - 1000) / 2, 1600, 1000);
    }
    return;
  }
  // A placement from a settings file edited by hand or brought from another
  // machine is kept within the desktop: no window larger than it (its pixels
  // would be allocated), and its top-left corner on it.
  const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry()
                                                         : QRect(0, 0, 1600, 1000);
  const int width = std::clamp(w.Width, 200, std::max(200, desktop.width()));
  const int height = std::clamp(w.Height, 150, std::max(150, desktop.height()));
  const int x = std::clamp(w.X, desktop.left(), std::max(desktop.left(), desktop.right() - 100));
  const int y = std::clamp(w.Y, desktop.top(), std::max(desktop.top(), desktop.bottom() - 100));
  setGeometry(x, y, width, height);
  if (w.Maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

// Enables a fixed set of commands; everything else stays disabled until UpdateCommands or
// UpdateEditCommands sets it.
void TForm1::ConnectMenu() {
  const TMainMenu& m = menu_;
  for (QAction* always : {m.SB_Neu, m.SB_Load, m.SB_Save, m.Speichernals1, m.Beenden1, m.NeuePlatine1,
                          m.Platinekopieren1, m.Platinennachladen1, m.PlatineSpeichern, m.TB_Info, m.Zoomalles1,
                          m.TB_Zoom, m.TB_Transparent, m.Durchkontaktierung1, m.About1, m.Gerber274Xerzeugen1,
                          m.Bohrdaten1, m.BohrungenAuflisten1})
    always->setEnabled(true);

  connect(m.SB_Neu, &QAction::triggered, this, &TForm1::SB_NeuClick);
  connect(m.SB_Load, &QAction::triggered, this, &TForm1::SB_LoadClick);
  // The lambda drops the checked argument of triggered and calls the handler without it.
  connect(m.SB_Save, &QAction::triggered, this, [this] { SB_SaveClick(); });
  connect(m.Speichernals1, &QAction::triggered, this, [this] { Speichernals1Click(); });
  connect(m.Beenden1, &QAction::triggered, this, &QWidget::close);
  connect(m.Gerber274Xerzeugen1, &QAction::triggered, this, &TForm1::Gerber274Xerzeugen1Click);
  connect(m.Bohrdaten1, &QAction::triggered, this, &TForm1::Bohrdaten1Click);
  connect(m.BohrungenAuflisten1, &QAction::triggered, this, &TForm1::BohrungenAuflisten1Click);

  connect(m.TB_Undo, &QAction::triggered, this, &TForm1::TB_UndoClick);
  connect(m.TB_Redo, &QAction::triggered, this, &TForm1::TB_RedoClick);
  connect(m.Allesmarkieren1, &QAction::triggered, this, [this] {
    // Also checks the flags of the last UpdateCommands, not just whether the action is enabled.
    if (TBoard* board = doc_.Active(); board && commandFlags_.SelectAll) {
      SelectAll(*board);
      SelectionChanged();
    }
  });

  connect(m.NeuePlatine1, &QAction::triggered, this, &TForm1::NeuePlatine1Click);
  connect(m.Platinekopieren1, &QAction::triggered, this, &TForm1::Platinekopieren1Click);
  connect(m.Platinelschen1, &QAction::triggered, this, &TForm1::Platinelschen1Click);
  // The board move kinds are passed to MoveActiveBoard as plain ints.
  connect(m.Platinenachrechts1, &QAction::triggered, this, [this] { MoveActiveBoard(int(TBoardMove::ToRightEnd)); });
  connect(m.Platineeinsnachrechts1, &QAction::triggered, this, [this] { MoveActiveBoard(int(TBoardMove::OneRight)); });
  connect(m.Platinenachlinks1, &QAction::triggered, this, [this] { MoveActiveBoard(int(TBoardMove::ToLeftEnd)); });
  connect(m.Platineeinsnachlinks1, &QAction::triggered, this, [this] { MoveActiveBoard(int(TBoardMove::OneLeft)); });
  connect(m.Platinennachladen1, &QAction::triggered, this, &TForm1::Platinennachladen1Click);
  connect(m.PlatineSpeichern, &QAction::triggered, this, &TForm1::PlatineSpeichernClick);
  connect(m.TB_Info, &QAction::triggered, this, &TForm1::TB_InfoClick);

  connect(m.Zoomalles1, &QAction::triggered, this, [this] { View().ZoomBoard(); });
  connect(m.TB_Zoom, &QAction::triggered, this, [this] { View().ZoomBoard(); });
  connect(m.ZoomalleObjekte1, &QAction::triggered, this, [this] { View().ZoomObjects(); });
  connect(m.ZoomaufMarkierung1, &QAction::triggered, this, [this] { View().ZoomSelection(80); });
  connect(m.Zoomvorher2, &QAction::triggered, this, [this] { View().ZoomPrevious(); });
  // Connected to toggled, so it runs on every change of the checked state, including changes made
  // with setChecked after this point.
  connect(m.TB_Transparent, &QAction::toggled, this, [this](bool on) {
    settings_.Transparent = on;
    ApplyDisplayOptions();
  });
  connect(m.Durchkontaktierung1, &QAction::triggered, this, [this] {
    ToggleNewPadsAreVias(doc_, settings_.UndoDepth, state_.Tools);
    AfterToolValueCommand();
  });
  connect(m.About1, &QAction::triggered, this, [this] {
    asker_->Tell({ProgramName(), ApplicationTitle() + "\r\r" +
                                     Tr({"Ein Editor für Leiterplatten.", "An editor for printed circuit boards.",
                                         "Un éditeur de circuits imprimés."}),
                  TMessageIcon::Information});
  });
  // Enabling in the tab popup is brought up to date just before it opens.
  connect(menu_.PlatinenPopup, &QMenu::aboutToShow, this, &TForm1::UpdateCommands);
}

void TForm1::ConnectPanels() {
  TBoardView& view = View();
  connect(&view, &TBoardView::CursorMoved, this, &TForm1::CursorMoved);
  // When ConfinePointer has put the pointer back into the drawing area, the cursor position and
  // markers are kept.
  connect(&view, &TBoardView::CursorLeft, this, [this] {
    if (ConfinePointer()) return;
    cursor_.reset();
    area_->HideMarkers();
    // All cursor overlays go when the pointer leaves the drawing area.
    EraseCrosshair(*this);
  });
  connect(&view, &TBoardView::GridChanged, this, [this](double units) {
    toolPanel_->GridButton()->setText(QString::fromStdString(GridButtonCaption(units, unit_.Mil())));
  });
  connect(&view, &TBoardView::ZoomHistoryChanged, this, &TForm1::UpdateCommands);
  connect(gridMenu_, &TGridMenu::GridStyleChanged, this, [this] {
    View().SetGridStyle(settings_.RasterSichtbar, settings_.Punktraster, settings_.RasterMarkierung);
  });
  // Every change of unit_ between mm and mil reaches UnitChanged.
  unit_.Subscribe([this](bool mil) { UnitChanged(mil); });

  connect(tabs_, &QTabBar::currentChanged, this, &TForm1::SelectBoard);
  connect(tabs_, &TBoardTabs::BoardDropped, this, &TForm1::DropBoard);
  connect(tabs_, &TBoardTabs::PopupRequested, this, [this](QPoint at) {
    UpdateCommands();
    menu_.PlatinenPopup->popup(at);
  });

  connect(status_->GP_Layer, &TLayerBar::VisibilityClicked, this, &TForm1::LayerVisibilityClick);
  connect(status_->GP_Layer, &TLayerBar::ActiveLayerClicked, this, &TForm1::SetActiveLayer);
  connect(status_->SB_AutoMasse, &QToolButton::clicked, this, &TForm1::SB_AutoMasseClick);
  connect(status_->SB_Sperrflaeche_Polygon, &QToolButton::clicked, this, [this] { CutoutClick(true); });
  connect(status_->SB_Sperrflaeche_Rect, &QToolButton::clicked, this, [this] { CutoutClick(false); });
  connect(status_->SB_Fang, &QToolButton::toggled, this, [this](bool on) {
    state_.AutoCapture = on;
    settings_.Fang = on;
  });
  connect(status_->SB_Gummiband, &QToolButton::clicked, this, [this] {
    // Cycles 0 → 1 → 2 → 0 and stores the level in the settings as well.
    state_.RubberBandLevel = (state_.RubberBandLevel + 1) % 3;
    settings_.Gummiband = state_.RubberBandLevel;
    status_->ShowRubberBandLevel(state_.RubberBandLevel);
  });

  connect(toolPanel_, &TToolPanel::ToolClicked, this, &TForm1::ToolButtonClicked);
  connect(toolPanel_->SE_FlipSMD, &QToolButton::clicked, this, [this] {
    FlipSmdSize(doc_, settings_.UndoDepth, state_.Tools);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &TToolPanel::PadFormChosen, this, [this](int form) {
    ChoosePadForm(doc_, settings_.UndoDepth, state_.Tools, form);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &TToolPanel::TrackFavouriteChosen, this, [this](int32_t width) {
    ChooseTrackFavourite(doc_, settings_.UndoDepth, state_.Tools, width);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &TToolPanel::PadFavouriteChosen, this, [this](int32_t outer, int32_t drill) {
    ChoosePadFavourite(doc_, settings_.UndoDepth, state_.Tools, outer, drill);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &TToolPanel::SmdFavouriteChosen, this, [this](int32_t width, int32_t height) {
    ChooseSmdFavourite(doc_, settings_.UndoDepth, state_.Tools, width, height);
    AfterToolValueCommand();
  });
  connect(toolPanel_, &TToolPanel::FavouriteAddRequested, this, &TForm1::FavouriteAdd);
  connect(toolPanel_, &TToolPanel::FavouriteRemoveRequested, this, &TForm1::FavouriteRemove);

  // Each spin edit is tied to the tool value it edits; the clearance field lives in the status
  // panel, not the tool panel.
  const std::pair<TLumvekSpinEdit60*, TToolField> fields[] = {
      {toolPanel_->SE_Breite, TToolField::TrackWidth}, {toolPanel_->SE_Aussen, TToolField::PadOuter},
      {toolPanel_->SE_Innen, TToolField::PadDrill},    {toolPanel_->SE_SMDPad_X, TToolField::SmdX},
      {toolPanel_->SE_SMDPad_Y, TToolField::SmdY},     {status_->SE_FreistanzOffset, TToolField::Clearance}};
  for (const auto& [field, which] : fields) {
    // Copied so each lambda captures its own field value.
    const TToolField f = which;
    field->OnBackup = [this, f] { ToolFieldBackup(f); };
    field->OnEditChange = [this, f] { ToolFieldChanged(f); };
  }
}

void TForm1::UnitChanged(bool mil) {
  settings_.Mil = mil;
  View().SetUnitMil(mil);
  toolPanel_->RebuildFavourites(settings_, mil);
  toolPanel_->GridButton()->setText(QString::fromStdString(GridButtonCaption(View().Grid(), mil)));
  // Re-runs CursorMoved with the last position so the shown coordinates switch unit at once.
  if (cursor_) CursorMoved(*cursor_);
}

void TForm1::SplashTimerTimer() {
  splashTimer_.stop();
  View().PaintBox()->setFocus();
  // The panels come with later issues; their widths and visibility flags are
  // kept in the settings and written back unchanged.
  RefreshHelpLine();
}

// shown_ makes FormShow run only on the first show, not when the window is shown again later.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

// In export mode the export runs and the window closes through a zero-delay timer, so close
// happens after the show event has finished. Otherwise the command-line document is opened only if
// it names a regular file; the error_code overload makes a bad path return false instead of
// throwing.
void TForm1::FormShow() {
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

int TForm1::RunCommandLineExport() {
  const TBatchExportResult result = RunBatchExport(commandLine_, ReadCamSettings(ini_));
  if (!result.Message.empty()) asker_->Tell({ProgramName(), result.Message, TMessageIcon::Error});
  return result.Status;
}

void TForm1::closeEvent(QCloseEvent* event) {
  // FormCloseQuery: closing only when the document may be closed.
  if (!ExportMode() && !CloseDocument()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// Export mode writes no settings, so a command-line export leaves the settings file untouched.
void TForm1::FormClose() {
  autoSaveTimer_.stop();
  if (!ExportMode()) WriteSettings();
}

// The tool values, the unit and the window placement are copied into settings_ before saving. The
// geometry is stored only for a normal window, so a maximised or minimised window keeps its last
// normal placement.
void TForm1::WriteSettings() {
  const TToolValues& v = state_.Tools.Current;
  settings_.Track = v.TrackWidth;
  settings_.Circle1 = v.PadOuter;
  settings_.Circle2 = v.PadDrill;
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
  if (gerberDlg_) gerberDlg_->WriteSettings(ini_);
  if (lochDlg_) lochDlg_->WriteSettings(ini_);
  try {
    ini_.Save(settingsFolder_ + SettingsFileName);
  } catch (const TFileError&) {
    // A settings file that cannot be written does not stop the close.
  }
}

// Every status tip event is consumed here. During an autosave ordinary tips are ignored, while the
// knob marker still shows KnobHoverText.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // L_Hilfetext shows the hint of the control under the mouse; the knobs
    // of the spin edits carry a marker that stands for their help text.
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (tip == QLatin1String(TLumvekSpinEdit60::KnobHint))
      status_->L_Hilfetext->setText(QString::fromStdString(KnobHoverText()));
    else if (!autosaving_)
      status_->L_Hilfetext->setText(tip);
    return true;
  }
  return QMainWindow::event(event);
}

// The pointer is confined while a track, zone, circle or rectangle is being drawn, or in text or
// place mode whether drawing or not, and only while this window is active with no modal dialog or
// popup open.
bool TForm1::PointerConfined() const {
  const int mode = state_.ToolMode;
  const bool drawing = state_.Drawing && (mode == ModeTrack || mode == ModeZone || mode == ModeCircle ||
                                          mode == ModeRectangle);
  return (drawing || mode == ModeText || mode == ModePlace) && isActiveWindow() &&
         !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

// For a 400 × 300 paint box the inner rectangle runs from (1,1) to (397,297); a pointer that left
// at (450,120) is moved to (397,120). It returns true only if the pointer really arrived there.
bool TForm1::ConfinePointer() {
  // While something is drawn or placed the pointer stays in the drawing area:
  // it is put back where it left (where the platform lets a program move it).
  if (!PointerConfined()) return false;
  QWidget* box = View().PaintBox();
  const QRect inside = box->rect().adjusted(1, 1, -2, -2);
  if (inside.isEmpty()) return false;
  const QPoint at = box->mapFromGlobal(QCursor::pos());
  const QPoint back(std::clamp(at.x(), inside.left(), inside.right()), std::clamp(at.y(), inside.top(), inside.bottom()));
  QCursor::setPos(box->mapToGlobal(back));
  return box->mapFromGlobal(QCursor::pos()) == back;
}

// The mode text is always set as the paint box's status tip, so hovering shows it through event();
// the label itself is written only while the pointer is over the box or the label is empty, and
// not during an autosave or a knob drag.
void TForm1::RefreshHelpLine() {
  const QString modeText = QString::fromStdString(StatusText());
  View().PaintBox()->setStatusTip(modeText);
  if (autosaving_) return;
  if (TLumvekSpinEdit60::KnobDragActive()) {
    status_->L_Hilfetext->setText(QString::fromStdString(KnobDragText()));
    return;
  }
  QWidget* box = View().PaintBox();
  if (box->underMouse() || status_->L_Hilfetext->text().isEmpty()) status_->L_Hilfetext->setText(modeText);
}

// The key panel is shown when the mode needs it or during a coarse knob drag, and it is given the
// current Ctrl and Shift state.
void TForm1::RefreshKeyPanel() {
  const bool dragged = TLumvekSpinEdit60::KnobDragActive();
  const bool visible = KeyPanelVisible(state_.ToolMode, toolStatus_.Moving) ||
                       (dragged && TLumvekSpinEdit60::KnobDragCoarse());
  status_->KeyPanel->setVisible(visible);
  status_->KeyPanel->Show(ctrlHeld_, shiftHeld_, dragged, state_.Drawing);
}

void TForm1::SetTitle() { setWindowTitle(QString::fromStdString(WindowTitle(doc_.FileName))); }

// Recomputes commandFlags_ and applies them. The one-step board moves share the flags of the moves
// to the ends. New, copy and save commands are disabled without an active board, which overrides
// the unconditional enabling in ConnectMenu.
void TForm1::UpdateCommands() {
  commandFlags_ = ComputeCommandFlags(doc_, state_.ToolMode, !clipboard_.empty());
  const TCommandFlags& f = commandFlags_;
  const TMainMenu& m = menu_;
  m.TB_Undo->setEnabled(f.Undo);
  m.TB_Redo->setEnabled(f.Redo);
  m.Zoomvorher2->setEnabled(f.ZoomPrevious);
  m.ZoomalleObjekte1->setEnabled(f.ZoomObjects);
  m.ZoomaufMarkierung1->setEnabled(f.SelectionPresent);
  m.Allesmarkieren1->setEnabled(f.SelectAll);
  m.Platinelschen1->setEnabled(f.DeleteBoard);
  m.Platinenachrechts1->setEnabled(f.MoveBoardRight);
  m.Platineeinsnachrechts1->setEnabled(f.MoveBoardRight);
  m.Platinenachlinks1->setEnabled(f.MoveBoardLeft);
  m.Platineeinsnachlinks1->setEnabled(f.MoveBoardLeft);
  const bool haveBoard = doc_.Active() != nullptr;
  for (QAction* boardCommand : {m.NeuePlatine1, m.Platinekopieren1, m.PlatineSpeichern, m.SB_Save, m.Speichernals1})
    boardCommand->setEnabled(haveBoard);
  UpdateEditCommands();
}

// The view redraws first, then the outside-board check and the command states follow the new
// elements.
void TForm1::ElementsChanged() {
  View().BoardChanged();
  NoteElementsChanged();
  UpdateCommands();
}

void TForm1::NoteElementsChanged() {
  // Looking for units outside the board walks every element: it is done when
  // the elements change, not on every selection or mode change.
  unitsOutsideBoard_ = doc_.Active() && HasUnitsOutsideBoard(*doc_.Active());
}

// Saves the view's current position into the active board's settings; does nothing without an
// active board.
void TForm1::StoreActiveView() {
  if (TBoard* board = doc_.Active()) View().StoreViewInto(board->Settings);
}

// The ShowMessage callback captures this, so the context must not be used after the window is
// gone.
TCamCommandContext TForm1::CamContext() {
  TCamCommandContext context;
  context.Parent = this;
  context.Document = &doc_;
  context.Settings = &settings_;
  context.Mil = unit_.Mil();
  context.Colours = scheme_;
  context.ShowMessage = [this](const QString& text) {
    asker_->Tell({ProgramName(), text.toStdString(), TMessageIcon::Information});
  };
  return context;
}

void TForm1::Gerber274Xerzeugen1Click() {
  if (!doc_.Active()) return;
  // The dialog keeps its choices while the program runs.
  if (!gerberDlg_) gerberDlg_ = std::make_unique<TGerberDlg>(ini_, unit_, this);
  ShowGerberExport(*gerberDlg_, CamContext());
}

void TForm1::Bohrdaten1Click() {
  if (!doc_.Active()) return;
  // The drill export leaves any other tool mode first.
  if (state_.ToolMode != ModeEdit) SetToolMode(ModeEdit);
  if (!lochDlg_) lochDlg_ = std::make_unique<TLochDlg>(ini_, this);
  ExportDrillFile(*lochDlg_, CamContext());
}

void TForm1::BohrungenAuflisten1Click() {
  if (doc_.Active()) ShowDrillList(CamContext());
}

}  // namespace lumvek
