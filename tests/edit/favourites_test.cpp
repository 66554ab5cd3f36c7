/*
 * Checks the favourite lists of track widths and pad sizes. Inserting keeps the width list sorted,
 * and removing by an index past the end changes nothing. Captions are formatted in mm or mil, and
 * size favourites round-trip through a prefixed text form whose parser refuses damaged text.
 */
#include "edit/favourites.h"

#include <gtest/gtest.h>

namespace lumvek {
namespace {

TEST(Favourites, TrackWidthsStaySorted) {
  std::vector<int32_t> list = DefaultTrackFavourites();
  InsertTrackFavourite(list, 5000);
  InsertTrackFavourite(list, 500);
  InsertTrackFavourite(list, 20000);
  EXPECT_EQ(list, (std::vector<int32_t>{500, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 20000}));
  // Index 0 drops the 500. Index 99 lies beyond the list, and the size check shows that it leaves
  // all eleven entries in place.
  RemoveFavourite(list, 0);
  RemoveFavourite(list, 99);
  EXPECT_EQ(list.front(), 1500);
  EXPECT_EQ(list.size(), 11u);
}

TEST(Favourites, CaptionsInMmAndMil) {
  struct Case {
    int32_t Width;
    bool Mil;
    const char* Caption;
  };
  const Case cases[] = {
      {8000, false, "  0.80   mm"}, {150000, false, "15.00   mm"}, {8000, true, "  31.5   mil"},
      {1500, true, "  5.9   mil"},  {100000, true, "393.7   mil"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrackFavouriteCaption(c.Width, c.Mil), c.Caption) << c.Width;
  EXPECT_EQ(SizeFavouriteCaption(14000, 8000, false), "1.40 x 0.80 mm");
  EXPECT_EQ(SizeFavouriteCaption(14000, 8000, true), "55.1 x 31.5 mil");
}

TEST(Favourites, SizeTextsRoundTripAndDamagedOnesAreRefused) {
  EXPECT_EQ(FormatSizeFavourite(14000, 8000), "%%%14000x8000");
  EXPECT_EQ(ParseSizeFavourite("%%%14000x8000"), (std::pair<int32_t, int32_t>{14000, 8000}));
  for (const char* bad : {"14000x8000", "%%%14000", "%%%x8000", "%%%14000x", "%%%-5x3", "%%%1x2x3", "%%%99999999999x1"})
    EXPECT_FALSE(ParseSizeFavourite(bad)) << bad;
}

}  // namespace
}  // namespace lumvek
