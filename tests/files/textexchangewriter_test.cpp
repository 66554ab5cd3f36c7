/*
 * Checks the text exchange writer against exact expected output: each test builds elements with
 * small helpers, puts them in an ElementList and compares the string from WriteTextExchange. The
 * first test has one row per element kind and shows that only non-default key=value pairs appear,
 * that Y is negated, that lengths round half to even and that strings sit between pipes. Later
 * tests cover pad partner indices, GROUP and BEGIN_COMPONENT nesting with three-space indentation,
 * the data on a component's opening line and the selection-only flag. They also cover the
 * Windows-1252 encoding with CR LF line ends and whole fixture boards, after which the writer must
 * leave every Mark at zero.
 */
#include "files/textexchangewriter.h"

#include <functional>
#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "support/fixtures.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// Writes a single element as a full export with the selection flag off, so the result is one
// statement line ending in CR LF.
std::string WriteOne(ElementPtr element) {
  ElementList list;
  list.push_back(std::move(element));
  return WriteTextExchange(list, false);
}

// Turns a pad's or SMD pad's outline clockwise about the given centre.
ElementPtr TurnedClockwise(ElementPtr e, PointF centre, double degrees) {
  // The angle is passed negated, and the writer then reports the turn as a positive ROTATION in
  // hundredths of a degree, so 30 here gives ROTATION=3000.
  RotatePoints(e->Points, centre, -degrees);
  return e;
}

// Diameters in the output are twice these radii: outerRadius 8000 and drillRadius 4000 give
// SIZE=16000 and DRILL=8000.
ElementPtr Pad(PointF at, float outerRadius, float drillRadius, int form, int layer) {
  auto pad = NewPad(at, outerRadius, drillRadius, form, layer);
  // Setting the clearance to DefaultClearance keeps CLEAR out of the expected lines; other values,
  // even 0, make the writer emit it.
  pad->Clearance = DefaultClearance;
  return pad;
}

ElementPtr Smd(PointF at, float w, float h, int layer) {
  // w and h appear unchanged as SIZE_X and SIZE_Y.
  auto smd = NewSmdPad(at, w, h, layer);
  smd->Clearance = DefaultClearance;
  return smd;
}

// The same small triangle in every zone case.
ElementPtr Zone(int32_t width, int layer) { return MakeZone(layer, width, {{0, 0}, {10000, 0}, {10000, -10000}}); }

// The writer reports the mean of the two radii as RADIUS and their difference as WIDTH: 30000 and
// 25000 give 27500 and 5000.
ElementPtr Circle(PointF centre, float outer, float inner, int layer) {
  auto circle = NewCircle(centre, outer, inner, layer);
  circle->Clearance = DefaultClearance;
  return circle;
}

ElementPtr Text(PointF at, const std::string& text, float height, int form, int layer) {
  // The two 1s are the thickness and style values that the writer leaves out, so neither THICKNESS
  // nor STYLE appears unless a case changes them.
  auto t = NewText(at, text, height, 1, 1, false, false, 0, layer);
  t->Clearance = DefaultClearance;
  // form picks the keyword: 0 gives TEXT, 1 gives ID_TEXT, 2 gives VALUE_TEXT, and 3, which sets
  // both roles, also gives VALUE_TEXT.
  t->SetRole(TextRole(form));
  return t;
}

template <typename Change>
ElementPtr With(ElementPtr e, Change change) {
  // Applies the change in place and hands back the same pointer, so a case can build and adjust an
  // element in one expression.
  change(*e);
  return e;
}

// One table row holds a trace label, a factory called fresh for each case, and the exact expected
// statement.
struct StatementCase {
  const char* What;
  std::function<ElementPtr()> Make;
  const char* Expected;  // without the line end; legacy kinds give an empty line
};

TEST(TextExchangeWriter, OneStatementPerElementKind) {
  const StatementCase cases[] = {
      // ---- Pads ----
      {"pad at (10 mm, -20 mm), 1.6 mm / 0.8 mm, round, C2",
       [] {
         // Y is written negated, so -200000 becomes 200000, and LayerC2 is written as 3.
         return Pad({100000, -200000}, 8000, 4000, FormRound, LayerC2);
       },
       "PAD,LAYER=3,POS=100000/200000,FORM=1,SIZE=16000,DRILL=8000;"},
      {"pad diameters round half to even",
       [] {
         // Doubling gives 16000.5 and 8001.5, and rounding half to even yields 16000 and 8002.
         return Pad({0, 0}, 8000.25f, 4000.75f, FormRound, LayerC1);
       },
       "PAD,LAYER=1,POS=0/0,FORM=1,SIZE=16000,DRILL=8002;"},
      {"pad with every pair",
       [] {
         return With(TurnedClockwise(Pad({-5000, 2500}, 9000, 4000, FormRectH, LayerC1), {-5000, 2500}, 30),
                     [](Element& e) {
                       // 5000 differs from the default clearance, so CLEAR is written.
                       e.Clearance = 5000;
                       e.SolderMask = 0;
                       // ThroughPlated shows up as VIA=true, and SolderMask 0 above shows up as
                       // SOLDERMASK=false.
                       e.ThroughPlated = 1;
                       e.SetThermal(true);
                       e.SetSpokesPerLayer(true);
                       // 0x81555555 read as a signed 32-bit integer is -2125114027, the value the
                       // writer prints.
                       e.SetSpokeMasks(static_cast<int32_t>(0x81555555u));
                       e.SetSpokeWidthPercent(80);
                       e.Name = "Pad 1";
                     });
       },
       "PAD,LAYER=1,CLEAR=5000,SOLDERMASK=false,POS=-5000/-2500,FORM=6,SIZE=18000,DRILL=8000,VIA=true,"
       "ROTATION=3000,THERMAL=true,THERMAL_TRACKS_INDIVIDUAL=true,THERMAL_TRACKS=-2125114027,"
       "THERMAL_TRACKS_WIDTH=80,NAME=|Pad 1|;"},
      {"thermal pad with shared spokes",
       [] {
         // With thermal on, all three thermal keys are written even at their defaults, including
         // THERMAL_TRACKS_INDIVIDUAL=false and width 100.
         return With(Pad({0, 0}, 8000, 4000, FormOctagon, LayerC2), [](Element& e) { e.SetThermal(true); });
       },
       "PAD,LAYER=3,POS=0/0,FORM=2,SIZE=16000,DRILL=8000,THERMAL=true,THERMAL_TRACKS_INDIVIDUAL=false,"
       "THERMAL_TRACKS=1431655765,THERMAL_TRACKS_WIDTH=100;"},
      {"thermal fields of a pad without thermal, rotation that rounds to 0",
       [] {
         // 0.004 degrees rounds to 0 hundredths, so no ROTATION is written, and the spoke settings
         // are dropped because thermal is off.
         return With(TurnedClockwise(Pad({0, 0}, 8000, 4000, FormSquare, LayerC1), {0, 0}, 0.004), [](Element& e) {
           e.SetSpokesPerLayer(true);
           e.SetSpokeWidthPercent(50);
         });
       },
       "PAD,LAYER=1,POS=0/0,FORM=3,SIZE=16000,DRILL=8000;"},
      // ---- SMD pads ----
      {"SMD pad",
       [] {
         // SMD pads carry no FORM or DRILL.
         return Smd({300000, -200000}, 15000, 8000, LayerC1);
       },
       "SMDPAD,LAYER=1,POS=300000/200000,SIZE_X=15000,SIZE_Y=8000;"},
      {"SMD pad with every pair",
       [] {
         // Unlike a pad, an SMD pad with thermal on gets no THERMAL_TRACKS_INDIVIDUAL key, and the
         // mask 0xAA prints as 170.
         return With(TurnedClockwise(Smd({300000, -200000}, 15000, 8000, LayerC2), {300000, -200000}, 90),
                     [](Element& e) {
                       e.Clearance = 3000;
                       e.SolderMask = 0;
                       e.SetThermal(true);
                       e.SetSpokeMasks(0xAA);
                       e.Name = "U1.1";
                     });
       },
       "SMDPAD,LAYER=3,CLEAR=3000,SOLDERMASK=false,POS=300000/200000,SIZE_X=15000,SIZE_Y=8000,ROTATION=9000,"
       "THERMAL=true,THERMAL_TRACKS=170,THERMAL_TRACKS_WIDTH=100,NAME=|U1.1|;"},
      {"SMD pad position is the centre of its corners",
       [] {
         // After the 45-degree turn the corners are shifted by (10000, -10000). The writer derives
         // POS from the centre of the corners, giving 10000/10000 after Y negation, while SIZE_X
         // and SIZE_Y stay the unturned sizes.
         return With(TurnedClockwise(Smd({0, 0}, 4000, 2000, LayerC1), {0, 0}, 45), [](Element& e) {
           for (PointF& p : e.Points) p = {p.x + 10000, p.y - 10000};
         });
       },
       "SMDPAD,LAYER=1,POS=10000/10000,SIZE_X=4000,SIZE_Y=2000,ROTATION=4500;"},
      // ---- Tracks ----
      {"track",
       [] {
         // A track writes each point as Pn, in order.
         return MakeTrack(LayerC1, 2500, {{0, 0}, {10000, 0}});
       },
       "TRACK,LAYER=1,WIDTH=2500,P0=0/0,P1=10000/0;"},
      {"track with every pair",
       [] {
         // 30001.5 rounds half to even to 30002, and -40000.5 rounds to -40000, which is written
         // as 40000.
         return With(MakeTrack(LayerC2, 1000, {{10000, -20000}, {30001.5f, -40000.5f}}), [](Element& e) {
           e.Clearance = 3000;
           e.Cutout = 1;
           e.SolderMask = 1;
           e.SetFlatEnds(true, true);
           // A pipe inside a name is written as '!', since pipes delimit strings, giving
           // NAME=|A!B|.
           e.Name = "A|B";
         });
       },
       "TRACK,LAYER=3,CLEAR=3000,CUTOUT=true,SOLDERMASK=true,WIDTH=1000,FLATSTART=true,FLATEND=true,"
       "P0=10000/20000,P1=30002/40000,NAME=|A!B|;"},
      {"track with a flat end only, above the board",
       [] {
         // Only the end that is set true is written, and the three points come out as P0 to P2
         // with negated Y.
         return With(MakeTrack(LayerS1, 1500, {{0, 5000}, {1000, 0}, {2000, -5000}}),
                     [](Element& e) { e.SetFlatEnds(false, true); });
       },
       "TRACK,LAYER=2,WIDTH=1500,FLATEND=true,P0=0/-5000,P1=1000/0,P2=2000/5000;"},
      // ---- Zones ----
      {"zone", [] { return Zone(3000, LayerC1); }, "ZONE,LAYER=1,WIDTH=3000,P0=0/0,P1=10000/0,P2=10000/10000;"},
      {"hatched zone with its own hatch width",
       [] {
         // HATCH_WIDTH appears only because the zone is hatched and its width is not automatic.
         return With(Zone(3000, LayerC1), [](Element& e) {
           e.Clearance = 6000;
           e.SetHatched(true);
           e.SetAutomaticHatchWidth(false);
           e.SetHatchWidth(1500);
         });
       },
       "ZONE,LAYER=1,CLEAR=6000,WIDTH=3000,HATCH=true,HATCH_AUTO=false,HATCH_WIDTH=1500,"
       "P0=0/0,P1=10000/0,P2=10000/10000;"},
      {"hatched zone with automatic hatch width",
       [] { return With(Zone(3000, LayerC1), [](Element& e) { e.SetHatched(true); }); },
       "ZONE,LAYER=1,WIDTH=3000,HATCH=true,P0=0/0,P1=10000/0,P2=10000/10000;"},
      {"solid zone whose hatch width is not automatic",
       [] { return With(Zone(3000, LayerC1), [](Element& e) { e.SetAutomaticHatchWidth(false); }); },
       "ZONE,LAYER=1,WIDTH=3000,HATCH_AUTO=false,P0=0/0,P1=10000/0,P2=10000/10000;"},
      {"solder-mask cut-out zone", [] { return With(Zone(2000, LayerC2), [](Element& e) { e.MaskCutout = 1; }); },
       "ZONE,LAYER=3,WIDTH=2000,SOLDERMASK_CUTOUT=true,P0=0/0,P1=10000/0,P2=10000/10000;"},
      {"ground plane cut-out zone on the solder mask",
       [] {
         // Cutout and SolderMask each print as true, before WIDTH and the points.
         return With(Zone(3000, LayerC1), [](Element& e) {
           e.Cutout = 1;
           e.SolderMask = 1;
           e.Name = "Keep out";
         });
       },
       "ZONE,LAYER=1,CUTOUT=true,SOLDERMASK=true,WIDTH=3000,P0=0/0,P1=10000/0,P2=10000/10000,NAME=|Keep out|;"},
      // ---- Circles ----
      {"ring",
       [] {
         // LayerS1 is written as 2.
         return Circle({500000, -300000}, 30000, 25000, LayerS1);
       },
       "CIRCLE,LAYER=2,CENTER=500000/300000,RADIUS=27500,WIDTH=5000;"},
      {"arc",
       [] {
         // START and STOP are written only once angles are set, and they come out as given: 45000
         // and 270000.
         return With(Circle({500000, -300000}, 30000, 25000, LayerS1), [](Element& e) {
           e.SetStartAngle(45000);
           e.SetEndAngle(270000);
           e.Name = "Arc";
         });
       },
       "CIRCLE,LAYER=2,CENTER=500000/300000,RADIUS=27500,WIDTH=5000,START=45000,STOP=270000,NAME=|Arc|;"},
      {"filled disc cut out of the ground plane",
       [] {
         // With inner radius 0 the middle radius is 10000 and the width is the full 20000; a
         // clearance of 0 is still written as CLEAR=0.
         return With(Circle({0, 0}, 20000, 0, LayerC1), [](Element& e) {
           e.SetFilled(true);
           e.Cutout = 1;
           e.Clearance = 0;
         });
       },
       "CIRCLE,LAYER=1,CLEAR=0,CUTOUT=true,CENTER=0/0,RADIUS=10000,WIDTH=20000,FILL=true;"},
      {"middle radius rounds half down to even",
       [] {
         // (10001 + 10000) / 2 is 10000.5, which rounds to the even 10000; WIDTH is 1.
         return With(Circle({0, 0}, 10001, 10000, LayerS2), [](Element& e) { e.SolderMask = 1; });
       },
       "CIRCLE,LAYER=4,SOLDERMASK=true,CENTER=0/0,RADIUS=10000,WIDTH=1;"},
      {"middle radius rounds half up to even",
       [] {
         // 10001.5 rounds to the even 10002.
         return Circle({0, 0}, 10003, 10000, LayerS2);
       },
       "CIRCLE,LAYER=4,CENTER=0/0,RADIUS=10002,WIDTH=3;"},
      // ---- Texts ----
      {"text",
       [] {
         return Text({50000, -70000}, "Hello", 20000, 0, LayerS1);
       },
       "TEXT,LAYER=2,POS=50000/70000,HEIGHT=20000,TEXT=|Hello|;"},
      {"text with every pair",
       [] {
         // Built with NewText directly, so thickness 2, style 0, both mirrors and rotation 45000
         // differ from the helper's values and all appear; the pipe in the text again becomes '!'.
         return With(NewText({1000, -2000}, "a | b", 15000, 2, 0, true, true, 45000, LayerC1), [](Element& e) {
           e.Clearance = DefaultClearance;
           e.Cutout = 1;
           e.SolderMask = 1;
           e.Name = "T";
         });
       },
       "TEXT,LAYER=1,CUTOUT=true,SOLDERMASK=true,POS=1000/2000,HEIGHT=15000,THICKNESS=2,STYLE=0,MIRROR_HORZ=true,"
       "MIRROR_VERT=true,ROTATION=45000,TEXT=|a ! b|,NAME=|T|;"},
      {"hidden flag of a plain text, thin, empty",
       [] {
         // A plain text writes no VISIBLE key even when hidden, while a weight of 0 is written as
         // THICKNESS=0 and empty text still gives TEXT=||.
         return With(Text({0, 0}, "", 10000, 0, LayerS1), [](Element& e) {
           e.SetTextVisible(false);
           e.SetTextWeight(0);
         });
       },
       "TEXT,LAYER=2,POS=0/0,HEIGHT=10000,THICKNESS=0,TEXT=||;"},
      {"ID text",
       [] {
         return Text({0, -1000}, "R1", 13000, 1, LayerS1);
       },
       "ID_TEXT,LAYER=2,POS=0/1000,HEIGHT=13000,TEXT=|R1|;"},
      {"hidden value text",
       [] {
         // Texts with a role write VISIBLE=false right after the keyword, before LAYER.
         return With(Text({0, -1000}, "4k7", 13000, 2, LayerS2), [](Element& e) { e.SetTextVisible(false); });
       },
       "VALUE_TEXT,VISIBLE=false,LAYER=4,POS=0/1000,HEIGHT=13000,TEXT=|4k7|;"},
      {"text with both roles",
       [] {
         // Form 3 sets both roles, and the value role decides the keyword.
         return Text({0, -1000}, "X", 13000, 3, LayerS1);
       },
       "VALUE_TEXT,LAYER=2,POS=0/1000,HEIGHT=13000,TEXT=|X|;"},
      // ---- Legacy kinds ----
      {"legacy line", [] { return With(NewObject(), [](Element& e) { e.Kind = KindLegacyLine; }); }, ""},
      {"legacy text",
       [] {
         // Legacy kinds produce an empty line, whatever fields they hold.
         return With(NewObject(), [](Element& e) {
           e.Kind = KindLegacyText;
           e.Text = "old";
         });
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case is a whole export of one element, so the expected statement gains the CR LF line
    // end.
    EXPECT_EQ(WriteOne(c.Make()), std::string(c.Expected) + "\r\n");
  }
}

TEST(TextExchangeWriter, PadsWithPartnersCarryListIndices) {
  ElementList list;
  list.push_back(Pad({0, 0}, 8000, 4000, FormRound, LayerC1));
  list.push_back(MakeTrack(LayerC1, 1000, {{0, 0}, {10000, 0}}));
  list.push_back(With(Pad({10000, 0}, 8000, 4000, FormRound, LayerC1), [](Element& e) { e.Name = "X"; }));
  list.push_back(Smd({20000, 0}, 4000, 2000, LayerC1));
  list.push_back(Pad({30000, 0}, 8000, 4000, FormRound, LayerC1));
  // Partners are linked both ways: a lists b and s, and each of them lists a back.
  Element *a = list[0].get(), *b = list[2].get(), *s = list[3].get();
  a->Connections = {b, s};
  b->Connections = {a};
  s->Connections = {a};

  // Partnered pads get PAD_ID equal to their own list index and CONn equal to each partner's index
  // in order, so the track at index 1 shifts the numbers; the pad at index 4 has no partners and
  // gets neither key.
  EXPECT_EQ(WriteTextExchange(list, false),
            "PAD,LAYER=1,POS=0/0,FORM=1,SIZE=16000,DRILL=8000,PAD_ID=0,CON0=2,CON1=3;\r\n"
            "TRACK,LAYER=1,WIDTH=1000,P0=0/0,P1=10000/0;\r\n"
            "PAD,LAYER=1,POS=10000/0,FORM=1,SIZE=16000,DRILL=8000,PAD_ID=2,CON0=0,NAME=|X|;\r\n"
            "SMDPAD,LAYER=1,POS=20000/0,SIZE_X=4000,SIZE_Y=2000,PAD_ID=3,CON0=0;\r\n"
            "PAD,LAYER=1,POS=30000/0,FORM=1,SIZE=16000,DRILL=8000;\r\n");
}

// Builds a one-segment track whose statement NamedLine reproduces; groups and component decide
// where it nests.
ElementPtr Named(const char* name, std::vector<int32_t> groups = {}, uint16_t component = 0) {
  auto track = MakeTrack(LayerS1, 1000, {{0, 0}, {1000, 0}});
  track->Name = name;
  track->Groups = std::move(groups);
  track->Component = component;
  return track;
}

// An ID text belonging to the given component; the writer takes the data for the component's
// opening line from it.
ElementPtr IdText(const char* id, uint16_t component, std::vector<int32_t> groups = {}) {
  auto text = Text({0, 0}, id, 10000, 1, LayerS1);
  text->Component = component;
  text->Groups = std::move(groups);
  return text;
}

std::string NamedLine(const char* name) {
  return std::string("TRACK,LAYER=2,WIDTH=1000,P0=0/0,P1=1000/0,NAME=|") + name + "|;\r\n";
}

std::string IdLine(const char* id) { return std::string("ID_TEXT,LAYER=2,POS=0/0,HEIGHT=10000,TEXT=|") + id + "|;\r\n"; }

TEST(TextExchangeWriter, GroupsAndComponentsNestWithIndentation) {
  ElementList list;
  // Groups lists groups innermost first and outermost last, so {1, 2} puts group 1 inside group 2.
  list.push_back(Named("loose 1"));
  list.push_back(Named("inner 1", {1, 2}));
  list.push_back(Named("outer", {2}));
  list.push_back(Named("inner 2", {1, 2}));
  list.push_back(Named("grouped part", {2}, 1));
  list.push_back(IdText("R1", 1, {2}));
  // Component 2 has no ID text, and the expected output holds no line for this track.
  list.push_back(Named("part without ID", {}, 2));
  list.push_back(Named("loose 2"));
  list.push_back(Named("part", {}, 3));
  list.push_back(With(IdText("C1", 3), [](Element& e) { e.Comment = "100n"; }));
  list.push_back(Named("deepest", {7, 8, 9}));
  list.push_back(Named("middle", {8, 9}));

  // Each level of nesting adds three spaces.
  const std::string ind = "   ";
  // Loose elements come first in list order, then each top-level group in order of first
  // appearance, then components. Inside a group, subgroups come before direct members, which come
  // before components, and a component lists its ID text after its other members.
  EXPECT_EQ(WriteTextExchange(list, false),
            NamedLine("loose 1") + NamedLine("loose 2") +                                      //
                "GROUP;\r\n" +                                                                 //
                ind + "GROUP;\r\n" +                                                           //
                ind + ind + NamedLine("inner 1") + ind + ind + NamedLine("inner 2") +          //
                ind + "END_GROUP;\r\n" +                                                       //
                ind + NamedLine("outer") +                                                     //
                ind + "BEGIN_COMPONENT;\r\n" +                                                 //
                ind + ind + NamedLine("grouped part") + ind + ind + IdLine("R1") +             //
                ind + "END_COMPONENT;\r\n" +                                                   //
                "END_GROUP;\r\n" +                                                             //
                "GROUP;\r\n" +                                                                 //
                ind + "GROUP;\r\n" +                                                           //
                ind + ind + "GROUP;\r\n" +                                                     //
                ind + ind + ind + NamedLine("deepest") +                                       //
                ind + ind + "END_GROUP;\r\n" +                                                 //
                ind + ind + NamedLine("middle") +                                              //
                ind + "END_GROUP;\r\n" +                                                       //
                "END_GROUP;\r\n" +                                                             //
                "BEGIN_COMPONENT,COMMENT=|100n|;\r\n" +                                        //
                ind + NamedLine("part") + ind + IdLine("C1") +                                 //
                "END_COMPONENT;\r\n");
  // Mark must be zero on every element after the export.
  for (const auto& e : list) EXPECT_EQ(e->Mark, 0);
}

TEST(TextExchangeWriter, ComponentDataGoesOnTheOpeningStatement) {
  struct Case {
    const char* Comment;
    uint8_t UsePickPlace;
    const char* Package;
    double Rotation;
    const char* Expected;
  };
  // Package and rotation appear only with pick-and-place on, and PACKAGE only when not empty.
  // Rotation is rounded to whole degrees, so 0.4 gives 0 and is dropped, 270.5 gives 270 and -89.5
  // gives -90.
  const Case cases[] = {
      {"", 0, "", 0, "BEGIN_COMPONENT;"},
      {"Carbon film", 0, "0207/10", 90, "BEGIN_COMPONENT,COMMENT=|Carbon film|;"},
      {"", 1, "", 0.4, "BEGIN_COMPONENT,USE_PICKPLACE=true;"},
      {"x|y", 1, "SOT-23", 270.5, "BEGIN_COMPONENT,COMMENT=|x!y|,USE_PICKPLACE=true,PACKAGE=|SOT-23|,ROTATION=270;"},
      {"", 1, "", -89.5, "BEGIN_COMPONENT,USE_PICKPLACE=true,ROTATION=-90;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected);
    ElementList list;
    list.push_back(With(IdText("R1", 4), [&](Element& e) {
      e.Comment = c.Comment;
      e.UsePickPlace = c.UsePickPlace;
      e.Package = c.Package;
      e.PickPlaceRotation = c.Rotation;
    }));
    // The ID text sits indented inside its component, after the opening line.
    EXPECT_EQ(WriteTextExchange(list, false), std::string(c.Expected) + "\r\n   " + IdLine("R1") + "END_COMPONENT;\r\n");
  }
}

TEST(TextExchangeWriter, OnlySelectedElementsAreWritten) {
  ElementList list;
  list.push_back(Named("chosen"));
  list.push_back(Named("left"));
  list.push_back(Named("chosen member", {5}));
  list.push_back(Named("other member", {5}));
  list.push_back(Named("chosen part", {}, 1));
  list.push_back(With(IdText("R1", 1), [](Element& e) { e.Comment = "head"; }));
  // Selects indices 0, 2 and 4: one loose track, one of the two group-5 members and the
  // component's plain member, leaving its ID text unselected.
  for (int i : {0, 2, 4}) list[i]->Selected = 1;

  // The component's opening statement takes the data of its ID text even when
  // that text itself is not exported.
  EXPECT_EQ(WriteTextExchange(list, true), NamedLine("chosen") + "GROUP;\r\n   " + NamedLine("chosen member") +
                                               "END_GROUP;\r\n" + "BEGIN_COMPONENT,COMMENT=|head|;\r\n   " +
                                               NamedLine("chosen part") + "END_COMPONENT;\r\n");
  for (auto& e : list) e->Selected = 0;
  // With nothing selected, a selection-only export is the empty string, with no line ends.
  EXPECT_EQ(WriteTextExchange(list, true), "");
}

TEST(TextExchangeWriter, FileIsWindows1252WithCrLf) {
  // Ä and € become the single bytes 0xC4 and 0x80 in Windows-1252, and the Name's ö and ß become
  // 0xF6 and 0xDF.
  auto text = Text({0, 0}, "Ä €", 10000, 0, LayerS1);
  text->Name = "Größe";
  // The literal is split after \xDF so that the following 'e' is not read as part of the hex
  // escape.
  EXPECT_EQ(WriteOne(std::move(text)), "TEXT,LAYER=2,POS=0/0,HEIGHT=10000,TEXT=|\xC4 \x80|,NAME=|Gr\xF6\xDF"
                                       "e|;\r\n");
}

// Properties of a whole export: every line ends with CR LF and is a complete
// statement (or empty, for legacy kinds), the scratch marks are left clear, so
// a second export gives the same text.
TEST(TextExchangeWriter, WholeBoardsAreWellFormedAndRepeatable) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  for (auto& board : doc.Boards) {
    const std::string text = WriteTextExchange(board->Objects, false);
    ASSERT_FALSE(text.empty());
    size_t start = 0;
    // Walks the text line by line: each line must end with CR LF, contain no stray CR or LF, and
    // end in ';' unless it is empty.
    while (start < text.size()) {
      const size_t end = text.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << "unterminated last line";
      const std::string line = text.substr(start, end - start);
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
      if (!line.empty()) {
        EXPECT_EQ(line.back(), ';') << line;
      }
      // Steps past the two bytes of CR LF.
      start = end + 2;
    }
    for (const auto& e : board->Objects) EXPECT_EQ(e->Mark, 0);
    // A second export of the same objects must give exactly the first text.
    EXPECT_EQ(WriteTextExchange(board->Objects, false), text);
  }
}

}  // namespace
}  // namespace lumvek
