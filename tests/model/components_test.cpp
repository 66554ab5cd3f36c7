/*
 * Tests grouping and component commands on small element lists: renumbering, grouping and
 * ungrouping a selection, making and dissolving components, and choosing the layer for component
 * texts. Tracks builds n two-point tracks on layer C1 with no group or component. Each test sets
 * Groups, Component and Selected on them before calling the function under test.
 */
#include <gtest/gtest.h>

#include "model/components.h"

namespace lumvek {
namespace {

ElementList Tracks(int n) {
  ElementList list;
  for (int i = 0; i < n; ++i) {
    list.push_back(NewTrack(1000, LayerC1));
    AddPoint(*list.back(), {float(i), 0});
    AddPoint(*list.back(), {float(i), 10});
  }
  return list;
}

TEST(Groups, RenumberingCompactsGroupsAndComponentsKeepingMembership) {
  ElementList list = Tracks(4);
  list[0]->Groups = {3, 7};
  list[1]->Groups = {7};
  list[2]->Groups = {12};
  list[3]->Component = 40;
  list[2]->Component = 9;
  RenumberGroupsAndComponents(list);
  EXPECT_EQ(list[0]->Groups, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(list[1]->Groups, (std::vector<int32_t>{2}));
  EXPECT_EQ(list[2]->Groups, (std::vector<int32_t>{3}));
  EXPECT_EQ(list[2]->Component, 1);
  // Numbers compact in ascending order, not list order: component 9 on element 2 becomes 1 and 40
  // on element 3 becomes 2. Groups 3, 7 and 12 become 1, 2 and 3, and group 7 stays shared.
  EXPECT_EQ(list[3]->Component, 2);
}

TEST(Groups, GroupingNeedsTwoUnits) {
  struct Case {
    const char* what;
    std::vector<int> selected;
    bool groups;
  };
  // Elements 0 and 1 form component 1; element 2 is a single track; 3 and 4 share group 5.
  const Case cases[] = {
      {"one component alone", {0, 1}, false},
      {"one single track", {2}, false},
      {"one group alone", {3, 4}, false},
      {"component and track", {0, 1, 2}, true},
      {"group and track", {2, 3}, true},
  };
  for (const auto& c : cases) {
    ElementList list = Tracks(5);
    list[0]->Component = 1;
    list[1]->Component = 1;
    list[3]->Groups = {5};
    list[4]->Groups = {5};
    for (int i : c.selected) list[i]->Selected = 1;
    // A unit is a component, a group or an ungrouped element, and grouping needs two. The new
    // group, 6, is one above the highest present, 5, and goes at the back of each member's Groups.
    EXPECT_EQ(GroupSelected(list), c.groups) << c.what;
    if (c.groups) {
      for (int i : c.selected) EXPECT_EQ(list[i]->Groups.back(), 6) << c.what;
    }
  }
}

TEST(Groups, UngroupRemovesTheOutermostGroupAndRenumbers) {
  ElementList list = Tracks(3);
  list[0]->Groups = {4, 9};
  list[1]->Groups = {9};
  list[2]->Groups = {6};
  list[0]->Selected = list[1]->Selected = 1;
  // Only the outermost, last group, 9, is taken from the selected elements. Renumbering then maps
  // 4 to 1 and the unselected element's 6 to 2.
  EXPECT_TRUE(UngroupSelected(list));
  EXPECT_EQ(list[0]->Groups, (std::vector<int32_t>{1}));
  EXPECT_TRUE(list[1]->Groups.empty());
  EXPECT_EQ(list[2]->Groups, (std::vector<int32_t>{2}));
}

TEST(Components, MakeComponentTakesTheNextNumberAndAddsTexts) {
  ElementList list = Tracks(3);
  list[0]->Component = 4;
  list[1]->Groups = {2, 3};
  list[1]->Selected = list[2]->Selected = 1;
  int strokesBuilt = 0;
  // The new number is one above the highest component present, 4 + 1 = 5; the callback is counted
  // and runs twice here.
  const uint16_t number = MakeComponent(list, {}, [&](Element&) { ++strokesBuilt; });
  EXPECT_EQ(number, 5);
  EXPECT_EQ(strokesBuilt, 2);
  // Members lose their groups when they join the component.
  EXPECT_TRUE(list[1]->Groups.empty());
  EXPECT_EQ(list[1]->Component, 5);
  ASSERT_NE(ComponentHead(list, 5), nullptr);
  ASSERT_NE(ComponentValueText(list, 5), nullptr);
  EXPECT_EQ(ComponentHead(list, 5)->TextHeight(), 13000);
  // Four elements: the two selected tracks plus the head text and the value text.
  EXPECT_EQ(ComponentElements(list, 5).size(), 4u);

  // A selection that touches a component is refused.
  list[0]->Selected = 1;
  // Selecting element 0, already in component 4, makes the call refuse and return 0.
  EXPECT_EQ(MakeComponent(list, {}, nullptr), 0);
}

TEST(Components, DefaultTextLayerFollowsSilkscreenThenCopper) {
  auto onLayer = [](int kind, int layer) {
    auto e = NewTrack(100, layer);
    // Pads and SMD pads are made by overwriting a new track's Kind.
    e->Kind = static_cast<uint8_t>(kind);
    return e;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> elements;  // kind, layer
    int layer;
  };
  const Case cases[] = {
      {"silkscreen on S1", {{KindTrack, LayerS1}, {KindPad, LayerC2}}, LayerS1},
      {"silkscreen on S2", {{KindTrack, LayerS2}, {KindPad, LayerC2}}, LayerS2},
      {"silkscreen on both", {{KindTrack, LayerS1}, {KindTrack, LayerS2}, {KindPad, LayerC2}}, LayerS1},
      {"through-hole on C2", {{KindPad, LayerC2}}, LayerS1},
      {"through-hole on C1", {{KindPad, LayerC1}}, LayerS2},
      {"SMD on C1", {{KindSmdPad, LayerC1}}, LayerS1},
      {"SMD on C2", {{KindSmdPad, LayerC2}}, LayerS2},
      {"copper on two layers", {{KindPad, LayerC1}, {KindPad, LayerC2}}, LayerS2},
  };
  for (const auto& c : cases) {
    ElementList owned;
    std::vector<const Element*> selection;
    for (auto [kind, layer] : c.elements) {
      owned.push_back(onLayer(kind, layer));
      selection.push_back(owned.back().get());
    }
    // A silkscreen layer in the selection wins, S1 if both are present. With copper only,
    // through-hole pads on C2 give S1 and on C1 give S2, SMD pads the opposite, and pads on both
    // copper layers give S2.
    EXPECT_EQ(DefaultComponentTextLayer(selection), c.layer) << c.what;
  }
}

TEST(Components, DisintegratingKeepsTheElementsTogetherAsAGroup) {
  ElementList list = Tracks(3);
  list[2]->Groups = {3};
  list[0]->Component = 1;
  list[1]->Component = 1;
  auto id = NewText({0, 0}, "R1", 10000, 1, 1, false, false, 0, LayerS1);
  id->SetRole(TextRoleId);
  id->Component = 1;
  auto value = NewText({0, 0}, "1k", 10000, 1, 1, false, false, 0, LayerS1);
  value->SetRole(TextRoleValue);
  value->Component = 1;
  list.push_back(std::move(id));
  list.push_back(std::move(value));
  EXPECT_TRUE(DisintegrateComponent(list, 1));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->Component, 0);
  // The two texts are removed, leaving three elements, and the former members go into a new group
  // 4, one above the existing group 3.
  EXPECT_EQ(list[0]->Groups, std::vector<int32_t>{4});
  // ElementUnit finds element 0's unit as the two former members.
  EXPECT_EQ(ElementUnit(list, *list[0]).size(), 2u);
  // Component 1 no longer exists, so a second call returns false.
  EXPECT_FALSE(DisintegrateComponent(list, 1));
}

}  // namespace
}  // namespace lumvek
