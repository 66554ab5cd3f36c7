/*
 * Time runs a step once and returns its steady-clock wall time in milliseconds; callers collect
 * these times in a vector, and PrintRow reports its median and minimum.
 */
#pragma once
// Timing helpers of the benchmarks: they print medians and minimums and never
// fail on time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace lumvek::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  // An odd count takes the middle value and an even count averages the two middle ones, so {1, 2,
  // 3, 4} gives 2.5.
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline double Time(const std::function<void()>& step) {
  const auto start = Clock::now();
  step();
  return Milliseconds(Clock::now() - start);
}

inline void PrintRow(const char* what, const std::vector<double>& ms) {
  std::printf("  %-44s %9.3f %9.3f\n", what, Median(ms), Minimum(ms));
}

}  // namespace lumvek::bench
