// Undo, paste and duplicate rely on copying elements whole. The fixture
// document holds every kind with its fields set; a copy of each board must
// describe exactly like the original, so a field added later and forgotten in
// the copy makes this test fail.
#include <gtest/gtest.h>

#include "model/board.h"
#include "model/element.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

TEST(ElementCopy, CopiedBoardsDescribeLikeTheOriginals) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  for (const auto& original : doc.Boards) {
    SCOPED_TRACE(original->Name);
    Board copy;
    copy.Name = original->Name;
    copy.Settings = original->Settings;
    CopyObjectList(copy.Objects, original->Objects);
    ASSERT_EQ(copy.Objects.size(), original->Objects.size());
    EXPECT_EQ(testing::DescribeBoard(copy), testing::DescribeBoard(*original));
    for (size_t i = 0; i < copy.Objects.size(); ++i)
      EXPECT_NE(copy.Objects[i].get(), original->Objects[i].get()) << "a copy, not the same element";
  }
}

}  // namespace
}  // namespace lumvek
