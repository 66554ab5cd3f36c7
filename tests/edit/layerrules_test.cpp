/*
 * Checks the layer rules behind keyboard and visibility commands. NextLayerInCycle walks the
 * layers for F7/F8 and includes inner layers only on multilayer boards. F9Layer and F11Layer give
 * the layers those keys jump to. The BoardSettings helpers keep the active layer visible, deselect
 * elements that can no longer be selected, and limit the ground plane switch to copper layers.
 */
#include "edit/layerrules.h"

#include <gtest/gtest.h>
#include <vector>

#include "geometry/padshapes.h"

namespace lumvek {
namespace {

// Collects the layer after each move, and each move starts from the previous result.
std::vector<int> Walk(int start, bool multilayer, bool forward, int steps) {
  std::vector<int> layers;
  int layer = start;
  for (int i = 0; i < steps; ++i) layers.push_back(layer = NextLayerInCycle(layer, multilayer, forward));
  return layers;
}

TEST(LayerRules, F7AndF8WalkTheCycleSkippingInnerLayersOnTwoLayerBoards) {
  // On two layers the forward cycle is C1, S1, C2, S2, O and back to C1, without the inner layers.
  EXPECT_EQ(Walk(LayerC1, false, true, 6), (std::vector<int>{LayerS1, LayerC2, LayerS2, LayerO, LayerC1, LayerS1}));
  EXPECT_EQ(Walk(LayerC1, true, true, 7),
            (std::vector<int>{LayerS1, LayerI1, LayerI2, LayerC2, LayerS2, LayerO, LayerC1}));
  EXPECT_EQ(Walk(LayerC2, false, false, 5), (std::vector<int>{LayerS1, LayerC1, LayerO, LayerS2, LayerC2}));
  // Backwards from C2 on a multilayer board, I2 comes before I1.
  EXPECT_EQ(Walk(LayerC2, true, false, 2), (std::vector<int>{LayerI2, LayerI1}));
}

TEST(LayerRules, F9AndF11) {
  const std::pair<int, int> f9[] = {{LayerC1, LayerC2}, {LayerC2, LayerC1}, {LayerS1, LayerC1}, {LayerO, LayerC1}};
  for (const auto& [from, to] : f9) EXPECT_EQ(F9Layer(from), to) << from;
  const std::pair<int, int> f11[] = {
      {LayerS1, LayerS2}, {LayerS2, LayerO}, {LayerO, LayerS1}, {LayerC1, LayerS1}, {LayerI2, LayerS1}};
  for (const auto& [from, to] : f11) EXPECT_EQ(F11Layer(from), to) << from;
}

TEST(LayerRules, TheActiveLayerStaysVisibleAndActivatingShowsALayer) {
  BoardSettings s;
  s.ActiveLayer = LayerC2;
  // Toggling the active layer is refused: false comes back and the layer stays visible.
  EXPECT_FALSE(ToggleLayerVisibility(s, LayerC2));
  EXPECT_TRUE(IsLayerVisible(s, LayerC2));
  EXPECT_TRUE(ToggleLayerVisibility(s, LayerS1));
  EXPECT_FALSE(IsLayerVisible(s, LayerS1));
  // Activating a hidden layer shows it again. True reports the change; the second call gives
  // false, because S1 is already active.
  EXPECT_TRUE(MakeActiveLayer(s, LayerS1));
  EXPECT_TRUE(IsLayerVisible(s, LayerS1));
  EXPECT_EQ(s.ActiveLayer, LayerS1);
  EXPECT_FALSE(MakeActiveLayer(s, LayerS1));
}

TEST(LayerRules, HidingALayerDeselectsWhatIsNoLongerSelectable) {
  BoardSettings s;
  ElementList list;
  list.push_back(NewTrack(8000, LayerC1));
  list.push_back(NewPad({0, 0}, 9000, 3000, FormRound, LayerC1));
  list.back()->ThroughPlated = 1;  // a via stays selectable while C2 shows
  list.push_back(NewTrack(8000, LayerS1));
  for (auto& e : list) e->Selected = 1;
  // Visible and GroundPlane are indexed by layer number minus one.
  s.Visible[LayerC1 - 1] = 0;
  // The count is the number deselected: only the C1 track. The plated pad still shows on C2, and
  // the S1 track is on a visible layer.
  EXPECT_EQ(DeselectUnselectable(list, s), 1);
  EXPECT_EQ(list[0]->Selected, 0);
  EXPECT_EQ(list[1]->Selected, 1);
  EXPECT_EQ(list[2]->Selected, 1);
  s.Visible[LayerC2 - 1] = 0;
  // Hiding C2 as well takes away the pad's last visible copper layer, so it is deselected.
  EXPECT_EQ(DeselectUnselectable(list, s), 1);
  EXPECT_EQ(list[1]->Selected, 0);
}

TEST(LayerRules, OnlyCopperLayersHaveAGroundPlaneSwitch) {
  BoardSettings s;
  s.ActiveLayer = LayerC1;
  EXPECT_TRUE(ToggleActiveGroundPlane(s));
  EXPECT_TRUE(ActiveLayerPlaneOn(s));
  s.ActiveLayer = LayerS1;
  EXPECT_FALSE(ActiveLayerHasPlaneSwitch(s));
  // On a non-copper layer the toggle returns false and leaves the flag unset.
  EXPECT_FALSE(ToggleActiveGroundPlane(s));
  EXPECT_EQ(s.GroundPlane[LayerS1 - 1], 0);
}

}  // namespace
}  // namespace lumvek
