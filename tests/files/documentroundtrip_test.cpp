/*
 * Saves the fixture document and reads it back, comparing DescribeDocument and a second encoding
 * byte for byte. SaveBoardToFile writes only the active board, with empty project information, and
 * leaves the open document's file name and Modified flag alone.
 */
#include <gtest/gtest.h>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::DescribeDocument;
using testing::MakeFixtureDocument;
using testing::TempPath;

TEST(DocumentRoundTrip, SavedDocumentReadsBackUnchanged) {
  LayoutDocument doc = MakeFixtureDocument();
  const std::string path = TempPath("roundtrip.lvk6");
  SaveDocument(doc, path);
  // SaveDocument clears Modified, so the description taken here matches the saved state.
  EXPECT_FALSE(doc.Modified);
  const std::string before = DescribeDocument(doc);

  LayoutDocument back;
  const ReadOutcome outcome = ReadDocumentFile(back, path, false);
  EXPECT_EQ(outcome.Version, 6);
  EXPECT_FALSE(outcome.LayerSwapWarning);
  EXPECT_EQ(back.FileName, path);
  EXPECT_EQ(DescribeDocument(back), before);

  // A second save writes the same bytes.
  EXPECT_EQ(EncodeDocument(back, false), EncodeDocument(doc, false));
}

TEST(DocumentRoundTrip, SaveBoardToNewFileHoldsOnlyTheActiveBoard) {
  LayoutDocument doc = MakeFixtureDocument();
  doc.FileName = "original.lvk6";
  doc.Modified = true;
  const std::string path = TempPath("oneboard.lvk6");
  SaveBoardToFile(doc, path);
  EXPECT_EQ(doc.FileName, "original.lvk6");
  EXPECT_TRUE(doc.Modified);

  LayoutDocument back;
  ReadDocumentFile(back, path, false);
  ASSERT_EQ(back.Boards.size(), 1u);
  EXPECT_EQ(back.ActiveBoard, 0);
  // Project information is not saved with a single board, so it reads back empty.
  EXPECT_EQ(back.Project, ProjectInfo{});
  EXPECT_EQ(back.Boards[0]->Name, "Four layers");
}

}  // namespace
}  // namespace lumvek
