/*
 * Tests the element model's free functions: constructor defaults, the bare-hole and
 * layer-membership rules, per-layer thermal mask bytes, deep copies of single elements and of
 * lists, removal, grouping into units, and the normalisation done after reading. Most tests build
 * small elements with the New* constructors and compare fields. The list tests share
 * TwoConnectedPadsAndATrack, where two pads point at each other through Connections and a routed
 * track points at both. Each copy or removal can then be checked for whether those raw pointers
 * land on the new elements or are cleared.
 */
#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "model/element.h"

namespace lumvek {
namespace {

// The expectations fix what each constructor sets without being asked: automatic hatch width
// switched on, a text role of 0, and a circle with an empty point list.
TEST(Element, ConstructorsSetTheirDefaults) {
  auto zone = NewZone(3000, LayerC2);
  EXPECT_TRUE(zone->AutomaticHatchWidth());
  EXPECT_EQ(zone->HatchWidth(), 3000);

  auto text = NewText({1, 2}, "R1", 13000, 1, 2, true, false, 90000, LayerS2);
  EXPECT_TRUE(text->TextVisible());
  EXPECT_TRUE(text->MirroredHorizontally());
  EXPECT_EQ(text->TextStyle(), 2);
  EXPECT_EQ(text->TextRotation(), 90000);
  EXPECT_EQ(text->Role(), 0);

  auto circle = NewCircle({0, 0}, 100, 50, LayerS1);
  EXPECT_EQ(circle->EndAngle(), circle->StartAngle());  // start = end: a full ring
  EXPECT_TRUE(circle->Points.empty());
}

// The cases put the boundary at rounding. A drill of 4999.6 against an outer 5000 counts as bare,
// like an equal drill, while 4999 does not. A drill larger than the outer size is bare, and a
// drill half the outer size is not. The SMD pad here is not bare.
TEST(Element, BareHoleComparesRoundedRadii) {
  const struct {
    float outer, drill;
    bool bare;
  } cases[] = {{5000, 5000, true}, {5000, 4999, false}, {5000, 4999.6f, true}, {5000, 6000, true}, {8000, 4000, false}};
  for (const auto& c : cases) {
    auto pad = NewPad({0, 0}, c.outer, c.drill, FormRound, LayerC1);
    EXPECT_EQ(IsBareHole(*pad), c.bare) << c.outer << " " << c.drill;
  }
  auto smd = NewSmdPad({0, 0}, 1, 1, LayerC1);
  EXPECT_FALSE(IsBareHole(*smd));
}

// One rule for the view, picking and the Gerber files: the element's own
// layer, and for a via every copper layer of the board.
TEST(Element, ThroughPlatedPadsAreOnEveryCopperLayerOfTheBoard) {
  // Multilayer tells IsOnLayer whether the board uses inner layers. In these cases a
  // through-plated pad is on C1 and C2 from any placing layer, and on I1/I2 only when Multilayer
  // is set, except for its own layer, which it is on regardless. A pad that is not through-plated
  // is only on its own layer, and no pad reaches a silkscreen layer.
  const struct {
    const char* What;
    int Layer;
    bool ThroughPlated;
    int Asked;
    bool Multilayer;
    bool On;
  } cases[] = {
      {"via on C1, asked for C2", LayerC1, true, LayerC2, false, true},
      {"via, I1 of a two-layer board", LayerC1, true, LayerI1, false, false},
      {"via, I2 of a multilayer board", LayerC1, true, LayerI2, true, true},
      {"via, a silkscreen layer", LayerC1, true, LayerS1, true, false},
      {"via placed on I1, inner layers off", LayerI1, true, LayerI1, false, true},
      {"via placed on I1, inner layers off, asked for I2", LayerI1, true, LayerI2, false, false},
      {"via on I2, asked for C1", LayerI2, true, LayerC1, false, true},
      {"plain pad, the other side", LayerC1, false, LayerC2, true, false},
      {"plain pad, its own layer", LayerC1, false, LayerC1, false, true},
  };
  for (const auto& c : cases) {
    auto pad = NewPad({0, 0}, 6000, 3000, FormRound, c.Layer);
    pad->ThroughPlated = c.ThroughPlated ? 1 : 0;
    EXPECT_EQ(IsOnLayer(*pad, c.Asked, c.Multilayer), c.On) << c.What;
  }
}

// SetSpokeMasks packs four masks into one 32-bit value, with the lowest byte for C1, then C2, I1
// and I2. ThermalMaskOf reads a non-copper layer as 0. SetThermalMask replaces only the asked
// layer's byte, so writing 0xF0 to I1 turns 0x44332211 into 0x44F02211.
TEST(Element, ThermalMasksHaveOneBytePerCopperLayer) {
  auto pad = NewPad({0, 0}, 6000, 3000, FormRound, LayerC1);
  pad->SetSpokeMasks(0x44332211);
  EXPECT_EQ(ThermalMaskOf(*pad, LayerC1), 0x11);
  EXPECT_EQ(ThermalMaskOf(*pad, LayerC2), 0x22);
  EXPECT_EQ(ThermalMaskOf(*pad, LayerI1), 0x33);
  EXPECT_EQ(ThermalMaskOf(*pad, LayerI2), 0x44);
  EXPECT_EQ(ThermalMaskOf(*pad, LayerS1), 0);
  SetThermalMask(*pad, 0xF0, LayerI1);
  SetThermalMask(*pad, 0x0F, LayerS2);  // not a copper layer: nothing changes
  EXPECT_EQ(static_cast<uint32_t>(pad->SpokeMasks()), 0x44F02211u);
}

// CopyObject fills an existing Element and sets CopiedMark on the source. It clones each owned
// stroke, so editing a point in the copy leaves the original's points alone. Package is carried
// over only while the source has the ID text role.
TEST(Element, CopyIsDeepAndMarksTheSource) {
  auto text = NewText({0, 0}, "A", 10000, 1, 1, false, false, 0, LayerS1);
  text->SetRole(TextRoleId);
  text->Package = "SOT23";
  auto stroke = NewTrack(1000, LayerS1);
  AddPoint(*stroke, {0, 0});
  AddPoint(*stroke, {0, 10000});
  text->Strokes.push_back(std::move(stroke));
  text->Groups = {3, 4};

  Element copy;
  CopyObject(*text, copy);
  EXPECT_EQ(text->CopiedMark, 1);
  EXPECT_EQ(copy.Package, "SOT23");
  ASSERT_EQ(copy.Strokes.size(), 1u);
  // Different addresses show the stroke was cloned into a new object rather than shared between
  // source and copy.
  EXPECT_NE(copy.Strokes[0].get(), text->Strokes[0].get());
  copy.Strokes[0]->Points[1].y = 5;
  EXPECT_EQ(text->Strokes[0]->Points[1].y, 10000);
  EXPECT_EQ(copy.Groups, text->Groups);

  // Component data travels only with an ID text.
  text->SetRole(TextRoleValue);
  Element plain;
  CopyObject(*text, plain);
  EXPECT_EQ(plain.Package, "");
}

// Shared fixture: pads 0 and 1 list each other in Connections, and track 2 is marked routed from
// pad 0 to pad 1. All links are raw pointers into this list, so any copy must point them at its
// own elements instead.
ElementList TwoConnectedPadsAndATrack() {
  ElementList list;
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  list.push_back(NewPad({10, 0}, 8000, 4000, FormRound, LayerC1));
  list.push_back(NewTrack(2000, LayerC1));
  list[0]->Connections = {list[1].get()};
  list[1]->Connections = {list[0].get()};
  list[2]->Routed = 1;
  list[2]->RoutedFrom = list[0].get();
  list[2]->RoutedTo = list[1].get();
  return list;
}

// CopyObjectList throws away what the target held, copies every source element, and rewrites
// Connections, RoutedFrom and RoutedTo to the matching copies. The copies come out unselected, as
// the first pad's cleared Selected flag shows.
TEST(Element, CopyObjectListRelinksReferencesAmongTheCopies) {
  ElementList source = TwoConnectedPadsAndATrack();
  source[0]->Selected = 1;
  ElementList target;
  target.push_back(NewTrack(1, LayerC1));  // disposed by the copy
  CopyObjectList(target, source);
  ASSERT_EQ(target.size(), 3u);
  EXPECT_EQ(target[0]->Connections, std::vector<Element*>{target[1].get()});
  EXPECT_EQ(target[1]->Connections, std::vector<Element*>{target[0].get()});
  EXPECT_EQ(target[2]->RoutedFrom, target[0].get());
  EXPECT_EQ(target[2]->RoutedTo, target[1].get());
  EXPECT_EQ(target[0]->Selected, 0);
}

// AppendCopies keeps the target's existing elements, appends copies of those the predicate
// accepts, and returns the index of the first copy. Here that is 1, after the one track already
// present. With pad 1 left out, its connection list entry is dropped and RoutedTo becomes null,
// while RoutedFrom is rewritten to pad 0's copy at target[1].
TEST(Element, CopyingOnlyOneOfTwoConnectedPadsDropsTheConnection) {
  ElementList source = TwoConnectedPadsAndATrack();
  ElementList target;
  target.push_back(NewTrack(1, LayerC1));
  const size_t first = AppendCopies(target, source, [&](const Element& e) { return &e != source[1].get(); });
  EXPECT_EQ(first, 1u);
  ASSERT_EQ(target.size(), 3u);
  EXPECT_TRUE(target[1]->Connections.empty());
  EXPECT_EQ(target[2]->RoutedFrom, target[1].get());
  EXPECT_EQ(target[2]->RoutedTo, nullptr);
}

// Laying out a text switches nothing off: a list copied right after it (as an
// undo snapshot is) holds every element, the text's strokes included.
TEST(Element, CopyObjectListCopiesEverythingAfterATextLayout) {
  ElementList source = TwoConnectedPadsAndATrack();
  source.push_back(NewText({0, 0}, "AB", 13000, 1, 1, false, false, 0, LayerS1));
  // BuildTextStrokes fills the text's Strokes list, which the list copy must then carry along with
  // the elements.
  BuildTextStrokes(*source.back());
  ASSERT_FALSE(source.back()->Strokes.empty());
  ElementList target;
  CopyObjectList(target, source);
  ASSERT_EQ(target.size(), 4u);
  EXPECT_EQ(target[3]->Strokes.size(), source[3]->Strokes.size());
  EXPECT_EQ(target[0]->Connections, (std::vector<Element*>{target[1].get()}));
}

// RemoveObjects deletes the element matching the predicate (pad 1, the one at X 10) and returns
// the count removed. The survivors keep their order and addresses. Pointers that led to the
// removed pad are cleared, while the track's RoutedFrom to the kept pad stays.
TEST(Element, RemoveObjectsDropsReferencesToTheRemoved) {
  ElementList list = TwoConnectedPadsAndATrack();
  Element* keep = list[0].get();
  EXPECT_EQ(RemoveObjects(list, [](const Element& e) { return e.X == 10; }), 1u);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].get(), keep);
  EXPECT_TRUE(keep->Connections.empty());
  EXPECT_EQ(list[1]->RoutedTo, nullptr);
  EXPECT_EQ(list[1]->RoutedFrom, keep);
}

// ElementUnit returns the asked element first, then the others sharing its non-zero component or
// its outermost group, which is the last entry of Groups. So {1, 7} joins {7} through 7. {1}
// stands alone, because 1 is only an inner group of element 2. Component 0 joins nothing.
TEST(Element, ElementUnitJoinsComponentsAndOutermostGroups) {
  ElementList list;
  for (int i = 0; i < 5; ++i) list.push_back(NewTrack(100, LayerC1));
  list[0]->Component = 2;
  list[1]->Component = 2;
  list[2]->Groups = {1, 7};
  list[3]->Groups = {7};
  list[4]->Groups = {1};
  EXPECT_EQ(ElementUnit(list, *list[1]), (std::vector<Element*>{list[1].get(), list[0].get()}));
  EXPECT_EQ(ElementUnit(list, *list[3]), (std::vector<Element*>{list[3].get(), list[2].get()}));
  EXPECT_EQ(ElementUnit(list, *list[4]), (std::vector<Element*>{list[4].get()}));
}

// NormaliseAfterReading copies the low (C1) byte of the spoke masks into all four bytes, except on
// a pad whose spokes are per layer. It also clears through-plating on the pad placed on S1, and
// the thermal flag on that pad and on the SMD pad on S2.
TEST(Element, NormalisationCopiesTheTopMaskUnlessSpokesArePerLayer) {
  ElementList list;
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerS1));
  list.push_back(NewSmdPad({0, 0}, 10, 10, LayerS2));
  list[0]->SetSpokeMasks(0x00000011);
  list[1]->SetSpokeMasks(0x00000011);
  list[1]->SetSpokesPerLayer(true);
  list[2]->ThroughPlated = 1;
  list[2]->SetThermal(true);
  list[3]->SetThermal(true);
  NormaliseAfterReading(list);
  EXPECT_EQ(list[0]->SpokeMasks(), 0x11111111);
  EXPECT_EQ(list[1]->SpokeMasks(), 0x00000011);
  EXPECT_EQ(list[2]->ThroughPlated, 0);
  EXPECT_FALSE(list[2]->Thermal());
  EXPECT_FALSE(list[3]->Thermal());
}

}  // namespace
}  // namespace lumvek
