#pragma once
// The docked panels at the right-hand side of the main window: the macro
// library, the design rule check, the properties, the components and the
// selector. Each is an empty stand-in until its panel class gives it content;
// the window keeps their visibility flags in the settings file already.
#include <map>
#include <string>

class QDockWidget;
class QMainWindow;

namespace lumvek {

// Adds the panels (hidden) to the window's right dock area, keyed by their
// object names ("MacroPanel", "DrcPanel", "PropertiesPanel", "ComponentsPanel",
// "SelectorPanel").
std::map<std::string, QDockWidget*> AddPlaceholderPanels(QMainWindow& window);

}  // namespace lumvek
