// The drawing and editing tools inside the real main window: mouse clicks on
// the drawing area, keys, the text dialog, the node menu and undo.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "edit/selectionrules.h"
#include "editor/bars/statuspanel.h"
#include "editor/view/boardview.h"
#include "editor/window/mainwindow.h"
#include "model/language.h"
#include "model/undo.h"
#include "render/viewstate.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// Each test gets an active, focused window whose view is fixed at a known zoom and scroll, so
// millimetre positions map to stable pixels.
class MainWindowDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = testing::StartTestWindow(testing::FreshTestFolder("window-drawing"), asker_);
    form_->show();
    // The window must be active and the canvas focused so that key clicks such as Escape and
    // Delete reach the canvas.
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    BoardView& view = form_->View();
    // A zoom of 0.002 pixels per unit turns 10000 units (1 mm) into 20 pixels; scrolling to (0, 0)
    // fixes where the board origin appears.
    view.SetZoom(0.002);
    view.ScrollTo(0, 0);
    view.SetGrid(10000);  // 1 mm = 20 pixels
    // The canvas receives every mouse and key event in these tests.
    box_ = view.Canvas();
    box_->setFocus();
  }
  void TearDown() override { form_.reset(); }

  Board& ActiveBoard() { return *form_->Document().Active(); }
  // The pixel of a board point given in millimetres.
  QPoint At(double xMm, double yMm) {
    // Maps through the window's current view, so the result is only valid for the zoom and scroll
    // set in SetUp.
    const ScreenPoint p = WorldToScreen(form_->View().View(), xMm * 10000, yMm * 10000);
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    // The cursor is moved before the click, so the canvas sees a move to the point first, as it
    // would with a real mouse.
    QTest::mouseMove(box_, p);
    QTest::mouseClick(box_, button, Qt::NoModifier, p);
  }

  std::shared_ptr<testing::ScriptedAsker> asker_ = std::make_shared<testing::ScriptedAsker>();
  std::unique_ptr<MainWindow> form_;
  QWidget* box_ = nullptr;
};

TEST_F(MainWindowDrawing, TrackByClicksThenUndoAndRedo) {
  form_->Modes().SetToolMode(ModeTrack);
  // With bend mode 4 the test expects exactly the three clicked points as the track's nodes, with
  // no bends added.
  form_->Host().SetBendMode(4);
  Click(At(10, -10));
  Click(At(30, -10));
  Click(At(30, -30));
  Click(At(30, -30), Qt::RightButton);
  ASSERT_EQ(ActiveBoard().Objects.size(), 1u);
  const Element& track = *ActiveBoard().Objects[0];
  EXPECT_EQ(track.Kind, KindTrack);
  // The clicked millimetre positions come back in board units, for example (10, −10) mm becomes
  // (100000, −100000).
  EXPECT_EQ(track.Points, (std::vector<PointF>{{100000, -100000}, {300000, -100000}, {300000, -300000}}));
  EXPECT_EQ(track.Layer, ActiveBoard().Settings.ActiveLayer);
  EXPECT_TRUE(form_->Document().Modified);
  EXPECT_EQ(form_->Modes().Mode(), ModeTrack) << "a right click while drawing only finishes the track";
  // No track is in progress now, so this right click leaves track mode.
  Click(At(50, -50), Qt::RightButton);
  EXPECT_EQ(form_->Modes().Mode(), ModeEdit) << "a right click while idle returns to edit mode";

  // The whole track is removed by a single undo step, and redo brings it back whole.
  form_->Menu().UndoAction->trigger();
  EXPECT_TRUE(ActiveBoard().Objects.empty());
  form_->Menu().RedoAction->trigger();
  EXPECT_EQ(ActiveBoard().Objects.size(), 1u);
}

TEST_F(MainWindowDrawing, EscapeWithOneNodeLeavesNothingBehind) {
  form_->Modes().SetToolMode(ModeTrack);
  Click(At(10, -10));
  EXPECT_TRUE(form_->State().Drawing);
  // With only one node placed, Escape cancels the track without adding an element or an undo step.
  QTest::keyClick(box_, Qt::Key_Escape);
  EXPECT_TRUE(ActiveBoard().Objects.empty());
  EXPECT_TRUE(ActiveBoard().UndoSteps.empty());
  EXPECT_EQ(form_->Modes().Mode(), ModeEdit);
}

TEST_F(MainWindowDrawing, PadsThenSelectAndDeleteWithTheKey) {
  form_->Modes().SetToolMode(ModePad);
  Click(At(20, -20));
  Click(At(40, -20));
  ASSERT_EQ(ActiveBoard().Objects.size(), 2u);
  EXPECT_EQ(ActiveBoard().Objects[0]->Kind, KindPad);
  form_->Modes().SetToolMode(ModeEdit);
  Click(At(20, -20));
  // A click on the first pad in edit mode selects just index 0.
  EXPECT_EQ(SelectedIndices(ActiveBoard().Objects), (std::vector<int>{0}));
  QTest::keyClick(box_, Qt::Key_Delete);
  ASSERT_EQ(ActiveBoard().Objects.size(), 1u);
  // The pad left is the second one, at 40 mm, which is 400000 units.
  EXPECT_FLOAT_EQ(ActiveBoard().Objects[0]->X, 400000);
}

TEST_F(MainWindowDrawing, TextFromTheDialogIsPlacedByAClick) {
  TextDialogValues values;
  values.Text = "LED";
  // The asker answers text dialogs in order: the first returns "LED", the second is cancelled.
  asker_->TextDialogs.push_back(values);
  asker_->TextDialogs.push_back(std::nullopt);  // the dialog opens again for the next text
  form_->Modes().SetToolMode(ModeText);
  EXPECT_EQ(form_->Modes().Mode(), ModeText);
  QTest::mouseMove(box_, At(20, -40));
  Click(At(20, -40));
  ASSERT_EQ(ActiveBoard().Objects.size(), 1u);
  EXPECT_EQ(ActiveBoard().Objects[0]->Text, "LED");
  EXPECT_FALSE(ActiveBoard().Objects[0]->Strokes.empty());
  // The cancelled second dialog, not the click itself, is what ends text mode.
  EXPECT_EQ(form_->Modes().Mode(), ModeEdit) << "the second dialog was cancelled";
}

TEST_F(MainWindowDrawing, NodeMenuRemovesANode) {
  auto track = NewTrack(4000, ActiveBoard().Settings.ActiveLayer);
  // The nodes are at (10, −10), (20, −10) and (20, −20) mm, so the right click at (20, −10) mm
  // hits the middle node.
  for (PointF p : {PointF{100000, -100000}, PointF{200000, -100000}, PointF{200000, -200000}}) AddPoint(*track, p);
  ActiveBoard().Objects.push_back(std::move(track));
  ActiveBoard().Objects[0]->Selected = 1;
  // The track is selected directly, and the refresh lets the right click find the node of a
  // selected track.
  form_->Host().ElementsChanged();
  // The hook receives the node menu when it opens and triggers the menu's first action.
  form_->Menus().SetNodeMenuHook([](QMenu& menu) {
    ASSERT_EQ(menu.objectName(), "NodeMenu");
    ASSERT_TRUE(menu.actions().front()->isEnabled());
    menu.actions().front()->trigger();  // Remove node
  });
  Click(At(20, -10), Qt::RightButton);
  EXPECT_EQ(ActiveBoard().Objects[0]->Points.size(), 2u);
  // Removing the node adds one undo step and leaves two nodes.
  EXPECT_EQ(ActiveBoard().UndoSteps.size(), 1u);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

TEST_F(MainWindowDrawing, UndoDuringAMoveEndsTheMoveFirst) {
  form_->Modes().SetToolMode(ModePad);
  Click(At(20, -20));
  form_->Modes().SetToolMode(ModeEdit);
  Click(At(20, -20));
  ASSERT_EQ(SelectedIndices(ActiveBoard().Objects), (std::vector<int>{0}));
  // The press and moves on the selected pad start a drag that is never released before the undo.
  QTest::mousePress(box_, Qt::LeftButton, Qt::NoModifier, At(20, -20));
  QTest::mouseMove(box_, At(30, -20));
  QTest::mouseMove(box_, At(40, -20));
  ASSERT_TRUE(form_->State().Drawing) << "moving";
  // Undo first ends the move, which leaves no step of its own, and then undoes the last step: the
  // pad's creation.
  form_->Menu().UndoAction->trigger();  // as Ctrl+Z in the middle of the drag
  EXPECT_FALSE(form_->State().Drawing);
  EXPECT_TRUE(ActiveBoard().Objects.empty()) << "the pad's creation was undone";
  QTest::mouseMove(box_, At(50, -20));
  QTest::mouseRelease(box_, Qt::LeftButton, Qt::NoModifier, At(50, -20));
  // The late release finds no move in progress and changes nothing.
  EXPECT_TRUE(ActiveBoard().Objects.empty());
  EXPECT_TRUE(RedoAvailable(form_->Document()));
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

TEST_F(MainWindowDrawing, SavingWhileDrawingFinishesTheTrackFirst) {
  const std::string path = testing::FreshTestFolder("window-drawing-save") + "board.lvk6";
  form_->Modes().SetToolMode(ModeTrack);
  form_->Host().SetBendMode(4);
  Click(At(10, -10));
  Click(At(30, -10));
  ASSERT_TRUE(form_->State().Drawing);
  // The asker supplies this path when the save dialog asks for a file name.
  asker_->FileNames.push_back(path);
  ASSERT_TRUE(form_->Documents().SaveAs());
  EXPECT_FALSE(form_->State().Drawing) << "the track was finished before the list was cleaned";
  ASSERT_EQ(ActiveBoard().Objects.size(), 1u);
  EXPECT_EQ(ActiveBoard().Objects[0]->Points.size(), 2u);
  // A track with one node is dropped at the right click, so the board keeps only the saved track.
  Click(At(50, -50));  // a new track starts; nothing refers to the saved one
  Click(At(50, -50), Qt::RightButton);
  EXPECT_EQ(ActiveBoard().Objects.size(), 1u) << "a one-node track is discarded";
}

TEST_F(MainWindowDrawing, NewBoardWhilePlacingReturnsToEditMode) {
  form_->Modes().SetToolMode(ModePad);
  Click(At(10, -10));
  // With nothing selected the copy does nothing; the pad is then selected directly and copied for
  // real.
  form_->Menu().CopyAction->trigger();  // nothing selected: nothing copied
  ActiveBoard().Objects[0]->Selected = 1;
  form_->Host().ElementsChanged();
  form_->Menu().CopyAction->trigger();
  form_->Menu().PasteAction->trigger();
  // Pasting switches to place mode, in which the copy is still to be put down.
  ASSERT_EQ(form_->Modes().Mode(), ModePlace);
  QTest::mouseMove(box_, At(40, -40));
  NewBoardRequest request;
  // The asker answers the new-board dialog with a default request.
  asker_->NewBoards.push_back(request);
  form_->Menu().AddBoardAction->trigger();
  EXPECT_EQ(form_->Modes().Mode(), ModeEdit);
  EXPECT_EQ(form_->Document().Boards.size(), 2u);
  EXPECT_TRUE(form_->Document().Active()->Objects.empty());
}

}  // namespace
}  // namespace lumvek
