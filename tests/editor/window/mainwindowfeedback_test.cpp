// What the window tells the user while working in the drawing area: where the
// keyboard goes after a tool field, the modifier-key panel after a dialog took
// the key releases, the coordinate readouts, and the tabs while a new document
// is being set up.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "edit/coordinatedisplay.h"
#include "edit/gridvalues.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/boardtabs.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/view/boardview.h"
#include "editor/window/mainwindow.h"
#include "editor/window/windowtoolhost.h"
#include "files/documentwriter.h"
#include "files/wholefile.h"
#include "geometry/padshapes.h"
#include "render/viewstate.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// A script that also notes how many tabs the window shows while the
// new-board dialog is open.
class TabCountingAsker : public testing::ScriptedAsker {
 public:
  std::optional<NewBoardRequest> NewBoard(UnitSetting& unit, bool originTopLeft) override {
    if (Window) TabsDuringDialog = Window->Tabs().count();
    return ScriptedAsker::NewBoard(unit, originTopLeft);
  }
  MainWindow* Window = nullptr;
  int TabsDuringDialog = -1;
};

class MainWindowFeedback : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& arguments = {}) {
    form_ = testing::StartTestWindow(folder_, asker_, arguments);
    asker_->Window = form_.get();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    box_ = form_->View().Canvas();
    box_->setFocus();
  }
  void TearDown() override { form_.reset(); }

  Board& ActiveBoard() { return *form_->Document().Active(); }
  QString ReadoutX() const { return form_->Status().XLabel->text(); }
  QString ReadoutY() const { return form_->Status().YLabel->text(); }
  // The readout texts of a board point.
  std::pair<QString, QString> TextsOf(PointF p) {
    const Board& board = ActiveBoard();
    const CoordinateReadout texts = CoordinateTexts(p, {board.Settings.ZeroX, board.Settings.ZeroY}, false);
    return {QString::fromStdString("X: " + texts.X), QString::fromStdString("Y: " + texts.Y)};
  }
  QPoint PixelOf(PointF p) {
    const ScreenPoint s = WorldToScreen(form_->View().View(), p);
    return QPoint(int(std::lround(s.x)), int(std::lround(s.y)));
  }
  const KeyPanel& Keys() { return *form_->Status().Keys; }

  std::string folder_ = testing::FreshTestFolder("window-feedback");
  std::shared_ptr<TabCountingAsker> asker_ = std::make_shared<TabCountingAsker>();
  std::unique_ptr<MainWindow> form_;
  QWidget* box_ = nullptr;
};

TEST_F(MainWindowFeedback, ReturnInAToolFieldHandsTheKeysBackToTheDrawingArea) {
  Start();
  UnitSpinEdit* width = form_->Tools().WidthEdit;
  QTest::mouseClick(width->Edit(), Qt::LeftButton);
  ASSERT_TRUE(width->Edit()->hasFocus());
  QTest::keyClicks(width->Edit(), "0.8");
  QTest::keyClick(width->Edit(), Qt::Key_Return);
  EXPECT_EQ(width->GetWorldUnits(), 8000) << "Return takes the typed value";
  EXPECT_TRUE(box_->hasFocus()) << "the drawing area has the keyboard again";

  // A tool key reaches the drawing area's key handling at once.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
  EXPECT_EQ(form_->Modes().Mode(), ModeTrack);
}

TEST_F(MainWindowFeedback, TheKeyPanelFollowsTheKeysADialogReleased) {
  Start();
  form_->Modes().SetToolMode(ModePad);
  // Ctrl goes down over the drawing area; its release goes to a dialog
  // (here the width field stands in for it), so the drawing area never sees it.
  QTest::keyPress(box_, Qt::Key_Control, Qt::ControlModifier);
  ASSERT_TRUE(Keys().CtrlShownHeld());
  QTest::keyRelease(form_->Tools().WidthEdit->Edit(), Qt::Key_Control);
  EXPECT_TRUE(Keys().CtrlShownHeld()) << "nothing told the panel yet";

  // Getting the focus back reads the keys afresh.
  QEvent activated(QEvent::WindowActivate);
  QApplication::sendEvent(form_.get(), &activated);
  EXPECT_FALSE(Keys().CtrlShownHeld());

  // So does every pointer move, with the keys the move reports.
  QTest::keyPress(box_, Qt::Key_Shift, Qt::ShiftModifier);
  ASSERT_TRUE(Keys().ShiftShownHeld());
  ASSERT_TRUE(form_->View().HalfGrid());
  QTest::keyRelease(form_->Tools().WidthEdit->Edit(), Qt::Key_Shift);
  ASSERT_TRUE(Keys().ShiftShownHeld());
  QTest::mouseMove(box_, QPoint(101, 103));
  EXPECT_FALSE(Keys().ShiftShownHeld());
  EXPECT_FALSE(form_->View().HalfGrid()) << "the half grid ends with the Shift entry";
}

TEST_F(MainWindowFeedback, BothReadoutsShowTheCursorPointAlsoAfterAWheelZoom) {
  Start();
  BoardView& view = form_->View();
  view.SetZoom(0.002);  // 1 mm = 20 pixels
  view.ScrollTo(0, 0);
  view.SetGrid(10000);
  // A pad off the 1 mm grid catches the cursor point.
  const PointF pad{202300, -217500};
  ActiveBoard().Objects.push_back(NewPad(pad, 8000, 3000, FormRound, ActiveBoard().Settings.ActiveLayer));
  form_->Host().ElementsChanged();
  form_->Modes().SetToolMode(ModeTrack);

  QTest::mouseMove(box_, PixelOf({pad.x + 1500, pad.y - 1000}));
  const CrosshairState& crosshair = form_->Host().Crosshair();
  ASSERT_TRUE(crosshair.Drawn);
  EXPECT_EQ(crosshair.Position, pad) << "captured by the pad";
  EXPECT_EQ(std::make_pair(ReadoutX(), ReadoutY()), TextsOf(pad)) << "the status bar shows the captured point too";

  // Far from anything the cursor point is a grid point; a wheel notch zooms
  // out around the view centre, which moves the board under a pointer near
  // the corner, and both readouts follow without another pointer move.
  view.ZoomBoard();
  const QPoint corner(20, 20);
  QTest::mouseMove(box_, corner);
  const PointF before = crosshair.Position;
  QWheelEvent wheel(QPointF(corner), QPointF(box_->mapToGlobal(corner)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box_, &wheel);
  const PointF under = ScreenToWorld(view.View(), corner.x(), corner.y());
  const PointF expected = SnapToGrid(under, {ActiveBoard().Settings.ZeroX, ActiveBoard().Settings.ZeroY}, view.Grid());
  ASSERT_NE(expected, before) << "the zoom moved the board under the pointer";
  EXPECT_EQ(crosshair.Position, expected);
  EXPECT_EQ(std::make_pair(ReadoutX(), ReadoutY()), TextsOf(expected));
}

TEST_F(MainWindowFeedback, NewDocumentClearsTheTabsWithTheDrawingArea) {
  const std::string path = folder_ + "two.lvk6";
  WriteFileAtomically(path, EncodeDocument(testing::MakeFixtureDocument(), false));
  Start({path});
  ASSERT_GE(form_->Tabs().count(), 1);
  asker_->NewBoards.push_back(std::nullopt);  // the dialog is cancelled: the default board
  form_->Menu().NewDocumentAction->trigger();
  EXPECT_EQ(asker_->TabsDuringDialog, 0) << "the empty drawing area shows no tabs of the old document";
  EXPECT_EQ(form_->Tabs().count(), 1);
}

}  // namespace
}  // namespace lumvek
