#include "editor/panels/dockpanels.h"

#include <QDockWidget>
#include <QMainWindow>

#include "model/language.h"

namespace lumvek {

namespace {

struct DockInfo {
  const char* Name;
  Triple Title;
};
const DockInfo Docks[] = {
    {"MacroPanel", {"Makro-Bibliothek", "Macro-Library", "Bibliothèque de macros"}},
    {"DrcPanel", {"DRC", "DRC", "DRC"}},
    {"PropertiesPanel", {"Eigenschaften", "Properties", "Propriétés"}},
    {"ComponentsPanel", {"Bauteile", "Components", "Composants"}},
    {"SelectorPanel", {"Selektor", "Selector", "Sélecteur"}},
};

}  // namespace

std::map<std::string, QDockWidget*> AddPlaceholderPanels(QMainWindow& window) {
  std::map<std::string, QDockWidget*> docks;
  for (const auto& info : Docks) {
    auto* dock = new QDockWidget(QString::fromStdString(Tr(info.Title)), &window);
    dock->setObjectName(info.Name);
    dock->setWidget(new QWidget(dock));
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    docks[info.Name] = dock;
  }
  return docks;
}

}  // namespace lumvek
