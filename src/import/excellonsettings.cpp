/*
 * Derives the scale factor, the use of the digit fields and a format sample from the Excellon
 * import settings, for the drill reader and its dialog.
 */
#include "import/excellonsettings.h"

#include <algorithm>

#include "model/language.h"

namespace lumvek {

// One inch is 25.4 mm, so 254000 world units; one mm is 10000.
double UnitsPerFileUnit(const ExcellonSettings& settings) { return settings.Inch ? 254000.0 : 10000.0; }

bool UsesIntegerDigits(ZeroSuppression mode) {
  return mode == ZeroSuppression::None || mode == ZeroSuppression::Trailing;
}

bool UsesDecimalDigits(ZeroSuppression mode) { return mode == ZeroSuppression::Leading; }

std::string ZeroFormatSample(const ExcellonSettings& settings) {
  int shown = 0;
  // The counter is captured by reference, so numbering continues across calls. Counts outside 0..9
  // are clamped, so 12 digits still show as nine.
  auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < std::clamp(count, 0, 9); ++i) text += char('1' + shown++ % 9);
    return text;
  };
  const std::string integerPart =
      UsesIntegerDigits(settings.Suppression) ? digits(settings.IntegerDigits) : std::string("...");
  const std::string decimalPart =
      UsesDecimalDigits(settings.Suppression) ? digits(settings.DecimalDigits) : std::string("...");
  return integerPart + "," + decimalPart;
}

std::string UndecidedSuppressionMessage() {
  return Tr({"Kann Suppression nicht erkennen", "Cannot detect the zero suppression",
             "Impossible de détecter la suppression des zéros"});
}

}  // namespace lumvek
