#pragma once
// Switches LC_NUMERIC for the life of the object, e.g. to a German locale whose
// decimal separator is a comma, and restores the previous one afterwards.
// The locales are installed by scripts/install-deps.sh.
#include <clocale>
#include <string>

namespace lumvek::testing {

class ScopedNumericLocale {
 public:
  explicit ScopedNumericLocale(const char* name) : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    active_ = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~ScopedNumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  ScopedNumericLocale(const ScopedNumericLocale&) = delete;
  ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

  // False when the locale is not installed on this machine.
  bool Active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

// The locales whose decimal separator is not a point, as the program meets them.
inline const char* const CommaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8"};

}  // namespace lumvek::testing
