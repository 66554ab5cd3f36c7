/*
 * Tests the reading of layout documents from bytes and files, above all what happens when the
 * input is foreign, newer, cut short or holds impossible values. SetUp selects language 1 so that
 * the messages compared are English. ExpectRefused tries each bad input both as an open and as an
 * insert, and demands that the open document keeps its description, file name and Modified flag.
 * Good inputs come from EncodeDocument of the fixture document and are then patched at offsets
 * taken from the file layout. Other tests check what reading repairs: selection, inner-layer
 * visibility, one-sided connections and thermal markers.
 */
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

#include "files/bytereader.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "model/language.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::DescribeDocument;
using testing::MakeFixtureDocument;

class DocumentReader : public ::testing::Test {
 protected:
  // Language 1 gives the English texts that VersionCheck compares; that test switches to 2 for
  // French, and the next test gets 1 back from here.
  void SetUp() override { SetLanguageIndex(1); }

  // An open document that must survive every failed read unchanged.
  static LayoutDocument OpenDocument() {
    LayoutDocument doc = MakeFixtureDocument();
    doc.FileName = "open.lvk6";
    doc.Modified = true;
    return doc;
  }

  // Both modes must throw and leave everything as it was, so nothing may change before the whole
  // input has been read.
  static void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& why) {
    for (bool insert : {false, true}) {
      LayoutDocument doc = OpenDocument();
      const std::string before = DescribeDocument(doc);
      EXPECT_THROW(ReadDocument(doc, bytes, "damaged.lvk6", insert), FileError) << why;
      EXPECT_EQ(DescribeDocument(doc), before) << why;
      EXPECT_EQ(doc.FileName, "open.lvk6");
      EXPECT_TRUE(doc.Modified);
    }
  }
};

TEST_F(DocumentReader, VersionCheck) {
  // The magic is 0xFFAA3300 plus the version in the low byte: 0 to 6 read, 7 to 11 count as newer,
  // and 12 or any other prefix is no document. The version is compared only for readable files.
  const struct {
    uint32_t magic;
    VersionStatus status;
    int version;
  } cases[] = {{0xFFAA3300, VersionStatus::Ok, 0},
               {0xFFAA3306, VersionStatus::Ok, 6},
               {0xFFAA3307, VersionStatus::Newer, 7},
               {0xFFAA3309, VersionStatus::Newer, 9},
               {0xFFAA330B, VersionStatus::Newer, 11},
               {0xFFAA330C, VersionStatus::NotADocument, -1},
               {0x00000000, VersionStatus::NotADocument, -1},
               {0xFFAA32FF, VersionStatus::NotADocument, -1},
               {0xFFFFFFFF, VersionStatus::NotADocument, -1}};
  for (const auto& c : cases) {
    uint8_t bytes[4];
    // Copies in host order. The byte array below, {0x09, 0x33, 0xAA, 0xFF}, is the same magic as
    // 0xFFAA3309 only on a little-endian machine.
    std::memcpy(bytes, &c.magic, 4);
    const VersionCheck check = CheckDocumentVersion("x.lvk6", bytes, 4);
    EXPECT_EQ(check.Status, c.status) << std::hex << c.magic;
    if (c.status == VersionStatus::Ok) {
      EXPECT_EQ(check.Version, c.version);
    }
  }
  uint8_t nine[4] = {0x09, 0x33, 0xAA, 0xFF};
  EXPECT_EQ(CheckDocumentVersion("new.lvk6", nine, 4).Message,
            "\"new.lvk6\" was created with a newer version of Lumvek (Version 9).\r\r"
            "Your version of Lumvek cannot open this file.");
  uint8_t zero[4] = {0, 0, 0, 0};
  SetLanguageIndex(2);
  EXPECT_EQ(CheckDocumentVersion("x.txt", zero, 4).Message, "\"x.txt\" n´est pas un fichier Lumvek.");
  EXPECT_EQ(CheckDocumentVersion("x.lvk6", nine, 4).Message,
            "\"x.lvk6\" a été crée avec une version plus récente de Lumvek (Version 9).\r\r"
            "Votre version de Lumvek n’est pas capable d’ouvrir ce fichier.");
  // With fewer than four bytes there is no magic to read.
  EXPECT_EQ(CheckDocumentVersion("short", zero, 3).Status, VersionStatus::NotADocument);
}

TEST_F(DocumentReader, NewerAndForeignFilesAreNotRead) {
  // A newer version is refused even when a plausible board count follows; an empty file and a PDF
  // header fail the magic check.
  ExpectRefused({0x09, 0x33, 0xAA, 0xFF, 1, 0, 0, 0}, "version 9");
  ExpectRefused({0, 0, 0, 0}, "zero magic");
  ExpectRefused({}, "empty file");
  ExpectRefused({'%', 'P', 'D', 'F', '-', '1', '.', '4'}, "foreign file");
}

TEST_F(DocumentReader, EveryTruncationIsRefusedAndLeavesTheDocumentAlone) {
  LayoutDocument source = MakeFixtureDocument();
  const std::vector<uint8_t> bytes = EncodeDocument(source, false);
  // Every proper prefix, from empty to one byte short, must throw. Even lengths are inserted and
  // odd lengths opened, so both modes see truncations.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + length);
    LayoutDocument doc = OpenDocument();
    const size_t boards = doc.Boards.size();
    EXPECT_THROW(ReadDocument(doc, cut, "cut.lvk6", length % 2 == 0), FileError) << length;
    ASSERT_EQ(doc.Boards.size(), boards) << length;
    ASSERT_EQ(doc.FileName, "open.lvk6");
  }
}

TEST_F(DocumentReader, AbsurdCountsAndLengthsAreRefused) {
  LayoutDocument source = testing::MakeFixtureDocument();
  source.Boards.resize(1);
  source.ActiveBoard = 0;
  const std::vector<uint8_t> good = EncodeDocument(source, false);
  // Magic (4), board count (4), board name as a length byte plus 30 characters (31) and the
  // settings record (499) give 538. The first element block follows the 4-byte element count, at
  // 542.
  constexpr size_t kElementCount = 4 + 4 + 31 + 499;
  constexpr size_t kFirst = kElementCount + 4;
  // Copies the good bytes and overwrites sizeof value bytes at the offset, in host order.
  auto patched = [&](size_t offset, auto value) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + offset, &value, sizeof value);
    return b;
  };
  ExpectRefused(patched(4, int32_t(0x7FFFFFFF)), "board count");
  ExpectRefused(patched(4, int32_t(-1)), "negative board count");
  ExpectRefused(patched(4, int32_t(0)), "no board");
  ExpectRefused(patched(kElementCount, int32_t(0x7FFFFFFF)), "element count");
  ExpectRefused(patched(kElementCount, int32_t(-5)), "negative element count");
  // The text length sits right after the 77-byte block. The +8 and +12 offsets take the first
  // element's text and name to be empty, so only their two 4-byte lengths come before the group
  // count and the point count.
  ExpectRefused(patched(kFirst + 77, int32_t(300)), "str8 longer than 255");
  ExpectRefused(patched(kFirst + 77 + 8, int32_t(1 << 30)), "group count");
  ExpectRefused(patched(kFirst + 77 + 8 + 4 + 0, int32_t(-1)), "point count");
  // X sits at byte 1 of the block and Y at byte 5; neither may be NaN or infinite.
  ExpectRefused(patched(kFirst + 1, std::numeric_limits<float>::quiet_NaN()), "NaN coordinate");
  ExpectRefused(patched(kFirst + 5, std::numeric_limits<float>::infinity()), "infinite coordinate");
  // The file ends with the comment's 4-byte length and its bytes, so the length sits at size − 4 −
  // comment length.
  ExpectRefused(patched(good.size() - 4 - source.Project.Comment.size(), int32_t(1901)), "comment longer than 1900");
}

TEST_F(DocumentReader, TolerableOddValuesAreRepaired) {
  LayoutDocument source = testing::MakeFixtureDocument();
  source.ActiveBoard = 0;
  std::vector<uint8_t> bytes = EncodeDocument(source, false);
  // The active board index lies after both boards: it follows the boards and precedes the project strings.
  const size_t activeAt = bytes.size() - 4 - 3 * 101 - 4 - source.Project.Comment.size();
  int32_t wild = 57;
  std::memcpy(bytes.data() + activeAt, &wild, 4);
  LayoutDocument doc;
  ReadDocument(doc, bytes, "odd.lvk6", false);
  // An index past both boards is not refused; the board read as active is 0.
  EXPECT_EQ(doc.ActiveBoard, 0);
}

TEST_F(DocumentReader, ReadingClearsSelectionAndSetsInnerLayerVisibility) {
  LayoutDocument source = MakeFixtureDocument();
  for (auto& e : source.Boards[0]->Objects) e->Selected = 1;
  // Visible is indexed by layer minus one. After reading, the single-layer board hides I1 and I2
  // and the multilayer board shows them, whatever was stored.
  source.Boards[0]->Settings.Visible = {1, 1, 1, 1, 1, 1, 1};  // not multilayer
  source.Boards[1]->Settings.Visible = {1, 1, 1, 1, 0, 0, 1};  // multilayer
  LayoutDocument doc;
  ReadDocument(doc, EncodeDocument(source, false), "sel.lvk6", false);
  for (const auto& e : doc.Boards[0]->Objects) EXPECT_EQ(e->Selected, 0);
  EXPECT_EQ(doc.Boards[0]->Settings.Visible[LayerI1 - 1], 0);
  EXPECT_EQ(doc.Boards[0]->Settings.Visible[LayerI2 - 1], 0);
  EXPECT_EQ(doc.Boards[1]->Settings.Visible[LayerI1 - 1], 1);
  EXPECT_EQ(doc.Boards[1]->Settings.Visible[LayerI2 - 1], 1);
}

TEST_F(DocumentReader, OneSidedConnectionListsAreMadeSymmetric) {
  LayoutDocument source = MakeFixtureDocument();
  ElementList& list = source.Boards[0]->Objects;
  std::vector<Element*> pads;
  for (auto& e : list)
    if (IsAnyPad(*e)) pads.push_back(e.get());
  ASSERT_GE(pads.size(), 3u);
  for (Element* p : pads) p->Connections.clear();
  // a lists b and c; b lists nothing; c lists a and a again; a band to itself.
  Element *a = pads[0], *b = pads[1], *c = pads[2];
  // After reading, the duplicate and the link to itself are gone, every link is mirrored, and a
  // keeps its order b, c.
  a->Connections = {b, c};
  c->Connections = {a, a, c};
  LayoutDocument doc;
  ReadDocument(doc, EncodeDocument(source, false), "onesided.lvk6", false);
  const ElementList& back = doc.Boards[0]->Objects;
  // The read elements are new objects, so each source element is mapped to the one at the same
  // index in the read board.
  auto at = [&](const Element* e) { return back[IndexOf(list, e)].get(); };
  EXPECT_EQ(at(a)->Connections, (std::vector<Element*>{at(b), at(c)}));
  EXPECT_EQ(at(b)->Connections, std::vector<Element*>{at(a)});
  EXPECT_EQ(at(c)->Connections, std::vector<Element*>{at(a)});
}

TEST_F(DocumentReader, InvalidThermalMarkersGetDefaults) {
  LayoutDocument source = MakeFixtureDocument();
  Element& pad = *source.Boards[0]->Objects[1];  // octagon pad with spokes per layer
  ASSERT_EQ(pad.Kind, KindPad);
  // Marker 0 is invalid, so the reader replaces the thermal flag and the 40 % set here with the
  // defaults: thermal off, 100 %, and a low mask byte of 0x55.
  pad.ThermalMarker = 0;
  pad.SetThermal(true);
  pad.SetSpokeWidthPercent(40);
  LayoutDocument doc;
  ReadDocument(doc, EncodeDocument(source, false), "t.lvk6", false);
  const Element& back = *doc.Boards[0]->Objects[1];
  EXPECT_EQ(back.ThermalMarker, ThermalMarkerValid);
  EXPECT_EQ(back.SpokeWidthPercent(), 100);
  EXPECT_FALSE(back.Thermal());
  EXPECT_EQ(back.SpokeMasks() & 0xFF, 0x55);
}

TEST_F(DocumentReader, InsertingAppendsBoardsAndIgnoresProjectInformation) {
  LayoutDocument doc = OpenDocument();
  // Cleared so that the insert itself must set Modified. The two boards are appended after the two
  // already open, and the last one added (index 3) becomes active.
  doc.Modified = false;
  LayoutDocument other = MakeFixtureDocument();
  other.Project.Title = "Other";
  other.Boards[0]->Name = "Third";
  other.Boards[1]->Name = "Fourth";
  const ReadOutcome outcome = ReadDocument(doc, EncodeDocument(other, false), "other.lvk6", true);
  EXPECT_EQ(outcome.BoardsAdded, 2);
  ASSERT_EQ(doc.Boards.size(), 4u);
  EXPECT_EQ(doc.Boards[3]->Name, "Fourth");
  EXPECT_EQ(doc.ActiveBoard, 3);
  EXPECT_EQ(doc.Project.Title, "Test project");
  EXPECT_EQ(doc.FileName, "open.lvk6");
  EXPECT_TRUE(doc.Modified);
}

TEST_F(DocumentReader, MissingFileAndFolderAreReported) {
  LayoutDocument doc;
  try {
    ReadDocumentFile(doc, "/nonexistent/board.lvk6", false);
    // Reached only if no exception is thrown. The error keeps the path as given, and a folder such
    // as /tmp is refused as well.
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.Reason, "File not found");
    EXPECT_EQ(e.FileName, "/nonexistent/board.lvk6");
  }
  EXPECT_THROW(ReadDocumentFile(doc, "/tmp", false), FileError);
}

}  // namespace
}  // namespace lumvek
