// Version-5 documents hold lengths in old units as floats. Whatever numbers
// such a file holds, a document that reads must also save and read again.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "files/bytewriter.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "files/recordcodec.h"

namespace lumvek {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

void WriteFloatPoints(ByteWriter& out, const std::vector<PointF>& points) {
  out.I32(static_cast<int32_t>(points.size()));
  for (const auto& p : points) {
    out.F32(p.x);
    out.F32(p.y);
  }
}

// A version-5 document with one board holding the one element.
std::vector<uint8_t> Version5Document(const Element& e) {
  ByteWriter out;
  out.U32(DocumentMagicBase + 5);
  out.I32(1);
  WriteShortString(out, "Old", BoardNameLimit);
  WriteSettingsRecord(out, NewBoardSettings(30000, 20000, false));
  out.I32(1);
  WriteElementBlock(out, e, false);
  WriteStr8(out, e.Text);
  WriteStr8(out, e.Name);
  out.I32(0);  // groups
  if (HasPoints(e.Kind)) WriteFloatPoints(out, e.Points);
  if (e.Kind == KindText) {
    out.I32(static_cast<int32_t>(e.Strokes.size()));
    for (const auto& s : e.Strokes) {
      WriteElementBlock(out, *s, false);
      WriteFloatPoints(out, s->Points);
    }
  }
  if (IsAnyPad(e)) out.I32(0);  // connections
  out.I32(0);                   // active board
  for (int field = 0; field < 3; ++field) WriteShortString(out, "", ProjectFieldLimit);
  out.I32(0);  // comment
  return std::move(out.Bytes());
}

ElementPtr ZoneWithCorner(float x) {
  auto zone = NewZone(20, LayerC1);
  zone->Points = {{100, -100}, {x, -100}, {200, -200}};
  return zone;
}

ElementPtr TextWithWeight(float weight) {
  auto text = NewText({100, -100}, "A", 150, weight, 1, false, false, 0, LayerS1);
  auto stroke = NewTrack(15, LayerS1);
  stroke->Points = {{100, -100}, {100, -50}};
  text->Strokes.push_back(std::move(stroke));
  return text;
}

LayoutDocument OpenDocument() {
  LayoutDocument doc;
  doc.Boards.push_back(std::make_unique<Board>());
  doc.ActiveBoard = 0;
  doc.FileName = "open.lvk6";
  return doc;
}

TEST(DocumentVersion5, PointThatIsNoFiniteNumberIsReportedAsDamage) {
  // 1e37 is finite in the file but not after the scaling by 100.
  for (float x : {kNaN, kInfinity, -kInfinity, 1e37f}) {
    SCOPED_TRACE(x);
    const auto bytes = Version5Document(*ZoneWithCorner(x));
    LayoutDocument doc = OpenDocument();
    EXPECT_THROW(ReadDocument(doc, bytes, "old.lvk", false), FileError);
    EXPECT_EQ(doc.FileName, "open.lvk6");  // the open document stays as it was
    ASSERT_EQ(doc.Boards.size(), 1u);
  }
}

TEST(DocumentVersion5, FinitePointsAreScaled) {
  LayoutDocument doc;
  ReadDocument(doc, Version5Document(*ZoneWithCorner(300)), "old.lvk", false);
  ASSERT_EQ(doc.Boards[0]->Objects.size(), 1u);
  EXPECT_EQ(doc.Boards[0]->Objects[0]->Points[1], (PointF{30000, -10000}));
}

TEST(DocumentVersion5, TextWeightOutsideTheOldRangeBecomesZeroAndTheDocumentSavesAndReadsAgain) {
  struct Case {
    float Stored;
    float Read;
  };
  // The weight is not a length: a usable one is kept unscaled.
  for (const Case c : {Case{kNaN, 0}, Case{kInfinity, 0}, Case{-kInfinity, 0}, Case{2e7f, 0}, Case{2, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.Stored);
    LayoutDocument doc;
    ReadDocument(doc, Version5Document(*TextWithWeight(c.Stored)), "old.lvk", false);
    ASSERT_EQ(doc.Boards[0]->Objects.size(), 1u);
    EXPECT_EQ(doc.Boards[0]->Objects[0]->TextWeight(), c.Read);

    LayoutDocument back;
    EXPECT_NO_THROW(ReadDocument(back, EncodeDocument(doc, false), "saved.lvk6", false));
  }
}

}  // namespace
}  // namespace lumvek
