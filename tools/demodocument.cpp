#include "tools/demodocument.h"

#include <string>

#include "geometry/padshapes.h"
#include "tools/boardbuilder.h"

namespace lumvek {

namespace {

constexpr double kGrid = 2.54;  // mm, pin pitch of through-hole parts

// Board 1: a two-layer board that shows every element kind on the outer layers.
BoardPtr MakeShowcaseBoard() {
  auto board = std::make_unique<Board>();
  board->Name = "Demo board";
  board->Settings = NewBoardSettings(1000000, 800000, false);  // 100 × 80 mm
  board->Settings.GroundPlane[LayerC2 - 1] = 1;
  BoardBuilder b(*board);

  b.BoardOutline(IntMm(0.2));
  // Mounting holes: bare holes, the drill as large as the pad.
  for (const PointF corner : {AtMm(4, -4), AtMm(96, -4), AtMm(96, -76), AtMm(4, -76)})
    b.Pad(corner, Mm(1.6), Mm(1.6), FormRound, LayerC2);

  // The nine pad forms in a row, every second one through-plated.
  b.Text(AtMm(10, -7), "PAD FORMS", Mm(1.5), LayerS1);
  for (int form = FormRound; form <= FormRectV; ++form) {
    Element& pad = b.Pad(AtMm(10 + 9.0 * (form - 1), -12), Mm(1.0), Mm(0.4), form, LayerC2, form % 2 == 1);
    pad.Name = "F" + std::to_string(form);
  }
  // An octagon and an oblong pad turned by 30° and 45°.
  b.Pad(AtMm(10, -18), Mm(1.0), Mm(0.4), FormOctagonH, LayerC2, true, 30);
  b.Pad(AtMm(19, -18), Mm(1.0), Mm(0.4), FormOvalH, LayerC2, true, 45);

  // SMD pads at 0°, 30°, 45° and 90°, one on the bottom side.
  b.Text(AtMm(34, -16), "SMD", Mm(1.5), LayerS1);
  double smdX = 34;
  for (double angle : {0.0, 30.0, 45.0, 90.0}) {
    b.Smd(AtMm(smdX, -20), Mm(1.5), Mm(0.8), LayerC1, angle);
    smdX += 4;
  }
  b.Smd(AtMm(smdX, -20), Mm(1.5), Mm(0.8), LayerC2).SetThermal(true);  // thermal connection to the ground plane

  // Tracks: round ends, flat start, flat end, both flat; one on the silkscreen.
  b.Text(AtMm(56, -16), "TRACKS", Mm(1.5), LayerS1);
  for (uint8_t ends = 0; ends < 4; ++ends) {
    const double y = -19 - 2.0 * ends;
    b.Track(LayerC1, IntMm(0.6), {AtMm(56, y), AtMm(66, y), AtMm(70, y - 1)}, ends);
  }
  b.Track(LayerS1, IntMm(0.25), {AtMm(74, -19), AtMm(80, -19), AtMm(80, -25), AtMm(74, -25)});

  // Vias with thermal connections to the ground plane on C2.
  for (double x : {86.0, 90.0, 94.0}) b.Via(AtMm(x, -20), Mm(0.6), Mm(0.3)).SetThermal(true);

  // Zones: solid on C1, hatched on C2, a cut-out of the ground plane on C2 and
  // a solder-mask cut-out on C1.
  b.Text(AtMm(6, -30), "ZONES", Mm(1.5), LayerS1);
  b.Zone(LayerC1, IntMm(0.2), {AtMm(6, -33), AtMm(18, -33), AtMm(18, -41), AtMm(6, -41)});
  Element& hatched = b.Zone(LayerC2, IntMm(0.3), {AtMm(21, -33), AtMm(33, -33), AtMm(27, -42)});
  hatched.SetHatched(true);
  hatched.SetAutomaticHatchWidth(false);
  hatched.SetHatchWidth(IntMm(0.2));
  b.Zone(LayerC2, IntMm(0.1), {AtMm(36, -33), AtMm(46, -33), AtMm(46, -41), AtMm(41, -43), AtMm(36, -41)}).Cutout = 1;
  b.Zone(LayerC1, IntMm(0.1), {AtMm(49, -33), AtMm(57, -33), AtMm(57, -41), AtMm(49, -41)}).MaskCutout = 1;
  b.Zone(LayerS2, IntMm(0.2), {AtMm(60, -33), AtMm(64, -33), AtMm(64, -37), AtMm(60, -37)});

  // Circles: a ring, a disc, an arc, a filled arc, and a round ground-plane cut-out.
  b.Text(AtMm(68, -30), "CIRCLES", Mm(1.5), LayerS1);
  b.Circle(AtMm(70, -37), Mm(3.0), Mm(2.7), LayerS1);
  b.Circle(AtMm(78, -37), Mm(2.5), 0, LayerC1, 0, 0, true);
  b.Circle(AtMm(86, -37), Mm(3.0), Mm(2.6), LayerS1, 0, 180000);
  b.Circle(AtMm(93, -37), Mm(3.0), 0, LayerC2, 45000, 135000, true);
  b.Circle(AtMm(93, -42), Mm(1.5), 0, LayerC2, 0, 0, true).Cutout = 1;

  // Texts: plain, rotated, wide and bold on copper, narrow and thin, mirrored on S2.
  b.Text(AtMm(6, -50), "Lumvek demo", Mm(2.5), LayerS1);
  b.Text(AtMm(6, -55), "ROTATED 30", Mm(1.5), LayerS1, 30000);
  b.Text(AtMm(4, -70), "90", Mm(1.5), LayerS1, 90000);
  Element& copper = b.Text(AtMm(40, -50), "REV A", Mm(2.0), LayerC1);
  copper.SetTextStyle(2);   // wide
  copper.SetTextWeight(2);  // bold
  Element& narrow = b.Text(AtMm(40, -54), "narrow thin", Mm(1.2), LayerS1);
  narrow.SetTextStyle(0);
  narrow.SetTextWeight(0);
  b.Text(AtMm(94, -50), "BOTTOM SIDE", Mm(2.0), LayerS2, 0, true);

  // Components.
  // R1: a through-hole resistor with its body on the silkscreen.
  Element& r1a = b.Pad(AtMm(10, -62), Mm(0.9), Mm(0.4), FormRound, LayerC2, true);
  Element& r1b = b.Pad(AtMm(10 + 4 * kGrid, -62), Mm(0.9), Mm(0.4), FormRound, LayerC2, true);
  Element& r1body =
      b.Track(LayerS1, IntMm(0.25), {AtMm(12, -61), AtMm(18.2, -61), AtMm(18.2, -63), AtMm(12, -63), AtMm(12, -61)});
  b.Component(1, {&r1a, &r1b, &r1body}, "R1", "4k7", AtMm(12, -59.5), AtMm(12, -65.5), LayerS1,
              {"0207/10", "Metal film 1 %", false, 0, 0, {}});

  // C1: an SMD capacitor, used by pick and place.
  Element& c1a = b.Smd(AtMm(30, -62), Mm(1.3), Mm(1.5), LayerC1);
  Element& c1b = b.Smd(AtMm(32.6, -62), Mm(1.3), Mm(1.5), LayerC1);
  b.Component(2, {&c1a, &c1b}, "C1", "100n", AtMm(29, -59.5), AtMm(29, -65.5), LayerS1,
              {"0805", "X7R 50 V", true, 0, 0, {}});

  // U1: an eight-pin DIL package, pin 1 square, with a notch arc.
  std::vector<Element*> u1;
  for (int pin = 0; pin < 8; ++pin) {
    const bool lower = pin < 4;
    const double x = 40 + kGrid * (lower ? pin : 7 - pin);
    Element& pad =
        b.Pad(AtMm(x, lower ? -66 : -58.38), Mm(0.8), Mm(0.4), pin == 0 ? FormSquare : FormOvalV, LayerC2, true);
    pad.Name = std::to_string(pin + 1);
    u1.push_back(&pad);
  }
  u1.push_back(&b.Track(LayerS1, IntMm(0.25), {AtMm(38.5, -60), AtMm(49.1, -60), AtMm(49.1, -64.4), AtMm(38.5, -64.4),
                                            AtMm(38.5, -60)}));
  u1.push_back(&b.Circle(AtMm(38.5, -62.2), Mm(0.7), Mm(0.45), LayerS1, 270000, 90000));
  b.Component(3, u1, "U1", "NE555", AtMm(38.5, -56), AtMm(38.5, -69), LayerS1,
              {"DIL8", "Timer", true, 90, 1, AtMm(0.5, -0.25)});

  // Q1: a TO-92 transistor.
  std::vector<Element*> q1;
  for (int pin = 0; pin < 3; ++pin)
    q1.push_back(&b.Pad(AtMm(58 + kGrid * pin, -62), Mm(0.7), Mm(0.35), FormOvalV, LayerC2, true));
  q1.push_back(&b.Circle(AtMm(60.54, -62), Mm(3.0), Mm(2.8), LayerS1, 0, 180000));
  b.Component(4, q1, "Q1", "BC547", AtMm(57, -58), AtMm(57, -66), LayerS1, {"TO92", "NPN", false, 0, 2, {}});

  // D1: an SMD diode turned by 45°, its texts turned with it.
  Element& d1a = b.Smd(AtMm(72, -60), Mm(1.0), Mm(1.2), LayerC1, 45);
  Element& d1b = b.Smd(AtMm(74.5, -62.5), Mm(1.0), Mm(1.2), LayerC1, 45);
  b.Component(5, {&d1a, &d1b}, "D1", "1N4148W", AtMm(70, -58), AtMm(75, -64), LayerS1,
              {"SOD-123", "", true, 315, 0, {}}, Mm(1.0), 45000);

  // R2: on the bottom side, its texts mirrored on S2.
  Element& r2a = b.Smd(AtMm(85, -62), Mm(0.8), Mm(0.9), LayerC2);
  Element& r2b = b.Smd(AtMm(86.6, -62), Mm(0.8), Mm(0.9), LayerC2);
  b.Component(6, {&r2a, &r2b}, "R2", "10k", AtMm(88, -59.5), AtMm(88, -65.5), LayerS2,
              {"0603", "Thick film", true, 180, 0, {}});

  // Rubber bands still to be routed, and one connection the autorouter made.
  BoardBuilder::Connect(*u1[7], c1a);
  BoardBuilder::Connect(c1b, *u1[3]);
  BoardBuilder::Connect(*q1[1], r1a);
  BoardBuilder::Connect(*q1[2], d1a);
  BoardBuilder::Connect(d1b, r2a);
  BoardBuilder::Connect(r1b, *u1[0]);
  Element& routed = b.Track(LayerC2, IntMm(0.5), {AtMm(10 + 4 * kGrid, -62), AtMm(20.16, -66), AtMm(40, -66)});
  BoardBuilder::MarkRouted(routed, r1b, *u1[0]);

  // A logo made of nested groups: ring and initials form the inner group (1),
  // which the frame tracks join in the outer group (2).
  Element& ring = b.Circle(AtMm(80, -72), Mm(3.0), Mm(2.6), LayerS1);
  Element& initials = b.Text(AtMm(78.2, -73), "LV", Mm(1.8), LayerS1);
  for (Element* e : {&ring, &initials}) e->Groups = {1, 2};
  for (double y : {-68.0, -76.0}) b.Track(LayerS1, IntMm(0.3), {AtMm(75, y), AtMm(85, y)}).Groups = {2};
  // A test point: pad and label grouped (3).
  Element& testPad = b.Pad(AtMm(66, -72), Mm(0.8), Mm(0.4), FormRound, LayerC2, true);
  testPad.Name = "TP1";
  testPad.Groups = {3};
  b.Text(AtMm(64.5, -75), "TP1", Mm(1.0), LayerS1).Groups = {3};
  return board;
}

// Board 2: a four-layer board with a ground plane on I1 and power on I2.
BoardPtr MakeFourLayerBoard() {
  auto board = std::make_unique<Board>();
  board->Name = "Four layers";
  board->Settings = NewBoardSettings(800000, 600000, false);  // 80 × 60 mm
  board->Settings.Multilayer = 1;
  board->Settings.Visible = {1, 1, 1, 1, 1, 1, 1};
  board->Settings.GroundPlane[LayerI1 - 1] = 1;
  board->Settings.GroundPlane[LayerC1 - 1] = 1;
  board->Settings.ActiveLayer = LayerI1;
  board->Settings.Grid = 6350;  // 0.635 mm
  BoardBuilder b(*board);

  b.BoardOutline(IntMm(0.2));
  b.Text(AtMm(4, -5), "FOUR LAYERS", Mm(2.0), LayerS1);
  b.Text(AtMm(4, -10), "I1", Mm(1.5), LayerI1);
  b.Text(AtMm(10, -10), "I2", Mm(1.5), LayerI2);

  // A power plane on I2 and a cut-out of the I1 ground plane.
  b.Zone(LayerI2, IntMm(0.2), {AtMm(40, -30), AtMm(76, -30), AtMm(76, -56), AtMm(40, -56)});
  b.Zone(LayerI1, IntMm(0.2), {AtMm(4, -40), AtMm(20, -40), AtMm(20, -56), AtMm(4, -56)}).Cutout = 1;
  b.Circle(AtMm(30, -50), Mm(3.0), 0, LayerI1, 0, 0, true).Cutout = 1;

  // U2: a quad package on C1 with pads on all four sides.
  std::vector<Element*> u2;
  for (int side = 0; side < 4; ++side)
    for (int k = 0; k < 4; ++k) {
      const double offset = -2.25 + 1.5 * k;
      const PointF centre = side == 0   ? AtMm(25 + offset, -16)
                            : side == 1 ? AtMm(29, -20 + offset)
                            : side == 2 ? AtMm(25 - offset, -24)
                                        : AtMm(21, -20 - offset);
      u2.push_back(&b.Smd(centre, Mm(0.6), Mm(1.6), LayerC1, side % 2 == 0 ? 0 : 90));
    }
  u2.push_back(&b.Smd(AtMm(25, -20), Mm(3.0), Mm(3.0), LayerC1));  // exposed pad
  b.Component(1, u2, "U2", "ATtiny", AtMm(21, -13), AtMm(21, -28), LayerS1,
              {"QFN-16", "Microcontroller", true, 0, 0, {}});

  // Vias to the inner layers, with tracks on I1 and I2.
  Element& v1 = b.Via(AtMm(34, -16), Mm(0.5), Mm(0.25));
  Element& v2 = b.Via(AtMm(34, -24), Mm(0.5), Mm(0.25));
  Element& v3 = b.Via(AtMm(60, -16), Mm(0.5), Mm(0.25));
  Element& v4 = b.Via(AtMm(60, -24), Mm(0.5), Mm(0.25));
  b.Track(LayerC1, IntMm(0.3), {AtMm(25.75, -16), AtMm(25.75, -14), AtMm(34, -14), AtMm(34, -16)});
  b.Track(LayerI2, IntMm(0.4), {AtMm(34, -24), AtMm(60, -24)}, 3);
  Element& routed = b.Track(LayerI1, IntMm(0.3), {AtMm(34, -16), AtMm(47, -12), AtMm(60, -16)});
  BoardBuilder::MarkRouted(routed, v1, v3);

  // An SMD pad on each inner layer, and a bottom-side connector.
  Element& innerPad1 = b.Smd(AtMm(66, -16), Mm(1.0), Mm(1.0), LayerI1);
  Element& innerPad2 = b.Smd(AtMm(66, -24), Mm(1.0), Mm(1.0), LayerI2);
  std::vector<Element*> j1;
  for (int pin = 0; pin < 4; ++pin)
    j1.push_back(&b.Pad(AtMm(50 + kGrid * pin, -45), Mm(0.85), Mm(0.5), pin == 0 ? FormRectH : FormOctagon,
                        LayerC2, true));
  j1.push_back(&b.Track(LayerS2, IntMm(0.25),
                        {AtMm(48.5, -43.5), AtMm(59.1, -43.5), AtMm(59.1, -46.5), AtMm(48.5, -46.5),
                         AtMm(48.5, -43.5)}));
  b.Component(2, j1, "J1", "Header 1x4", AtMm(59, -41), AtMm(59, -49), LayerS2,
              {"PinHeader_1x04", "2.54 mm", false, 0, 1, {}});

  BoardBuilder::Connect(v1, *u2[2]);
  BoardBuilder::Connect(v1, v3);
  BoardBuilder::Connect(v3, innerPad1);
  BoardBuilder::Connect(v2, *u2[6]);
  BoardBuilder::Connect(v4, innerPad2);
  BoardBuilder::Connect(v4, *j1[0]);
  BoardBuilder::Connect(*u2[16], *j1[3]);
  return board;
}

// Board 3: a round adapter with its origin at the top left, pads on a circle
// turned to face the centre, and a solder-mask cut-out on C2.
BoardPtr MakeRoundBoard() {
  auto board = std::make_unique<Board>();
  board->Name = "Round adapter";
  board->Settings = NewBoardSettings(500000, 500000, true);  // 50 × 50 mm
  board->Settings.GroundPlane[LayerC1 - 1] = 1;
  BoardBuilder b(*board);

  const PointF centre = AtMm(25, -25);
  b.Circle(centre, Mm(20.1), Mm(19.9), LayerO);
  for (int k = 0; k < 8; ++k) {
    const double degrees = 45.0 * k;
    Element& pad = b.Pad(AtMm(25, -10), Mm(1.2), Mm(0.5), FormOctagonV, LayerC1, true);
    RotatePoints(pad.Points, centre, -degrees);
    const PointF moved = RotatePoint({pad.X, pad.Y}, centre, -degrees);
    pad.X = moved.x;
    pad.Y = moved.y;
    pad.Name = std::to_string(k + 1);
  }
  b.Zone(LayerC2, IntMm(0.1), {AtMm(20, -20), AtMm(30, -20), AtMm(30, -30), AtMm(20, -30)}).MaskCutout = 1;
  b.Zone(LayerC1, IntMm(0.1), {AtMm(18, -18), AtMm(32, -18), AtMm(32, -32), AtMm(18, -32)}).Cutout = 1;
  b.Text(AtMm(19, -36), "ADAPTER", Mm(1.5), LayerS1);
  Element& upsideDown = b.Text(AtMm(31, -14), "TOP", Mm(1.5), LayerS1, 180000);
  upsideDown.SetMirroredVertically(true);
  b.Text(AtMm(36, -25), "SIDE B", Mm(1.2), LayerS2, 270000, true);
  return board;
}

}  // namespace

LayoutDocument MakeDemoDocument() {
  LayoutDocument doc;
  doc.Boards.push_back(MakeShowcaseBoard());
  doc.Boards.push_back(MakeFourLayerBoard());
  doc.Boards.push_back(MakeRoundBoard());
  doc.ActiveBoard = 0;
  doc.Project = {"Lumvek demo", "Lumvek developers", "Lumvek",
                 "Sample document made by lumvek-make-demo.\r\n"
                 "Three boards with every kind of element; the second has four layers."};
  return doc;
}

}  // namespace lumvek
