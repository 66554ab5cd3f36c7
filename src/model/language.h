#pragma once
// Every user-visible text exists in German, English and French; the language
// index (0 German, 1 English, 2 French) is chosen once at start.
#include <string>

namespace lumvek {

struct Triple {
  const char* De;
  const char* En;
  const char* Fr;
};

void SetLanguageIndex(int index);  // out-of-range values fall back to English
int LanguageIndex();

// The text of the triple in the current language.
std::string Tr(const Triple& texts);

}  // namespace lumvek
