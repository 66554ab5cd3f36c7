#include "tools/documentdifference.h"

#include <gtest/gtest.h>

#include "files/documentwriter.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

// A changed element is named by its board, index, kind and layer, so that a
// stale sample document says what changed instead of only that it did.
TEST(DocumentDifference, NamesTheFirstDifferingElement) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  const auto expected = EncodeDocument(doc, false);
  EXPECT_EQ(FirstDocumentDifference(expected, expected), "");

  Board& board = *doc.Boards[1];
  size_t index = 0;
  while (board.Objects[index]->Kind != KindTrack) ++index;
  board.Objects[index]->Clearance += 1;
  const std::string why = FirstDocumentDifference(expected, EncodeDocument(doc, false));
  EXPECT_NE(why.find("board 1 (\"" + board.Name + "\"), element " + std::to_string(index) + " of " +
                     std::to_string(board.Objects.size()) + " (a track on layer " +
                     std::to_string(board.Objects[index]->Layer)),
            std::string::npos)
      << why;
  EXPECT_NE(why.find("element block differs from byte 41"), std::string::npos) << why;  // the clearance
}

TEST(DocumentDifference, BoardsProjectAndUnreadableFiles) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  const auto expected = EncodeDocument(doc, false);
  doc.Project.Author += "x";
  EXPECT_EQ(FirstDocumentDifference(expected, EncodeDocument(doc, false)), "the project information differs");
  doc.Boards.pop_back();
  EXPECT_EQ(FirstDocumentDifference(expected, EncodeDocument(doc, false)),
            "the board count differs (expected 2, now 1)");
  EXPECT_EQ(FirstDocumentDifference(expected, {1, 2, 3}).rfind("a file cannot be read: ", 0), 0u);
}

}  // namespace
}  // namespace lumvek
