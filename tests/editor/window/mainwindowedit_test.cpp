// The edit commands of the main window on the selection of the active board,
// through the menu: one undo step each, the enable rules and the questions.
#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

#include "edit/selectionrules.h"
#include "editor/window/mainwindow.h"
#include "geometry/padshapes.h"
#include "model/components.h"
#include "model/language.h"
#include "model/undo.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// Builds two pads at (10, −10) and (14, −10) mm on layer C2 and a track from the first pad down to
// (10, −30) mm, so indices 0, 1 and 2 stay fixed in each test.
class MainWindowEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = testing::StartTestWindow(testing::FreshTestFolder("window-edit"), asker_);
    Board& board = ActiveBoard();
    board.Objects.push_back(NewPad({100000, -100000}, 9000, 4000, FormRound, LayerC2));
    board.Objects.push_back(NewPad({140000, -100000}, 9000, 4000, FormRound, LayerC2));
    auto track = NewTrack(4000, LayerC2);
    AddPoint(*track, {100000, -100000});
    AddPoint(*track, {100000, -300000});
    board.Objects.push_back(std::move(track));
    // The refresh makes the menu's enabled states match the elements added directly above.
    form_->Host().ElementsChanged();
  }
  void TearDown() override { form_.reset(); }

  Board& ActiveBoard() { return *form_->Document().Active(); }
  Element& At(int i) { return *ActiveBoard().Objects[i]; }
  // Clears the whole selection first, so only the listed indices end up selected, then refreshes
  // the menu.
  void Select(std::initializer_list<int> indices) {
    DeselectAll(ActiveBoard().Objects);
    for (int i : indices) At(i).Selected = 1;
    form_->Host().ElementsChanged();
  }
  size_t UndoCount() { return ActiveBoard().UndoSteps.size(); }

  std::shared_ptr<testing::ScriptedAsker> asker_ = std::make_shared<testing::ScriptedAsker>();
  std::unique_ptr<MainWindow> form_;
};

TEST_F(MainWindowEdit, CommandsFollowTheSelection) {
  const MainMenu& m = form_->Menu();
  EXPECT_FALSE(m.CopyAction->isEnabled());
  EXPECT_FALSE(m.PasteAction->isEnabled());
  Select({0});
  EXPECT_TRUE(m.CopyAction->isEnabled());
  EXPECT_TRUE(m.RotateAction->isEnabled());
  // A single element is one unit, and grouping needs at least two.
  EXPECT_FALSE(m.GroupAction->isEnabled()) << "one unit";
  // The inner layer I1 does not exist on a two-layer board; the layer actions are indexed by layer
  // number minus one.
  EXPECT_FALSE(m.SetToLayerActions[LayerI1 - 1]->isEnabled()) << "a two-layer board";
  Select({0, 1});
  EXPECT_TRUE(m.GroupAction->isEnabled());
  m.GroupAction->trigger();
  EXPECT_EQ(At(0).Groups, std::vector<int32_t>{1});
  EXPECT_TRUE(m.UngroupAction->isEnabled());
  m.UngroupAction->trigger();
  EXPECT_TRUE(At(0).Groups.empty());
  // Grouping and ungrouping each added exactly one undo step.
  EXPECT_EQ(UndoCount(), 2u);
}

TEST_F(MainWindowEdit, CopyPasteAndDeleteWithUndo) {
  Select({0});
  form_->Menu().CopyAction->trigger();
  EXPECT_EQ(form_->Host().Clipboard().size(), 1u);
  EXPECT_EQ(UndoCount(), 0u) << "copying changes nothing";
  EXPECT_TRUE(form_->Menu().PasteAction->isEnabled());
  form_->Menu().PasteAction->trigger();
  EXPECT_EQ(form_->Modes().Mode(), ModePlace);
  // Pasting selects nothing on the board; the copy is only placed later.
  EXPECT_TRUE(SelectedIndices(ActiveBoard().Objects).empty());

  form_->Modes().SetToolMode(ModeEdit);
  Select({1});
  form_->Menu().DeleteAction->trigger();
  EXPECT_EQ(ActiveBoard().Objects.size(), 2u);
  EXPECT_EQ(UndoCount(), 1u);
  form_->Menu().UndoAction->trigger();
  EXPECT_EQ(ActiveBoard().Objects.size(), 3u);
}

TEST_F(MainWindowEdit, RotateUsesTheChosenAngleAndTracksFollowWithRubberBands) {
  // Rubber band level 1 makes track ends attached to moved pads follow them.
  form_->State().RubberBandLevel = 1;
  form_->Edits().SetRotationAngle(90, false);
  Select({0, 1});
  form_->Menu().RotateAction->trigger();
  // The expected value matches a quarter turn about the pads' midpoint at (12, −10) mm, which
  // moves pad 0 from x = 10 mm to x = 12 mm.
  EXPECT_NEAR(At(0).X, 120000, 1);
  EXPECT_NEAR(At(2).Points[0].x, At(0).X, 1) << "the attached track end follows its pad";
  EXPECT_NEAR(At(2).Points[0].y, At(0).Y, 1);
  EXPECT_EQ(UndoCount(), 1u);

  asker_->Texts.push_back("22.5");
  // The asker's text "22.5" becomes both the current angle and the stored user setting.
  form_->Edits().AskUserRotationAngle();
  EXPECT_DOUBLE_EQ(form_->Edits().RotationAngle(), 22.5);
  EXPECT_DOUBLE_EQ(form_->Settings().UserRotationAngle, 22.5);
}

TEST_F(MainWindowEdit, MirroringAComponentAsksFirst) {
  // Both pads belong to component 1, and mirroring a component asks for confirmation first.
  At(0).Component = At(1).Component = 1;
  Select({0, 1});
  asker_->Answers.push_back(Answer::Cancel);
  form_->Edits().MirrorSelectionCommand(true);
  // After the cancel there is no undo step and the pad has not moved.
  EXPECT_EQ(UndoCount(), 0u) << "cancelled";
  EXPECT_FLOAT_EQ(At(0).X, 100000);
  asker_->Answers.push_back(Answer::Ok);
  form_->Menu().ChangeSideAction->trigger();
  // After the Ok, changing side moves the pad from layer C2 to C1.
  EXPECT_EQ(At(0).Layer, LayerC1);
  EXPECT_EQ(UndoCount(), 1u);
}

TEST_F(MainWindowEdit, NameLayerAndComponent) {
  Select({0, 1});
  // The spaces around the name are trimmed before it is stored.
  asker_->Texts.push_back(std::string(" GND "));
  form_->Edits().RenameSelection();
  EXPECT_EQ(At(1).Name, "GND");
  form_->Menu().SetToLayerActions[LayerS1 - 1]->trigger();
  EXPECT_EQ(At(0).Layer, LayerS1);

  Select({0, 1});
  asker_->Answers.push_back(Answer::Ok);
  // The asker confirms first, then its component dialog reports a cancel.
  asker_->Components.push_back([](ElementList&, uint16_t) { return ComponentDialogOutcome::Cancelled; });
  const size_t before = ActiveBoard().Objects.size();
  // With −1 the selection becomes a new component; the checks below cover both a cancel and an
  // apply.
  form_->Edits().EditComponent(-1);
  EXPECT_EQ(ActiveBoard().Objects.size(), before) << "cancelling a new component undoes it";
  EXPECT_EQ(At(0).Component, 0);
  EXPECT_TRUE(SelectedIndices(ActiveBoard().Objects).empty()) << "nothing is selected after the undo";

  Select({0, 1});
  asker_->Answers.push_back(Answer::Ok);
  asker_->Components.push_back([](ElementList&, uint16_t) { return ComponentDialogOutcome::Applied; });
  form_->Edits().EditComponent(-1);
  // An applied dialog leaves a head element for the new component number.
  EXPECT_NE(ComponentHead(ActiveBoard().Objects, At(0).Component), nullptr);
}

TEST_F(MainWindowEdit, OriginOutsideAndSolderMask) {
  const size_t steps = UndoCount();
  form_->Edits().SetOriginCommand(OriginChoice::BottomLeft);
  // BottomLeft was already the origin, so no undo step is added.
  EXPECT_EQ(UndoCount(), steps) << "the origin was there already";
  form_->Edits().SetOriginCommand(OriginChoice::TopLeft);
  EXPECT_EQ(ActiveBoard().Settings.ZeroY, 0);
  EXPECT_EQ(UndoCount(), steps + 1);

  EXPECT_FALSE(form_->Menu().DeleteOutsideAction->isEnabled());
  // This pad lies at (−50, 50) mm, outside the board, which enables the delete-outside command.
  ActiveBoard().Objects.push_back(NewPad({-500000, 500000}, 9000, 4000, FormRound, LayerC2));
  form_->Host().ElementsChanged();
  EXPECT_TRUE(form_->Menu().DeleteOutsideAction->isEnabled());
  form_->Menu().DeleteOutsideAction->trigger();
  // Only the outside pad is removed, so the three fixture elements stay.
  EXPECT_EQ(ActiveBoard().Objects.size(), 3u);

  At(0).SolderMask = 0;
  asker_->Answers.push_back(Answer::Ok);
  form_->Menu().ResetSolderMaskAction->trigger();
  EXPECT_EQ(At(0).SolderMask, 1);
  // The reset is confirmed by the Ok answer and reported in a message.
  EXPECT_EQ(asker_->Messages.back().Text, "The solder mask has been reset.");
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

TEST_F(MainWindowEdit, ContextMenuOffersTheCommandsAndSelectByName) {
  At(1).Name = "GND";
  At(2).Name = "GND";
  Select({1});
  QStringList items;
  QAction* byName = nullptr;
  QAction* clickOrigin = nullptr;
  // The hook records each item's text with its & shortcut markers removed, and finds the
  // select-by-name item and the sub-menu item that sets the origin at the click position.
  form_->Menus().SetElementMenuHook([&](QMenu& menu) {
    for (QAction* a : menu.actions()) {
      if (a->isSeparator()) continue;
      items << a->text().remove('&');
      if (a->objectName() == "SelectByNameAction") byName = a;
      if (a->menu())
        for (QAction* sub : a->menu()->actions())
          if (sub->text() == "Set to click-position") clickOrigin = sub;
    }
    ASSERT_NE(byName, nullptr);
    byName->trigger();
    clickOrigin->trigger();
  });
  // Opens the element menu for element 1 at the board point (25.4, −25.4) mm.
  form_->Menus().ShowElementMenu(1, {254000, -254000}, {10, 10});
  EXPECT_EQ(items.front(), "Properties");
  EXPECT_TRUE(items.contains("Select: GND"));
  EXPECT_TRUE(items.contains("Set origin"));
  // Select by name picks every element named GND, here elements 1 and 2.
  EXPECT_EQ(SelectedIndices(ActiveBoard().Objects), (std::vector<int>{1, 2}));
  EXPECT_EQ(ActiveBoard().Settings.ZeroX, 254000) << "snapped to the grid from 0";
}

}  // namespace
}  // namespace lumvek
