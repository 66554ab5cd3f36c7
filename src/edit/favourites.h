#pragma once
// The three favourite lists of the tool panel (track widths, pad sizes, SMD
// sizes): adding and removing entries, the captions in mm or mil, and the
// "%%%AxB" text the settings file keeps for a pair of sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/editorsettings.h"

namespace lumvek {

// The default lists (used when the settings file has no section for them).
std::vector<int32_t> DefaultTrackFavourites();
std::vector<PadFavourite> DefaultPadFavourites();
std::vector<SmdFavourite> DefaultSmdFavourites();

// A track width goes before the first larger entry, so the list stays ascending.
void InsertTrackFavourite(std::vector<int32_t>& list, int32_t width);
// Pad and SMD sizes are appended.
void AddPadFavourite(std::vector<PadFavourite>& list, PadFavourite entry);
void AddSmdFavourite(std::vector<SmdFavourite>& list, SmdFavourite entry);

// Removes the entry at the index (nothing for an index outside the list).
template <typename T>
void RemoveFavourite(std::vector<T>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) list.erase(list.begin() + index);
}

// Track width: mm with 2 decimals (two blanks in front when the number has at
// most 4 characters) + "   mm"; mil (mm × 39.37) with 1 decimal, the same
// padding, + "   mil". The decimal separator is always ".".
std::string TrackFavouriteCaption(int32_t width, bool mil);

// A pair of sizes: "1.40 x 0.80 mm" or "55.1 x 31.5 mil".
std::string SizeFavouriteCaption(int32_t first, int32_t second, bool mil);

// "%%%" + first + "x" + second, in units.
std::string FormatSizeFavourite(int32_t first, int32_t second);
// The two sizes of such a text; nothing when it is not of that form or a
// size is not a positive number.
std::optional<std::pair<int32_t, int32_t>> ParseSizeFavourite(const std::string& text);

}  // namespace lumvek
