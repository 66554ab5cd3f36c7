/*
 * Checks the board view: scroll bars over a virtual paint area, painting against the board
 * painter, zoom commands with a history kept per board, zoom-mode clicks and frames, the hand-off
 * of the mouse to tool handlers, wheel zoom, middle-button panning, scrolling near the edges while
 * dragging, and grid selection. The fixture shows a 600 × 450 view of a 100 × 80 mm board with two
 * pads and replaces the view's clock, so each call returns a time 1 ms later. Events go straight
 * to the canvas through the testing helpers, and results are read back from the view state.
 */
#include "editor/view/boardview.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "edit/gridvalues.h"
#include "editor/view/viewtesting.h"
#include "geometry/padshapes.h"
#include "render/boardpainter.h"
#include "render/qtconvert.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// A 100 × 80 mm board with two pads, shown in a view of about 600 × 450 pixels.
class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_ = std::make_unique<BoardView>();
    view_->resize(600, 450);
    view_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    board_ = BoardWithPads(1000000, 800000, {{200000, -200000}, {600000, -500000}});
    view_->SetBoard(board_.get());
    // The clock counts nanoseconds; a fixed clock would put every wheel event after the first
    // inside the ignored gap tested below.
    view_->Clock = [this] { return clock_ += 1000000; };  // 1 ms between wheel events
  }

  QWidget* Box() const { return view_->Canvas(); }
  const ViewState& View() const { return view_->View(); }
  // The board point under a canvas pixel, used to check that zooms and pans keep it in place.
  PointF Under(QPoint at) const { return ScreenToWorld(View(), at.x(), at.y()); }

  // A known view in the middle of the board.
  void StartAt(double zoom, int scrollX, int scrollY) {
    view_->SetZoom(zoom);
    view_->ScrollTo(scrollX, scrollY);
    // These are assertions, so a zoom or scroll that the view clamps stops the test instead of
    // skewing the numbers that follow.
    ASSERT_EQ(View().Zoom, zoom);
    ASSERT_EQ(View().ScrollX, scrollX);
    ASSERT_EQ(View().ScrollY, scrollY);
  }

  std::unique_ptr<BoardView> view_;
  std::unique_ptr<Board> board_;
  int64_t clock_ = 0;
};

void ExpectSameView(const ViewState& actual, const ViewState& expected, const std::string& what) {
  // Only zoom and scroll are compared; the other ViewState fields are ignored.
  EXPECT_EQ(actual.Zoom, expected.Zoom) << what;
  EXPECT_EQ(actual.ScrollX, expected.ScrollX) << what;
  EXPECT_EQ(actual.ScrollY, expected.ScrollY) << what;
}

TEST_F(BoardViewTest, ScrollBarsSpanTheVirtualPaintArea) {
  // Up to a 500 mm board at the largest zoom: ten million pixels across, while
  // the drawing widget stays as large as the client area.
  const struct {
    int32_t width, height;
    double zoom;
  } cases[] = {{1000000, 800000, 0.001}, {1000000, 800000, 0.0123}, {5000000, 3000000, 2.0}};
  for (const auto& c : cases) {
    board_->Settings.Width = c.width;
    board_->Settings.Height = c.height;
    view_->BoardSettingsChanged();
    view_->SetZoom(c.zoom);
    const PixelSize area = PaintAreaSize(View());
    // The maximum is the part of the paint area beyond the client, never below zero, and a single
    // step is a sixteenth of the client size.
    EXPECT_EQ(view_->horizontalScrollBar()->maximum(), std::max(0, area.Width - View().ClientWidth)) << c.zoom;
    EXPECT_EQ(view_->verticalScrollBar()->maximum(), std::max(0, area.Height - View().ClientHeight)) << c.zoom;
    EXPECT_EQ(view_->horizontalScrollBar()->singleStep(), View().ClientWidth / 16);
    EXPECT_EQ(view_->verticalScrollBar()->singleStep(), View().ClientHeight / 16);
    EXPECT_EQ(Box()->size(), QSize(View().ClientWidth, View().ClientHeight));
  }
  // The last case: 5000000 units at zoom 2.0 are ten million pixels, plus one.
  EXPECT_EQ(PaintAreaSize(View()).Width, 10000001);
  // The drawing widget keeps the viewport's size, however large the paint area grows.
  EXPECT_EQ(Box()->size(), view_->viewport()->size());
  // Moving a scroll bar scrolls the view.
  QSignalSpy changed(view_.get(), &BoardView::ViewChanged);
  view_->horizontalScrollBar()->setValue(9000000);
  view_->verticalScrollBar()->setValue(1234);
  EXPECT_EQ(View().ScrollX, 9000000);
  EXPECT_EQ(View().ScrollY, 1234);
  // Each scroll bar change emits one ViewChanged.
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(BoardViewTest, PaintBoxShowsThePartOfTheBoardAtTheScrollPosition) {
  StartAt(0.002, 150, 170);
  const QImage shown = Box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage expected;
  BoardPainter painter(*board_, View(), view_->Colours(), view_->DisplaySettings());
  // Paint sizes the empty image itself; the size check comes before the pixel comparison.
  painter.Paint(expected);
  ASSERT_EQ(shown.size(), expected.size());
  EXPECT_TRUE(shown == expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(BoardViewTest, SelectionChangesRepaintOnlyTheirPartsAndMatchAFullFrame) {
  StartAt(0.002, 150, 170);
  // Objects 0 and 1 are the fixture's pads, so the track becomes index 2.
  auto track = NewTrack(5000, LayerC1);
  AddPoint(*track, {250000, -250000});
  AddPoint(*track, {400000, -300000});
  board_->Objects.push_back(std::move(track));
  view_->BoardChanged();
  // After this first full frame, later grabs repaint only what the selection changed, and the
  // result must still match a full repaint.
  Box()->grab();  // a first full frame
  auto fullFrame = [&] {
    QImage expected;
    BoardPainter painter(*board_, View(), view_->Colours(), view_->DisplaySettings());
    painter.Paint(expected);
    return expected.convertToFormat(QImage::Format_RGB32);
  };
  // One element, then a second (the handles of the first go), then none.
  for (std::vector<int> selected : {std::vector<int>{2}, std::vector<int>{2, 0}, std::vector<int>{}}) {
    // Every flag is cleared first, so each case sets exactly its own selection.
    for (size_t i = 0; i < board_->Objects.size(); ++i) board_->Objects[i]->Selected = 0;
    for (int i : selected) board_->Objects[i]->Selected = 1;
    view_->SelectionChanged();
    const QImage shown = Box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == fullFrame()) << selected.size() << " selected";
  }
}

TEST_F(BoardViewTest, ZoomStopsAtTheLimits) {
  // Each ZoomInAt adds a history entry, including the calls that stay at MaxZoom.
  for (int i = 0; i < 40; ++i) view_->ZoomInAt({500000, -400000});
  EXPECT_EQ(View().Zoom, MaxZoom);
  EXPECT_EQ(board_->ZoomHistory.size(), 40u);

  const QPoint at(300, 200);
  // Sixty notches out stop between MinZoom and the wheel's own limit; one more changes nothing,
  // and sixty notches in reach MaxZoom without touching the history.
  for (int i = 0; i < 60; ++i) Wheel(Box(), at, false);
  const double lowest = View().Zoom;
  EXPECT_LE(lowest, WheelZoomOutLimit);
  EXPECT_GE(lowest, MinZoom);
  Wheel(Box(), at, false);
  EXPECT_EQ(View().Zoom, lowest);
  for (int i = 0; i < 60; ++i) Wheel(Box(), at, true);
  EXPECT_EQ(View().Zoom, MaxZoom);
  EXPECT_EQ(board_->ZoomHistory.size(), 40u);  // the wheel keeps no history
}

TEST_F(BoardViewTest, ZoomHistoryBelongsToEachBoard) {
  auto other = BoardWithPads(500000, 500000, {});
  QSignalSpy historyChanged(view_.get(), &BoardView::ZoomHistoryChanged);
  StartAt(0.002, 300, 200);
  const ViewState first = View();
  // ZoomInAt and ZoomOutCentre each record the view they leave, which gives two entries.
  view_->ZoomInAt({400000, -300000});
  const ViewState second = View();
  view_->ZoomOutCentre();
  EXPECT_EQ(board_->ZoomHistory.size(), 2u);
  EXPECT_TRUE(view_->CanZoomPrevious());

  // The other board has its own empty history, and its ZoomBoard entry stays with it.
  view_->SetBoard(other.get());
  EXPECT_FALSE(view_->CanZoomPrevious());
  view_->ZoomPrevious();  // nothing to go back to on this board
  view_->ZoomBoard();
  EXPECT_EQ(other->ZoomHistory.size(), 1u);
  EXPECT_EQ(board_->ZoomHistory.size(), 2u);

  view_->SetBoard(board_.get());
  // Going back restores the views in reverse order: first the one before ZoomOutCentre, then the
  // one before ZoomInAt.
  view_->ZoomPrevious();
  ExpectSameView(View(), second, "one back");
  view_->ZoomPrevious();
  ExpectSameView(View(), first, "two back");
  EXPECT_FALSE(view_->CanZoomPrevious());
  EXPECT_GE(historyChanged.count(), 7);
}

TEST_F(BoardViewTest, ZoomCommandsFitTheBoardTheElementsAndTheSelection) {
  StartAt(0.005, 1000, 800);
  ViewState before = View();
  view_->ZoomBoard();
  EXPECT_EQ(View().Zoom, LimitedZoom(BoardFitZoom(before)));

  before = View();
  view_->ZoomObjects();
  // Pads of radius 0.8 mm at (20, −20) and (60, −50) mm.
  const RectI all{192000, -508000, 608000, -192000};
  ExpectSameView(View(), *ZoomedToObjects(before, all), "objects");

  before = View();
  board_->Objects[1]->Selected = 1;
  view_->ZoomSelection();
  // The selected pad is the second one, 600000 ± 8000 by −500000 ± 8000; the extent of all
  // elements is passed as well.
  ExpectSameView(View(), *ZoomedToSelection(before, RectI{592000, -508000, 608000, -492000}, all, 80), "selection");
  // The board, objects and selection commands each added one entry.
  EXPECT_EQ(board_->ZoomHistory.size(), 3u);
}

TEST_F(BoardViewTest, ZoomObjectsAndSelectionOnDegenerateExtentsDoNothing) {
  // Extents 48 and 8 units wide leave the view and the history as they were, just like having no
  // extent at all.
  const struct {
    const char* what;
    bool objects;       // zoom objects (else zoom selection)
    float firstRadius;  // 0: no elements at all
    bool firstSelected;
  } cases[] = {
      {"no elements", true, 0, false},
      {"one pad 48 units wide", true, 24, false},
      {"nothing selected", false, 8000, false},
      {"selected pad 8 units wide", false, 4, true},
  };
  for (const auto& c : cases) {
    board_->Objects.clear();
    if (c.firstRadius > 0) {
      board_->Objects.push_back(NewPad({200000, -200000}, c.firstRadius, 0, 1, LayerC1));
      board_->Objects.back()->Selected = c.firstSelected;
      // Zoom selection: a second, large element that is not selected.
      if (!c.objects) board_->Objects.push_back(NewPad({600000, -500000}, 8000, 0, 1, LayerC1));
    }
    view_->BoardChanged();
    StartAt(0.002, 300, 200);
    // The history is cleared after StartAt, so only the zoom command could add entries.
    board_->ZoomHistory.clear();
    const ViewState before = View();
    if (c.objects)
      view_->ZoomObjects();
    else
      view_->ZoomSelection();
    ExpectSameView(View(), before, c.what);
    EXPECT_TRUE(board_->ZoomHistory.empty()) << c.what;
  }
}

TEST_F(BoardViewTest, SwitchingBoardsRestoresEachView) {
  auto other = BoardWithPads(500000, 400000, {});
  // Each board keeps its own grid, zoom, scroll and zero point in its settings.
  board_->Settings.Grid = 25400;
  board_->Settings.Zoom = 0.01;
  board_->Settings.ScrollX = 1000;
  board_->Settings.ScrollY = 500;
  other->Settings.Grid = 5000;
  other->Settings.Zoom = 0.004;
  other->Settings.ScrollX = 100;
  other->Settings.ScrollY = 50;
  other->Settings.ZeroX = 1000;
  other->Settings.ZeroY = -2000;

  QSignalSpy gridChanged(view_.get(), &BoardView::GridChanged);
  view_->SetBoard(board_.get());
  EXPECT_EQ(view_->Grid(), 25400);
  ExpectSameView(View(), ViewState{0.01, 1000, 500}, "applied");
  // GridChanged carries the new grid as its first argument.
  EXPECT_EQ(gridChanged.takeLast().at(0).toDouble(), 25400);

  view_->SetZoom(0.02);
  view_->ScrollTo(4321, 1234);
  view_->SetGrid(6350);
  view_->SetHalfGrid(true);  // Shift held while switching: the full grid is kept
  // StoreViewInto writes the full grid of 6350, not the halved one, together with the zoom and
  // scroll in force.
  view_->StoreViewInto(board_->Settings);
  EXPECT_EQ(board_->Settings.Grid, 6350);
  EXPECT_EQ(board_->Settings.Zoom, 0.02);
  EXPECT_EQ(board_->Settings.ScrollX, 4321);
  EXPECT_EQ(board_->Settings.ScrollY, 1234);

  view_->SetBoard(other.get());
  EXPECT_EQ(view_->Grid(), 5000);
  // Changing boards ends the half grid.
  EXPECT_FALSE(view_->HalfGrid());
  ExpectSameView(View(), ViewState{0.004, 100, 50}, "other");
  EXPECT_EQ(View().BoardWidth, 500000);
  // The other board's zero point becomes the grid origin.
  EXPECT_EQ(View().GridOrigin, (PointI{1000, -2000}));
  view_->StoreViewInto(other->Settings);

  view_->SetBoard(board_.get());
  EXPECT_EQ(view_->Grid(), 6350);
  // The values stored before the switch come back, not the board's first settings.
  ExpectSameView(View(), ViewState{0.02, 4321, 1234}, "back");
  EXPECT_EQ(View().BoardWidth, 1000000);
}

// From zoom 0.002 scrolled to 300, 200 on the 584 × 434 pixel canvas. A click
// zooms in by 1.4 centred on the board point under the pointer: (200, 150) is
// (250000, −175000), at zoom 0.0028 that is 700, 490 pixels, minus half the
// canvas (292, 217) gives scroll 408, 273. A frame zooms so that it fills the
// canvas (factor min(584 / 200, 434 / 150), zoom kept to three digits) centred
// on its middle; scroll positions round half to even (1155.5 → 1156). The right
// button zooms out by 1.4 about the canvas centre (296000, −208500).
TEST_F(BoardViewTest, ZoomModeClicksAndFrames) {
  // Zoom mode and photo view mode must behave alike for every case.
  for (ToolMode mode : {ModeZoom, ModePhotoView}) {
    const struct {
      const char* what;
      QPoint press, release;
      Qt::MouseButton button;
      ViewState expected;
    } cases[] = {
        {"click", {200, 150}, {200, 150}, Qt::LeftButton, {0.0028, 408, 273}},
        {"frame", {100, 100}, {300, 250}, Qt::LeftButton, {0.00579, 1156, 869}},
        {"frame drawn backwards", {300, 250}, {120, 90}, Qt::LeftButton, {0.00542, 1090, 786}},
        {"small frame is a click", {100, 100}, {106, 140}, Qt::LeftButton, {0.0028, 276, 259}},  // at the release
        {"right click", {50, 50}, {50, 50}, Qt::RightButton, {0.00143, 131, 81}},
    };
    for (const auto& c : cases) {
      int toolEvents = 0;
      // Counts the calls to the tool; zoom-mode clicks and frames must never reach it.
      view_->ToolMouseHandler = [&](BoardMouseAction, const BoardMouseEvent&) { return ++toolEvents, true; };
      view_->SetToolMode(mode);
      board_->ZoomHistory.clear();
      // StartAt runs after the clear, so SetZoom and ScrollTo must add no entries for the count of
      // one to hold.
      StartAt(0.002, 300, 200);
      ASSERT_EQ(Box()->size(), QSize(584, 434));
      Press(Box(), c.press, c.button);
      Move(Box(), c.release, c.button);
      Release(Box(), c.release, c.button);
      // Backwards frame: corners (300, 250) and (120, 90) span 180 × 160 pixels, so the factor is
      // min(3.24, 2.71) and the zoom 0.00542. Its middle (210, 170) is (255000, −185000), and 1382
      // − 292 and 1003 − 217 round to 1090, 786. Right click: 296000 × 0.00143 = 423.3 and 208500
      // × 0.00143 = 298.2, less half the canvas, give 131, 81.
      ExpectSameView(View(), c.expected, c.what);
      EXPECT_EQ(board_->ZoomHistory.size(), 1u) << c.what;
      EXPECT_EQ(toolEvents, 0) << c.what;
    }
  }
}

TEST_F(BoardViewTest, ZoomFrameIsDrawnOverTheLastFrameWhileDragging) {
  view_->SetToolMode(ModeZoom);
  StartAt(0.002, 300, 200);
  const QColor highlight = ToQColor(HighlightColour(view_->Colours()));
  Press(Box(), {100, 100}, Qt::LeftButton);
  Move(Box(), {300, 250}, Qt::LeftButton);
  const QImage dragging = Box()->grab().toImage();
  // Dashes along the edges: count the highlight pixels on the top edge.
  int onTop = 0;
  // The frame is dashed, so more than 60 of the 201 top-edge pixels is enough.
  for (int x = 100; x <= 300; ++x) onTop += dragging.pixelColor(x, 100) == highlight;
  EXPECT_GT(onTop, 60);
  EXPECT_NE(dragging.pixelColor(200, 175), highlight);  // the inside is the board
  view_->SetToolMode(ModeEdit);                         // leaving the mode drops the frame
  const QImage after = Box()->grab().toImage();
  int left = 0;
  for (int x = 100; x <= 300; ++x) left += after.pixelColor(x, 100) == highlight;
  // No highlight remains, and the zoom is untouched.
  EXPECT_EQ(left, 0);
  EXPECT_EQ(View().Zoom, 0.002);
}

TEST_F(BoardViewTest, ZoomModeClickBesideTheBoardZoomsAtTheNearestBoardPoint) {
  view_->SetToolMode(ModeZoom);
  StartAt(0.0004, 0, 0);  // the board is 400 × 320 pixels, smaller than the client
  Click(Box(), {500, 400}, Qt::LeftButton);
  // Zoom 0.00056 centred on the corner (1000000, −800000): 560 − 292 and
  // 448 − 217 pixels, which the scroll range (the board is now 560 × 448
  // pixels) limits to 0 and 15.
  ExpectSameView(View(), ViewState{0.00056, 0, 15}, "corner");
}

TEST_F(BoardViewTest, OtherModesHandTheMouseToTheTool) {
  std::vector<std::string> log;
  view_->ToolMouseHandler = [&](BoardMouseAction action, const BoardMouseEvent& e) {
    // Indexed by the action's value, in the order press, move, release, double.
    const char* names[] = {"press", "move", "release", "double"};
    log.push_back(std::string(names[int(action)]) + " " + std::to_string(int(e.Button)) + " " +
                  std::to_string(int(e.World.x)) + "," + std::to_string(int(e.World.y)));
    return true;
  };
  view_->SetToolMode(ModeTrack);
  StartAt(0.01, 1000, 500);  // pixel (50, 20) is board point (105000, −52000)
  Press(Box(), {50, 20}, Qt::LeftButton);
  Move(Box(), {60, 20}, Qt::LeftButton);
  Release(Box(), {60, 20}, Qt::LeftButton);
  SendMouse(Box(), QEvent::MouseButtonDblClick, {60, 20}, Qt::LeftButton, Qt::LeftButton);
  // Pixel 60 across is (60 + 1000) / 0.01 = 106000.
  EXPECT_EQ(log, (std::vector<std::string>{"press 1 105000,-52000", "move 0 106000,-52000", "release 1 106000,-52000",
                                           "double 1 106000,-52000"}));
  EXPECT_EQ(View().Zoom, 0.01);
}

TEST_F(BoardViewTest, WheelKeepsTheBoardPointUnderThePointer) {
  // Offscreen the pointer cannot be moved: the view scrolls instead.
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  const struct {
    QPoint at;
    bool up;
  } cases[] = {{{100, 80}, true}, {{500, 400}, true}, {{300, 200}, false}, {{50, 420}, false}, {{580, 10}, false}};
  for (const auto& c : cases) {
    StartAt(0.004, 1500, 1200);
    const PointF before = Under(c.at);
    Wheel(Box(), c.at, c.up);
    // One notch zooms by 1.3 either way, within the zoom limits.
    EXPECT_EQ(View().Zoom, LimitedZoom(c.up ? 0.004 * 1.3 : 0.004 / 1.3)) << c.at.x();
    const PointF after = Under(c.at);
    // The point under the pointer may drift by at most one pixel, which is 1 / zoom units.
    EXPECT_NEAR(after.x, before.x, 1 / View().Zoom) << c.at.x() << " " << c.up;
    EXPECT_NEAR(after.y, before.y, 1 / View().Zoom) << c.at.y() << " " << c.up;
  }
}

TEST_F(BoardViewTest, WheelMovesThePointerWhereThePlatformCan) {
  std::vector<QPoint> movedTo;
  // Records the global position and reports that the pointer was moved.
  view_->MovePointer = [&](QPoint global) { return movedTo.push_back(global), true; };
  StartAt(0.004, 1500, 1200);
  const QPoint at(100, 80);
  const PointF point = Under(at);
  ASSERT_EQ(point, (PointF{400000, -320000}));  // (100 + 1500) / 0.004, −(80 + 1200) / 0.004
  Wheel(Box(), at, true);
  // Zoomed in by 1.3 centred on the point (2080 − 292, 1664 − 217 pixels), and
  // the pointer follows the point.
  ExpectSameView(View(), ViewState{0.0052, 1788, 1447}, "centred");
  ASSERT_EQ(movedTo.size(), 1u);
  const ScreenPoint s = WorldToScreen(View(), point);
  // The pointer goes to the point's new canvas pixel, rounded, in global coordinates.
  EXPECT_EQ(movedTo[0], Box()->mapToGlobal(QPoint(int(std::lround(s.x)), int(std::lround(s.y)))));
}

TEST_F(BoardViewTest, WheelEventsCloserThanAFiftiethOfAMillisecondAreIgnored) {
  // 40 µs, 100 µs and 49.999 µs after the last handled event.
  std::deque<int64_t> times{1000000, 1040000, 1100000, 1149999};
  // Each call takes the next time from the queue.
  view_->Clock = [&] {
    const int64_t t = times.front();
    times.pop_front();
    return t;
  };
  StartAt(0.004, 1500, 1200);
  std::vector<double> zooms;
  for (int i = 0; i < 4; ++i) {
    Wheel(Box(), {300, 200}, true);
    zooms.push_back(View().Zoom);
  }
  const double once = LimitedZoom(0.004 * 1.3), twice = LimitedZoom(once * 1.3);
  // The second event, 40 µs after the first, and the fourth, 49.999 µs after the third, are
  // ignored. The third, 100 µs after the last handled event, zooms again.
  EXPECT_EQ(zooms, (std::vector<double>{once, once, twice, twice}));
}

TEST_F(BoardViewTest, MiddleButtonPans) {
  StartAt(0.01, 2000, 1500);
  const PointF grabbed = Under({300, 200});
  Press(Box(), {300, 200}, Qt::MiddleButton);
  EXPECT_TRUE(view_->IsPanning());
  Move(Box(), {280, 190}, Qt::MiddleButton);
  Move(Box(), {250, 170}, Qt::MiddleButton);
  // The pointer moved by (−50, −30) pixels, so the scroll grows by 50 and 30.
  EXPECT_EQ(View().ScrollX, 2050);
  EXPECT_EQ(View().ScrollY, 1530);
  EXPECT_EQ(Under({250, 170}), grabbed);  // the board followed the pointer
  Wheel(Box(), {250, 170}, true, Qt::MiddleButton);
  EXPECT_EQ(View().Zoom, 0.01);  // no wheel zoom while panning
  Release(Box(), {250, 170}, Qt::MiddleButton);
  EXPECT_FALSE(view_->IsPanning());
  Move(Box(), {100, 100}, Qt::NoButton);
  // After the release, moves no longer scroll.
  EXPECT_EQ(View().ScrollX, 2050);
  EXPECT_EQ(View().ScrollY, 1530);
}

TEST_F(BoardViewTest, LeftDragsScrollNearTheEdges) {
  std::vector<PointF> moves;
  view_->ToolMouseHandler = [&](BoardMouseAction action, const BoardMouseEvent& e) {
    if (action == BoardMouseAction::Move) moves.push_back(e.World);
    return true;
  };
  view_->SetToolMode(ModeEdit);
  StartAt(0.01, 2000, 1500);
  // Three pixels inside the right edge; one step is 584 / 16 = 36 pixels.
  const int right = View().ClientWidth - 3, step = View().ClientWidth / 16;
  QSignalSpy scrolled(view_.get(), &BoardView::AutoScrolled);
  Move(Box(), {right, 200}, Qt::NoButton);  // near the edge without a drag: nothing
  EXPECT_EQ(View().ScrollX, 2000);
  Press(Box(), {300, 200}, Qt::LeftButton);
  moves.clear();
  Move(Box(), {right, 200}, Qt::LeftButton);
  EXPECT_EQ(View().ScrollX, 2000 + step);
  EXPECT_EQ(View().ScrollY, 1500);
  ASSERT_EQ(scrolled.count(), 1);
  // AutoScrolled carries the scroll in x, then in y.
  EXPECT_EQ(scrolled.at(0).at(0).toInt(), step);
  EXPECT_EQ(scrolled.at(0).at(1).toInt(), 0);
  // The tool saw the move, then the board point now under the held pointer.
  ASSERT_EQ(moves.size(), 2u);
  // 36 pixels at zoom 0.01 are 3600 units between the two moves.
  EXPECT_FLOAT_EQ(moves[1].x - moves[0].x, step / 0.01);
  // Within the 30 ms pacing a further move does not scroll at once.
  Move(Box(), {right + 1, 200}, Qt::LeftButton);
  EXPECT_EQ(View().ScrollX, 2000 + step);
  Release(Box(), {right + 1, 200}, Qt::LeftButton);
}

TEST_F(BoardViewTest, GridKeysSelectTheStoredGrids) {
  const std::array<int32_t, 9> hotkeys{10002545, 10001275, 10006354, 10031753, 10158752,
                                       20793754, 23968753, 10001005, 10000105};
  const double expected[] = {25400, 12700, 6350, 3175, 1587.5, 793.75, 396.875, 10000, 1000};
  QSignalSpy gridChanged(view_.get(), &BoardView::GridChanged);
  for (int digit = 1; digit <= 9; ++digit) {
    // Each digit from 1 to 9 selects the grid stored for it in the hotkey array.
    view_->SelectGridKey(digit, hotkeys);
    EXPECT_NEAR(view_->Grid(), expected[digit - 1], 1e-9) << digit;
  }
  EXPECT_EQ(gridChanged.count(), 9);
  view_->SelectGridKey(9, hotkeys);  // the grid in force: nothing happens
  // Digits outside 1 to 9 are ignored.
  view_->SelectGridKey(0, hotkeys);
  view_->SelectGridKey(10, hotkeys);
  EXPECT_EQ(gridChanged.count(), 9);
  EXPECT_NEAR(view_->Grid(), 1000, 1e-9);
}

TEST_F(BoardViewTest, ShiftHalvesTheGridOnce) {
  using M = Qt::KeyboardModifiers;
  // One Shift press halves the grid, and repeating it does not halve again. Releasing Shift or
  // adding Ctrl restores the full grid, while Alt with Shift still halves it.
  const struct {
    std::vector<M> sequence;
    double grid;
  } cases[] = {
      {{Qt::ShiftModifier}, 6350},
      {{Qt::ShiftModifier, Qt::ShiftModifier}, 6350},
      {{Qt::ShiftModifier, Qt::NoModifier}, 12700},
      {{Qt::ShiftModifier, Qt::ShiftModifier | Qt::ControlModifier}, 12700},
      {{Qt::ShiftModifier | Qt::ControlModifier}, 12700},
      {{Qt::ShiftModifier | Qt::AltModifier}, 6350},
  };
  for (const auto& c : cases) {
    // Each case starts from the full 12700 grid, which also ends any half grid left by the case
    // before.
    view_->SetGrid(12700);
    for (M m : c.sequence) view_->ApplyModifiers(m);
    EXPECT_EQ(view_->Grid(), c.grid) << c.sequence.size();
    // The view state's grid follows the halving.
    EXPECT_EQ(View().Grid, c.grid);
    EXPECT_EQ(view_->HalfGrid(), c.grid == 6350);
  }
  // A new grid ends the half grid.
  view_->SetGrid(25400);
  EXPECT_FALSE(view_->HalfGrid());
  // The half grid has already ended, so releasing Shift leaves the new grid.
  view_->ApplyModifiers(Qt::NoModifier);
  EXPECT_EQ(view_->Grid(), 25400);
}

}  // namespace
}  // namespace lumvek
