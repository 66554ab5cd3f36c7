// Stand-ins for classes and functions that are built on other branches (the
// board view with its rulers, mini map and grid menu; the editor settings
// store; the new-board and project dialogs), so that the main window builds
// and runs until they are merged. The view paints the visible part of the
// board without scrolling. This whole file goes when the real ones land.
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "editor/boardarea.h"
#include "editor/boardminimap.h"
#include "editor/boardview.h"
#include "editor/coordinatedisplay.h"
#include "editor/editorsettings.h"
#include "editor/favourites.h"
#include "editor/gridmenu.h"
#include "editor/newboarddialog.h"
#include "editor/projectinfodialog.h"
#include "geometry/rounding.h"
#include "render/boardpainter.h"
#include "render/gridvalues.h"

namespace lumvek {

namespace {

// Per-view state kept outside TBoardView in the views map; each member looks its entry up with
// operator[], which creates a default entry for a pointer not yet stored. FullGrid is the grid
// without halving and Half says whether Grid() halves it.
struct TViewStub {
  TBoard* Board = nullptr;
  TViewState View;
  bool Half = false;
  double FullGrid = 12700;
  TColourScheme Scheme = StandardColourScheme();
  TDisplayOptions Options;
  QWidget* Paint = nullptr;
};
// Entries are created by the TBoardView constructor and erased by its destructor.
std::map<const TBoardView*, TViewStub> views;

class TStubPaintBox : public QWidget {
 public:
  // StrongFocus lets the paint box take keyboard focus; mouse tracking makes moves without a held
  // button reach mouseMoveEvent and so CursorMoved.
  explicit TStubPaintBox(TBoardView* view) : QWidget(view), view_(view) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    TViewStub& s = views[view_];
    QPainter painter(this);
    if (!s.Board) {
      painter.fillRect(rect(), Qt::black);
      return;
    }
    // The client size is refreshed from the widget at each paint, so World() uses the size of the
    // last paint.
    s.View.ClientWidth = width();
    s.View.ClientHeight = height();
    QImage frame;
    TBoardPainter(*s.Board, s.View, s.Scheme, s.Options).Paint(frame);
    painter.drawImage(0, 0, frame);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // CursorMoved is emitted before the tool handler sees the move.
    emit view_->CursorMoved(World(e));
    Forward(TBoardMouseAction::Move, e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Focus is taken on every press so that following key presses go to the drawing area.
    setFocus();
    Forward(TBoardMouseAction::Press, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override { Forward(TBoardMouseAction::Release, e); }
  void leaveEvent(QEvent*) override { emit view_->CursorLeft(); }

 private:
  TPointF World(QMouseEvent* e) const {
    return ScreenToWorld(views[view_].View, e->position().x(), e->position().y());
  }
  void Forward(TBoardMouseAction action, QMouseEvent* e) {
    // Without a handler the event is dropped; the handler's boolean result is not used here.
    if (!view_->ToolMouseHandler) return;
    TBoardMouseEvent event{World(e), e->position().toPoint(), e->button(), e->buttons(), e->modifiers()};
    view_->ToolMouseHandler(action, event);
  }
  TBoardView* view_;
};

}  // namespace

TBoardView::TBoardView(QWidget* parent) : QScrollArea(parent) {
  TViewStub& s = views[this];
  s.Paint = new TStubPaintBox(this);
  // widgetResizable makes the paint box follow the viewport's size.
  setWidget(s.Paint);
  setWidgetResizable(true);
}

TBoardView::~TBoardView() { views.erase(this); }

void TBoardView::SetBoard(TBoard* board) {
  TViewStub& s = views[this];
  s.Board = board;
  // A nullptr board keeps the previous grid and view state; only the signals and repaint follow.
  if (board) {
    s.FullGrid = board->Settings.Grid;
    s.Half = false;
    // A new board always starts with the half grid off and its view built from its settings and
    // the current paint box size.
    s.View = ViewOfBoard(board->Settings, s.Paint->width(), s.Paint->height());
  }
  // GridChanged comes before ViewChanged, so grid captions update before frames and rulers redraw.
  emit GridChanged(Grid());
  emit ViewChanged();
  s.Paint->update();
}

TBoard* TBoardView::Board() const { return views[this].Board; }

// The full grid is stored, never the halved one, so a later SetBoard restores the grid without
// halving.
void TBoardView::StoreViewInto(TBoardSettings& settings) const {
  const TViewStub& s = views[this];
  settings.Grid = s.FullGrid;
  settings.Zoom = s.View.Zoom;
  settings.ScrollX = s.View.ScrollX;
  settings.ScrollY = s.View.ScrollY;
}

// Although const, View() copies the board's size and zero point into the stored view state on each
// call, so callers see current settings.
const TViewState& TBoardView::View() const {
  TViewStub& s = views[this];
  if (s.Board) {
    s.View.BoardWidth = s.Board->Settings.Width;
    s.View.BoardHeight = s.Board->Settings.Height;
    s.View.GridOrigin = {s.Board->Settings.ZeroX, s.Board->Settings.ZeroY};
  }
  return s.View;
}

void TBoardView::SetZoom(double zoom, std::optional<TPointF> centre) {
  TViewStub& s = views[this];
  // The qualified name calls the free lumvek::SetZoom, not this member, and replaces the whole
  // view state with its result.
  s.View = lumvek::SetZoom(s.View, zoom, centre);
  emit ViewChanged();
  s.Paint->update();
}

void TBoardView::PushZoomHistory() {
  TViewStub& s = views[this];
  // Without a board nothing is recorded and ZoomHistoryChanged is not emitted.
  if (!s.Board) return;
  s.Board->ZoomHistory.push_back({s.View.Zoom, s.View.ScrollX, s.View.ScrollY});
  emit ZoomHistoryChanged();
}

void TBoardView::ZoomBoard() {
  // The history is pushed before the zoom changes, so ZoomPrevious returns to the state before the
  // fit.
  PushZoomHistory();
  SetZoom(BoardFitZoom(View()));
}

void TBoardView::ZoomObjects() { ZoomBoard(); }
void TBoardView::ZoomSelection(int) { ZoomBoard(); }

void TBoardView::ZoomPrevious() {
  TViewStub& s = views[this];
  // An empty history returns without any signal; otherwise the last entry is removed and its zoom
  // and scroll are restored as stored.
  if (!s.Board || s.Board->ZoomHistory.empty()) return;
  const TZoomEntry entry = s.Board->ZoomHistory.back();
  s.Board->ZoomHistory.pop_back();
  s.View.Zoom = entry.Zoom;
  s.View.ScrollX = entry.ScrollX;
  s.View.ScrollY = entry.ScrollY;
  emit ZoomHistoryChanged();
  emit ViewChanged();
  s.Paint->update();
}

void TBoardView::ZoomInAt(TPointF centre) {
  PushZoomHistory();
  // Example: zoom 1.0 becomes 1.4 around the given board point.
  SetZoom(View().Zoom * 1.4, centre);
}

void TBoardView::ZoomOutCentre() {
  PushZoomHistory();
  // No centre is passed, so the zoom keeps the current view centre; 1.4 becomes 1.0.
  SetZoom(View().Zoom / 1.4);
}

double TBoardView::Grid() const {
  const TViewStub& s = views[this];
  // Example: FullGrid 12700 with the half grid on gives 6350.
  return s.Half ? s.FullGrid / 2 : s.FullGrid;
}

void TBoardView::SetGrid(double units) {
  TViewStub& s = views[this];
  s.FullGrid = units;
  s.Half = false;
  // View.Grid receives the full value, since the half grid has just been cleared.
  s.View.Grid = units;
  emit GridChanged(Grid());
  s.Paint->update();
}

void TBoardView::SetHalfGrid(bool on) {
  TViewStub& s = views[this];
  // Setting the same state again emits nothing, so repeated Shift events do not re-announce the
  // grid.
  if (s.Half == on) return;
  s.Half = on;
  s.View.Grid = Grid();
  emit GridChanged(Grid());
}

bool TBoardView::HalfGrid() const { return views[this].Half; }

void TBoardView::SelectGridKey(int digit, const std::array<int32_t, 9>& gridHotkeys) {
  // Digits outside 1..9 are ignored; digit 1 reads gridHotkeys[0].
  if (digit < 1 || digit > 9) return;
  const auto mm = DecodeGridTag(gridHotkeys[digit - 1]);
  // The decoded value times 10000 gives board units; the grid is set only when it differs by more
  // than 1e-6, so GridChanged is not emitted for the grid already in use.
  if (mm && std::fabs(*mm * 10000 - views[this].FullGrid) > 1e-6) SetGrid(*mm * 10000);
}

// Only the view state changes; no repaint is asked for here.
void TBoardView::SetUnitMil(bool mil) { views[this].View.UnitMil = mil; }
void TBoardView::SetColourScheme(const TColourScheme& scheme) {
  views[this].Scheme = scheme;
  views[this].Paint->update();
}
void TBoardView::SetDisplayOptions(const TDisplayOptions& options) {
  views[this].Options = options;
  views[this].Paint->update();
}
void TBoardView::SetGridStyle(bool visible, bool dots, int marking) {
  TViewStub& s = views[this];
  s.View.GridVisible = visible;
  s.View.DotGrid = dots;
  s.View.GridMarking = marking;
  s.Paint->update();
}
void TBoardView::BoardChanged() { views[this].Paint->update(); }
void TBoardView::BoardSettingsChanged() {
  // Calling View() refreshes board size and zero point in the view state before the repaint.
  View();
  views[this].Paint->update();
}
QWidget* TBoardView::PaintBox() const { return views[this].Paint; }
void TBoardView::SetToolMode(int) {}

namespace {
// Each area's view and unit button, looked up by View() and UnitButton().
std::map<const TBoardArea*, std::pair<TBoardView*, QToolButton*>> areas;
}

TBoardArea::TBoardArea(TUnitSetting& unit, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QToolButton(this);
  button->setObjectName("SB_Einheit");
  button->setText(unit.Mil() ? "mil" : "mm");
  auto* view = new TBoardView(this);
  layout->addWidget(button, 0, Qt::AlignLeft);
  layout->addWidget(view, 1);
  areas[this] = {view, button};
  // The lambdas capture unit by reference, so the unit setting must outlive the area.
  connect(button, &QToolButton::clicked, this, [&unit] { unit.SetMil(!unit.Mil()); });
  // Every unit change updates the button caption and the view's coordinate unit together.
  unit.Subscribe([button, view](bool mil) {
    button->setText(mil ? "mil" : "mm");
    view->SetUnitMil(mil);
  });
}
TBoardView& TBoardArea::View() { return *areas[this].first; }
QAbstractButton& TBoardArea::UnitButton() { return *areas[this].second; }
void TBoardArea::ShowMarkers(TPointF) {}
void TBoardArea::HideMarkers() {}

TBoardMiniMap::TBoardMiniMap(TBoardView&, QWidget* parent) : QWidget(parent) { setFixedSize(82, 82); }

TGridMenu::TGridMenu(TBoardView& view, TUnitSetting& unit, TGridMenuSettings, QWidget* parent) : QMenu(parent) {
  for (int32_t tag : {23968753, 20793754, 10158752, 10031753, 10006354, 10001275, 10002545, 10005085}) {
    // A tag that fails to decode falls back to 1.27, giving 12700 units.
    const double units = DecodeGridTag(tag).value_or(1.27) * 10000;
    QAction* action = addAction(QString::fromStdString(FormatGridValue(units, unit.Mil())));
    // The view is captured by reference and must outlive the menu.
    connect(action, &QAction::triggered, this, [&view, units] { view.SetGrid(units); });
  }
}

TCoordinateTexts CoordinateTexts(TPointF point, TPointI zero, bool mil) {
  // Example: point.x 25400.5 with zero.x 400 gives 25000.5, rounded half to even to 25000.
  const int32_t x = RoundHalfEven(double(point.x) - zero.x);
  // The y distance is taken as a magnitude: point.y 100 with zero.y 5100 gives 5000.
  const int32_t y = std::abs(RoundHalfEven(double(point.y) - zero.y));
  return {FormatLength(x, mil), FormatLength(y, mil)};
}

std::string DefaultToolHotkeys(int language) { return language == 1 ? "ZTPSRQFNLCAXMVO" : "ZLPSRQFNTCAXMVO"; }

TEditorSettings DefaultEditorSettings(int language, const TSettingsPlaces& places) {
  TEditorSettings s;
  s.Hotkeys = DefaultToolHotkeys(language);
  s.GridHotkeys = {10002545, 10001275, 10006354, 10031753, 10158752, 20793754, 23968753, 10001005, 10000105};
  s.TrackFavourites = DefaultTrackFavourites();
  s.PadFavourites = DefaultPadFavourites();
  s.SmdFavourites = DefaultSmdFavourites();
  // All five folder settings start at the documents folder.
  for (TFolderSetting* f : {&s.LayoutFolder, &s.GerberFolder, &s.BitmapFolder, &s.VorlageFolder, &s.PltFolder})
    f->Last = places.DocumentsFolder;
  // Simple concatenation, so SettingsFolder must end with a path separator.
  s.MakroRoot = places.SettingsFolder + "Makros";
  return s;
}

TEditorSettings LoadEditorSettings(const TIniFile& ini, int language, const TSettingsPlaces& places) {
  TEditorSettings s = DefaultEditorSettings(language, places);
  s.Mil = ini.ReadBool("Optionen", "MIL", s.Mil);
  s.Hotkeys = ini.ReadString("Optionen", "Hotkeys", s.Hotkeys);
  // Entries are read from the highest index down; because AddRecentFile inserts at the front, MRU0
  // ends up first, and empty entries are skipped.
  for (int n = RecentFileCount - 1; n >= 0; --n) {
    const std::string file = ini.ReadString("MRU", "MRU" + std::to_string(n), "");
    if (!file.empty()) AddRecentFile(s, file);
  }
  return s;
}

void SaveEditorSettings(const TEditorSettings& s, TIniFile& ini) {
  ini.WriteBool("Optionen", "MIL", s.Mil);
  ini.WriteString("Optionen", "Hotkeys", s.Hotkeys);
  // The section is erased first so entries beyond the current list from an earlier save do not
  // survive.
  ini.EraseSection("MRU");
  for (size_t n = 0; n < s.RecentFiles.size(); ++n) ini.WriteString("MRU", "MRU" + std::to_string(n), s.RecentFiles[n]);
}

void AddRecentFile(TEditorSettings& s, const std::string& path) {
  // A path already in the list is moved to the front instead of duplicated; the list is then cut
  // to RecentFileCount.
  std::erase(s.RecentFiles, path);
  s.RecentFiles.insert(s.RecentFiles.begin(), path);
  if (s.RecentFiles.size() > size_t(RecentFileCount)) s.RecentFiles.resize(RecentFileCount);
}

TNeuDlg::TNeuDlg(TUnitSetting& unit, QWidget* parent) : QDialog(parent), unit_(unit) {}
void TNeuDlg::Reset(bool) {}
TNewBoardRequest TNeuDlg::Request() const { return {}; }
bool TNeuDlg::SizeTooBig() const { return false; }
QString TNeuDlg::SizeText() const { return {}; }
void TNeuDlg::ShowPage(TNewBoardPage page) { page_ = page; }
void TNeuDlg::accept() { QDialog::accept(); }
void TNeuDlg::UpdateSize() {}

TProjectInfoDlg::TProjectInfoDlg(QWidget* parent) : QDialog(parent) {}
void TProjectInfoDlg::SetInfo(const TProjectInfo&) {}
TProjectInfo TProjectInfoDlg::Info() const { return {}; }

std::optional<TNewBoardRequest> RunNewBoardDialog(QWidget*, TUnitSetting&, bool originTopLeft) {
  TNewBoardRequest request;
  request.OriginTopLeft = originTopLeft;
  return request;
}

bool RunProjectInfoDialog(QWidget*, TProjectInfo&) { return false; }

}  // namespace lumvek
