// Documents of versions 0 to 5, assembled byte by byte, and their upgrade.
#include <gtest/gtest.h>
#include <string>

#include "files/bytewriter.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/recordcodec.h"
#include "geometry/padshapes.h"
#include "model/language.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

// A record of fixed size filled field by field.
class Record {
 public:
  // Builds a record of the given size with every byte zero, so any field a test leaves unset reads
  // as zero.
  explicit Record(size_t size) : bytes_(size, 0) {}
  // Copies the value's bytes in the machine's own order to the offset. The width comes from the
  // argument's type, so Set(1, x) with an int16_t writes two bytes and Set<int32_t> writes four.
  // The offset plus that width must stay within the record. Returns the record so that calls
  // chain.
  template <typename T>
  Record& Set(size_t offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
    return *this;
  }
  // Writes a short string as one length byte at the offset, followed by the characters and no
  // terminator. For example, "HI" at 14 fills bytes 14 to 16 with 2, 'H' and 'I'.
  Record& SetString(size_t offset, const std::string& cp1252) {
    bytes_[offset] = static_cast<uint8_t>(cp1252.size());
    std::memcpy(bytes_.data() + offset + 1, cp1252.data(), cp1252.size());
    return *this;
  }
  // Appends every byte of the record, zero ones included, so the reader always gets the full fixed
  // record size.
  void AppendTo(ByteWriter& out) const { out.Raw(bytes_.data(), bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

// Lays out the 49-byte element record of versions 0 to 2. The kind is at 0; x, y, a, b and intA
// are 16-bit values at 1, 3, 5, 7 and 9; byte 11 is set to 1; the layer is at 12 and the form at
// 13. Callers add any other fields with Set.
Record Record0to2(uint8_t kind, int16_t x, int16_t y, int16_t a, int16_t b, int16_t intA, uint8_t layer, uint8_t form) {
  Record r(49);
  r.Set<uint8_t>(0, kind).Set(1, x).Set(3, y).Set(5, a).Set(7, b).Set(9, intA).Set<uint8_t>(11, 1);
  r.Set<uint8_t>(12, layer).Set<uint8_t>(13, form);
  return r;
}

// Passes the writer's bytes to ReadDocument under the name "old.lvk" and returns the document. The
// outcome, which carries the version and the warnings, is handed back only when a pointer is
// given.
LayoutDocument Read(const ByteWriter& out, ReadOutcome* outcome = nullptr) {
  LayoutDocument doc;
  std::vector<uint8_t> bytes = const_cast<ByteWriter&>(out).Bytes();
  const ReadOutcome o = ReadDocument(doc, bytes, "old.lvk", false);
  if (outcome) *outcome = o;
  return doc;
}

class OldDocuments : public ::testing::Test {
 protected:
  // Fixes the language index at 1 before each test, so the results do not depend on a language set
  // by an earlier test.
  void SetUp() override { SetLanguageIndex(1); }
};

TEST_F(OldDocuments, Version2IsScaledSwappedAndUpgraded) {
  ByteWriter out;
  // Header word whose low byte is the version the reader reports: 2 here. The later tests write
  // 0xFFAA3300 and expect version 0.
  out.U32(0xFFAA3302);
  out.I32(10000);  // width: 100 mm in old units
  out.I32(8000);
  // Element count, one for each of the six records below.
  out.U16(6);
  // Writes a group list as a 16-bit count followed by the 16-bit group numbers.
  auto groups = [&](std::initializer_list<int16_t> numbers) {
    out.U16(static_cast<uint16_t>(numbers.size()));
    for (int16_t g : numbers) out.U16(static_cast<uint16_t>(g));
  };
  // Writes a point list as a 16-bit count followed by x, y pairs, each coordinate 16 bits.
  auto points = [&](std::initializer_list<std::pair<int16_t, int16_t>> pts) {
    out.U16(static_cast<uint16_t>(pts.size()));
    for (auto [x, y] : pts) {
      out.U16(static_cast<uint16_t>(x));
      out.U16(static_cast<uint16_t>(y));
    }
  };
  // Reading scales old units by 100: x 1000 becomes 100000, and the radii 80 and 40 become 8000
  // and 4000. The C1 layer comes back as C2.
  Record0to2(KindPad, 1000, -2000, 80, 40, 0, LayerC1, FormRound).AppendTo(out);
  groups({});
  // Width 25 in intA becomes 2500. The old group 9 is shared with the line below, and both end up
  // in group 1.
  Record0to2(KindTrack, 0, 0, 0, 0, 25, LayerC2, 3).AppendTo(out);
  groups({9});
  points({{0, 0}, {100, -100}});
  // A legacy line takes its two ends from x, y and a, b. (10, −10) and (20, −30) come back as the
  // points (1000, −1000) and (2000, −3000) of a track.
  Record0to2(KindLegacyLine, 10, -10, 20, -30, 5, LayerS1, 0).AppendTo(out);
  groups({9});
  // Only the circle's outer radius is checked: 50 becomes 5000, and both angles read as 0.
  Record0to2(KindCircle, 500, -500, 50, 40, 7, LayerS2, 0).Set<int16_t>(37, 3).AppendTo(out);
  groups({});
  Record0to2(KindLegacyText, 200, -300, 0, 0, 12, LayerS1, 0).SetString(14, "HI").AppendTo(out);
  groups({});
  // A zone on C1 comes back on C2 with automatic hatch width switched on.
  Record0to2(KindZone, 0, 0, 0, 0, 10, LayerC1, 0).AppendTo(out);
  groups({});
  points({{0, 0}, {100, 0}, {100, -100}});

  ReadOutcome outcome;
  LayoutDocument doc = Read(out, &outcome);
  EXPECT_EQ(outcome.Version, 2);
  EXPECT_TRUE(outcome.LayerSwapWarning);
  EXPECT_TRUE(outcome.FitView);
  ASSERT_EQ(doc.Boards.size(), 1u);
  const Board& board = *doc.Boards[0];
  EXPECT_EQ(board.Name, "Board 1");
  EXPECT_EQ(board.Settings.Width, 1000000);
  EXPECT_EQ(board.Settings.Height, 800000);
  EXPECT_EQ(board.Settings.ZeroX, 0);
  // The zero point lands on the lower edge: ZeroY is minus the scaled height of 800000.
  EXPECT_EQ(board.Settings.ZeroY, -800000);
  ASSERT_EQ(board.Objects.size(), 6u);

  const Element& pad = *board.Objects[0];
  EXPECT_EQ(pad.Layer, LayerC2);
  EXPECT_EQ(pad.X, 100000);
  EXPECT_EQ(pad.Y, -200000);
  EXPECT_EQ(pad.OuterRadius(), 8000);
  EXPECT_EQ(pad.DrillRadius(), 4000);
  // The round pad's stored outline is its two points at x ± 8000 on the centre line.
  EXPECT_EQ(pad.Points, (std::vector<PointF>{{92000, -200000}, {108000, -200000}}));
  EXPECT_EQ(pad.Clearance, 4000);
  EXPECT_EQ(pad.SpokeMasks(), 0x55555555);  // the top mask copied to every layer
  EXPECT_EQ(pad.SpokeWidthPercent(), 100);
  EXPECT_EQ(pad.ThermalMarker, ThermalMarkerValid);
  EXPECT_EQ(pad.SolderMask, 1);
  EXPECT_EQ(pad.Selected, 0);

  const Element& track = *board.Objects[1];
  EXPECT_EQ(track.Layer, LayerC1);
  EXPECT_EQ(track.LineWidth(), 2500);
  EXPECT_FALSE(IsFlatStart(track));
  EXPECT_FALSE(IsFlatEnd(track));
  EXPECT_EQ(track.Points, (std::vector<PointF>{{0, 0}, {10000, -10000}}));
  EXPECT_EQ(track.Groups, std::vector<int32_t>{1});

  const Element& line = *board.Objects[2];
  EXPECT_EQ(line.Kind, KindTrack);
  EXPECT_EQ(line.Layer, LayerS1);
  EXPECT_EQ(line.LineWidth(), 500);
  EXPECT_EQ(line.Clearance, 4000);
  EXPECT_EQ(line.Points, (std::vector<PointF>{{1000, -1000}, {2000, -3000}}));
  EXPECT_EQ(line.Groups, std::vector<int32_t>{1});

  const Element& circle = *board.Objects[3];
  EXPECT_EQ(circle.OuterRadius(), 5000);
  EXPECT_EQ(circle.EndAngle(), 0);
  EXPECT_EQ(circle.StartAngle(), 0);

  const Element& text = *board.Objects[4];
  EXPECT_EQ(text.Kind, KindLegacyText);
  EXPECT_EQ(text.Text, "HI");

  const Element& zone = *board.Objects[5];
  EXPECT_EQ(zone.Layer, LayerC2);
  EXPECT_TRUE(zone.AutomaticHatchWidth());
  EXPECT_EQ(zone.HatchWidth(), 60);
}

// Version 0: like version 2, but without group lists, and component numbers
// stay component numbers (renumbered from 1 as every read board's are).
TEST_F(OldDocuments, Version0HasNoGroupsAndKeepsComponents) {
  ByteWriter out;
  out.U32(0xFFAA3300);
  // Scaled by 100, these give the width of 500000 and the height of 400000 checked below.
  out.I32(5000);  // 50 × 40 mm in old units
  out.I32(4000);
  out.U16(4);
  // Offset 34 holds the component (5), 36 the mark and 43 the byte read back as Reserved39. The
  // value at 37 is dropped, as the default spoke masks below show.
  Record0to2(KindPad, 1000, -2000, 80, 40, 0, LayerC1, FormSquare)
      .Set<int16_t>(34, 5)
      .Set<uint8_t>(36, 2)
      .Set<int16_t>(37, 0x22)
      .Set<uint8_t>(43, 9)
      .AppendTo(out);
  // This track has the same component 5 as the pad, so both come back as component 1 after
  // renumbering. The text keeps component 0.
  Record0to2(KindTrack, 0, 0, 0, 0, 25, LayerC2, 3).Set<int16_t>(34, 5).AppendTo(out);
  out.U16(2);  // the points follow the record directly
  // Two points, (100, −100) and (300, −100), which scale to (10000, −10000) and (30000, −10000).
  for (int16_t v : {100, -100, 300, -100}) out.U16(static_cast<uint16_t>(v));
  // Here b = 40 becomes the inner radius 4000.
  Record0to2(KindCircle, 500, -500, 50, 40, 7, LayerS2, 0).Set<int16_t>(37, 3).AppendTo(out);
  Record0to2(KindLegacyText, 200, -300, 0, 0, 12, LayerS1, 0).SetString(14, "OK").AppendTo(out);

  ReadOutcome outcome;
  LayoutDocument doc = Read(out, &outcome);
  EXPECT_EQ(outcome.Version, 0);
  EXPECT_TRUE(outcome.LayerSwapWarning);
  ASSERT_EQ(doc.Boards.size(), 1u);
  const Board& board = *doc.Boards[0];
  EXPECT_EQ(board.Settings.Width, 500000);
  EXPECT_EQ(board.Settings.Height, 400000);
  EXPECT_EQ(board.Settings.ZeroY, -400000);
  ASSERT_EQ(board.Objects.size(), 4u);
  // Every element gets the same values for the fields that version 0 does not store.
  for (const auto& e : board.Objects) {
    EXPECT_TRUE(e->Groups.empty());
    EXPECT_EQ(e->Selected, 0);
    EXPECT_EQ(e->Clearance, DefaultClearance);
    EXPECT_EQ(e->ThroughPlated, 0);
  }

  const Element& pad = *board.Objects[0];
  EXPECT_EQ(pad.Kind, KindPad);
  EXPECT_EQ(pad.Layer, LayerC2) << "C1 and C2 exchanged";
  EXPECT_EQ((PointF{pad.X, pad.Y}), (PointF{100000, -200000}));
  EXPECT_EQ(pad.OuterRadius(), 8000);
  EXPECT_EQ(pad.DrillRadius(), 4000);
  EXPECT_EQ(pad.Shape(), FormSquare);
  EXPECT_EQ(pad.Component, 1);
  EXPECT_EQ(pad.Mark, 2);
  EXPECT_EQ(pad.Reserved39, 9);
  EXPECT_EQ(pad.SpokeMasks(), DefaultPadSpokeMasks) << "thermal defaults replace the old field";
  EXPECT_EQ(pad.SpokeWidthPercent(), 100);
  EXPECT_FALSE(pad.Thermal());
  EXPECT_EQ(pad.ThermalMarker, ThermalMarkerValid);
  EXPECT_EQ(pad.SolderMask, 1);
  // The outline is rebuilt for the square form from the scaled centre and radii, so it equals that
  // of a new pad made from the same values.
  EXPECT_EQ(pad.Points, NewPad({100000, -200000}, 8000, 4000, FormSquare, LayerC2)->Points);

  const Element& track = *board.Objects[1];
  EXPECT_EQ(track.Kind, KindTrack);
  EXPECT_EQ(track.Layer, LayerC1);
  EXPECT_EQ(track.LineWidth(), 2500);
  EXPECT_FALSE(IsFlatStart(track));
  EXPECT_FALSE(IsFlatEnd(track));
  EXPECT_EQ(track.Component, 1);
  EXPECT_EQ(track.Points, (std::vector<PointF>{{10000, -10000}, {30000, -10000}}));
  EXPECT_EQ(track.SolderMask, 0);

  const Element& circle = *board.Objects[2];
  EXPECT_EQ(circle.Kind, KindCircle);
  EXPECT_EQ(circle.Layer, LayerS2);
  EXPECT_EQ((PointF{circle.X, circle.Y}), (PointF{50000, -50000}));
  EXPECT_EQ(circle.OuterRadius(), 5000);
  EXPECT_EQ(circle.InnerRadius(), 4000);
  EXPECT_EQ(circle.StartAngle(), 0);
  EXPECT_EQ(circle.EndAngle(), 0);
  EXPECT_FALSE(circle.Filled());

  const Element& text = *board.Objects[3];
  EXPECT_EQ(text.Kind, KindLegacyText);
  EXPECT_EQ(text.Layer, LayerS1);
  EXPECT_EQ(text.Text, "OK");
  EXPECT_EQ(text.Component, 0);
}

TEST_F(OldDocuments, Version1ComponentsBecomeGroups) {
  ByteWriter out;
  out.U32(0xFFAA3301);
  out.I32(10000);
  out.I32(10000);
  out.U16(4);
  // Each track carries its component at offset 34, followed by a list of two points.
  auto track = [&](int16_t component) {
    Record0to2(KindTrack, 0, 0, 0, 0, 10, LayerS1, 0).Set<int16_t>(34, component).AppendTo(out);
    out.U16(2);
    for (int16_t v : {0, 0, 100, 0}) out.U16(static_cast<uint16_t>(v));
  };
  // Component 3 appears three times and becomes group 1. Every component number is cleared to 0.
  track(3);
  track(3);
  track(7);  // a component of one element stays a single element
  track(3);
  LayoutDocument doc = Read(out);
  const ElementList& l = doc.Boards[0]->Objects;
  ASSERT_EQ(l.size(), 4u);
  for (const auto& e : l) EXPECT_EQ(e->Component, 0);
  EXPECT_EQ(l[0]->Groups, std::vector<int32_t>{1});
  EXPECT_EQ(l[1]->Groups, std::vector<int32_t>{1});
  EXPECT_TRUE(l[2]->Groups.empty());
  EXPECT_EQ(l[3]->Groups, std::vector<int32_t>{1});
}

// A version-3 board: two pads naming each other become one through-plated pad.
TEST_F(OldDocuments, Version3MergesThroughPlatedPadPairs) {
  ByteWriter out;
  out.U32(0xFFAA3303);
  // Board count.
  out.I32(1);
  // The board name, in a 31-byte record.
  Record name(31);
  name.SetString(0, "Old board").AppendTo(out);
  Record settings(482);
  // Width and height at offsets 4 and 8, scaled by 100 to 1000000 × 500000.
  settings.Set<int32_t>(4, 10000).Set<int32_t>(8, 5000);
  settings.Set<uint8_t>(12, 1).Set<uint8_t>(13, 0);  // plane on C1 only
  // The grid of 127.0 becomes 12700 and the zoom of 0.1 becomes 0.001: lengths are multiplied by
  // 100 and the zoom is divided by 100. ScrollY is read unscaled from offset 34.
  settings.Set<double>(14, 127.0).Set<double>(22, 0.1).Set<int32_t>(30, 11).Set<int32_t>(34, 22);
  settings.Set<int32_t>(38, LayerC1).Set<uint8_t>(46, 1).SetString(48, "top.bmp");
  // The template values from offset 450 on come back unscaled: dpi 300 and 1200, offset −5, and
  // the colour as written.
  settings.Set<int32_t>(450, 300).Set<int32_t>(454, 1200).Set<int32_t>(458, -5).Set<int32_t>(474, 0x0000FF);
  settings.AppendTo(out);
  // Element count. The first two pads merge, so two elements remain.
  out.I32(3);
  auto pad = [&](int16_t x, uint8_t layer, int32_t partner) {
    Record r(74);
    // A 74-byte version-3 record. The 32-bit x, y, a and b are at 1, 5, 9 and 13, the layer at 22
    // and the form at 23. The value 40 at 57 reads back as a clearance of 4000.
    r.Set<uint8_t>(0, KindPad).Set<int32_t>(1, x).Set<int32_t>(5, -100).Set<int32_t>(9, 80).Set<int32_t>(13, 40);
    r.Set<uint8_t>(22, layer).Set<uint8_t>(23, FormRound).Set<int32_t>(57, 40);
    r.AppendTo(out);
    out.I32(0);  // no groups
    // Partner index, or −1 for none. Pads 0 and 1 name each other and merge into one
    // through-plated pad.
    out.I32(partner);
  };
  pad(100, LayerC1, 1);
  pad(100, LayerC2, 0);
  pad(500, LayerC1, -1);
  // Connection lists, pads only: 0 → none, 1 → 2, 2 → 1.
  out.I32(0);
  // Each list is a count followed by element indices. After the merge, old index 2 becomes the
  // second object, so the via and the remaining pad connect both ways.
  out.I32(1);
  out.I32(2);
  out.I32(1);
  out.I32(1);
  out.I32(0);   // active board
  out.I32(77);  // a zero point that is not used
  out.I32(88);

  ReadOutcome outcome;
  LayoutDocument doc = Read(out, &outcome);
  EXPECT_TRUE(outcome.LayerSwapWarning);
  // Version 2 sets FitView; version 3 does not.
  EXPECT_FALSE(outcome.FitView);
  const Board& b = *doc.Boards[0];
  EXPECT_EQ(b.Name, "Old board");
  EXPECT_EQ(b.Settings.Width, 1000000);
  EXPECT_EQ(b.Settings.Height, 500000);
  EXPECT_EQ(b.Settings.GroundPlane[LayerC1 - 1], 0);
  // Written as a plane on C1 only, it ends up on C2 after the layer exchange.
  EXPECT_EQ(b.Settings.GroundPlane[LayerC2 - 1], 1);
  EXPECT_DOUBLE_EQ(b.Settings.Grid, 12700);
  EXPECT_DOUBLE_EQ(b.Settings.Zoom, 0.001);
  EXPECT_EQ(b.Settings.ScrollY, 22);
  EXPECT_EQ(b.Settings.TemplateShown[0], 1);
  EXPECT_EQ(b.Settings.TemplateFile[0], "top.bmp");
  EXPECT_EQ(b.Settings.TemplateDpi[0], 300);
  EXPECT_EQ(b.Settings.TemplateDpi[1], 1200);
  EXPECT_EQ(b.Settings.TemplateOffsetX[0], -5);
  EXPECT_EQ(b.Settings.TemplateColour[0], 0x0000FF);
  EXPECT_EQ(b.Settings.ZeroX, 0);
  EXPECT_EQ(b.Settings.ZeroY, 0);
  EXPECT_EQ(b.Settings.Visible, (std::array<uint8_t, 7>{1, 1, 1, 1, 0, 0, 1}));
  EXPECT_EQ(b.Settings.Multilayer, 0);

  ASSERT_EQ(b.Objects.size(), 2u);
  const Element& via = *b.Objects[0];
  const Element& other = *b.Objects[1];
  EXPECT_EQ(via.ThroughPlated, 1);
  EXPECT_EQ(via.Layer, LayerC2);  // C1 and C2 exchanged
  EXPECT_EQ(via.Clearance, 4000);
  EXPECT_EQ(via.Connections, std::vector<Element*>{b.Objects[1].get()});
  EXPECT_EQ(other.ThroughPlated, 0);
  EXPECT_EQ(other.Connections, std::vector<Element*>{b.Objects[0].get()});
}

TEST_F(OldDocuments, Version4TextsRoutedTracksAndSettings) {
  ByteWriter out;
  out.U32(0xFFAA3304);
  out.I32(1);
  Record(31).SetString(0, "V4").AppendTo(out);
  Record settings(490);
  // The grid of 50.0 becomes 5000.
  settings.Set<int32_t>(4, 10000).Set<int32_t>(8, 10000).Set<double>(14, 50.0).Set<double>(22, 0.2);
  // Bytes 42 to 45 give the first four visibility flags, 1, 0, 1, 0. The last three come out as 0,
  // 0, 1.
  settings.Set<uint8_t>(42, 1).Set<uint8_t>(43, 0).Set<uint8_t>(44, 1).Set<uint8_t>(45, 0);
  // The zero point is not scaled by 100. 12345 and −56789 come back as 1234 and −5678, which
  // matches dividing by 10 and dropping the fraction toward zero.
  settings.Set<int32_t>(482, 12345).Set<int32_t>(486, -56789);
  settings.AppendTo(out);
  out.I32(4);
  // A 75-byte version-4 record. The 32-bit x, y, a, b and intA are at 1, 5, 9, 13 and 17, the
  // layer is at 22, and the value 40 goes to 41.
  auto record = [&](uint8_t kind, int32_t x, int32_t y, int32_t a, int32_t b, int32_t intA, uint8_t layer) {
    Record r(75);
    r.Set<uint8_t>(0, kind).Set(1, x).Set(5, y).Set(9, a).Set(13, b).Set(17, intA).Set<uint8_t>(22, layer);
    r.Set<int32_t>(41, 40);
    return r;
  };
  // 0: a text turned by code 1 (90°), mirrored, with one stroke.
  record(KindText, 100, -100, 20, 1, 1, LayerS2).Set<int32_t>(31, 1).Set<uint8_t>(54, 1).AppendTo(out);
  WriteStr8(out, "AB");
  out.I32(0);  // groups
  out.I32(1);  // one stroke
  // The stroke is a full record with its own point list; its width of 3 becomes 300.
  record(KindTrack, 0, 0, 0, 0, 3, LayerS2).Set<uint8_t>(23, 3).AppendTo(out);
  out.I32(2);
  for (int32_t v : {100, -100, 100, -80}) out.I32(v);
  // 1: an SMD pad, corners built from centre and size.
  record(KindSmdPad, 200, -200, 30, 20, 0, LayerC1).AppendTo(out);
  WriteStr8(out, "");
  out.I32(0);
  // 2: a pad without partner.
  record(KindPad, 300, -200, 8, 4, 0, LayerC1).Set<uint8_t>(23, FormSquare).AppendTo(out);
  WriteStr8(out, "");
  out.I32(0);
  out.I32(-1);
  // 3: a routed cut-out track from the SMD pad to the pad.
  record(KindTrack, 0, 0, 0, 0, 25, LayerC1).Set<uint8_t>(53, 1).Set<uint8_t>(56, 1).AppendTo(out);
  WriteStr8(out, "");
  out.I32(1);
  out.I32(4);  // group 4
  out.I32(2);
  for (int32_t v : {200, -200, 300, -200}) out.I32(v);
  // Connections for pads and SMD pads: SMD → pad, pad → SMD.
  out.I32(1);
  out.I32(2);
  out.I32(1);
  out.I32(1);
  // Routed pads of track 3.
  out.I32(1);
  out.I32(2);
  out.I32(0);  // active board
  // Three 101-byte project strings; only the title is checked.
  Record(101).SetString(0, "Title").AppendTo(out);
  Record(101).SetString(0, "Author").AppendTo(out);
  Record(101).SetString(0, "Company").AppendTo(out);
  // A 32-bit length followed by the raw comment bytes; the single byte E4 comes back as ä.
  out.I32(3);
  out.Raw("a\xE4z", 3);

  ReadOutcome outcome;
  LayoutDocument doc = Read(out, &outcome);
  // From version 4 on there is no layer exchange, so there is no warning.
  EXPECT_FALSE(outcome.LayerSwapWarning);
  EXPECT_EQ(doc.Project.Title, "Title");
  EXPECT_EQ(doc.Project.Comment, "aäz");
  const Board& b = *doc.Boards[0];
  EXPECT_EQ(b.Settings.Visible, (std::array<uint8_t, 7>{1, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(b.Settings.ZeroX, 1234);
  EXPECT_EQ(b.Settings.ZeroY, -5678);
  EXPECT_DOUBLE_EQ(b.Settings.Grid, 5000);
  ASSERT_EQ(b.Objects.size(), 4u);

  const Element& text = *b.Objects[0];
  EXPECT_EQ(text.Text, "AB");
  EXPECT_EQ(text.TextRotation(), 90000);
  EXPECT_TRUE(text.MirroredHorizontally());
  EXPECT_TRUE(text.TextVisible());
  EXPECT_EQ(text.TextHeight(), 2000);
  EXPECT_EQ(text.TextWeight(), 1);  // the weight is not a length
  EXPECT_EQ(text.TextStyle(), 1);   // nor is the style
  EXPECT_EQ(text.Layer, LayerS2);
  ASSERT_EQ(text.Strokes.size(), 1u);
  EXPECT_EQ(text.Strokes[0]->LineWidth(), 300);
  EXPECT_FALSE(IsFlatStart(*text.Strokes[0]));
  EXPECT_FALSE(IsFlatEnd(*text.Strokes[0]));
  EXPECT_EQ(text.Strokes[0]->Points, (std::vector<PointF>{{10000, -10000}, {10000, -8000}}));

  const Element& smd = *b.Objects[1];
  EXPECT_EQ(smd.Points, (std::vector<PointF>{{18500, -19000}, {21500, -19000}, {21500, -21000}, {18500, -21000}}));
  EXPECT_EQ(smd.Connections, std::vector<Element*>{b.Objects[2].get()});
  EXPECT_EQ(smd.SolderMask, 1);

  const Element& pad = *b.Objects[2];
  EXPECT_EQ(pad.Points.size(), 4u);
  EXPECT_EQ(pad.Layer, LayerC1);  // no exchange from version 4 on

  const Element& track = *b.Objects[3];
  EXPECT_EQ(track.Routed, 1);
  EXPECT_EQ(track.Cutout, 1);
  EXPECT_EQ(track.RoutedFrom, b.Objects[1].get());
  EXPECT_EQ(track.RoutedTo, b.Objects[2].get());
  EXPECT_EQ(track.Groups, std::vector<int32_t>{1});
}

// Version 5 has the layout of version 6 in old units, without component roles.
TEST_F(OldDocuments, Version5IsScaledAndLosesComponentRoles) {
  // Builds a document in the current model with values in old units, encodes it, and then changes
  // its version byte to 5.
  LayoutDocument source;
  auto board = std::make_unique<Board>();
  board->Name = "Five";
  board->Settings = NewBoardSettings(10000, 10000, false);
  board->Settings.ZeroX = 500;
  board->Settings.ZeroY = -1000;
  board->Settings.Grid = 127;
  // A thermal marker of 0 is invalid, so the reader replaces the spoke settings with defaults.
  auto pad = NewPad({100, -100}, 8, 4, FormOctagon, LayerC1);
  pad->Component = 5;
  pad->ThermalMarker = 0;
  pad->SetSpokeWidthPercent(30);
  pad->Clearance = 40;
  auto zone = NewZone(10, LayerS1);  // on S1 the point count is stored plainly in both versions
  zone->MaskCutout = 1;
  for (PointF p : {PointF{0, 0}, PointF{10, 0}, PointF{10, -10}}) AddPoint(*zone, p);
  auto text = NewText({10, -10}, "X", 20, 2, 1, false, false, 45000, LayerS1);
  text->SetRole(TextRoleValue);
  text->SetTextVisible(false);
  testing::AddPlaceholderStrokes(*text);
  auto arc = NewCircle({50, -50}, 10, 8, LayerS1);
  arc->SetStartAngle(45);
  arc->SetEndAngle(90);
  board->Objects.push_back(std::move(pad));
  board->Objects.push_back(std::move(zone));
  board->Objects.push_back(std::move(text));
  board->Objects.push_back(std::move(arc));
  source.Boards.push_back(std::move(board));
  source.ActiveBoard = 0;
  std::vector<uint8_t> bytes = EncodeDocument(source, false);
  // The first encoded byte holds the version, so the reader now treats the same layout as version
  // 5.
  bytes[0] = 5;

  LayoutDocument doc;
  ReadDocument(doc, bytes, "five.lvk", false);
  const Board& b = *doc.Boards[0];
  EXPECT_EQ(b.Settings.Width, 1000000);
  // The zero point of 500 and −1000 comes back as 50 and −100, not scaled by 100 like the other
  // lengths.
  EXPECT_EQ(b.Settings.ZeroX, 50);
  EXPECT_EQ(b.Settings.ZeroY, -100);
  EXPECT_DOUBLE_EQ(b.Settings.Grid, 12700);
  ASSERT_EQ(b.Objects.size(), 4u);
  const Element& p = *b.Objects[0];
  EXPECT_EQ(p.Component, 0);
  EXPECT_EQ(p.X, 10000);
  EXPECT_EQ(p.OuterRadius(), 800);
  EXPECT_EQ(p.Clearance, 4000);
  EXPECT_EQ(p.Points[0].x, 9200);  // stored points are scaled, not rebuilt
  EXPECT_EQ(p.SpokeWidthPercent(), 100);  // invalid thermal marker: defaults
  EXPECT_EQ(p.ThermalMarker, ThermalMarkerValid);
  const Element& z = *b.Objects[1];
  // MaskCutout is reset to 0 when reading version 5.
  EXPECT_EQ(z.MaskCutout, 0);
  EXPECT_EQ(z.LineWidth(), 1000);
  const Element& t = *b.Objects[2];
  // The value role and the hidden flag are not kept: the text comes back plain and visible.
  EXPECT_EQ(t.Role(), TextRolePlain);
  EXPECT_TRUE(t.TextVisible());
  EXPECT_EQ(t.TextHeight(), 2000);
  EXPECT_EQ(t.TextWeight(), 2);
  EXPECT_EQ(t.TextRotation(), 45000);
  EXPECT_EQ(t.Strokes[0]->Points[0].x, 1000);
  const Element& a = *b.Objects[3];
  EXPECT_EQ(a.StartAngle(), 45000);  // angles below 1000 were whole degrees
  EXPECT_EQ(a.EndAngle(), 90000);
  EXPECT_EQ(a.InnerRadius(), 800);
}

TEST_F(OldDocuments, OldLengthsOutsideTheRangeBecomeZero) {
  ByteWriter out;
  out.U32(0xFFAA3303);
  out.I32(1);
  Record(31).AppendTo(out);
  Record(482).Set<int32_t>(4, 10000).Set<int32_t>(8, 10000).Set<double>(14, 1.0).Set<double>(22, 0.1).AppendTo(out);
  out.I32(1);
  Record r(74);
  // An x and an intA of 20000000 and a clearance of −10000001 are beyond what the reader scales. x
  // and the clearance come back as 0, while intA is kept.
  r.Set<uint8_t>(0, KindTrack).Set<int32_t>(1, 20000000).Set<int32_t>(17, 20000000).Set<uint8_t>(22, LayerS1);
  r.Set<int32_t>(57, -10000001);
  r.AppendTo(out);
  // No groups and two points. With no pads there are no connection lists, so the active board and
  // an unused zero point follow.
  out.I32(0);
  out.I32(2);
  for (int32_t v : {0, 0, 10, 10}) out.I32(v);
  out.I32(0);
  out.I32(0);
  out.I32(0);
  LayoutDocument doc = Read(out);
  const Element& t = *doc.Boards[0]->Objects[0];
  EXPECT_EQ(t.X, 0);
  EXPECT_EQ(t.LineWidth(), 20000000);  // too large to scale: kept
  EXPECT_EQ(t.Clearance, 0);
}

}  // namespace
}  // namespace lumvek
