/*
 * Builds the grid popup: standard grid entries, a metric submenu, a user submenu with add and
 * remove, a hotkeys entry, line or dot style, marking interval and a show-grid toggle. Every grid
 * entry is a checkable action that carries its grid tag in a dynamic property; UpdateEntries
 * relabels all of them in the current unit and checks the one matching the view's grid. The
 * settings are pointers into storage owned elsewhere. StyleChosen writes the style back through
 * them, pushes it to the view and emits GridStyleChanged. Before each showing, the user menu is
 * rebuilt and the entries refreshed.
 */
#include "editor/gridmenu.h"

#include <QActionGroup>
#include <cmath>

#include "editor/boardview.h"
#include "editor/griddialog.h"
#include "editor/gridmenustyle.h"
#include "editor/unitsetting.h"
#include "model/language.h"
#include "render/gridvalues.h"

namespace lumvek {

namespace {

// The strip colours that tell the grid menus apart.
const QColor StandardStrip(0x30, 0x70, 0xE0);
const QColor MetricStrip(0x30, 0xA0, 0x40);
const QColor UserStrip(0xF0, 0x90, 0x20);
const QColor RemoveStrip(0xD0, 0x30, 0x30);

// The dynamic property holding each entry's grid tag; UpdateEntries reads it back to relabel and
// check entries.
constexpr const char* GridTagProperty = "lumvekGridTag";

QString Text(const TTriple& texts) { return QString::fromStdString(Tr(texts)); }

// A tag that does not decode counts as 0 mm, so its label shows zero.
double TagUnits(int32_t tag) { return DecodeGridTag(tag).value_or(0) * UnitsPerMm; }

}  // namespace

// The value in the chosen unit, followed by the same value in the other unit in brackets.
std::string GridEntryText(double units, bool mil) {
  return FormatGridValue(units, mil) + " (" + FormatGridValue(units, !mil) + ")";
}

// Compares in millimetres with a tolerance of 1e-8; a tag that does not decode never matches.
bool GridTagMatches(int32_t tag, double gridUnits) {
  const auto mm = DecodeGridTag(tag);
  return mm && std::fabs(*mm - gridUnits / UnitsPerMm) < 1e-8;
}

QString GridButtonText(double units, bool mil) { return QString::fromStdString(GridButtonCaption(units, mil)); }

TGridMenu::TGridMenu(TBoardView& view, TUnitSetting& unit, TGridMenuSettings settings, QWidget* parent)
    : QMenu(parent), view_(view), unit_(unit), settings_(settings) {
  setObjectName(QStringLiteral("RasterPopup"));
  UseGridMenuStyle(*this, StandardStrip);
  for (int32_t tag : StandardGridTags) gridEntries_.push_back(AddGridEntry(*this, tag));

  metric_ = addMenu(Text({"Metrisch", "Metric", "M\xC3\xA9trique"}));
  metric_->setObjectName(QStringLiteral("Metrisch1"));
  UseGridMenuStyle(*metric_, MetricStrip);
  for (int32_t tag : MetricGridTags) gridEntries_.push_back(AddGridEntry(*metric_, tag));

  user_ = addMenu(Text({"Benutzer", "User", "Utilisateur"}));
  user_->setObjectName(QStringLiteral("USER"));
  UseGridMenuStyle(*user_, UserStrip);
  // add_ and the remove submenu are owned by this menu, not by user_, so RebuildUserMenu can
  // detach and re-add them without deleting them.
  add_ = new QAction(Text({"Neuen Rasterwert hinzuf\xC3\xBCgen...", "Add new grid value...",
                           "Ajouter une nouvelle valeur de grille..."}),
                     this);
  add_->setObjectName(QStringLiteral("R_Hinzufuegen"));
  connect(add_, &QAction::triggered, this, [this] { R_HinzufuegenClick(); });
  remove_ = new QMenu(Text({"Entfernen", "Remove", "Supprimer"}), this);
  remove_->setObjectName(QStringLiteral("R_Entfernen"));
  UseGridMenuStyle(*remove_, RemoveStrip);
  RebuildUserMenu();

  addSeparator();
  QAction* hotkeys = addAction(Text({"Hotkeys...", "Hotkeys...", "Raccourcis..."}));
  hotkeys->setObjectName(QStringLiteral("Hotkeys1"));
  connect(hotkeys, &QAction::triggered, this, &TGridMenu::GridHotkeysRequested);

  addSeparator();
  // A QActionGroup is exclusive by default, so Lines and Dots behave as a radio pair; the marking
  // group does the same.
  auto* style = new QActionGroup(this);
  lines_ = addAction(Text({"Linien", "Lines", "Lignes"}));
  lines_->setObjectName(QStringLiteral("R_Linien"));
  dots_ = addAction(Text({"Punkte", "Dots", "Points"}));
  dots_->setObjectName(QStringLiteral("R_Punkte"));
  for (QAction* a : {lines_, dots_}) {
    a->setCheckable(true);
    style->addAction(a);
    connect(a, &QAction::triggered, this, [this] { StyleChosen(); });
  }

  QMenu* marking = addMenu(Text({"Rastermarkierung", "Grid marking", "Marquage de la grille"}));
  marking->setObjectName(QStringLiteral("Rastermarkierung1"));
  auto* markingGroup = new QActionGroup(this);
  const TTriple markingTexts[] = {
      {"Aus", "Off", "D\xC3\xA9sactiv\xC3\xA9"},
      {"Jede 2. Linie", "Every 2nd line", "Une ligne sur 2"},
      {"Jede 4. Linie", "Every 4th line", "Une ligne sur 4"},
      {"Jede 5. Linie", "Every 5th line", "Une ligne sur 5"},
      {"Jede 10. Linie", "Every 10th line", "Une ligne sur 10"},
  };
  const char* markingNames[] = {"RM_Aus", "RM_2", "RM_4", "RM_5", "RM_10"};
  // The i-th text and object name go with GridMarkings[i], and that value is what StyleChosen
  // stores.
  for (size_t i = 0; i < GridMarkings.size(); ++i) {
    markings_[i] = marking->addAction(Text(markingTexts[i]));
    markings_[i]->setObjectName(QLatin1String(markingNames[i]));
    markings_[i]->setCheckable(true);
    markingGroup->addAction(markings_[i]);
    connect(markings_[i], &QAction::triggered, this, [this] { StyleChosen(); });
  }

  addSeparator();
  visible_ = addAction(Text({"Raster anzeigen", "Show grid", "Afficher la grille"}));
  visible_->setObjectName(QStringLiteral("Rastersichtbar1"));
  visible_->setCheckable(true);
  connect(visible_, &QAction::triggered, this, [this] { StyleChosen(); });

  // The default asks through TGridDialog in the current unit and returns nullopt when the dialog
  // is cancelled.
  AskNewGrid = [this]() -> std::optional<int32_t> {
    TGridDialog dialog(unit_.Mil(), parentWidget());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Tag();
  };
  // Refreshes on every opening, because the unit, the view's grid or the user list may have
  // changed since the last one.
  connect(this, &QMenu::aboutToShow, this, [this] { RasterPopupPopup(); });
  // Pushes the stored style to the view once at start, before the user touches the menu.
  view_.SetGridStyle(*settings_.Visible, *settings_.Dots, *settings_.Marking);
  UpdateEntries();
}

// The tag is captured by value, so each entry selects its own grid even after the list changes.
QAction* TGridMenu::AddGridEntry(QMenu& menu, int32_t tag) {
  QAction* entry = menu.addAction(QString());
  entry->setCheckable(true);
  entry->setProperty(GridTagProperty, tag);
  connect(entry, &QAction::triggered, this, [this, tag] { SelectGridTag(tag); });
  return entry;
}

// The user menu: its grids, then "Add new grid value..." and "Remove" (only
// when there are user grids, listing them).
void TGridMenu::RebuildUserMenu() {
  // Entries go with deleteLater: this runs from the triggered signal of a
  // "Remove" entry, which must outlive its own signal.
  std::erase_if(gridEntries_, [this](QAction* a) { return a->parent() == user_; });
  for (QAction* a : user_->actions()) {
    user_->removeAction(a);
    // Only user grid entries are deleted; add_ and the remove submenu's action are kept and
    // re-added below.
    if (a != add_ && a != remove_->menuAction()) a->deleteLater();
  }
  for (QAction* a : remove_->actions()) {
    remove_->removeAction(a);
    a->deleteLater();
  }
  for (int32_t tag : *settings_.UserGrids) {
    gridEntries_.push_back(AddGridEntry(*user_, tag));
    QAction* removal = remove_->addAction(QString());
    removal->setProperty(GridTagProperty, tag);
    connect(removal, &QAction::triggered, this, [this, tag] { RemoveUserGridClick(tag); });
  }
  // The separator and the remove submenu appear only when at least one user grid exists.
  if (!settings_.UserGrids->empty()) user_->addSeparator();
  user_->addAction(add_);
  user_->addAction(remove_->menuAction());
  remove_->menuAction()->setVisible(!settings_.UserGrids->empty());
}

// Labels follow the current unit each time, so switching between mm and mil needs only this call.
void TGridMenu::UpdateEntries() {
  const bool mil = unit_.Mil();
  for (QAction* entry : gridEntries_) {
    const int32_t tag = entry->property(GridTagProperty).toInt();
    entry->setText(QString::fromStdString(GridEntryText(TagUnits(tag), mil)));
    entry->setChecked(GridTagMatches(tag, view_.Grid()));
  }
  for (QAction* removal : remove_->actions())
    removal->setText(QString::fromStdString(GridEntryText(TagUnits(removal->property(GridTagProperty).toInt()), mil)));
  lines_->setChecked(!*settings_.Dots);
  dots_->setChecked(*settings_.Dots);
  // If the stored marking matches no entry of GridMarkings, no marking item is checked.
  for (size_t i = 0; i < GridMarkings.size(); ++i) markings_[i]->setChecked(*settings_.Marking == GridMarkings[i]);
  visible_->setChecked(*settings_.Visible);
}

void TGridMenu::RasterPopupPopup() {
  RebuildUserMenu();
  UpdateEntries();
}

// Tags that do not decode are ignored; otherwise the view's grid is set in world units,
// millimetres times UnitsPerMm.
void TGridMenu::SelectGridTag(int32_t tag) {
  const auto mm = DecodeGridTag(tag);
  if (!mm) return;
  view_.SetGrid(*mm * UnitsPerMm);
  UpdateEntries();
}

// Does nothing when AskNewGrid is unset, cancelled or returns a tag that does not decode; after
// rebuilding, it selects the tag that AddUserGrid returns.
void TGridMenu::R_HinzufuegenClick() {
  if (!AskNewGrid) return;
  const auto tag = AskNewGrid();
  if (!tag || !DecodeGridTag(*tag)) return;
  const int32_t chosen = AddUserGrid(*settings_.UserGrids, *tag);
  RebuildUserMenu();
  SelectGridTag(chosen);
}

// When RemoveUserGrid reports no change, the menus are left as they are.
void TGridMenu::RemoveUserGridClick(int32_t tag) {
  if (!RemoveUserGrid(*settings_.UserGrids, tag)) return;
  RebuildUserMenu();
  UpdateEntries();
}

void TGridMenu::StyleChosen() {
  *settings_.Dots = dots_->isChecked();
  // If no marking item is checked, the stored marking stays unchanged.
  for (size_t i = 0; i < GridMarkings.size(); ++i)
    if (markings_[i]->isChecked()) *settings_.Marking = GridMarkings[i];
  *settings_.Visible = visible_->isChecked();
  view_.SetGridStyle(*settings_.Visible, *settings_.Dots, *settings_.Marking);
  emit GridStyleChanged();
}

}  // namespace lumvek
