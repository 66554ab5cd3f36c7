#pragma once
// The arithmetic of the unit spin edit, kept apart from the widget so that it can
// be tested as tables: display-unit conversions, reading typed text, the step
// rules of knob clicks and drags, and the limits of a field switched to mils.
//
// "Display units" are millimetres, or mils while the field shows mils. The field
// stores its value in display units; callers exchange millimetres with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumvek {

// The display conversion multiplies by 1 / 0.0254; the read-back divides by
// 39.37. The two differ in the fifth digit; fields and stored documents rely on
// exactly these factors, so they are kept as they are.
double MmToDisplay(double mm, bool mil);
double DisplayToMm(double display, bool mil);

// World units (1/10000 mm) for a value in mm, rounded half to even.
int32_t MmToWorldUnits(double mm);
double WorldUnitsToMm(int32_t units);

// Fixed notation with the given number of decimals, decimal point always ".".
std::string FormatSpinValue(double display, int decimals);

// Reads typed text into display units of a field in mm (mil = false) or mil.
// Accepted: optional blanks, an optional sign, digits with at most one decimal
// point or comma ("1.6", "1,6", ".5", "2."), then optionally a unit: "mm", "mil",
// "um" or "µm" (any case, blanks allowed before it). A unit converts the number
// into the field's unit, so "40 mil" in a mm field reads as 1.016. Anything else,
// and an empty text, gives nullopt.
std::optional<double> ParseSpinText(std::string_view text, bool mil);

// A field uses coarse steps unless it shows no decimals, or one decimal with a
// maximum below 100, or its step is 0.25 or more.
bool UsesCoarseSteps(int decimals, double max, double step);

// The number of steps a knob drag of dy pixels (upwards positive) applies:
// nothing below 8 pixels, one step per 8 pixels, squared (keeping the sign)
// from two steps on, so that a quick move sweeps a wide range.
int DragSteps(int dy);

struct SpinLimits {
  double min = 0;
  double max = 99.9;
};

double ClampToLimits(double display, SpinLimits limits);

// Rounded half to even at the fourth decimal, which removes the residue that
// repeated additions of a binary step leave behind.
double RoundToFourDecimals(double display);

// One click on the knob (or one key or wheel step): by one step when the field
// has no coarse steps or fine is asked for (Ctrl), otherwise by five steps,
// landing on a multiple of five steps. Clamped and rounded to four decimals.
double ClickStepped(double display, bool up, double step, bool coarse, bool fine, SpinLimits limits);

// A drag of k steps (from DragSteps): by k steps when the field has no coarse
// steps or fine is asked for, otherwise by k times ten steps, landing on a
// multiple of ten steps. Clamped and rounded to four decimals.
double DragStepped(double display, int k, double step, bool coarse, bool fine, SpinLimits limits);

// A millimetre limit as shown in mils: tenths of a mil rounded half to even,
// then truncated to whole mils (0.05 mm → 2 mil, 99.99 mm → 3936 mil).
double MilLimit(double mm);

}  // namespace lumvek
