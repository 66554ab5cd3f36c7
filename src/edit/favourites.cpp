/*
 * Provides the three default favourite lists, inserts and appends entries, and turns entries into
 * captions and into the "%%%AxB" text of the settings file. Sizes are whole units, of which InUnit
 * counts 10000 to the millimetre. Parsing accepts only that exact form with two positive numbers.
 */
#include "edit/favourites.h"

#include <algorithm>
#include <charconv>

#include "model/numbertext.h"

namespace lumvek {

namespace {

// The favourite captions measure mil as mm × 39.37.
double InUnit(int32_t units, bool mil) { return mil ? units / 10000.0 * 39.37 : units / 10000.0; }

// The whole text must be one number that fits int32 and is above zero. Trailing characters, an
// empty text, an overflow or a value of zero or less all give nothing.
std::optional<int32_t> PositiveNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::vector<int32_t> DefaultTrackFavourites() { return {1500, 2000, 3000, 4000, 6000, 8000, 10000, 12000, 14000}; }

std::vector<PadFavourite> DefaultPadFavourites() {
  return {{8000, 4000},   {10000, 5000}, {14000, 8000},  {14000, 10000}, {16000, 8000},
          {16000, 10000}, {20000, 8000}, {20000, 10000}, {24000, 12000}, {30000, 14000}};
}

std::vector<SmdFavourite> DefaultSmdFavourites() {
  return {{3000, 3000},   {5000, 6000},   {6000, 9000},   {8000, 9000},  {9000, 16000},
          {10000, 12000}, {12000, 17000}, {12000, 27000}, {12000, 32000}};
}

void InsertTrackFavourite(std::vector<int32_t>& list, int32_t width) {
  // The width goes before the first strictly larger entry, so an equal width lands after the
  // existing one and duplicates are kept. Example: inserting 2000 into [1500, 2000, 3000] puts it
  // after the existing 2000.
  const auto larger = std::find_if(list.begin(), list.end(), [&](int32_t entry) { return entry > width; });
  list.insert(larger, width);
}

void AddPadFavourite(std::vector<PadFavourite>& list, PadFavourite entry) { list.push_back(entry); }

void AddSmdFavourite(std::vector<SmdFavourite>& list, SmdFavourite entry) { list.push_back(entry); }

std::string TrackFavouriteCaption(int32_t width, bool mil) {
  // Example: width 12000 in mm gives "1.20", which has four characters and becomes "  1.20   mm".
  // In mil, 1.2 × 39.37 = 47.244 gives "47.2", padded the same way.
  std::string number = FixedText(InUnit(width, mil), mil ? 1 : 2);
  if (number.size() <= 4) number = "  " + number;
  return number + (mil ? "   mil" : "   mm");
}

std::string SizeFavouriteCaption(int32_t first, int32_t second, bool mil) {
  const int decimals = mil ? 1 : 2;
  return FixedText(InUnit(first, mil), decimals) + " x " + FixedText(InUnit(second, mil), decimals) +
         (mil ? " mil" : " mm");
}

std::string FormatSizeFavourite(int32_t first, int32_t second) {
  // Example: 14000 and 8000 give "%%%14000x8000".
  return "%%%" + std::to_string(first) + "x" + std::to_string(second);
}

std::optional<std::pair<int32_t, int32_t>> ParseSizeFavourite(const std::string& text) {
  if (!text.starts_with("%%%")) return std::nullopt;
  const std::string_view rest = std::string_view(text).substr(3);
  // The text is split at the first 'x'. A second 'x' stays in the second part and makes it fail as
  // a number.
  const size_t x = rest.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto first = PositiveNumber(rest.substr(0, x));
  const auto second = PositiveNumber(rest.substr(x + 1));
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

}  // namespace lumvek
