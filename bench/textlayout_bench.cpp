// Median time to lay out texts of growing length with the stroke font, as an
// edit of an existing text does it (keeping the centre).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/strokefont.h"

using namespace lumvek;

int main() {
  const std::string sample = "R12 100nF 10% Lötstelle € ";
  for (size_t length : {10u, 100u, 1000u, 10000u}) {
    std::string s;
    while (s.size() < length) s += sample;
    s.resize(length);  // may cut a character in two; it is then drawn as a full stop
    auto text = NewText({10000, -10000}, s, 20000, WeightNormal, StyleNormal, false, false, 30000, LayerS1);
    LayoutText(*text, false);
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
      const auto start = std::chrono::steady_clock::now();
      LayoutText(*text, true);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    std::printf("%6zu bytes, %7zu strokes: median %.3f ms\n", length, text->Strokes.size(), ms[ms.size() / 2]);
  }
}
