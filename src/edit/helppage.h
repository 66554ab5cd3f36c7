#pragma once
// The texts of the Help menu: the built-in help page (the tools with their
// hotkeys, the fixed keys, the mouse buttons and the modifier keys of drawing
// and editing) and the About box, in the current language. Plain text and
// HTML, so that a test reads them without a window.
#include <string>
#include <utility>
#include <vector>

namespace lumvek {

struct HelpPageContent {
  std::string Hotkeys;  // the tool hotkeys as the settings hold them, one character per tool, "_" for none
  // The menu commands with a shortcut, as the menus show them: caption without
  // "&", and the key ("Ctrl+O").
  std::vector<std::pair<std::string, std::string>> MenuShortcuts;
};

// The help page as HTML for a text browser.
std::string HelpPageHtml(const HelpPageContent& content);

// The caption of the help window: "Lumvek 6.0 - Help".
std::string HelpTitle();

// The About box: the program's name and version, what it is, the licence
// line and the Qt version the program runs with (the core knows no Qt, so
// the caller names it), one paragraph a line.
std::string AboutText(const std::string& qtVersion);
std::string AboutTitle();  // "About Lumvek"

}  // namespace lumvek
