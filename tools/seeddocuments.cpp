/*
 * Produces the fuzzer's seed list in a fixed order. A two-board version-6 fixture is built with
 * BoardBuilder and encoded twice, once with each value of EncodeDocument's flag. An empty
 * one-board document follows, then the hand-assembled layouts of versions 0 to 5, nine named byte
 * buffers in all.
 */
#include "tools/seeddocuments.h"

#include "files/documentwriter.h"
#include "tools/boardbuilder.h"
#include "tools/legacydocuments.h"

namespace lumvek {

namespace {

// Two small boards with one element of every kind, a component, nested groups,
// connections, a routed track, a solder-mask cut-out zone and inner layers.
LayoutDocument MakeSeedFixture() {
  LayoutDocument doc;
  auto top = std::make_unique<Board>();
  top->Name = "Seed";
  // Sizes are in units of 0.1 µm, so 300000 × 200000 is 30 × 20 mm; GroundPlane is indexed by
  // layer minus one, so this switches on C2.
  top->Settings = NewBoardSettings(300000, 200000, false);
  top->Settings.GroundPlane[LayerC2 - 1] = 1;
  BoardBuilder b(*top);
  Element& via = b.Via(AtMm(5, -5), Mm(0.6), Mm(0.3));
  Element& pad = b.Pad(AtMm(10, -5), Mm(0.9), Mm(0.4), FormOctagonH, LayerC2, false, 30);
  pad.SetSpokesPerLayer(true);
  pad.SetThermal(true);
  Element& smd = b.Smd(AtMm(15, -5), Mm(1.5), Mm(0.8), LayerC1, 45);
  smd.Name = "A";
  // The via is linked to both the pad and the SMD pad, and the routed track below is marked as
  // running from the via to the SMD pad.
  BoardBuilder::Connect(via, pad);
  BoardBuilder::Connect(via, smd);
  Element& routed = b.Track(LayerC1, IntMm(0.3), {AtMm(5, -5), AtMm(10, -8), AtMm(15, -5)}, 2);
  BoardBuilder::MarkRouted(routed, via, smd);
  Element& hatched = b.Zone(LayerC2, IntMm(0.2), {AtMm(2, -10), AtMm(8, -10), AtMm(5, -14)});
  hatched.SetHatched(true);
  hatched.SetAutomaticHatchWidth(false);
  b.Zone(LayerC1, IntMm(0.1), {AtMm(10, -10), AtMm(14, -10), AtMm(14, -14), AtMm(10, -14)}).MaskCutout = 1;
  b.Circle(AtMm(20, -10), Mm(2), Mm(1.8), LayerS1, 45000, 270000).Groups = {1, 2};
  b.Circle(AtMm(25, -10), Mm(1), 0, LayerC2, 0, 0, true).Cutout = 1;
  b.Text(AtMm(2, -18), "Hi", Mm(1), LayerS2, 90000, true).Groups = {1, 2};
  b.Track(LayerO, 0, {AtMm(0, 0), AtMm(30, 0)}).Groups = {2};
  // Two pads connected to each other and then gathered into component 1 together with its package
  // data.
  Element& r1 = b.Pad(AtMm(20, -16), Mm(0.8), Mm(0.4), FormSquare, LayerC2, true);
  Element& r2 = b.Pad(AtMm(25, -16), Mm(0.8), Mm(0.4), FormRound, LayerC2, true);
  BoardBuilder::Connect(r1, r2);
  b.Component(1, {&r1, &r2}, "R1", "1k", AtMm(20, -14), AtMm(20, -19), LayerS1,
              {"0207", "Film", true, 90, 2, AtMm(0.1, 0.2)});

  auto inner = std::make_unique<Board>();
  inner->Name = "Inner";
  // The second board is multilayer with a ground plane on I1, and holds a via connected to an SMD
  // pad on the inner layer I2.
  inner->Settings = NewBoardSettings(200000, 200000, true);
  inner->Settings.Multilayer = 1;
  inner->Settings.GroundPlane[LayerI1 - 1] = 1;
  BoardBuilder i(*inner);
  Element& v = i.Via(AtMm(5, -5), Mm(0.5), Mm(0.25));
  Element& p = i.Smd(AtMm(10, -10), Mm(1), Mm(1), LayerI2);
  BoardBuilder::Connect(v, p);
  i.Track(LayerI1, IntMm(0.3), {AtMm(5, -5), AtMm(10, -10)}, 3);

  doc.Boards.push_back(std::move(top));
  doc.Boards.push_back(std::move(inner));
  // ActiveBoard 1 selects the inner board.
  doc.ActiveBoard = 1;
  doc.Project = {"Seed", "Fuzzer", "Lumvek", "One\r\nTwo"};
  return doc;
}

LayoutDocument MakeEmptyDocument() {
  LayoutDocument doc;
  auto board = std::make_unique<Board>();
  board->Name = "Empty";
  board->Settings = NewBoardSettings(DefaultBoardWidth, DefaultBoardHeight, false);
  doc.Boards.push_back(std::move(board));
  doc.ActiveBoard = 0;
  return doc;
}

}  // namespace

std::vector<SeedDocument> MakeSeedDocuments() {
  std::vector<SeedDocument> seeds;
  const LayoutDocument fixture = MakeSeedFixture();
  seeds.push_back({"v6-two-boards.lvk6", EncodeDocument(fixture, false)});
  seeds.push_back({"v6-active-board.lvk6", EncodeDocument(fixture, true)});
  seeds.push_back({"v6-empty-board.lvk6", EncodeDocument(MakeEmptyDocument(), false)});
  // Yields v0-old.lvk to v5-old.lvk, one for each legacy layout.
  for (int version = 0; version <= 5; ++version)
    seeds.push_back({"v" + std::to_string(version) + "-old.lvk", LegacyDocument(version)});
  return seeds;
}

}  // namespace lumvek
