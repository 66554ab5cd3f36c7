#include "files/textexchangereader.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "files/fileerror.h"
#include "files/textexchangewriter.h"
#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "model/insertatowncoordinates.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

// Current track width, active layer and clearance chosen unlike every other
// default, so that a test shows which one an element took.
const TextReadDefaults kDefaults{3000, LayerI1, 6000};

ElementList Read(const std::string& text, const TextReadLimits& limits = {}) {
  return ReadTextExchange(text, kDefaults, "in.txt", limits);
}

// The elements read, written again: a readable picture of what was read.
std::string ReadAndWrite(const std::string& text) {
  ElementList list = Read(text);
  return WriteTextExchange(list, false);
}

// The message of the failed read, or "" when it succeeded.
std::string ReadError(const std::string& text, const TextReadLimits& limits = {}) {
  try {
    Read(text, limits);
  } catch (const FileError& error) {
    EXPECT_EQ(error.FileName, "in.txt");
    return error.Reason;
  }
  return "";
}

TEST(TextExchangeReader, LowerCaseKeywordsAndBlanksBetweenPairs) {
  const ElementList list = Read("track, layer=1, width=2500, p0=0/0, p1=10000/0;\r\n");
  ASSERT_EQ(list.size(), 1u);
  const Element& track = *list[0];
  EXPECT_EQ(track.Kind, KindTrack);
  EXPECT_EQ(track.Layer, LayerC1);
  EXPECT_EQ(track.LineWidth(), 2500);
  EXPECT_EQ(track.Clearance, DefaultClearance);
  EXPECT_EQ(track.Points, (std::vector<PointF>{{0, 0}, {10000, 0}}));
}

// The pad of the writer's example, read back: y grows downwards in the file.
TEST(TextExchangeReader, PadFromItsStatement) {
  const ElementList list = Read("PAD,LAYER=3,POS=100000/200000,FORM=1,SIZE=16000,DRILL=8000;\r\n");
  ASSERT_EQ(list.size(), 1u);
  const Element& pad = *list[0];
  EXPECT_EQ(pad.Kind, KindPad);
  EXPECT_EQ(pad.Layer, LayerC2);
  EXPECT_EQ(PointF(pad.X, pad.Y), PointF(100000, -200000));
  EXPECT_EQ(pad.OuterRadius(), 8000);
  EXPECT_EQ(pad.DrillRadius(), 4000);
  EXPECT_EQ(pad.Points, PadShapePoints({100000, -200000}, 8000, FormRound, 0));
  EXPECT_TRUE(pad.SolderMask);
  EXPECT_EQ(pad.SpokeMasks(), DefaultPadSpokeMasks);
}

TEST(TextExchangeReader, StatementsSpanLinesJoinedWithoutSeparator) {
  const std::string oneLine = ReadAndWrite("TRACK,LAYER=3,WIDTH=2500,P0=0/0,P1=10000/0;");
  ASSERT_EQ(oneLine, "TRACK,LAYER=3,WIDTH=2500,P0=0/0,P1=10000/0;\r\n");
  const char* const variants[] = {
      "TRACK,LAYER=3,\r\nWIDTH=2500,P0=0/0,\r\nP1=10000/0;\r\n",
      "TRACK,LAYER=3,\nWIDTH=2500,P0=0/\n0,P1=10000/0;",
      "TRACK,LAYER=3,\rWIDTH=2500,\r\rP0=0/0,P1=10000/0;\r",
      "\r\n   \r\n\tTRACK , LAYER = 3 ,\r\n   WIDTH=25 00,P0=0/0,P1=10000/0 ;   \r\n\r\n",
      "TRACK,LAYER=3,WIDTH=2500,P0=0/0,P1=10000/0",  // the end of the file ends the statement
  };
  for (const char* text : variants) EXPECT_EQ(ReadAndWrite(text), oneLine) << text;
}

TEST(TextExchangeReader, ValueForms) {
  const struct {
    const char* Statement;
    const char* Written;
  } cases[] = {
      // integer: the first character after "=" and the digits right after it
      {"TRACK,WIDTH=12abc;", "TRACK,LAYER=5,WIDTH=12;"},
      {"TRACK,WIDTH=-7;", "TRACK,LAYER=5,WIDTH=-7;"},
      {"TRACK,WIDTH=+5;", "TRACK,LAYER=5,WIDTH=5;"},
      {"TRACK,WIDTH=2147483647;", "TRACK,LAYER=5,WIDTH=2147483647;"},
      // boolean: true when the value starts with T or t
      {"TRACK,CUTOUT=t,SOLDERMASK=yes,FLATSTART=True;", "TRACK,LAYER=5,CUTOUT=true,WIDTH=3000,FLATSTART=true;"},
      // pair names in any case; the first pair of a name counts
      {"TRACK,Width=7,WIDTH=8,p0=1/2,P0=3/4;", "TRACK,LAYER=5,WIDTH=7,P0=1/2;"},
      // blanks and tabs go everywhere outside strings
      {"T R\tACK , WI DTH = 7 0 ;", "TRACK,LAYER=5,WIDTH=70;"},
      // strings: between the first bar and the next, blanks kept
      {"TRACK,NAME=| a  b |;", "TRACK,LAYER=5,WIDTH=3000,NAME=| a  b |;"},
      {"TRACK,NAME=A!B;", "TRACK,LAYER=5,WIDTH=3000;"},
      {"TRACK,NAME=|A!B|;", "TRACK,LAYER=5,WIDTH=3000,NAME=|A!B|;"},
      // what stands inside a string is never a pair
      {"TRACK,NAME=|x,WIDTH=1,P0=5/5|;", "TRACK,LAYER=5,WIDTH=3000,NAME=|x,WIDTH=1,P0=5/5|;"},
      // strings are Windows-1252
      {"TEXT,HEIGHT=20000,TEXT=|\xC4\x80\xE9|;", "TEXT,LAYER=1,POS=0/0,HEIGHT=20000,TEXT=|\xC4\x80\xE9|;"},
      // numbered pairs end at the first gap
      {"TRACK,P0=0/0,P2=5/5;", "TRACK,LAYER=5,WIDTH=3000,P0=0/0;"},
      // unknown keywords and empty statements make nothing
      {"VIA,SIZE=1;\r\n;\r\nEND_GROUP;\r\nEND_COMPONENT;", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadAndWrite(c.Statement), c.Written + std::string(*c.Written ? "\r\n" : "")) << c.Statement;
  EXPECT_EQ(Read("TEXT,HEIGHT=1,TEXT=|\xC4\x80|;")[0]->Text, "Ä€");
  EXPECT_EQ(Read("TRACK,P0=5/-7;")[0]->Points, (std::vector<PointF>{{5, 7}}));
}

TEST(TextExchangeReader, DefaultsPerKeyword) {
  const struct {
    const char* Statement;
    const char* Written;
    std::function<void(const Element&)> Check = [](const Element&) {};
  } cases[] = {
      {"TRACK;", "TRACK,LAYER=5,WIDTH=3000;", [](const Element& e) { EXPECT_EQ(e.Clearance, 4000); }},
      {"ZONE;", "ZONE,LAYER=5,CLEAR=6000,WIDTH=3000;", [](const Element& e) { EXPECT_EQ(e.HatchWidth(), 3000); }},
      {"ZONE,WIDTH=100,HATCH=true,HATCH_AUTO=false;",
       "ZONE,LAYER=5,CLEAR=6000,WIDTH=100,HATCH=true,HATCH_AUTO=false,HATCH_WIDTH=3000;"},
      {"CIRCLE;", "CIRCLE,LAYER=1,CENTER=0/0,RADIUS=0,WIDTH=0;"},
      {"PAD,SIZE=16000,DRILL=8000;", "PAD,LAYER=1,POS=0/0,FORM=1,SIZE=16000,DRILL=8000;",
       [](const Element& e) {
         EXPECT_EQ(e.Clearance, 4000);
         EXPECT_EQ(e.SpokeWidthPercent(), 100);
         EXPECT_EQ(e.ThermalMarker, ThermalMarkerValid);
       }},
      {"SMDPAD,SIZE_X=9000,SIZE_Y=18000;", "SMDPAD,LAYER=1,POS=0/0,SIZE_X=9000,SIZE_Y=18000;",
       [](const Element& e) {
         EXPECT_EQ(e.SpokeMasks(), DefaultSmdSpokeMask);
         EXPECT_TRUE(e.SolderMask);
       }},
      {"TEXT,HEIGHT=20000;", "TEXT,LAYER=1,POS=0/0,HEIGHT=20000,TEXT=||;",
       [](const Element& e) {
         EXPECT_EQ(e.TextWeight(), 1);
         EXPECT_EQ(e.TextStyle(), 1);
         EXPECT_EQ(e.Role(), TextRolePlain);
       }},
      {"ID_TEXT,HEIGHT=20000,VISIBLE=false;", "ID_TEXT,VISIBLE=false,LAYER=1,POS=0/0,HEIGHT=20000,TEXT=||;"},
      {"VALUE_TEXT,HEIGHT=20000;", "VALUE_TEXT,LAYER=1,POS=0/0,HEIGHT=20000,TEXT=||;",
       [](const Element& e) { EXPECT_EQ(e.Role(), TextRoleValue); }},
      // VISIBLE belongs to ID and value texts only
      {"TEXT,HEIGHT=20000,VISIBLE=false;", "TEXT,LAYER=1,POS=0/0,HEIGHT=20000,TEXT=||;",
       [](const Element& e) { EXPECT_FALSE(IsHiddenText(e)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Statement);
    ElementList list = Read(c.Statement);
    ASSERT_EQ(list.size(), 1u);
    c.Check(*list[0]);
    EXPECT_TRUE(list[0]->Groups.empty());
    EXPECT_EQ(list[0]->Component, 0);
    EXPECT_EQ(WriteTextExchange(list, false), c.Written + std::string("\r\n"));
  }
}

// A ring is written by its middle radius and width; halves go to the even neighbour.
TEST(TextExchangeReader, CircleRadiiFromMiddleRadiusAndWidth) {
  const struct {
    const char* Statement;
    float Outer, Inner;
  } cases[] = {
      {"CIRCLE,RADIUS=27500,WIDTH=5000;", 30000, 25000},
      {"CIRCLE,RADIUS=10,WIDTH=3;", 12, 8},  // 11.5 and 8.5
      {"CIRCLE,RADIUS=10,WIDTH=1;", 10, 10},  // 10.5 and 9.5
      {"CIRCLE,RADIUS=10000,WIDTH=20000;", 20000, 0},
  };
  for (const auto& c : cases) {
    const ElementList list = Read(c.Statement);
    EXPECT_EQ(list[0]->OuterRadius(), c.Outer) << c.Statement;
    EXPECT_EQ(list[0]->InnerRadius(), c.Inner) << c.Statement;
  }
}

// The writer derives ROTATION from the outline, so reading it back proves the
// outline was turned clockwise by ROTATION / 100 degrees about the position.
TEST(TextExchangeReader, PadsAreTurnedClockwiseByTheirRotation) {
  const char* const statements[] = {
      "PAD,LAYER=1,POS=5000/7000,FORM=6,SIZE=16000,DRILL=8000,ROTATION=9000;",
      "PAD,LAYER=1,POS=5000/7000,FORM=5,SIZE=16000,DRILL=8000,ROTATION=4500;",
      "PAD,LAYER=1,POS=0/0,FORM=3,SIZE=16000,DRILL=8000,ROTATION=1250;",
      "SMDPAD,LAYER=1,POS=5000/7000,SIZE_X=9000,SIZE_Y=18000,ROTATION=9000;",
      "SMDPAD,LAYER=1,POS=-300/200,SIZE_X=9000,SIZE_Y=18000,ROTATION=31500;",
  };
  for (const char* s : statements) EXPECT_EQ(ReadAndWrite(s), s + std::string("\r\n"));
  const ElementList smd = Read("SMDPAD,POS=0/0,SIZE_X=9000,SIZE_Y=18000,ROTATION=9000;");
  EXPECT_NEAR(SmdAngle(*smd[0]), 90, 1e-3);
  EXPECT_NEAR(smd[0]->Points[0].x, 9000, 1e-2);  // corner (−w/2, +h/2) after a quarter turn clockwise
  EXPECT_NEAR(smd[0]->Points[0].y, 4500, 1e-2);
}

TEST(TextExchangeReader, TextsGetTheirStrokesFromTheStrokeFont) {
  const ElementList list =
      Read("TEXT,LAYER=4,POS=1000/-2000,HEIGHT=20000,THICKNESS=2,STYLE=0,MIRROR_HORZ=true,ROTATION=90000,TEXT=|Ab|;");
  ASSERT_EQ(list.size(), 1u);
  auto expected = NewText({1000, 2000}, "Ab", 20000, 2, 0, true, false, 90000, LayerS2);
  BuildTextStrokes(*expected);
  const Element& text = *list[0];
  ASSERT_EQ(text.Strokes.size(), expected->Strokes.size());
  ASSERT_FALSE(text.Strokes.empty());
  for (size_t i = 0; i < text.Strokes.size(); ++i) {
    EXPECT_EQ(text.Strokes[i]->Points, expected->Strokes[i]->Points);
    EXPECT_EQ(text.Strokes[i]->Layer, LayerS2);
    EXPECT_EQ(text.Strokes[i]->LineWidth(), expected->Strokes[i]->LineWidth());
  }
}

TEST(TextExchangeReader, StringsAreCutTo255Characters) {
  const std::string name(300, 'x');
  EXPECT_EQ(Read("TRACK,NAME=|" + name + "|;")[0]->Name, std::string(255, 'x'));
}

TEST(TextExchangeReader, NestedGroupsGetNumbersFrom99999Down) {
  const ElementList list = Read(
      "GROUP;\r\n"
      "   TRACK;\r\n"
      "   GROUP;\r\n"
      "      TRACK;\r\n"
      "   END_GROUP;\r\n"
      "   TRACK;\r\n"
      "END_GROUP;\r\n"
      "END_GROUP;\r\n"  // nothing left to close
      "TRACK;\r\n"
      "GROUP;\r\n"
      "   TRACK;\r\n");  // still open at the end of the file
  const std::vector<std::vector<int32_t>> expected = {{99999}, {99998, 99999}, {99999}, {}, {99997}};
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->Groups, expected[i]) << i;
}

TEST(TextExchangeReader, ComponentDataGoesToTheIdTextReadInside) {
  const ElementList list = Read(
      "BEGIN_COMPONENT,COMMENT=|Carbon film|,USE_PICKPLACE=true,PACKAGE=|0207/10|,ROTATION=90;\r\n"
      "   PAD,SIZE=8000,DRILL=4000;\r\n"
      "   ID_TEXT,HEIGHT=13000,TEXT=|R1|;\r\n"
      "   VALUE_TEXT,HEIGHT=13000,TEXT=|4k7|;\r\n"
      "END_COMPONENT;\r\n"
      "BEGIN_COMPONENT,COMMENT=|no ID text|;\r\n"
      "   TRACK;\r\n"
      "END_COMPONENT;\r\n"
      "TRACK;\r\n"
      "BEGIN_COMPONENT,COMMENT=|first|;\r\n"
      "   ID_TEXT,HEIGHT=13000,TEXT=|C1|;\r\n"
      "BEGIN_COMPONENT,COMMENT=|second|;\r\n"  // closes the first one
      "   ID_TEXT,HEIGHT=13000,TEXT=|C2|;\r\n"
      "   ID_TEXT,HEIGHT=13000,TEXT=|C3|;\r\n"
      "END_COMPONENT;\r\n"
      "BEGIN_COMPONENT,COMMENT=|never closed|;\r\n"
      "   ID_TEXT,HEIGHT=13000,TEXT=|C4|;\r\n");
  ASSERT_EQ(list.size(), 9u);
  const std::vector<uint16_t> components = {1, 1, 1, 2, 0, 3, 4, 4, 5};
  for (size_t i = 0; i < components.size(); ++i) EXPECT_EQ(list[i]->Component, components[i]) << i;
  const Element& r1 = *list[1];
  EXPECT_EQ(r1.Comment, "Carbon film");
  EXPECT_TRUE(r1.UsePickPlace);
  EXPECT_EQ(r1.Package, "0207/10");
  EXPECT_EQ(r1.PickPlaceRotation, 90);
  EXPECT_EQ(list[2]->Comment, "");  // the value text
  EXPECT_EQ(list[5]->Comment, "first");
  EXPECT_EQ(list[6]->Comment, "second");
  EXPECT_EQ(list[7]->Comment, "");  // a second ID text is not the head
  EXPECT_EQ(list[8]->Comment, "");  // only END_COMPONENT hands the data over
}

TEST(TextExchangeReader, ConnectionsBothWaysBetweenPadsOfTheFile) {
  const ElementList list = Read(
      "PAD,SIZE=8000,DRILL=4000,PAD_ID=5,CON0=9;\r\n"
      "SMDPAD,SIZE_X=1000,SIZE_Y=1000,PAD_ID=9,CON0=5;\r\n"                  // the same connection again
      "PAD,SIZE=8000,DRILL=4000,PAD_ID=3,CON0=5,CON1=3,CON2=42,CON4=9;\r\n"  // itself, no such pad, after a gap
      "PAD,SIZE=8000,DRILL=4000,CON0=5;\r\n"                                 // no PAD_ID: no connections
      "TRACK,PAD_ID=7,CON0=5;\r\n");                                         // not a pad
  ASSERT_EQ(list.size(), 5u);
  Element *pad5 = list[0].get(), *smd9 = list[1].get(), *pad3 = list[2].get();
  EXPECT_EQ(pad5->Connections, (std::vector<Element*>{smd9, pad3}));
  EXPECT_EQ(smd9->Connections, (std::vector<Element*>{pad5}));
  EXPECT_EQ(pad3->Connections, (std::vector<Element*>{pad5}));
  EXPECT_TRUE(list[3]->Connections.empty());
}

TEST(TextExchangeReader, AMalformedStatementFailsTheWholeRead) {
  const struct {
    std::string Text;
    const char* Message;
  } cases[] = {
      {"PAD,DRILL=8000;", "line 1, PAD: the pair SIZE is missing"},
      {"TRACK;\r\n\r\nPAD,SIZE=1,\r\nDRILL=x;", "line 3, PAD: DRILL=\"x\" is not a number"},
      {"SMDPAD,SIZE_X=10;", "line 1, SMDPAD: the pair SIZE_Y is missing"},
      {"TEXT,TEXT=|a|;", "line 1, TEXT: the pair HEIGHT is missing"},
      {"ID_TEXT,HEIGHT=;", "line 1, ID_TEXT: HEIGHT=\"\" is not a number"},
      {"TRACK,WIDTH=2147483648;", "line 1, TRACK: WIDTH=\"2147483648\" is beyond the range of a 32-bit integer"},
      {"TRACK,WIDTH=-;", "line 1, TRACK: WIDTH=\"-\" is not a number"},
      {"TRACK,P0=1/1,P1=5;", "line 1, TRACK: P1=\"5\" is not a point x/y"},
      {"ZONE,P0=5/y;", "line 1, ZONE: P0=\"5/y\" is not a point x/y"},
      {"TEXT,HEIGHT=1,POS=0/-2147483649;", "line 1, TEXT: POS=\"0/-2147483649\" is beyond the range of a 32-bit integer"},
      {"CIRCLE,LAYER=8;", "line 1, CIRCLE: LAYER=8 is not a layer (1 to 7)"},
      {"TRACK,LAYER=0;", "line 1, TRACK: LAYER=0 is not a layer (1 to 7)"},
      {"PAD,SIZE=1,DRILL=1,FORM=10;", "line 1, PAD: FORM=10 is not a pad form (1 to 9)"},
      {"TRACK,NAME=|abc;", "line 1, TRACK: the string of NAME has no closing |"},
      {"PAD,SIZE=1,DRILL=1,PAD_ID=1,CON0=z;", "line 1, PAD: CON0=\"z\" is not a number"},
      {"BEGIN_COMPONENT,ROTATION=ninety;", "line 1, BEGIN_COMPONENT: ROTATION=\"ninety\" is not a number"},
      {"TRACK,CLEAR=" + std::string(100, '9') + ";",
       "line 1, TRACK: CLEAR=\"999999999999999999999999...\" is beyond the range of a 32-bit integer"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadError(c.Text), c.Message) << c.Text;
}

TEST(TextExchangeReader, LimitsBoundWhatAFileCanMake) {
  auto repeated = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  std::string zone = "ZONE";
  for (int i = 0; i < 21; ++i) zone += ",P" + std::to_string(i) + "=0/0";
  const struct {
    size_t TextReadLimits::*Limit;
    size_t Value;
    std::string Text;
    const char* Message;
  } cases[] = {
      {&TextReadLimits::StatementLength, 40, "TRACK;\r\nTRACK,\r\nNAME=|" + std::string(40, 'x') + "|;",
       "line 2: the statement is longer than 40 bytes"},
      {&TextReadLimits::StatementLength, 40, std::string(300, '\n') + repeated("   \r\n", 100) + "TRACK;", ""},
      {&TextReadLimits::Elements, 10, repeated("TRACK;\n", 10), ""},
      {&TextReadLimits::Elements, 10, repeated("TRACK;\n", 11), "line 11, TRACK: the file makes more than 10 elements"},
      {&TextReadLimits::Elements, 10, "TRACK;\nTEXT,HEIGHT=10000,TEXT=|HHHH|;",  // strokes count
       "line 2, TEXT: the file makes more than 10 elements"},
      {&TextReadLimits::Points, 20, zone + ";", "line 1, ZONE: the file makes more than 20 points"},
      {&TextReadLimits::Points, 20, repeated("PAD,SIZE=1,DRILL=1,FORM=2;\n", 3),  // octagons
       "line 3, PAD: the file makes more than 20 points"},
      {&TextReadLimits::GroupDepth, 3, repeated("GROUP;\nEND_GROUP;\n", 10) + repeated("GROUP;\n", 3), ""},
      {&TextReadLimits::GroupDepth, 3, repeated("GROUP;\n", 4), "line 4, GROUP: groups are nested deeper than 3"},
      {&TextReadLimits::GroupEntries, 6, repeated("GROUP;\n", 3) + repeated("TRACK;\n", 3),
       "line 6, TRACK: the file makes more than 6 group entries"},
  };
  for (const auto& c : cases) {
    TextReadLimits limits;
    limits.*c.Limit = c.Value;
    EXPECT_EQ(ReadError(c.Text, limits), c.Message) << c.Text;
  }
}

TEST(TextExchangeReader, GroupAndComponentNumbersRunOut) {
  std::string groups;
  for (int i = 0; i < 99999; ++i) groups += "GROUP;\nEND_GROUP;\n";
  EXPECT_EQ(ReadError(groups), "");
  EXPECT_EQ(ReadError(groups + "GROUP;"), "line 199999, GROUP: the file has more than 99999 groups");
  std::string components;
  for (int i = 0; i < 65535; ++i) components += "BEGIN_COMPONENT;\n";
  EXPECT_EQ(ReadError(components + "TRACK;"), "");
  EXPECT_EQ(ReadError(components + "BEGIN_COMPONENT;"),
            "line 65536, BEGIN_COMPONENT: the file has more than 65535 components");
}

// Every board of the fixture, exported, read back, inserted into an empty
// board and exported again, gives the same statements. Only the PAD_ID and
// CON numbers may differ: they are list indices, and the elements come back
// in file order (loose elements, then groups, then components) rather than in
// their original list order.
TEST(TextExchangeReader, RoundTripThroughAnEmptyBoard) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  for (const auto& board : doc.Boards) {
    SCOPED_TRACE(board->Name);
    const std::string exported = WriteTextExchange(board->Objects, false);
    ElementList read = ReadTextExchange(exported, kDefaults, "round trip");
    ElementList empty;
    InsertAtOwnCoordinates(empty, read);
    const std::string again = WriteTextExchange(empty, false);
    EXPECT_EQ(testing::WithPadIdsAsLineNumbers(again), testing::WithPadIdsAsLineNumbers(exported));
    // Once in file order, the export is a fixed point, numbers included.
    ElementList readAgain = ReadTextExchange(again, kDefaults, "round trip");
    EXPECT_EQ(WriteTextExchange(readAgain, false), again);
  }
}

}  // namespace
}  // namespace lumvek
