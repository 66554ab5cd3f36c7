/*
 * Tests placing a component's ID and value texts next to the box around its pads. The cases cover
 * wide and tall bodies, mirrored silkscreen, hidden texts, and a component newly made from
 * selected pads. The list's elements are shared through Component 1, which the alignment calls
 * look up.
 */
#include <gtest/gtest.h>

#include "edit/textalignment.h"
#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "model/components.h"

namespace lumvek {
namespace {

// Two pads of radius 8000 and the component's texts (ID 13000 high, value 10000).
ElementList Component(PointF second, int textLayer) {
  ElementList list;
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC2));
  list.push_back(NewPad(second, 8000, 4000, FormRound, LayerC2));
  auto id = NewText({0, 0}, "R1", 13000, 1, 1, false, false, 0, textLayer);
  id->SetRole(TextRoleId);
  auto value = NewText({0, 0}, "4k7", 10000, 1, 1, false, false, 0, textLayer);
  value->SetRole(TextRoleValue);
  list.push_back(std::move(id));
  list.push_back(std::move(value));
  for (auto& e : list) e->Component = 1;
  return list;
}

// Wide bodies get both texts above the box's left edge, and tall ones get them to the right of its
// top. On S2 the side is mirrored in x.
TEST(TextAlignment, PlacesTextsAboveWideAndBesideTallComponents) {
  const struct {
    const char* what;
    PointF second;
    int layer;
    PointF id, value;
  } cases[] = {
      // Body −8000..108000 × −8000..8000, f = 6500.
      {"wide", {100000, 0}, LayerS1, {-8000, 31000}, {-8000, 14500}},
      {"wide mirrored", {100000, 0}, LayerS2, {108000, 31000}, {108000, 14500}},
      // Body −8000..8000 × −108000..8000.
      {"tall", {0, -100000}, LayerS1, {14500, -5000}, {14500, -21500}},
      {"tall mirrored", {0, -100000}, LayerS2, {-14500, -5000}, {-14500, -21500}},
  };
  // In the wide case the value sits f above the top edge, at 8000 + 6500 = 14500. The ID sits a
  // value height plus f above that, at 14500 + 10000 + 6500 = 31000.
  for (const auto& c : cases) {
    ElementList list = Component(c.second, c.layer);
    ASSERT_TRUE(AlignComponentTexts(list, 1, false)) << c.what;
    EXPECT_EQ((PointF{list[2]->X, list[2]->Y}), c.id) << c.what;
    EXPECT_EQ((PointF{list[3]->X, list[3]->Y}), c.value) << c.what;
    EXPECT_FALSE(list[2]->Strokes.empty());
  }
}

TEST(TextAlignment, HiddenTextsTakeNoRoomWhenTheButtonIsUsed) {
  ElementList list = Component({0, -100000}, LayerS1);
  list[2]->SetTextVisible(false);  // the ID text is hidden
  // With the third argument true, the hidden ID takes no room, so the value moves up into its
  // place. With false, the hidden ID keeps its slot and the value returns below it.
  ASSERT_TRUE(AlignComponentTexts(list, 1, true));
  EXPECT_EQ((PointF{list[3]->X, list[3]->Y}), (PointF{13000, -2000}));  // f = 5000
  ASSERT_TRUE(AlignComponentTexts(list, 1, false));
  EXPECT_EQ((PointF{list[3]->X, list[3]->Y}), (PointF{14500, -21500}));
}

TEST(TextAlignment, NewComponentsGetAlignedTexts) {
  ElementList list;
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC2));
  list.push_back(NewPad({100000, 0}, 8000, 4000, FormRound, LayerC2));
  for (auto& e : list) e->Selected = 1;
  const uint16_t number = MakeComponentWithAlignedTexts(list, {});
  ASSERT_EQ(number, 1);
  const Element* id = ComponentHead(list, 1);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Layer, LayerS1);  // through-hole pads all on C2
  EXPECT_EQ(id->X, -8000);
  // 8000 + 2 × 6500 + 13000 gives 34000 above the pads' centre line.
  EXPECT_EQ(id->Y, 8000 + 2 * 6500 + 13000);
  // No component numbered 7 exists, so alignment reports false.
  EXPECT_FALSE(AlignComponentTexts(list, 7, false));
}

}  // namespace
}  // namespace lumvek
