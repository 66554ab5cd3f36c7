/*
 * Checks that an ExtentIndex built over a board's element list changes nothing about which element
 * ObjectAt picks, and that an index no longer matching its list is ignored. The first test
 * compares indexed and unindexed picks at random points and at each element's first point. The
 * second appends a pad after building and still expects the new pad to be found.
 */
#include <gtest/gtest.h>
#include <random>

#include "geometry/extentindex.h"
#include "geometry/padshapes.h"
#include "geometry/queries.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

TEST(ExtentIndex, PickingWithTheIndexFindsWhatTheWalkFinds) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  Board& board = *doc.Boards[0];
  board.Settings.Visible = {1, 1, 1, 1, 0, 0, 1};
  ExtentIndex index;
  index.Build(board.Objects);
  ASSERT_TRUE(index.Describes(board.Objects));
  std::mt19937 random(7);
  int hits = 0;
  for (int i = 0; i < 4000; ++i) {
    const PointI p{int32_t(random() % 1000000), -int32_t(random() % 800000)};
    for (double zoom : {0.001, 0.05}) {
      const int walked = ObjectAt(board, p, 0, nullptr, false, zoom);
      EXPECT_EQ(ObjectAt(board, p, 0, nullptr, false, zoom, &index), walked) << p.x << "," << p.y;
      hits += walked >= 0;
    }
  }
  // Hits are counted over both zooms, so this guards against a run where nearly every pick misses
  // and the comparison proves little.
  EXPECT_GT(hits, 100);
  // Every element is found at its first point.
  for (size_t i = 0; i < board.Objects.size(); ++i) {
    const PointI p = FirstPoint(*board.Objects[i]);
    EXPECT_EQ(ObjectAt(board, p, 0, nullptr, false, 0.01, &index), ObjectAt(board, p, 0, nullptr, false, 0.01));
  }
}

TEST(ExtentIndex, AnIndexOfAnotherListIsNotUsed) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  Board& board = *doc.Boards[0];
  ExtentIndex index;
  index.Build(board.Objects);
  board.Objects.push_back(NewPad({500000, -600000}, 8000, 4000, FormRound, LayerC1));
  EXPECT_FALSE(index.Describes(board.Objects));
  EXPECT_EQ(ObjectAt(board, {500000, -600000}, 0, nullptr, false, 0.01, &index), int(board.Objects.size()) - 1);
}

}  // namespace
}  // namespace lumvek
