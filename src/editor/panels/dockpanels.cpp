/*
 * Creates one empty dock per row of the Docks table on the window's right side and maps the docks
 * by object name. Apply and Store move the shown flags and widths between the docks and
 * EditorSettings through the table's member pointers. Store does nothing until Apply has run.
 * Widths are set only after the event loop has laid the docks out. BindToggle ties a checkable
 * menu action to a dock in both directions.
 */
#include "editor/panels/dockpanels.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QTimer>

#include "files/editorsettings.h"
#include "model/language.h"

namespace lumvek {

namespace {

// One row per panel: its object name, its title in the three languages, and the settings members
// for its shown flag and its width.
struct DockInfo {
  const char* Name;
  Triple Title;
  bool EditorSettings::*Shown;
  int EditorSettings::*Width;  // null: the panel's width is not kept
};
const DockInfo Docks[] = {
    {"MacroPanel",
     {"Makro-Bibliothek", "Macro-Library", "Bibliothèque de macros"},
     &EditorSettings::MacroPanel,
     &EditorSettings::MacroPanelWidth},
    {"DrcPanel", {"DRC", "DRC", "DRC"}, &EditorSettings::DrcPanel, nullptr},
    {"PropertiesPanel", {"Eigenschaften", "Properties", "Propriétés"}, &EditorSettings::PropertiesPanel, nullptr},
    {"ComponentsPanel",
     {"Bauteile", "Components", "Composants"},
     &EditorSettings::ComponentsPanel,
     &EditorSettings::ComponentsPanelWidth},
    {"SelectorPanel", {"Selektor", "Selector", "Sélecteur"}, &EditorSettings::SelectorPanel, nullptr},
};

}  // namespace

DockPanels::DockPanels(QMainWindow& window) : window_(window) {
  for (const auto& info : Docks) {
    auto* dock = new QDockWidget(QString::fromStdString(Tr(info.Title)), &window);
    dock->setObjectName(info.Name);
    dock->setWidget(new QWidget(dock));
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    docks_[info.Name] = dock;
  }
}

void DockPanels::Apply(const EditorSettings& settings) {
  applied_ = true;
  // Every dock in the table is shown or hidden here, whatever its state was before.
  for (const auto& info : Docks) docks_.at(info.Name)->setVisible(settings.*info.Shown);
  // The panels share one column: the components panel's width wins when both
  // are shown. The docks take a width once the layout has placed them.
  std::map<std::string, int> widths;
  for (const auto& info : Docks)
    if (info.Width) widths[info.Name] = settings.*info.Width;
  // The widths are captured by copy because the settings reference may be gone when the zero-delay
  // timer fires. A dock that is not visible by then keeps its current width.
  QTimer::singleShot(0, &window_, [this, widths] {
    for (const auto& [name, width] : widths) {
      QDockWidget* dock = docks_.at(name);
      if (dock->isVisible()) window_.resizeDocks({dock}, {width}, Qt::Horizontal);
    }
  });
}

void DockPanels::Store(EditorSettings& settings) const {
  if (!applied_) return;
  for (const auto& info : Docks) {
    const QDockWidget* dock = docks_.at(info.Name);
    // Uses isHidden rather than isVisible, so a panel counts as shown even while its window is off
    // screen. Widths are taken only from panels actually visible.
    settings.*info.Shown = !dock->isHidden();
    if (info.Width && dock->isVisible()) settings.*info.Width = dock->width();
  }
}

void DockPanels::BindToggle(const std::string& name, QAction* action) {
  QDockWidget* dock = docks_.at(name);
  action->setCheckable(true);
  action->setEnabled(true);
  action->setChecked(!dock->isHidden());
  QObject::connect(action, &QAction::triggered, dock, [dock](bool shown) { dock->setVisible(shown); });
  // The action follows visibilityChanged, so closing the dock with its own button also unchecks
  // the menu item.
  QObject::connect(dock, &QDockWidget::visibilityChanged, action,
                   [dock, action] { action->setChecked(!dock->isHidden()); });
}

// The other methods use at(), which throws for an unknown name; this one returns null instead.
QDockWidget* DockPanels::Panel(const std::string& name) const {
  const auto found = docks_.find(name);
  return found == docks_.end() ? nullptr : found->second;
}

}  // namespace lumvek
