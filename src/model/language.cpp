/*
 * Holds one process-wide language index and picks a triple's text by it; any index other than 0 or
 * 2 yields English.
 */
#include "model/language.h"

namespace lumvek {

namespace {
int g_languageIndex = 1;
}

void SetLanguageIndex(int index) { g_languageIndex = (index >= 0 && index <= 2) ? index : 1; }

int LanguageIndex() { return g_languageIndex; }

std::string Tr(const Triple& texts) {
  switch (g_languageIndex) {
    case 0: return texts.De;
    case 2: return texts.Fr;
    default: return texts.En;
  }
}

}  // namespace lumvek
