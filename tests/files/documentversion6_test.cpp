// A version-6 document assembled byte by byte from the file layout, not by our
// writer, so that an offset mistake made alike in the reader and the writer
// shows: every field holds a value of its own and is checked after reading.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/bytewriter.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "geometry/padshapes.h"
#include "model/language.h"

namespace lumvek {
namespace {

// The 77-byte element block of version 6, filled at the offsets of the format.
class Block {
 public:
  Block() : bytes_(77, 0) {}
  template <typename T>
  Block& Set(size_t offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
    return *this;
  }
  void AppendTo(ByteWriter& out) const { out.Raw(bytes_.data(), bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

// Offsets of the element block.
enum : size_t {
  AtKind = 0,
  AtX = 1,
  AtY = 5,
  AtSizeA = 9,
  AtSizeB = 13,
  AtIntA = 17,
  AtSelected = 21,
  AtLayer = 22,
  AtForm = 23,
  AtComponent = 28,
  AtMark = 30,
  AtIntB = 31,
  AtReserved = 39,
  AtFlagA = 40,
  AtClearance = 41,
  AtRouted = 49,
  AtFlagB = 50,
  AtFlagC = 51,
  AtCutout = 52,
  AtIntC = 53,
  AtThroughPlated = 57,
  AtSolderMask = 58,
  AtThermalMarker = 62,
  AtMaskCutout = 74,
};

void Str8(ByteWriter& out, const std::string& cp1252) {
  out.I32(static_cast<int32_t>(cp1252.size()));
  out.Raw(cp1252.data(), cp1252.size());
}

void ShortString(ByteWriter& out, const std::string& cp1252, size_t capacity) {
  out.U8(static_cast<uint8_t>(cp1252.size()));
  out.Raw(cp1252.data(), cp1252.size());
  out.Zeros(capacity - cp1252.size());
}

void Points(ByteWriter& out, const std::vector<PointF>& points, int32_t storedCount) {
  out.I32(storedCount);
  for (const auto& p : points) {
    out.F32(p.x);
    out.F32(p.y);
  }
}

void Groups(ByteWriter& out, const std::vector<int32_t>& groups) {
  out.I32(static_cast<int32_t>(groups.size()));
  for (int32_t g : groups) out.I32(g);
}

const std::vector<PointF> kPadOutline = NewPad({100000, -200000}, 9000, 4000, FormOctagon, LayerC1)->Points;
const std::vector<PointF> kSmdCorners = NewSmdPad({300000, -100000}, 12000, 8000, LayerC2)->Points;

std::vector<uint8_t> Version6Document() {
  ByteWriter out;
  out.U32(0xFFAA3306);
  out.I32(1);  // boards
  ShortString(out, "Bytes", 30);

  // The 499-byte settings record.
  std::vector<uint8_t> settings(499, 0);
  auto put = [&](size_t at, auto value) { std::memcpy(settings.data() + at, &value, sizeof value); };
  put(4, int32_t(1000000));  // width
  put(8, int32_t(800000));   // height
  settings[12] = 1;          // ground plane C1
  settings[16] = 1;          // ground plane I1
  put(19, 12700.0);          // grid
  put(27, 0.0025);           // zoom
  put(35, int32_t(111));     // scroll x
  put(39, int32_t(222));     // scroll y
  put(43, int32_t(LayerC2));
  for (int i = 0; i < 7; ++i) settings[47 + i] = uint8_t(i % 2);  // visible: S1, S2, I2
  settings[54] = 1;                                               // template 1 shown
  settings[56] = 5;
  std::memcpy(settings.data() + 57, "a.bmp", 5);
  settings[257] = 5;
  std::memcpy(settings.data() + 258, "b.bmp", 5);
  put(458, int32_t(300));  // template 1 dpi
  put(462, int32_t(600));  // template 2 dpi
  put(466, int32_t(-10));  // offsets x
  put(470, int32_t(-20));
  put(474, int32_t(30));  // offsets y
  put(478, int32_t(40));
  put(482, int32_t(0xFF00));  // colours
  put(486, int32_t(0xFF));
  put(490, int32_t(5000));  // zero point
  put(494, int32_t(-6000));
  settings[498] = 1;  // multilayer
  out.Raw(settings.data(), settings.size());

  out.I32(6);  // elements
  // 0: a through-plated octagon pad with its own spokes per layer.
  Block()
      .Set<uint8_t>(AtKind, KindPad)
      .Set<float>(AtX, 100000)
      .Set<float>(AtY, -200000)
      .Set<float>(AtSizeA, 9000)
      .Set<float>(AtSizeB, 4000)
      .Set<uint8_t>(AtSelected, 1)
      .Set<uint8_t>(AtLayer, LayerC1)
      .Set<uint8_t>(AtForm, FormOctagon)
      .Set<uint16_t>(AtComponent, 1)
      .Set<uint8_t>(AtMark, 3)
      .Set<int32_t>(AtIntB, 0x11223344)
      .Set<uint8_t>(AtReserved, 9)
      .Set<uint8_t>(AtFlagA, 1)
      .Set<int32_t>(AtClearance, 4500)
      .Set<uint8_t>(AtFlagB, 1)
      .Set<uint8_t>(AtCutout, 0)
      .Set<int32_t>(AtIntC, 70)
      .Set<uint8_t>(AtThroughPlated, 1)
      .Set<uint8_t>(AtSolderMask, 1)
      .Set<uint32_t>(AtThermalMarker, 123456789)
      .AppendTo(out);
  Str8(out, "");
  Str8(out, "P1");
  Groups(out, {});
  Points(out, kPadOutline, int32_t(kPadOutline.size()));
  // 1: a routed track with a flat end, in two nested groups.
  Block()
      .Set<uint8_t>(AtKind, KindTrack)
      .Set<int32_t>(AtIntA, 2500)
      .Set<uint8_t>(AtLayer, LayerC2)
      .Set<uint8_t>(AtForm, 2)
      .Set<int32_t>(AtClearance, 3000)
      .Set<uint8_t>(AtRouted, 1)
      .AppendTo(out);
  Str8(out, "");
  Str8(out, "Net\xE9");  // é in Windows-1252
  Groups(out, {1, 2});   // already numbered as reading renumbers them
  Points(out, {{100000, -200000}, {300000, -100000}}, 2);
  // 2: a hatched solder-mask cut-out zone on C1, which stores one point more than it has.
  Block()
      .Set<uint8_t>(AtKind, KindZone)
      .Set<int32_t>(AtIntA, 300)
      .Set<uint8_t>(AtLayer, LayerC1)
      .Set<uint8_t>(AtFlagB, 1)
      .Set<uint8_t>(AtFlagC, 0)
      .Set<int32_t>(AtIntC, 15000)
      .Set<uint8_t>(AtMaskCutout, 1)
      .AppendTo(out);
  Str8(out, "");
  Str8(out, "");
  Groups(out, {});
  Points(out, {{0, 0}, {50000, 0}, {50000, -50000}}, 4);
  // 3: a filled arc.
  Block()
      .Set<uint8_t>(AtKind, KindCircle)
      .Set<float>(AtX, 500000)
      .Set<float>(AtY, -400000)
      .Set<float>(AtSizeA, 20000)
      .Set<float>(AtSizeB, 15000)
      .Set<int32_t>(AtIntA, 270000)
      .Set<int32_t>(AtIntB, 45000)
      .Set<uint8_t>(AtLayer, LayerS1)
      .Set<uint8_t>(AtFlagA, 1)
      .AppendTo(out);
  Str8(out, "");
  Str8(out, "");
  Groups(out, {});
  // 4: an SMD pad with one spoke mask, connected to the pad.
  Block()
      .Set<uint8_t>(AtKind, KindSmdPad)
      .Set<float>(AtX, 300000)
      .Set<float>(AtY, -100000)
      .Set<float>(AtSizeA, 12000)
      .Set<float>(AtSizeB, 8000)
      .Set<uint8_t>(AtLayer, LayerC2)
      .Set<int32_t>(AtIntB, 0x81)
      .Set<uint8_t>(AtFlagB, 1)
      .Set<int32_t>(AtIntC, 80)
      .Set<uint8_t>(AtSolderMask, 1)
      .Set<uint32_t>(AtThermalMarker, 123456789)
      .AppendTo(out);
  Str8(out, "");
  Str8(out, "");
  Groups(out, {});
  Points(out, kSmdCorners, int32_t(kSmdCorners.size()));
  // 5: the component's ID text, mirrored, turned by 30 degrees (whole degrees in the file), with a stroke.
  Block()
      .Set<uint8_t>(AtKind, KindText)
      .Set<float>(AtX, 200000)
      .Set<float>(AtY, -300000)
      .Set<float>(AtSizeA, 15000)
      .Set<float>(AtSizeB, 2)
      .Set<int32_t>(AtIntA, 1)
      .Set<uint8_t>(AtLayer, LayerS2)
      .Set<uint8_t>(AtForm, 1)
      .Set<uint16_t>(AtComponent, 1)
      .Set<uint8_t>(AtFlagA, 1)
      .Set<uint8_t>(AtFlagB, 1)
      .Set<uint8_t>(AtFlagC, 0)
      .Set<int32_t>(AtIntC, 30)
      .AppendTo(out);
  Str8(out, "R1");
  Str8(out, "");
  Groups(out, {});
  out.I32(1);  // strokes
  Block().Set<uint8_t>(AtKind, KindTrack).Set<int32_t>(AtIntA, 1200).Set<uint8_t>(AtLayer, LayerS2).AppendTo(out);
  Points(out, {{200000, -300000}, {200000, -285000}}, 2);
  out.F32(0.5f);  // pick and place offset
  out.F32(-1.5f);
  out.U8(2);  // centre: both
  out.F64(90.0);
  Str8(out, "0805");
  Str8(out, "a note");
  out.U8(1);

  // Rubber bands: pads and SMD pads in list order name their partners.
  out.I32(1);
  out.I32(4);  // the pad's partner: the SMD pad
  out.I32(1);
  out.I32(0);
  // Routed tracks: the pads they join.
  out.I32(0);
  out.I32(4);

  out.I32(0);  // active board
  ShortString(out, "Title", 100);
  ShortString(out, "Author", 100);
  ShortString(out, "Company", 100);
  Str8(out, "Line 1\r\nLine 2");  // the comment: a length and its bytes
  return std::move(out.Bytes());
}

TEST(DocumentVersion6, EveryFieldReadsFromItsPlace) {
  SetLanguageIndex(1);
  LayoutDocument doc;
  const ReadOutcome outcome = ReadDocument(doc, Version6Document(), "bytes.lvk6", false);
  EXPECT_EQ(outcome.Version, 6);
  EXPECT_FALSE(outcome.LayerSwapWarning);
  ASSERT_EQ(doc.Boards.size(), 1u);
  EXPECT_EQ(doc.ActiveBoard, 0);
  EXPECT_EQ(doc.Project.Title, "Title");
  EXPECT_EQ(doc.Project.Author, "Author");
  EXPECT_EQ(doc.Project.Company, "Company");
  EXPECT_EQ(doc.Project.Comment, "Line 1\r\nLine 2");

  const Board& board = *doc.Boards[0];
  EXPECT_EQ(board.Name, "Bytes");
  const BoardSettings& s = board.Settings;
  EXPECT_EQ(s.Width, 1000000);
  EXPECT_EQ(s.Height, 800000);
  EXPECT_EQ(s.GroundPlane, (std::array<uint8_t, 7>{1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(s.Grid, 12700.0);
  EXPECT_EQ(s.Zoom, 0.0025);
  EXPECT_EQ(s.ScrollX, 111);
  EXPECT_EQ(s.ScrollY, 222);
  EXPECT_EQ(s.ActiveLayer, LayerC2);
  // The inner layers show on a multilayer board whatever the file says.
  EXPECT_EQ(s.Visible, (std::array<uint8_t, 7>{0, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(s.TemplateShown[0], 1);
  EXPECT_EQ(s.TemplateShown[1], 0);
  EXPECT_EQ(s.TemplateFile[0], "a.bmp");
  EXPECT_EQ(s.TemplateFile[1], "b.bmp");
  EXPECT_EQ(s.TemplateDpi[0], 300);
  EXPECT_EQ(s.TemplateDpi[1], 600);
  EXPECT_EQ(s.TemplateOffsetX[0], -10);
  EXPECT_EQ(s.TemplateOffsetX[1], -20);
  EXPECT_EQ(s.TemplateOffsetY[0], 30);
  EXPECT_EQ(s.TemplateOffsetY[1], 40);
  EXPECT_EQ(s.TemplateColour[0], 0xFF00);
  EXPECT_EQ(s.TemplateColour[1], 0xFF);
  EXPECT_EQ(s.ZeroX, 5000);
  EXPECT_EQ(s.ZeroY, -6000);
  EXPECT_EQ(s.Multilayer, 1);

  ASSERT_EQ(board.Objects.size(), 6u);
  const Element& pad = *board.Objects[0];
  EXPECT_EQ(pad.Kind, KindPad);
  EXPECT_EQ((PointF{pad.X, pad.Y}), (PointF{100000, -200000}));
  EXPECT_EQ(pad.OuterRadius(), 9000);
  EXPECT_EQ(pad.DrillRadius(), 4000);
  EXPECT_EQ(pad.Selected, 0) << "nothing is selected after opening";
  EXPECT_EQ(pad.Layer, LayerC1);
  EXPECT_EQ(pad.Shape(), FormOctagon);
  EXPECT_EQ(pad.Component, 1);
  EXPECT_EQ(pad.SpokeMasks(), 0x11223344) << "spokes per layer keep each layer's mask";
  EXPECT_EQ(pad.Reserved39, 9);
  EXPECT_TRUE(pad.SpokesPerLayer());
  EXPECT_EQ(pad.Clearance, 4500);
  EXPECT_TRUE(pad.Thermal());
  EXPECT_EQ(pad.SpokeWidthPercent(), 70);
  EXPECT_EQ(pad.ThroughPlated, 1);
  EXPECT_EQ(pad.SolderMask, 1);
  EXPECT_EQ(pad.ThermalMarker, ThermalMarkerValid);
  EXPECT_EQ(pad.Name, "P1");
  EXPECT_EQ(pad.Points, kPadOutline);
  ASSERT_EQ(pad.Connections.size(), 1u);
  EXPECT_EQ(pad.Connections[0], board.Objects[4].get());

  const Element& track = *board.Objects[1];
  EXPECT_EQ(track.Kind, KindTrack);
  EXPECT_EQ(track.LineWidth(), 2500);
  EXPECT_EQ(track.Layer, LayerC2);
  EXPECT_FALSE(IsFlatStart(track));
  EXPECT_TRUE(IsFlatEnd(track));
  EXPECT_EQ(track.Clearance, 3000);
  EXPECT_EQ(track.Routed, 1);
  EXPECT_EQ(track.Name, "Net\xC3\xA9");
  EXPECT_EQ(track.Groups, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(track.Points, (std::vector<PointF>{{100000, -200000}, {300000, -100000}}));
  EXPECT_EQ(track.RoutedFrom, board.Objects[0].get());
  EXPECT_EQ(track.RoutedTo, board.Objects[4].get());

  const Element& zone = *board.Objects[2];
  EXPECT_EQ(zone.Kind, KindZone);
  EXPECT_EQ(zone.LineWidth(), 300);
  EXPECT_TRUE(zone.Hatched());
  EXPECT_FALSE(zone.AutomaticHatchWidth());
  EXPECT_EQ(zone.HatchWidth(), 15000);
  EXPECT_EQ(zone.MaskCutout, 1);
  EXPECT_EQ(zone.Points.size(), 3u) << "the stored count is one more than the points";

  const Element& arc = *board.Objects[3];
  EXPECT_EQ(arc.Kind, KindCircle);
  EXPECT_EQ((PointF{arc.X, arc.Y}), (PointF{500000, -400000}));
  EXPECT_EQ(arc.OuterRadius(), 20000);
  EXPECT_EQ(arc.InnerRadius(), 15000);
  EXPECT_EQ(arc.EndAngle(), 270000);
  EXPECT_EQ(arc.StartAngle(), 45000);
  EXPECT_EQ(arc.Layer, LayerS1);
  EXPECT_TRUE(arc.Filled());

  const Element& smd = *board.Objects[4];
  EXPECT_EQ(smd.Kind, KindSmdPad);
  EXPECT_EQ(smd.SmdSizeX(), 12000);
  EXPECT_EQ(smd.SmdSizeY(), 8000);
  EXPECT_EQ(smd.SmdSpokeMask(), 0x81);
  EXPECT_TRUE(smd.Thermal());
  EXPECT_EQ(smd.SpokeWidthPercent(), 80);
  EXPECT_EQ(smd.Points, kSmdCorners);
  ASSERT_EQ(smd.Connections.size(), 1u);
  EXPECT_EQ(smd.Connections[0], board.Objects[0].get());

  const Element& text = *board.Objects[5];
  EXPECT_EQ(text.Kind, KindText);
  EXPECT_TRUE(IsIdText(text));
  EXPECT_EQ(text.Text, "R1");
  EXPECT_EQ(text.TextHeight(), 15000);
  EXPECT_EQ(text.TextWeight(), 2);
  EXPECT_EQ(text.TextStyle(), 1);
  EXPECT_EQ(text.Layer, LayerS2);
  EXPECT_EQ(text.Component, 1);
  EXPECT_TRUE(text.TextVisible());
  EXPECT_TRUE(text.MirroredHorizontally());
  EXPECT_FALSE(text.MirroredVertically());
  EXPECT_EQ(text.TextRotation(), 30000) << "whole degrees in the file, 1/1000 degree in memory";
  ASSERT_EQ(text.Strokes.size(), 1u);
  EXPECT_EQ(text.Strokes[0]->LineWidth(), 1200);
  EXPECT_EQ(text.Strokes[0]->Points, (std::vector<PointF>{{200000, -300000}, {200000, -285000}}));
  EXPECT_EQ(text.PickPlaceOffsetX, 0.5f);
  EXPECT_EQ(text.PickPlaceOffsetY, -1.5f);
  EXPECT_EQ(text.PickPlaceCentre, 2);
  EXPECT_EQ(text.PickPlaceRotation, 90.0);
  EXPECT_EQ(text.Package, "0805");
  EXPECT_EQ(text.Comment, "a note");
  EXPECT_EQ(text.UsePickPlace, 1);
}

// Our writer gives back the same bytes (the document was already clean).
TEST(DocumentVersion6, TheWriterWritesTheSameBytes) {
  LayoutDocument doc;
  const auto bytes = Version6Document();
  ReadDocument(doc, bytes, "bytes.lvk6", false);
  auto written = EncodeDocument(doc, false);
  // Reading clears the selection; the fixture's pad was stored selected.
  auto expected = bytes;
  expected[4 + 4 + 31 + 499 + 4 + AtSelected] = 0;
  expected[4 + 4 + 31 + 47 + LayerI1 - 1] = 1;  // and shows the inner layers of a multilayer board
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < written.size(); ++i) ASSERT_EQ(written[i], expected[i]) << "byte " << i;
}

}  // namespace
}  // namespace lumvek
