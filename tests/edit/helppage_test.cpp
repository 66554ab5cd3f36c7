/*
 * Checks the HTML help page and the about text. HelpPageHtml builds tables of the tools with their
 * current hotkeys, the menu shortcuts, the mouse actions and the modifier keys, in the language
 * chosen with SetLanguageIndex. The tests parse the tables back with regular expressions into rows
 * of cell text and look for exact rows. They therefore rely on each row being one <tr> of <td>
 * cells on a single line. Tests that change the language end by setting index 1, since the setting
 * outlasts the test.
 */
#include "edit/helppage.h"

#include <gtest/gtest.h>
#include <regex>

#include "edit/generaloptions.h"
#include "model/language.h"
#include "model/programversion.h"

namespace lumvek {
namespace {

// The rows of the page's tables as their cells' text, tags removed and the
// few entities of the page decoded.
std::vector<std::vector<std::string>> TableRows(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  // The non-greedy groups stop at the first closing tag, so neighbouring rows or cells are not
  // merged. '.' does not match a newline, so a row spread over several lines would not be found.
  const std::regex row("<tr>(.*?)</tr>"), cell("<td[^>]*>(.*?)</td>"), tag("<[^>]*>");
  for (std::sregex_iterator r(html.begin(), html.end(), row), end; r != end; ++r) {
    const std::string inner = (*r)[1];
    std::vector<std::string> cells;
    for (std::sregex_iterator c(inner.begin(), inner.end(), cell); c != end; ++c) {
      // Markup inside a cell is stripped before entities are decoded, so a decoded '<' or '>' is
      // not taken for a tag.
      std::string text = std::regex_replace((*c)[1].str(), tag, "");
      text = std::regex_replace(text, std::regex("&lt;"), "<");
      text = std::regex_replace(text, std::regex("&gt;"), ">");
      text = std::regex_replace(text, std::regex("&quot;"), "\"");
      // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
      text = std::regex_replace(text, std::regex("&amp;"), "&");
      cells.push_back(text);
    }
    rows.push_back(cells);
  }
  return rows;
}

bool HasRow(const std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& wanted) {
  for (const auto& row : rows)
    if (row == wanted) return true;
  return false;
}

TEST(HelpPage, NamesEveryToolWithItsCurrentHotkeyInEachLanguage) {
  HelpPageContent content;
  content.Hotkeys = "ZTPS_RFGXVAQMEK";  // the circle (position 4) without a key
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    SetLanguageIndex(language);
    const auto rows = TableRows(HelpPageHtml(content));
    const std::string none = Tr({"(keine)", "(none)", "(aucune)"});
    // Row 0 has no hotkey position; its key is Esc in every language.
    EXPECT_TRUE(HasRow(rows, {HotkeyRowName(0), "Esc"}));
    for (int row = 1; row < HotkeyRowCount; ++row) {
      // Row r shows hotkey position r − 1, and '_' appears as the translated word for no key.
      const char key = content.Hotkeys[size_t(row - 1)];
      EXPECT_TRUE(HasRow(rows, {HotkeyRowName(row), key == '_' ? none : std::string(1, key)}))
          << HotkeyRowName(row) << " " << key;
    }
  }
  SetLanguageIndex(1);
  // A short or empty hotkey string leaves the missing tools without a key.
  const auto rows = TableRows(HelpPageHtml({"Z", {}}));
  EXPECT_TRUE(HasRow(rows, {"Zoom", "Z"}));
  EXPECT_TRUE(HasRow(rows, {"Solder mask", "(none)"}));
}

TEST(HelpPage, ListsTheMenuShortcutsTheMouseAndTheModifierKeys) {
  SetLanguageIndex(1);
  HelpPageContent content;
  content.Hotkeys = "ZTPSCRFGXVAQMEK";
  content.MenuShortcuts = {{"Open", "Ctrl+O"}, {"Copy & paste <test>", "Ctrl+Shift+V"}, {"Index", "F1"}};
  const std::string html = HelpPageHtml(content);
  const auto rows = TableRows(html);
  EXPECT_TRUE(HasRow(rows, {"Ctrl+O", "Open"}));
  EXPECT_TRUE(HasRow(rows, {"Ctrl+Shift+V", "Copy & paste <test>"})) << "captions are escaped, not taken as HTML";
  EXPECT_TRUE(HasRow(rows, {"F1", "Index"}));
  for (const char* key : {"Left button", "Right button", "Middle button", "Wheel", "Double click", "Shift", "Ctrl",
                          "Ctrl + Shift", "Alt", "Space", "Delete", "F7 / F8", "F9", "F11", "1 ... 9", "0"}) {
    bool found = false;
    // A row counts only if it has exactly two cells, the key and a non-empty description.
    for (const auto& row : rows) found = found || (row.size() == 2 && row[0] == key && !row[1].empty());
    EXPECT_TRUE(found) << key;
  }
  // The heading carries the version from ProgramVersion().
  EXPECT_NE(html.find("<h2>Lumvek " + ProgramVersion() + " - Help</h2>"), std::string::npos);
}

TEST(HelpPage, SpeaksTheLanguageOfTheProgram) {
  const struct {
    int Language;
    std::vector<std::string> Present;
  } cases[] = {
      {0, {"Werkzeuge und ihre Tasten", "Mittlere Taste", "Umschalt"}},
      {1, {"Tools and their keys", "Middle button", "Shift"}},
      {2, {"Outils et leurs touches", "Bouton du milieu", "Maj"}},
  };
  for (const auto& c : cases) {
    SetLanguageIndex(c.Language);
    const std::string html = HelpPageHtml({"ZTPSCRFGXVAQMEK", {}});
    for (const std::string& text : c.Present) EXPECT_NE(html.find(text), std::string::npos) << c.Language << text;
  }
  SetLanguageIndex(1);
}

TEST(HelpPage, AboutNamesTheVersionTheLicenceAndQt) {
  for (const int language : {0, 1, 2}) {
    SetLanguageIndex(language);
    const std::string about = AboutText("6.4.2");
    // rfind at position 0 checks that the text starts with the name and version line.
    EXPECT_EQ(about.rfind("Lumvek " + ProgramVersion() + "\n", 0), 0u) << about;
    // The Qt version passed in appears after "Qt ".
    EXPECT_NE(about.find("Qt 6.4.2"), std::string::npos) << about;
    EXPECT_NE(about.find(Tr({"Lizenz", "Licence", "Licence"})), std::string::npos) << about;
  }
  SetLanguageIndex(1);
  EXPECT_EQ(AboutTitle(), "About Lumvek");
}

}  // namespace
}  // namespace lumvek
