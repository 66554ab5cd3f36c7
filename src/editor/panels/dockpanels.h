#pragma once
// The docked panels at the right-hand side of the main window: the macro
// library, the design rule check, the properties, the components and the
// selector. Each is an empty stand-in until its panel class gives it content;
// which of them are shown, and the widths of the macro and components panels,
// are kept in the settings file.
#include <map>
#include <string>

class QAction;
class QDockWidget;
class QMainWindow;

namespace lumvek {

struct EditorSettings;

class DockPanels {
 public:
  // Adds the panels (hidden) to the window's right dock area, keyed by their
  // object names ("MacroPanel", "DrcPanel", "PropertiesPanel",
  // "ComponentsPanel", "SelectorPanel").
  explicit DockPanels(QMainWindow& window);

  // Shows the panels whose flags the settings set and gives the macro and
  // components panels their widths (the delayed start-up).
  void Apply(const EditorSettings& settings);
  // Takes which panels are shown, and the widths of those on screen, into the
  // settings; nothing before Apply, so that a window closed at once keeps them.
  void Store(EditorSettings& settings) const;

  QDockWidget* Panel(const std::string& name) const;
  // The menu's check item for a panel: it shows or hides the panel and is
  // checked while the panel is shown, however the panel was shown or closed.
  void BindToggle(const std::string& name, QAction* action);

 private:
  QMainWindow& window_;
  std::map<std::string, QDockWidget*> docks_;
  bool applied_ = false;
};

}  // namespace lumvek
