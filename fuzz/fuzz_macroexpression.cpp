// libFuzzer target for the arithmetic of Gerber aperture macros: any text
// evaluates without a crash or a hang to a finite value, and to 0 whenever a
// problem is named. The first bytes give the parameters $1..$10.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "import/macroexpression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<double> parameters;
  // One byte each, as small signed numbers with a fraction: −12.8 .. 12.7.
  while (size > 0 && parameters.size() < 10 && data[0] != '$') {
    parameters.push_back(double(int8_t(data[0])) / 10);
    ++data;
    --size;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lumvek::MacroExpressionValue v = lumvek::EvaluateMacroExpression(text, parameters);
  if (!std::isfinite(v.Value)) std::abort();
  if (!v.Problem.empty() && v.Value != 0) std::abort();
  return 0;
}
