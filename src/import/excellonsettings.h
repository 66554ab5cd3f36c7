#pragma once
// How the drill reader reads the numbers of an Excellon file. The file's own
// unit and zero declarations are not interpreted while reading: the import
// dialog holds the format (the user enters it or lets it be detected from the
// file, excellontext.h) and passes it in.
#include <string>

namespace lumvek {

// The order is the order of the dialog's list and of its stored index.
enum class ZeroSuppression {
  None = 0,      // every digit written: IntegerDigits digits, then the decimals
  Leading = 1,   // leading zeros omitted: the last DecimalDigits digits are the decimals
  Trailing = 2,  // trailing zeros omitted: read as None
  Decimal = 3,   // numbers with a decimal separator ("." or ",")
};

struct ExcellonSettings {
  bool Inch = true;       // 254000 units per file unit; else millimetres, 10000
  int IntegerDigits = 2;  // 0..9
  int DecimalDigits = 4;  // 0..9
  ZeroSuppression Suppression = ZeroSuppression::None;
  bool CreateVias = true;  // a top and a bottom pad on one hole become one through-plated pad
};

// Units per file unit for the settings' unit.
double UnitsPerFileUnit(const ExcellonSettings& settings);

// Which digit counts take part in reading a suppression mode: the integer
// digits for none and trailing, the decimal digits for leading, none for
// decimal. The dialog enables its two fields by these.
bool UsesIntegerDigits(ZeroSuppression mode);
bool UsesDecimalDigits(ZeroSuppression mode);

// The dialog's sample of the number format: the digits 1, 2, ... for each
// digit that is read by count, "..." for a part that is not, the parts joined
// by ",". "12,..." for 2 integer digits with none or trailing, "...,1234" for 4 decimals with
// leading, "...,..." for decimal. After 9 the count starts again at 1.
std::string ZeroFormatSample(const ExcellonSettings& settings);

// The message shown when the zero suppression cannot be detected.
std::string UndecidedSuppressionMessage();

}  // namespace lumvek
