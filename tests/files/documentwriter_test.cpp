/*
 * Checks the document encoder, the save paths and the autosave naming against the layout file
 * format. OneBoard builds a one-board document, which each test either passes to EncodeDocument
 * and inspects byte by byte at fixed offsets, or round-trips through ReadDocument. Further tests
 * call SaveDocument, AutosaveDocument and PrepareActiveBoardForSave, and check how they change the
 * document in memory and what they leave on disk.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "files/bytereader.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "geometry/padshapes.h"
#include "model/language.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::AddPlaceholderStrokes;
using testing::TempPath;

// Offset of the first element's block in a one-board file:
// magic, board count, name string[30], settings record, element count.
constexpr size_t kFirstElement = 4 + 4 + 31 + 499 + 4;

// Builds a document whose only board is named "B" and is the active one; a null element leaves the
// board empty, so the file ends right after the element count.
LayoutDocument OneBoard(ElementPtr element) {
  LayoutDocument doc;
  auto board = std::make_unique<Board>();
  board->Name = "B";
  if (element) board->Objects.push_back(std::move(element));
  doc.Boards.push_back(std::move(board));
  doc.ActiveBoard = 0;
  return doc;
}

TEST(DocumentWriter, FileStartsWithMagicAndBoardRecord) {
  LayoutDocument doc = OneBoard(nullptr);
  const auto bytes = EncodeDocument(doc, false);
  // Asserting the length first keeps the four byte checks below from reading past the end of an
  // empty or short result.
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(bytes[0], 0x06);
  EXPECT_EQ(bytes[1], 0x33);
  EXPECT_EQ(bytes[2], 0xAA);
  EXPECT_EQ(bytes[3], 0xFF);
  // magic, count, board, active index, three string[100], comment length.
  EXPECT_EQ(bytes.size(), 4 + 4 + 31 + 499 + 4 + 4 + 3 * 101 + 4u);
}

// Each row gives the zone layer and mask flag, plus the point count expected in the file; reading
// the file back must still give five points in every case.
TEST(DocumentWriter, MaskCutoutZonesOnOuterCopperStoreOneMorePoint) {
  const struct {
    int layer;
    uint8_t maskCutout;
    int32_t storedCount;
  } cases[] = {{LayerC1, 1, 6}, {LayerC2, 1, 6}, {LayerS1, 1, 5}, {LayerC1, 0, 5}, {LayerI1, 1, 5}};
  for (const auto& c : cases) {
    auto zone = NewZone(2000, c.layer);
    zone->MaskCutout = c.maskCutout;
    // Five points with y alternating between 0 and -10000, so the stored count is 5 unless the
    // writer adds a point.
    for (int i = 0; i < 5; ++i) AddPoint(*zone, {float(10000 * i), float(-10000 * (i % 2))});
    LayoutDocument doc = OneBoard(std::move(zone));
    const auto bytes = EncodeDocument(doc, false);
    // The stored point count lies 8 bytes past the name length field checked in
    // StringsAreWindows1252InTheFile.
    const size_t countAt = kFirstElement + 77 + 4 + 4 + 4;
    EXPECT_EQ(FieldAt<int32_t>(bytes.data(), countAt), c.storedCount) << c.layer;
    LayoutDocument back;
    ReadDocument(back, bytes, "zone.lvk6", false);
    ASSERT_EQ(back.Boards[0]->Objects.size(), 1u);
    EXPECT_EQ(back.Boards[0]->Objects[0]->Points.size(), 5u);
  }
}

// Rotation is held in thousandths of a degree and stored as whole degrees with ties going to the
// even value: 45500 becomes 46 and 44500 becomes 44. 359600 is stored as 360 and reads back as 0.
TEST(DocumentWriter, TextRotationIsStoredInWholeDegreesHalvesToEven) {
  const struct {
    int32_t rotation, stored, readBack;
  } cases[] = {{45500, 46, 46000}, {44500, 44, 44000}, {90000, 90, 90000}, {359600, 360, 0}};
  for (const auto& c : cases) {
    auto text = NewText({1000, -1000}, "T", 10000, 1, 1, false, false, c.rotation, LayerS1);
    // Strokes are added because a text without strokes is dropped by the save preparation; see the
    // bare text in SavingCleansAndRenumbersTheActiveBoardOnly.
    AddPlaceholderStrokes(*text);
    LayoutDocument doc = OneBoard(std::move(text));
    const auto bytes = EncodeDocument(doc, false);
    EXPECT_EQ(FieldAt<int32_t>(bytes.data(), kFirstElement + 53), c.stored) << c.rotation;
    LayoutDocument back;
    ReadDocument(back, bytes, "t.lvk6", false);
    EXPECT_EQ(back.Boards[0]->Objects[0]->TextRotation(), c.readBack) << c.rotation;
  }
}

// Each string is longer than its field and must come back cut to the field's length: board name
// 30, element name 255, title 100, comment 1900.
TEST(DocumentWriter, LongStringsAreCutToTheirFields) {
  auto track = NewTrack(1000, LayerC1);
  AddPoint(*track, {0, 0});
  AddPoint(*track, {10, 0});
  track->Name = std::string(300, 'n');
  LayoutDocument doc = OneBoard(std::move(track));
  doc.Boards[0]->Name = std::string(40, 'b');
  doc.Project.Title = std::string(150, 't');
  doc.Project.Comment = std::string(2500, 'c');
  LayoutDocument back;
  ReadDocument(back, EncodeDocument(doc, false), "s.lvk6", false);
  EXPECT_EQ(back.Boards[0]->Name, std::string(30, 'b'));
  EXPECT_EQ(back.Boards[0]->Objects[0]->Name, std::string(255, 'n'));
  EXPECT_EQ(back.Project.Title, std::string(100, 't'));
  EXPECT_EQ(back.Project.Comment, std::string(1900, 'c'));
}

TEST(DocumentWriter, StringsAreWindows1252InTheFile) {
  auto track = NewTrack(1000, LayerC1);
  AddPoint(*track, {0, 0});
  AddPoint(*track, {10, 0});
  // In Windows-1252 each of these two characters is one byte, so the stored length is 2 even
  // though the UTF-8 string is longer.
  track->Name = "Ä€";
  LayoutDocument doc = OneBoard(std::move(track));
  const auto bytes = EncodeDocument(doc, false);
  const size_t nameAt = kFirstElement + 77 + 4;  // after the empty Text
  EXPECT_EQ(FieldAt<int32_t>(bytes.data(), nameAt), 2);
  EXPECT_EQ(bytes[nameAt + 4], 0xC4);
  EXPECT_EQ(bytes[nameAt + 5], 0x80);
}

// The board is 1000000 by 1000000, and every track lies at y = -500000, so only x decides whether
// a track is inside.
TEST(DocumentWriter, SavingRemovesUnitsOutsideTheBoardButAutosaveDoesNot) {
  auto make = [] {
    LayoutDocument doc = OneBoard(nullptr);
    doc.Boards[0]->Settings = NewBoardSettings(1000000, 1000000, false);
    ElementList& l = doc.Boards[0]->Objects;
    auto track = [&](float x0, float x1, std::vector<int32_t> groups) {
      auto t = NewTrack(1000, LayerC1);
      AddPoint(*t, {x0, -500000});
      AddPoint(*t, {x1, -500000});
      t->Groups = std::move(groups);
      l.push_back(std::move(t));
    };
    track(100000, 200000, {});        // inside
    track(1100000, 1200000, {});      // outside: removed
    // Kept, because the other member of group 3 lies inside the board.
    track(-300000, -200000, {3});     // outside, but its group reaches inside
    track(500000, 600000, {3});
    track(2000000, 2100000, {7});     // a whole group outside
    track(2200000, 2300000, {7});
    // Kept, because part of it lies inside the board.
    track(-200000, 100000, {});       // straddles the edge
    return doc;
  };
  LayoutDocument doc = make();
  doc.FileName = TempPath("outside.lvk6");
  // The autosave must leave the document in memory and the file it writes with all seven tracks.
  ASSERT_TRUE(AutosaveDocument(doc));
  EXPECT_EQ(doc.Boards[0]->Objects.size(), 7u);
  LayoutDocument autosaved;
  ReadDocumentFile(autosaved, AutosaveFileName(doc.FileName), false);
  EXPECT_EQ(autosaved.Boards[0]->Objects.size(), 7u);

  // SaveDocument changes the document in memory: three tracks are dropped, and the remaining group
  // 3 is renumbered to 1.
  SaveDocument(doc, doc.FileName);
  const ElementList& l = doc.Boards[0]->Objects;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0]->Points[0].x, 100000);
  EXPECT_EQ(l[1]->Points[0].x, -300000);
  EXPECT_EQ(l[1]->Groups, std::vector<int32_t>{1});  // renumbered from 3
  EXPECT_EQ(l[3]->Points[0].x, -200000);
}

// Builds six elements on the active board and one on a second board. Preparation drops the
// one-point track and the text without strokes, renumbers groups 3 and 7 to 1 and 2, adjusts the
// ring's radii and rebuilds the via. The second board is left alone.
TEST(DocumentWriter, SavingCleansAndRenumbersTheActiveBoardOnly) {
  LayoutDocument doc = OneBoard(nullptr);
  ElementList& l = doc.Boards[0]->Objects;
  auto lonely = NewTrack(1000, LayerC1);
  AddPoint(*lonely, {10, -10});
  l.push_back(std::move(lonely));
  auto grouped = [&](int32_t group) {
    auto t = NewTrack(1000, LayerC1);
    AddPoint(*t, {10, -10});
    AddPoint(*t, {20, -10});
    t->Groups = {group};
    l.push_back(std::move(t));
  };
  grouped(3);
  grouped(7);
  auto ring = NewCircle({50, -50}, 100, 300, LayerS1);
  l.push_back(std::move(ring));
  auto via = NewPad({50, -50}, 8000, 4000, FormSquare, LayerS1);
  via->ThroughPlated = 1;
  // Two points are not enough for a square pad, so preparation must rebuild its outline to four.
  via->Points.resize(2);  // a square needs 4 points: rebuilt
  l.push_back(std::move(via));
  auto bare = NewText({0, 0}, "no strokes", 10000, 1, 1, false, false, 0, LayerS1);
  l.push_back(std::move(bare));
  auto other = std::make_unique<Board>();
  auto otherLonely = NewTrack(1000, LayerC1);
  AddPoint(*otherLonely, {10, -10});
  other->Objects.push_back(std::move(otherLonely));
  doc.Boards.push_back(std::move(other));

  PrepareActiveBoardForSave(doc);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0]->Groups, std::vector<int32_t>{1});
  EXPECT_EQ(l[1]->Groups, std::vector<int32_t>{2});
  EXPECT_EQ(l[2]->OuterRadius(), 201);
  EXPECT_EQ(l[2]->InnerRadius(), 199);
  // A plated pad on a silkscreen layer comes back unplated.
  EXPECT_EQ(l[3]->ThroughPlated, 0);
  EXPECT_EQ(l[3]->Points.size(), 4u);
  EXPECT_EQ(doc.Boards[1]->Objects.size(), 1u);
}

// The ".lvk6" extension is kept and ".lvk" is replaced by it. A name without an extension gets it
// appended. Names that already end in ".bak" in any case, and the empty name, give no autosave
// name.
TEST(DocumentWriter, AutosaveNames) {
  const struct {
    const char* name;
    const char* autosave;
  } cases[] = {{"/a/board.lvk6", "/a/board.lvk6.bak"},
               {"/a/board.lvk", "/a/board.lvk6.bak"},
               {"/a/board", "/a/board.lvk6.bak"},
               {"/a/board.BAK", ""},
               {"/a/board.lvk6.bak", ""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(AutosaveFileName(c.name), c.autosave) << c.name;
}

TEST(DocumentWriter, AFailedSaveKeepsThePreviousFileAndTheModifiedFlag) {
  // Language 1 is selected so that the error text contains the phrase checked below.
  SetLanguageIndex(1);
  const std::string folder = TempPath("failed-save");
  // A non-empty folder at the target path makes the final write fail.
  std::filesystem::create_directories(folder + "/target.lvk6/occupied");  // a folder where the file should go
  LayoutDocument doc = OneBoard(nullptr);
  doc.Modified = true;
  try {
    SaveDocument(doc, folder + "/target.lvk6");
    FAIL() << "saving over a folder must fail";
  } catch (const FileError& e) {
    EXPECT_NE(e.Reason.find("could not be saved"), std::string::npos) << e.Reason;
  }
  // A failed save must leave Modified set, so the document still counts as unsaved.
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/target.lvk6/occupied"));
  size_t files = 0;
  // Only the target.lvk6 folder may remain in the test folder.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file may be left behind";

  // A parent folder that does not exist must also end in a FileError.
  EXPECT_THROW(SaveDocument(doc, folder + "/missing/folder/x.lvk6"), FileError);
}

TEST(DocumentWriter, SavingReplacesAnExistingFileWhole) {
  const std::string path = TempPath("replace.lvk6");
  {
    // A 100000-byte old file, far larger than the new encoding, reveals any bytes left over from
    // an in-place overwrite.
    std::ofstream old(path, std::ios::binary);
    old << std::string(100000, 'x');
  }
  LayoutDocument doc = OneBoard(nullptr);
  SaveDocument(doc, path);
  EXPECT_EQ(std::filesystem::file_size(path), EncodeDocument(doc, false).size());
}

}  // namespace
}  // namespace lumvek
