#include "output/gerberfile.h"

#include <gtest/gtest.h>
#include <locale>

#include "geometry/hatchsegments.h"
#include "geometry/padshapes.h"
#include "geometry/units.h"
#include "output/gerbertesting.h"
#include "support/gerbercontours.h"

namespace lumvek {
namespace {

using testing::CrLf;

// The drawing commands an element gives on a board 10 mm high, between the
// opening "%LPD*%" and "M02*".
std::string Body(const Element& e, int32_t offset = 0, bool clearancePass = false, bool mirror = false,
                 int32_t axis = 0) {
  GerberFile file(mirror, axis, 100000);
  file.BeginFile("T");
  file.WriteObject(e, offset, clearancePass);
  file.FinishFile();
  const std::string& text = file.Text();
  EXPECT_EQ(testing::OpenContours(text), "");
  const size_t from = text.find("%LPD*%\r\n") + 8;
  return text.substr(from, text.size() - from - 6);
}

// The aperture definitions of the file an element gives.
std::string Apertures(const Element& e, int32_t offset = 0) {
  GerberFile file(false, 0, 100000);
  file.BeginFile("T");
  file.WriteObject(e, offset, false);
  file.FinishFile();
  std::string out;
  for (const auto& a : file.Apertures()) out += ApertureDefinition(a) + "\n";
  return out;
}

TEST(GerberFile, MillimetresHaveThreeDecimalsAndAPointWhateverTheLocale) {
  // A global locale with a decimal comma must not leak into the files.
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const struct {
    int32_t v;
    const char* text;
  } cases[] = {{2540, "0.254"}, {16000, "1.600"}, {20, "0.002"}, {0, "0.000"}, {1234567, "123.457"}, {-3000, "-0.300"}};
  for (const auto& c : cases) EXPECT_EQ(FormatMillimetres(c.v), c.text) << c.v;
  std::locale::global(previous);
}

TEST(GerberFile, AFileWithoutAperturesStillDefinesOne) {
  GerberFile file(false, 0, 100000);
  file.BeginFile("COPPER_TOP");
  // An SMD pad at 45° is a region and selects no aperture.
  auto smd = NewSmdPad({50000, -50000}, 15000, 6000, LayerC1);
  RotatePoints(smd->Points, {50000, -50000}, -45);
  file.WriteObject(*smd, 0, false);
  file.FinishFile();
  EXPECT_EQ(file.Text(), CrLf({"%FSLAX34Y34*%", "%MOMM*%", "%LNCOPPER_TOP*%", "G71*", "G01*", "%ADD10C,2.540*%",
                               "%LPD*%", "G36*", "X46818Y57425D02*", "X57425Y46818D01*", "X53182Y42575D01*",
                               "X42575Y53182D01*", "X46818Y57425D01*", "G37*", "M02*"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(file.Text(), "fallback.gbr"), "");
}

TEST(GerberFile, AperturesAreSharedWhenEveryFieldAgrees) {
  GerberFile file(false, 0, 0);
  file.BeginFile("T");
  file.SelectPen(2540);
  file.FlashRound(4000, 8000);
  file.FlashRound(5000, 8000);  // another drill: another D code, same definition
  file.FlashRound(4000, 8000);
  file.SelectPen(2540);         // selected again although current
  file.FlashRect(16000, 8000);
  file.SelectPen(16000);        // a pen of the pad's diameter is a different kind
  file.FinishFile();
  EXPECT_EQ(file.Text(),
            CrLf({"%FSLAX34Y34*%", "%MOMM*%", "%LNT*%", "G71*", "G01*", "%ADD10C,0.254*%", "%ADD11C,1.600*%",
                  "%ADD12C,1.600*%", "%ADD13R,1.600X0.800*%", "%ADD14C,1.600*%", "%LPD*%", "G54D10*", "G54D11*",
                  "D03*", "G54D12*", "D03*", "G54D11*", "D03*", "G54D10*", "G54D13*", "D03*", "G54D14*", "M02*"}));
  EXPECT_EQ(file.CurrentPen(), 16000);
}

TEST(GerberFile, MirroringReflectsXAboutTheAxis) {
  GerberFile file(true, 1000, 0);
  file.BeginFile("T");
  file.MoveTo(200, 5);
  file.DrawTo(1500, -7);
  file.FinishFile();
  EXPECT_NE(file.Text().find("X800Y5D02*\r\nX-500Y-7D01*\r\n"), std::string::npos);
}

TEST(GerberFile, PadShapes) {
  // Pads of radius 1 mm (drill 0.4 mm) at (5 mm, −5 mm): Gerber (50000, 50000).
  const struct {
    int form;
    int32_t offset;
    std::string body;
  } cases[] = {
      {FormRound, 0, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"})},
      {FormRound, 500, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"})},
      {FormOvalH, 0, CrLf({"G54D10*", "X40000Y50000D02*", "X60000Y50000D01*"})},
      {FormOvalV, -300, CrLf({"G54D10*", "X50000Y60000D02*", "X50000Y40000D01*"})},
      {FormSquare, 0,
       CrLf({"G36*", "X40000Y60000D02*", "X60000Y60000D01*", "X60000Y40000D01*", "X40000Y40000D01*",
             "X40000Y60000D01*", "G37*"})},
      // A negative offset does not shrink the polygon shapes.
      {FormRectH, -1000,
       CrLf({"G36*", "X30000Y60000D02*", "X70000Y60000D01*", "X70000Y40000D01*", "X30000Y40000D01*",
             "X30000Y60000D01*", "G37*"})},
      {FormRectV, 1000,
       CrLf({"G36*", "X39000Y71000D02*", "X61000Y71000D01*", "X61000Y29000D01*", "X39000Y29000D01*",
             "X39000Y71000D01*", "G37*"})},
      {FormOctagon, 0,
       CrLf({"G36*", "X40000Y54150D02*", "X45850Y60000D01*", "X54150Y60000D01*", "X60000Y54150D01*",
             "X60000Y45850D01*", "X54150Y40000D01*", "X45850Y40000D01*", "X40000Y45850D01*", "X40000Y54150D01*",
             "G37*"})},
      {0, 0, ""},
      {10, 0, ""},
  };
  for (const auto& c : cases) {
    auto pad = NewPad({50000, -50000}, 10000, 2000, c.form, LayerC1);
    EXPECT_EQ(Body(*pad, c.offset), c.body) << "form " << c.form << " offset " << c.offset;
  }
  auto round = NewPad({50000, -50000}, 10000, 2000, FormRound, LayerC1);
  EXPECT_EQ(Apertures(*round, 500), "%ADD10C,2.100*%\n");
  auto oval = NewPad({50000, -50000}, 10000, 2000, FormOvalV, LayerC1);
  EXPECT_EQ(Apertures(*oval, -300), "%ADD10C,1.940*%\n");
}

TEST(GerberFile, GrownRotatedPadsAreOutlinedAnewAndTurnedBack) {
  // A square pad turned by 30°: grown by 0.5 mm it is the grown square turned by 30°.
  auto pad = NewPad({0, 0}, 10000, 2000, FormSquare, LayerC1);
  RotatePoints(pad->Points, {0, 0}, -30);
  const std::string body = Body(*pad, 5000);
  // (−15000, 15000) turned 30° clockwise: (−5490.4, 20490.4); Y offset 100000.
  EXPECT_EQ(body.substr(0, 5 + 20), "G36*\r\nX-5490Y120490D02*\r\n");
  // The stored outline is untouched.
  EXPECT_NEAR(pad->Points[0].x, -3660.25, 0.01);
  // An octagon takes its angle from its second edge.
  auto octagon = NewPad({0, 0}, 10000, 2000, FormOctagonH, LayerC1);
  RotatePoints(octagon->Points, {0, 0}, -90);
  const std::string turned = Body(*octagon, 1000);
  // Unrotated first point (−21000, 11000 − 6435) turned 90° clockwise: (4565, 21000).
  EXPECT_EQ(turned.substr(0, 5 + 19), "G36*\r\nX4565Y121000D02*\r\n");
}

TEST(GerberFile, BareHolesAreWrittenOnlyInTheClearancePass) {
  auto hole = NewPad({50000, -50000}, 6000, 6000, FormRound, LayerC1);
  EXPECT_EQ(Body(*hole), "");
  EXPECT_EQ(Body(*hole, 4000, true), CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}));
}

TEST(GerberFile, SmdPadsAreFlashedOnTheAxesAndOutlinedOtherwise) {
  const struct {
    double angle;  // clockwise
    int32_t offset;
    std::string body;
    std::string apertures;
  } cases[] = {
      {0, 0, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}), "%ADD10R,1.500X0.600*%\n"},
      {0, 1000, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}), "%ADD10R,1.700X0.800*%\n"},
      {180, 0, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}), "%ADD10R,1.500X0.600*%\n"},
      // Within 0.1° of a quarter turn the sides are swapped.
      {90.05, 0, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}), "%ADD10R,0.600X1.500*%\n"},
      {269.95, 0, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}), "%ADD10R,0.600X1.500*%\n"},
      {359.95, 0, CrLf({"X50000Y50000D02*", "G54D10*", "D03*"}), "%ADD10R,1.500X0.600*%\n"},
      // Beyond it the pad is a four-corner region.
      // Corner 0 (−7500, 3000) turned 90.2° clockwise is (3026.2, 7489.5).
      {90.2, 0,
       CrLf({"G36*", "X53026Y57489D02*", "X52974Y42490D01*", "X46974Y42511D01*", "X47026Y57510D01*",
             "X53026Y57489D01*", "G37*"}),
       ""},
      {45, 0,
       CrLf({"G36*", "X46818Y57425D02*", "X57425Y46818D01*", "X53182Y42575D01*", "X42575Y53182D01*",
             "X46818Y57425D01*", "G37*"}),
       ""},
  };
  for (const auto& c : cases) {
    auto smd = NewSmdPad({50000, -50000}, 15000, 6000, LayerC1);
    RotatePoints(smd->Points, {50000, -50000}, -c.angle);
    EXPECT_EQ(Body(*smd, c.offset), c.body) << c.angle;
    EXPECT_EQ(Apertures(*smd, c.offset), c.apertures) << c.angle;
  }
}

TEST(GerberFile, FlatEndsGetSquareCaps) {
  auto track = NewTrack(2000, LayerC1);
  AddPoint(*track, {10000, -50000});
  AddPoint(*track, {30000, -50000});
  AddPoint(*track, {30000, -20000});
  track->SetFlatEnds(true, true);
  EXPECT_EQ(Body(*track),
            CrLf({"G54D10*", "X10000Y50000D02*", "X30000Y50000D01*", "X30000Y80000D01*",
                  // start: P = (10000, 50000), u = (−1, 0), n = (0, −1), h = 1000
                  "G36*", "X10000Y51000D02*", "X10000Y49000D01*", "X9000Y49000D01*", "X9000Y51000D01*",
                  "X10000Y51000D01*", "G37*",
                  // end: P = (30000, 80000), u = (0, 1), n = (−1, 0)
                  "G36*", "X31000Y80000D02*", "X29000Y80000D01*", "X29000Y81000D01*", "X31000Y81000D01*",
                  "X31000Y80000D01*", "G37*"}));
  // Grown by 0.05 mm on every side the pen is 0.3 mm and so are the caps.
  track->SetFlatEnds(false, true);
  EXPECT_EQ(Body(*track, 500),
            CrLf({"G54D10*", "X10000Y50000D02*", "X30000Y50000D01*", "X30000Y80000D01*", "G36*",
                  "X31500Y80000D02*", "X28500Y80000D01*", "X28500Y81500D01*", "X31500Y81500D01*",
                  "X31500Y80000D01*", "G37*"}));
  EXPECT_EQ(Apertures(*track, 500), "%ADD10C,0.300*%\n");
}

TEST(GerberFile, ZonesAreRegionsWithTheirBorder) {
  auto zone = NewZone(1000, LayerC1);
  for (PointF p : {PointF{10000, -10000}, PointF{30000, -10000}, PointF{30000, -40000}}) AddPoint(*zone, p);
  EXPECT_EQ(Body(*zone),
            CrLf({"G36*", "X10000Y90000D02*", "X30000Y90000D01*", "X30000Y60000D01*", "X10000Y90000D01*", "G37*",
                  "G54D10*", "X10000Y90000D02*", "X30000Y90000D01*", "X30000Y60000D01*", "X10000Y90000D01*"}));
  // A closed vertex list is not closed twice; a zone without border has no border line.
  AddPoint(*zone, {10000, -10000});
  zone->SetLineWidth(0);
  EXPECT_EQ(Body(*zone), CrLf({"G36*", "X10000Y90000D02*", "X30000Y90000D01*", "X30000Y60000D01*",
                               "X10000Y90000D01*", "G37*"}));
}

TEST(GerberFile, HatchedZonesAreScanLines) {
  // A 1.2 × 1.2 mm square whose left and top edges lie on multiples of the
  // 0.5 mm pitch: they move by 2 units, so no line runs through a vertex.
  auto zone = NewZone(0, LayerC1);
  zone->SetHatched(true);
  zone->SetAutomaticHatchWidth(false);
  zone->SetHatchWidth(1000);  // below the 0.5 mm minimum pitch
  for (PointF p : {PointF{10000, -10000}, PointF{22000, -10000}, PointF{22000, -22000}, PointF{10000, -22000}})
    AddPoint(*zone, p);
  EXPECT_EQ(Body(*zone), CrLf({"G54D10*",
                               // vertical lines x = 15000, 20000 from y = −22000 to −9998
                               "X15000Y78000D02*", "X15000Y90002D01*", "X20000Y78000D02*", "X20000Y90002D01*",
                               // horizontal lines y = −20000, −15000 from x = 10002 to 22000
                               "X10002Y80000D02*", "X22000Y80000D01*", "X10002Y85000D02*", "X22000Y85000D01*"}));
  EXPECT_EQ(Apertures(*zone), "%ADD10C,0.250*%\n");
  // In the clearance pass a hatched zone clears the plane as a solid region.
  EXPECT_EQ(Body(*zone, 0, true), CrLf({"G36*", "X10000Y90000D02*", "X22000Y90000D01*", "X22000Y78000D01*",
                                        "X10000Y78000D01*", "X10000Y90000D01*", "G37*"}));
  // An automatic hatch takes twice the grown border width as its pitch, so its
  // lines are as wide as the border and share its aperture.
  zone->SetAutomaticHatchWidth(true);
  zone->SetLineWidth(2000);
  EXPECT_EQ(Apertures(*zone, 500), "%ADD10C,0.300*%\n");
  EXPECT_EQ(Body(*zone, 500).substr(0, 9 + 2 * 18), CrLf({"G54D10*", "X12000Y78000D02*", "X12000Y90000D01*"}));
}

TEST(GerberFile, HatchSegmentsCutConcavePolygonsIntoPairs) {
  // A U shape: the line x = 15000 runs below the notch, the line y = −15000
  // crosses the two arms separately.
  auto zone = NewZone(0, LayerC1);
  for (PointF p : {PointF{11000, -11000}, PointF{14000, -11000}, PointF{14000, -17000}, PointF{18000, -17000},
                   PointF{18000, -11000}, PointF{21000, -11000}, PointF{21000, -19000}, PointF{11000, -19000}})
    AddPoint(*zone, p);
  const auto segments = HatchSegments(*zone, 5000);
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_EQ(segments[0], (HatchSegment{{15000, -19000}, {15000, -17000}}));
  EXPECT_EQ(segments[1], (HatchSegment{{20000, -19000}, {20000, -11000}}));
  EXPECT_EQ(segments[2], (HatchSegment{{11000, -15000}, {14000, -15000}}));
  EXPECT_EQ(segments[3], (HatchSegment{{18000, -15000}, {21000, -15000}}));
}

TEST(GerberFile, Arcs) {
  // A 90° arc of the circle about (5 mm, −5 mm), outer radius 1.1 mm, inner 0.9 mm.
  auto arc = NewCircle({50000, -50000}, 11000, 9000, LayerS1);
  arc->SetStartAngle(0);
  arc->SetEndAngle(90000);
  EXPECT_EQ(Body(*arc), CrLf({"G54D10*", "G75*", "G01X60000Y50000D02*", "G03X50000Y60000I-10000J0D01*", "G01*"}));
  EXPECT_EQ(Apertures(*arc), "%ADD10C,0.200*%\n");
  // Mirrored about x = 0 the ends trade places and the arc stays counter-clockwise.
  EXPECT_EQ(Body(*arc, 0, false, true, 0),
            CrLf({"G54D10*", "G75*", "G01X-50000Y60000D02*", "G03X-60000Y50000I0J-10000D01*", "G01*"}));
  // Start and stop within 0.1° make a full circle from angle 0.
  for (int32_t stop : {50, 359950}) {
    arc->SetEndAngle(stop);
    EXPECT_EQ(Body(*arc), CrLf({"G54D10*", "G75*", "G01X60000Y50000D02*", "G03X60000Y50000I-10000J0D01*", "G01*"}))
        << stop;
  }
  // A filled arc repeats itself as a region closed along the chord, and the
  // pen draws the chord too, from the arc's end back to its start.
  arc->SetEndAngle(90000);
  arc->SetFilled(true);
  EXPECT_EQ(Body(*arc), CrLf({"G54D10*", "G75*", "G01X60000Y50000D02*", "G03X50000Y60000I-10000J0D01*", "G01*", "G36*",
                              "G75*", "G01X60000Y50000D02*", "G03X50000Y60000I-10000J0D01*", "G01*", "X60000Y50000D01*",
                              "G37*", "X50000Y60000D02*", "X60000Y50000D01*"}));
  // A full circle closes its region by itself.
  arc->SetEndAngle(0);
  EXPECT_EQ(Body(*arc), CrLf({"G54D10*", "G75*", "G01X60000Y50000D02*", "G03X60000Y50000I-10000J0D01*", "G01*", "G36*",
                              "G75*", "G01X60000Y50000D02*", "G03X60000Y50000I-10000J0D01*", "G01*", "G37*",
                              "X60000Y50000D02*", "X60000Y50000D01*"}));
  // Grown by 0.1 mm the pen is 0.4 mm and the path stays on the middle radius.
  arc->SetFilled(false);
  EXPECT_EQ(Body(*arc, 1000), Body(*arc));
  EXPECT_EQ(Apertures(*arc, 1000), "%ADD10C,0.400*%\n");
}

TEST(GerberFile, HiddenTextsAreLeftOutAndTextsAreTheirStrokes) {
  auto text = NewText({10000, -10000}, "A", 10000, 1, 1, false, false, 0, LayerS1);
  auto stroke = NewTrack(1100, LayerS1);
  AddPoint(*stroke, {10000, -10000});
  AddPoint(*stroke, {10000, 0});
  text->Strokes.push_back(std::move(stroke));
  EXPECT_EQ(Body(*text, 200), CrLf({"G54D10*", "X10000Y90000D02*", "X10000Y100000D01*"}));
  EXPECT_EQ(Apertures(*text, 200), "%ADD10C,0.150*%\n");
  text->SetRole(TextRoleId);    // an ID text …
  text->SetTextVisible(false);  // … that is hidden
  EXPECT_EQ(Body(*text), "");
}

TEST(GerberFile, ThermalSpokesAreRegions) {
  auto pad = NewPad({50000, -50000}, 8000, 4000, FormRound, LayerC1);
  pad->Clearance = 4000;
  SetThermalMask(*pad, 0x05, LayerC2);  // up and right
  GerberFile file(false, 0, 100000);
  file.BeginFile("T");
  file.WritePadThermals(*pad, LayerC2);
  file.FinishFile();
  // Spokes 5333 wide reaching 12500 from the centre.
  EXPECT_NE(file.Text().find("%ADD10C,0.533*%\r\n"), std::string::npos);
  EXPECT_NE(file.Text().find(CrLf({"G54D10*", "G36*", "X47333Y50000D02*", "X47333Y62500D01*", "X52667Y62500D01*",
                                   "X52667Y50000D01*", "X47333Y50000D01*", "G37*", "G36*", "X50000Y52667D02*",
                                   "X62500Y52667D01*", "X62500Y47333D01*", "X50000Y47333D01*", "X50000Y52667D01*",
                                   "G37*", "M02*"})),
            std::string::npos)
      << file.Text();
}

}  // namespace
}  // namespace lumvek
