// A small double-sided board drawn by hand in the real main window, as a
// person would: pads, a track between them (caught on the pad centres), an
// SMD pad, a zone, a circle, a text, a track on the other side; the pads made
// a component and moved with the track following; every step undone and
// redone; saved and read again.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "editor/window/mainwindow.h"
#include "files/documentreader.h"
#include "model/components.h"
#include "model/undo.h"
#include "render/viewstate.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// SetUp shows the window and waits until it is active, because QTest's mouse and key events go to
// the canvas widget. The zoom, scroll and grid fixed here decide how At maps millimetres to
// pixels, so every click lands where the assertions expect it.
class HandDrawnBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::FreshTestFolder("hand-drawn");
    form_ = testing::StartTestWindow(folder_, asker_);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->View().SetZoom(0.002);
    form_->View().ScrollTo(0, 0);
    // At scales millimetres by 10000, so this grid of 10000 world units is one millimetre and
    // every clicked point lies on it.
    form_->View().SetGrid(10000);
    box_ = form_->View().Canvas();
    box_->setFocus();
  }
  Board& ActiveBoard() { return *form_->Document().Active(); }
  // Converts millimetres to world units (1 mm = 10000), then to screen pixels through the view as
  // it is at the call, rounded to the nearest pixel; At(20, -20) asks WorldToScreen for (200000,
  // -200000).
  QPoint At(double xMm, double yMm) {
    const ScreenPoint p = WorldToScreen(form_->View().View(), xMm * 10000, yMm * 10000);
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
  }
  // Moves the mouse before clicking, so the canvas sees the position as a hover first, as with a
  // real mouse.
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseMove(box_, p);
    QTest::mouseClick(box_, button, m, p);
  }
  // Passes through the midpoint, so the canvas sees at least one move with the button held between
  // press and release.
  void Drag(QPoint from, QPoint to) {
    QTest::mouseMove(box_, from);
    QTest::mousePress(box_, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(box_, (from + to) / 2);
    QTest::mouseMove(box_, to);
    QTest::mouseRelease(box_, Qt::LeftButton, Qt::NoModifier, to);
  }
  // Adds the bool comparison as 0 or 1 for each element of the active board.
  size_t Count(int kind) {
    size_t n = 0;
    for (const auto& e : ActiveBoard().Objects) n += e->Kind == kind;
    return n;
  }

  std::string folder_;
  // Shared with the window; a test queues each answer, name or dialog result before the action
  // that asks for it.
  std::shared_ptr<testing::ScriptedAsker> asker_ = std::make_shared<testing::ScriptedAsker>();
  std::unique_ptr<MainWindow> form_;
  QWidget* box_ = nullptr;
};

TEST_F(HandDrawnBoard, DrawGroupMoveUndoRedoSaveAndReopen) {
  // A fresh board draws on LayerC2, so the pads and the first track go on that side.
  ASSERT_EQ(ActiveBoard().Settings.ActiveLayer, LayerC2);
  form_->Modes().SetToolMode(ModePad);
  Click(At(20, -20));
  Click(At(40, -20));
  form_->Modes().SetToolMode(ModeTrack);
  form_->Host().SetBendMode(4);
  Click(At(20.4, -20.3));  // caught on the pad centre
  Click(At(39.7, -20.2));
  // A right click on the last point ends the track.
  Click(At(39.7, -20.2), Qt::RightButton);
  form_->Modes().SetToolMode(ModeSmdPad);
  Click(At(60, -20));
  form_->Modes().SetToolMode(ModeZone);
  // The fourth click returns to the first point, which closes the zone's outline.
  for (QPoint p : {At(10, -40), At(30, -40), At(30, -50), At(10, -40)}) Click(p);
  form_->Modes().SetToolMode(ModeCircle);
  Drag(At(50, -40), At(55, -40));
  TextDialogValues text;
  text.Text = "IN";
  // The first text dialog places "IN". The tool then asks again, and the empty second answer
  // cancels it, which leaves edit mode as asserted below.
  asker_->TextDialogs.push_back(text);
  asker_->TextDialogs.push_back(std::nullopt);
  form_->Modes().SetToolMode(ModeText);
  Click(At(10, -60));
  ASSERT_EQ(form_->Modes().Mode(), ModeEdit);
  // The second track goes on LayerC1, the other side, and is checked as the last element.
  form_->Layers().SetActiveLayer(LayerC1);
  form_->Modes().SetToolMode(ModeTrack);
  Click(At(70, -20));
  Click(At(70, -35));
  Click(At(70, -35), Qt::RightButton);
  form_->Modes().SetToolMode(ModeEdit);

  EXPECT_EQ(Count(KindPad), 2u);
  EXPECT_EQ(Count(KindTrack), 2u);
  EXPECT_EQ(Count(KindSmdPad), 1u);
  EXPECT_EQ(Count(KindZone), 1u);
  EXPECT_EQ(Count(KindCircle), 1u);
  EXPECT_EQ(Count(KindText), 1u);
  // Objects keeps creation order: two pads, then this track at index 2.
  const Element& bottomTrack = *ActiveBoard().Objects[2];
  ASSERT_EQ(bottomTrack.Kind, KindTrack);
  EXPECT_EQ(bottomTrack.Layer, LayerC2);
  // 20 mm and -20 mm at 10000 units per millimetre give (200000, -200000).
  EXPECT_EQ(bottomTrack.Points.front(), (PointF{200000, -200000})) << "caught on the pad centre";
  EXPECT_EQ(bottomTrack.Points.back(), (PointF{400000, -200000}));
  EXPECT_EQ(ActiveBoard().Objects.back()->Layer, LayerC1) << "the other side";

  // The two pads become a component; moving one pad moves both, the track follows.
  DeselectAll(ActiveBoard().Objects);
  // The pads are selected directly in the model. ElementsChanged then passes the new selection on
  // to the window before the component command reads it.
  ActiveBoard().Objects[0]->Selected = ActiveBoard().Objects[1]->Selected = 1;
  form_->Host().ElementsChanged();
  // The Ok answer covers a question the component command may ask. The scripted component editor
  // names the component's head J1 and reports it applied.
  asker_->Answers.push_back(Answer::Ok);
  asker_->Components.push_back([](ElementList& list, uint16_t c) {
    ComponentHead(list, c)->Text = "J1";
    return ComponentDialogOutcome::Applied;
  });
  form_->Edits().EditComponent(-1);
  const uint16_t component = ActiveBoard().Objects[0]->Component;
  // A non-zero component number shows that the first pad now belongs to a component.
  ASSERT_NE(component, 0);
  // With rubber banding on, a moved pad drags the track end on it, as the assertions on the track
  // after the move show.
  form_->State().RubberBandLevel = 1;
  // The pads lie on LayerC2, so the click at their centre must be made with that layer active to
  // hit them.
  form_->Layers().SetActiveLayer(LayerC2);
  DeselectAll(ActiveBoard().Objects);
  form_->Host().ElementsChanged();
  Click(At(20, -20));  // selects the whole component
  // Dragging from -20 mm to -30 mm moves both pads to y = -300000.
  Drag(At(20, -20), At(20, -30));
  EXPECT_FLOAT_EQ(ActiveBoard().Objects[0]->Y, -300000);
  EXPECT_FLOAT_EQ(ActiveBoard().Objects[1]->Y, -300000);
  EXPECT_EQ(bottomTrack.Points.front(), (PointF{200000, -300000})) << "the track end followed its pad";
  EXPECT_EQ(bottomTrack.Points.back(), (PointF{400000, -300000}));

  DeselectAll(ActiveBoard().Objects);  // undo and redo leave nothing selected
  // The description is taken with nothing selected, because the board after redo has no selection
  // and would not compare equal otherwise.
  const std::string finished = testing::DescribeBoard(ActiveBoard());
  const size_t steps = ActiveBoard().UndoSteps.size();
  // Eight elements (two pads, two tracks, the SMD pad, the zone, the circle and the text), plus
  // the component and the move, give 10.
  EXPECT_EQ(steps, 10u) << "one step per element, the component and the move";
  // Undo and redo run through the menu actions, the same path a user takes.
  for (size_t i = 0; i < steps; ++i) form_->Menu().UndoAction->trigger();
  EXPECT_TRUE(ActiveBoard().Objects.empty());
  EXPECT_FALSE(form_->Menu().UndoAction->isEnabled());
  for (size_t i = 0; i < steps; ++i) form_->Menu().RedoAction->trigger();
  EXPECT_EQ(testing::DescribeBoard(ActiveBoard()), finished);

  const std::string path = folder_ + "hand.lvk6";
  // SaveAs takes its file name from this queued entry instead of a file dialog.
  asker_->FileNames.push_back(path);
  ASSERT_TRUE(form_->Documents().SaveAs());
  EXPECT_FALSE(form_->Document().Modified);
  LayoutDocument reread;
  ReadDocumentFile(reread, path, false);
  EXPECT_EQ(testing::DescribeBoard(*reread.Active()), testing::DescribeBoard(ActiveBoard()));
  // The component number kept from before the save finds the same head in the document read back,
  // with its text.
  EXPECT_EQ(ComponentHead(reread.Active()->Objects, component)->Text, "J1");
}

}  // namespace
}  // namespace lumvek
