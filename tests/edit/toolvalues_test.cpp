/*
 * These tests change tool values through the panel's commands and check two things: the tool state
 * (Current, Remembered, NewPadsAreVias, PadForm) and the selected elements of the active layer.
 * Every test starts from the six elements built in SetUp, of which the first five are selected.
 * Undo steps are counted in UndoSteps after each command. BackupBeforeChange reports whether the
 * selection holds an element the field applies to.
 */
#include "edit/toolvalues.h"

#include <cmath>
#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "model/boardcommands.h"

namespace lumvek {
namespace {

// A document whose board holds a pad, an SMD pad turned by 30°, a track, a
// zone, a ring and a silkscreen text-less track, each selected or not.
class ToolValues : public ::testing::Test {
 protected:
  // The order of the push_back calls fixes the indices At() uses: 0 pad, 1 SMD pad, 2 track, 3
  // zone, 4 ring, 5 unselected round pad.
  void SetUp() override {
    NewDocument(doc_, std::nullopt);
    ElementList& l = List();
    l.push_back(NewPad({100000, -100000}, 9000, 3000, FormOvalH, LayerC1));
    auto smd = NewSmdPad({200000, -100000}, 10000, 20000, LayerC1);
    RotatePoints(smd->Points, {200000, -100000}, -30);  // 30° clockwise
    l.push_back(std::move(smd));
    l.push_back(NewTrack(8000, LayerC2));
    AddPoint(*l.back(), {0, 0});
    AddPoint(*l.back(), {10000, 0});
    l.push_back(NewZone(2000, LayerC1));
    // The outer radius 22000 and inner radius 18000 give a ring 4000 wide around 20000. Widening
    // it to 6000 must give 20000 ± 3000.
    l.push_back(NewCircle({300000, -100000}, 22000, 18000, LayerC1));        // ring 4000 wide around 20000
    l.push_back(NewPad({400000, -100000}, 9000, 3000, FormRound, LayerC1));  // not selected
    // The condition i + 1 < size stops before the last element, so only the pad at index 5 stays
    // unselected.
    for (size_t i = 0; i + 1 < l.size(); ++i) l[i]->Selected = 1;
    // Cleared so that each test can tell whether its own change marked the document modified.
    doc_.Modified = false;
  }
  ElementList& List() { return doc_.Active()->Objects; }
  Element& At(int i) { return *List()[i]; }

  LayoutDocument doc_;
  ToolState state_;
};

TEST_F(ToolValues, DrillNeverExceedsTheOuterDiameterEitherWay) {
  state_.Current.PadOuter = 18000;
  state_.Current.PadDrill = 6000;
  // An outer diameter of 5000 is below the drill of 6000, so the drill is pulled down to 5000.
  // Element radii are half the diameters, 2500.
  ChangeToolValue(doc_, state_, ToolField::PadOuter, 5000, true);
  EXPECT_EQ(state_.Current.PadOuter, 5000);
  EXPECT_EQ(state_.Current.PadDrill, 5000);  // the drill follows down
  EXPECT_FLOAT_EQ(At(0).OuterRadius(), 2500);
  EXPECT_FLOAT_EQ(At(0).DrillRadius(), 2500);

  ChangeToolValue(doc_, state_, ToolField::PadDrill, 12000, true);
  EXPECT_EQ(state_.Current.PadDrill, 12000);
  EXPECT_EQ(state_.Current.PadOuter, 12000);  // the outer diameter follows up
  EXPECT_FLOAT_EQ(At(0).OuterRadius(), 6000);
  EXPECT_FLOAT_EQ(At(0).DrillRadius(), 6000);
  // The pad's outline must have as many points as a fresh FormOvalH outline of radius 6000.
  EXPECT_EQ(At(0).Points.size(), PadShapePoints({0, 0}, 6000, FormOvalH, 0).size());  // outline rebuilt

  EXPECT_FLOAT_EQ(At(5).OuterRadius(), 9000);  // unselected pads keep their sizes
  // The last argument true also copies the values into Remembered.
  EXPECT_EQ(state_.Remembered.PadOuter, 12000);
  EXPECT_EQ(state_.Remembered.PadDrill, 12000);
}

TEST_F(ToolValues, OneUndoStepPerChangeAndNoneWithoutMatchingSelection) {
  // One backup, then three width changes, leave a single undo step. Its snapshot still holds the
  // track's width of 8000 from before the changes.
  EXPECT_TRUE(BackupBeforeChange(doc_, 50, ToolField::TrackWidth));
  for (int32_t width : {9000, 10000, 11000}) ChangeToolValue(doc_, state_, ToolField::TrackWidth, width, true);
  EXPECT_EQ(doc_.Active()->UndoSteps.size(), 1u);
  EXPECT_EQ(At(2).LineWidth(), 11000);
  EXPECT_EQ(doc_.Active()->UndoSteps.back().Snapshot[2]->LineWidth(), 8000);

  for (auto& e : List()) e->Selected = 0;
  doc_.Modified = false;
  // With nothing selected there is no backup and no element is changed (return 0). Modified stays
  // false, but Current still takes the new value.
  EXPECT_FALSE(BackupBeforeChange(doc_, 50, ToolField::SmdX));
  EXPECT_EQ(ChangeToolValue(doc_, state_, ToolField::SmdX, 5000, true), 0);
  EXPECT_EQ(doc_.Active()->UndoSteps.size(), 1u);
  EXPECT_FALSE(doc_.Modified);
  EXPECT_EQ(state_.Current.SmdX, 5000);
}

TEST_F(ToolValues, TrackWidthReachesTracksZonesAndRingsKeepingTheMidRadius) {
  // The count 3 is the track, the zone and the ring.
  EXPECT_EQ(ChangeToolValue(doc_, state_, ToolField::TrackWidth, 6000, true), 3);
  EXPECT_EQ(At(2).LineWidth(), 6000);
  EXPECT_EQ(At(3).LineWidth(), 6000);
  EXPECT_FLOAT_EQ(At(4).OuterRadius(), 23000);
  EXPECT_FLOAT_EQ(At(4).InnerRadius(), 17000);
  EXPECT_FLOAT_EQ(At(0).OuterRadius(), 9000);  // pads are not tracks
  EXPECT_TRUE(doc_.Modified);
}

TEST_F(ToolValues, SmdSizeKeepsCentreAndRotation) {
  // The centre and angle are taken before resizing so they can be compared afterwards.
  const PointF centre = SmdCentre(At(1));
  const double angle = SmdAngle(At(1));
  EXPECT_NEAR(angle, 30, 0.01);
  ChangeToolValue(doc_, state_, ToolField::SmdX, 16000, true);
  ChangeToolValue(doc_, state_, ToolField::SmdY, 4000, true);
  const Element& smd = At(1);
  EXPECT_NEAR(SmdCentre(smd).x, centre.x, 0.05);
  EXPECT_NEAR(SmdCentre(smd).y, centre.y, 0.05);
  EXPECT_NEAR(SmdAngle(smd), angle, 0.01);
  // The edge from Points[0] to Points[1] is the X side and the edge from Points[1] to Points[2] is
  // the Y side.
  EXPECT_NEAR(std::hypot(smd.Points[1].x - smd.Points[0].x, smd.Points[1].y - smd.Points[0].y), 16000, 0.1);
  EXPECT_NEAR(std::hypot(smd.Points[2].x - smd.Points[1].x, smd.Points[2].y - smd.Points[1].y), 4000, 0.1);
  EXPECT_FLOAT_EQ(smd.SmdSizeX(), 16000);
  EXPECT_FLOAT_EQ(smd.SmdSizeY(), 4000);
}

TEST_F(ToolValues, FlipAndFavouritesRecordOneStepWhenTheKindIsSelected) {
  state_.Current.SmdX = 9000;
  state_.Current.SmdY = 18000;
  // The swap turns 9000 × 18000 into 18000 × 9000 and applies it to the selected SMD pad.
  FlipSmdSize(doc_, 50, state_);
  EXPECT_EQ(state_.Current.SmdX, 18000);
  EXPECT_EQ(state_.Current.SmdY, 9000);
  EXPECT_FLOAT_EQ(At(1).SmdSizeX(), 18000);
  // Favourite diameters of 14000 and 8000 become radii of 7000 and 4000. Together with the flip
  // this makes one undo step per command, two in all.
  ChoosePadFavourite(doc_, 50, state_, 14000, 8000);
  EXPECT_FLOAT_EQ(At(0).OuterRadius(), 7000);
  EXPECT_FLOAT_EQ(At(0).DrillRadius(), 4000);
  EXPECT_EQ(doc_.Active()->UndoSteps.size(), 2u);
  // A choice changed by selection feedback is no remembered value.
  ChangeToolValue(doc_, state_, ToolField::TrackWidth, 3000, false);
  // Remembered keeps its default because the change passed false.
  EXPECT_EQ(state_.Remembered.TrackWidth, ToolFieldValues{}.TrackWidth);
}

TEST_F(ToolValues, ViaSwitchNeedsNoSelectionOrACopperPad) {
  // Only the selected pad at index 0 becomes through plated; the unselected pad keeps 0.
  EXPECT_TRUE(ToggleNewPadsAreVias(doc_, 50, state_));
  EXPECT_TRUE(state_.NewPadsAreVias);
  EXPECT_EQ(At(0).ThroughPlated, 1);
  EXPECT_EQ(At(5).ThroughPlated, 0);
  EXPECT_EQ(doc_.Active()->UndoSteps.size(), 1u);

  for (auto& e : List()) e->Selected = 0;
  At(2).Selected = 1;  // only a track: F12 does not apply
  // A selection without a pad makes the call return false and leaves the switch as it was.
  EXPECT_FALSE(ToggleNewPadsAreVias(doc_, 50, state_));
  EXPECT_TRUE(state_.NewPadsAreVias);
  At(2).Selected = 0;
  EXPECT_TRUE(ToggleNewPadsAreVias(doc_, 50, state_));  // nothing selected: the switch alone
  EXPECT_FALSE(state_.NewPadsAreVias);
  // Neither of the later calls added an undo step.
  EXPECT_EQ(doc_.Active()->UndoSteps.size(), 1u);
}

TEST_F(ToolValues, PadFormReachesSelectedPads) {
  // The form is stored in the state and applied to the selected pad only.
  ChoosePadForm(doc_, 50, state_, FormSquare);
  EXPECT_EQ(state_.PadForm, FormSquare);
  EXPECT_EQ(At(0).Shape(), FormSquare);
  EXPECT_EQ(At(5).Shape(), FormRound);
  EXPECT_EQ(doc_.Active()->UndoSteps.size(), 1u);
}

}  // namespace
}  // namespace lumvek
