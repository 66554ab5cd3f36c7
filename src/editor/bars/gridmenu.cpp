/*
 * Builds the grid drop-down once and keeps it in step with the view and with the settings reached
 * through GridMenuSettings, whose pointers must stay valid while the menu lives. Every grid entry
 * carries its tag in a dynamic property; choosing one decodes the tag into millimetres and sets
 * the view's grid. Opening the menu rebuilds the user submenu from the stored tag list, then
 * rewrites every entry's text in the current unit and its check mark. Style, marking and
 * visibility actions write into the settings, apply them to the view and emit GridStyleChanged.
 */
#include "editor/bars/gridmenu.h"

#include <QActionGroup>
#include <cmath>

#include "edit/gridvalues.h"
#include "edit/unitsetting.h"
#include "editor/bars/gridmenustyle.h"
#include "editor/dialogs/griddialog.h"
#include "editor/view/boardview.h"
#include "model/language.h"

namespace lumvek {

namespace {

// The strip colours that tell the grid menus apart.
const QColor StandardStrip(0x30, 0x70, 0xE0);
const QColor MetricStrip(0x30, 0xA0, 0x40);
const QColor UserStrip(0xF0, 0x90, 0x20);
const QColor RemoveStrip(0xD0, 0x30, 0x30);

constexpr const char* GridTagProperty = "lumvekGridTag";

QString Text(const Triple& texts) { return QString::fromStdString(Tr(texts)); }

// A tag that does not decode counts as a zero grid here instead of failing.
double TagUnits(int32_t tag) { return DecodeGridTag(tag).value_or(0) * UnitsPerMm; }

}  // namespace

std::string GridEntryText(double units, bool mil) {
  // Both parts come from FormatGridValue, current unit first, joined as "A (B)"; GridMenuStyle
  // later splits at " (" to draw two columns.
  return FormatGridValue(units, mil) + " (" + FormatGridValue(units, !mil) + ")";
}

bool GridTagMatches(int32_t tag, double gridUnits) {
  const auto mm = DecodeGridTag(tag);
  // Compared in millimetres, so the view's grid units are divided by UnitsPerMm first; a tag that
  // does not decode never matches.
  return mm && std::fabs(*mm - gridUnits / UnitsPerMm) < 1e-8;
}

QString GridButtonText(double units, bool mil) { return QString::fromStdString(GridButtonCaption(units, mil)); }

GridMenu::GridMenu(BoardView& view, UnitSetting& unit, GridMenuSettings settings, QWidget* parent)
    : QMenu(parent), view_(view), unit_(unit), settings_(settings) {
  setObjectName(QStringLiteral("GridMenu"));
  UseGridMenuStyle(*this, StandardStrip);
  for (int32_t tag : StandardGridTags) gridEntries_.push_back(AddGridEntry(*this, tag));

  metric_ = addMenu(Text({"Metrisch", "Metric", "M\xC3\xA9trique"}));
  metric_->setObjectName(QStringLiteral("MetricGridMenu"));
  UseGridMenuStyle(*metric_, MetricStrip);
  for (int32_t tag : MetricGridTags) gridEntries_.push_back(AddGridEntry(*metric_, tag));

  user_ = addMenu(Text({"Benutzer", "User", "Utilisateur"}));
  user_->setObjectName(QStringLiteral("UserGridMenu"));
  UseGridMenuStyle(*user_, UserStrip);
  // add_ and remove_ are owned by this menu, not by user_, so RebuildUserMenu can detach them and
  // append them again without deleting them.
  add_ = new QAction(Text({"Neuen Rasterwert hinzuf\xC3\xBCgen...", "Add new grid value...",
                           "Ajouter une nouvelle valeur de grille..."}),
                     this);
  add_->setObjectName(QStringLiteral("AddUserGridAction"));
  connect(add_, &QAction::triggered, this, [this] { AskAndAddUserGrid(); });
  remove_ = new QMenu(Text({"Entfernen", "Remove", "Supprimer"}), this);
  remove_->setObjectName(QStringLiteral("RemoveUserGridMenu"));
  UseGridMenuStyle(*remove_, RemoveStrip);
  RebuildUserMenu();

  addSeparator();
  QAction* hotkeys = addAction(Text({"Hotkeys...", "Hotkeys...", "Raccourcis..."}));
  hotkeys->setObjectName(QStringLiteral("GridHotkeysAction"));
  connect(hotkeys, &QAction::triggered, this, &GridMenu::GridHotkeysRequested);

  addSeparator();
  // Lines and dots share one exclusive group, so only one of them stays checked.
  auto* style = new QActionGroup(this);
  lines_ = addAction(Text({"Linien", "Lines", "Lignes"}));
  lines_->setObjectName(QStringLiteral("GridLinesAction"));
  dots_ = addAction(Text({"Punkte", "Dots", "Points"}));
  dots_->setObjectName(QStringLiteral("GridDotsAction"));
  for (QAction* a : {lines_, dots_}) {
    a->setCheckable(true);
    style->addAction(a);
    connect(a, &QAction::triggered, this, [this] { StyleChosen(); });
  }

  QMenu* marking = addMenu(Text({"Rastermarkierung", "Grid marking", "Marquage de la grille"}));
  marking->setObjectName(QStringLiteral("GridMarkingMenu"));
  auto* markingGroup = new QActionGroup(this);
  const Triple markingTexts[] = {
      {"Aus", "Off", "D\xC3\xA9sactiv\xC3\xA9"},
      {"Jede 2. Linie", "Every 2nd line", "Une ligne sur 2"},
      {"Jede 4. Linie", "Every 4th line", "Une ligne sur 4"},
      {"Jede 5. Linie", "Every 5th line", "Une ligne sur 5"},
      {"Jede 10. Linie", "Every 10th line", "Une ligne sur 10"},
  };
  const char* markingNames[] = {"MarkingOffAction", "Marking2Action", "Marking4Action", "Marking5Action",
                                "Marking10Action"};
  // markingTexts and markingNames are indexed in step with GridMarkings, five entries each.
  for (size_t i = 0; i < GridMarkings.size(); ++i) {
    markings_[i] = marking->addAction(Text(markingTexts[i]));
    markings_[i]->setObjectName(QLatin1String(markingNames[i]));
    markings_[i]->setCheckable(true);
    markingGroup->addAction(markings_[i]);
    connect(markings_[i], &QAction::triggered, this, [this] { StyleChosen(); });
  }

  addSeparator();
  visible_ = addAction(Text({"Raster anzeigen", "Show grid", "Afficher la grille"}));
  visible_->setObjectName(QStringLiteral("GridVisibleAction"));
  visible_->setCheckable(true);
  connect(visible_, &QAction::triggered, this, [this] { StyleChosen(); });

  // Default question: the grid dialog in the current unit; a rejected dialog yields no tag.
  AskNewGrid = [this]() -> std::optional<int32_t> {
    GridDialog dialog(unit_.Mil(), parentWidget());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Tag();
  };
  connect(this, &QMenu::aboutToShow, this, [this] { RefreshBeforeShowing(); });
  view_.SetGridStyle(*settings_.Visible, *settings_.Dots, *settings_.Marking);
  UpdateEntries();
}

QAction* GridMenu::AddGridEntry(QMenu& menu, int32_t tag) {
  QAction* entry = menu.addAction(QString());
  entry->setCheckable(true);
  entry->setProperty(GridTagProperty, tag);
  connect(entry, &QAction::triggered, this, [this, tag] { SelectGridTag(tag); });
  return entry;
}

// The user menu: its grids, then "Add new grid value..." and "Remove" (only
// when there are user grids, listing them).
void GridMenu::RebuildUserMenu() {
  // Entries go with deleteLater: this runs from the triggered signal of a
  // "Remove" entry, which must outlive its own signal.
  std::erase_if(gridEntries_, [this](QAction* a) { return a->parent() == user_; });
  // addAction parents user entries to user_, which is how the erase above finds them; add_ and the
  // Remove submenu's action are only detached and appended again below.
  for (QAction* a : user_->actions()) {
    user_->removeAction(a);
    if (a != add_ && a != remove_->menuAction()) a->deleteLater();
  }
  for (QAction* a : remove_->actions()) {
    remove_->removeAction(a);
    a->deleteLater();
  }
  // Each user tag gets a selectable entry in user_ and a matching removal entry in remove_, both
  // labelled later by UpdateEntries.
  for (int32_t tag : *settings_.UserGrids) {
    gridEntries_.push_back(AddGridEntry(*user_, tag));
    QAction* removal = remove_->addAction(QString());
    removal->setProperty(GridTagProperty, tag);
    connect(removal, &QAction::triggered, this, [this, tag] { RemoveUserGridEntry(tag); });
  }
  if (!settings_.UserGrids->empty()) user_->addSeparator();
  user_->addAction(add_);
  user_->addAction(remove_->menuAction());
  // With no user grids the submenu offers only "Add new grid value...".
  remove_->menuAction()->setVisible(!settings_.UserGrids->empty());
}

void GridMenu::UpdateEntries() {
  const bool mil = unit_.Mil();
  for (QAction* entry : gridEntries_) {
    const int32_t tag = entry->property(GridTagProperty).toInt();
    entry->setText(QString::fromStdString(GridEntryText(TagUnits(tag), mil)));
    // Every entry whose value matches the view's grid is checked, not only the one last chosen.
    entry->setChecked(GridTagMatches(tag, view_.Grid()));
  }
  for (QAction* removal : remove_->actions())
    removal->setText(QString::fromStdString(GridEntryText(TagUnits(removal->property(GridTagProperty).toInt()), mil)));
  lines_->setChecked(!*settings_.Dots);
  dots_->setChecked(*settings_.Dots);
  // Only the marking equal to the stored count is checked; a count not in GridMarkings leaves all
  // five unchecked.
  for (size_t i = 0; i < GridMarkings.size(); ++i) markings_[i]->setChecked(*settings_.Marking == GridMarkings[i]);
  visible_->setChecked(*settings_.Visible);
}

void GridMenu::RefreshBeforeShowing() {
  RebuildUserMenu();
  UpdateEntries();
}

void GridMenu::SelectGridTag(int32_t tag) {
  const auto mm = DecodeGridTag(tag);
  // A tag that does not decode is ignored and leaves the grid unchanged.
  if (!mm) return;
  view_.SetGrid(*mm * UnitsPerMm);
  UpdateEntries();
}

void GridMenu::AskAndAddUserGrid() {
  if (!AskNewGrid) return;
  const auto tag = AskNewGrid();
  // Cancelling, or a tag that does not decode, changes nothing.
  if (!tag || !DecodeGridTag(*tag)) return;
  // The tag AddUserGrid returns is the one selected, which may be an existing user grid of equal
  // value.
  const int32_t chosen = AddUserGrid(*settings_.UserGrids, *tag);
  RebuildUserMenu();
  SelectGridTag(chosen);
}

void GridMenu::RemoveUserGridEntry(int32_t tag) {
  // A tag not in the list leaves the list and the menu untouched.
  if (!RemoveUserGrid(*settings_.UserGrids, tag)) return;
  RebuildUserMenu();
  UpdateEntries();
}

void GridMenu::StyleChosen() {
  *settings_.Dots = dots_->isChecked();
  for (size_t i = 0; i < GridMarkings.size(); ++i)
    if (markings_[i]->isChecked()) *settings_.Marking = GridMarkings[i];
  *settings_.Visible = visible_->isChecked();
  view_.SetGridStyle(*settings_.Visible, *settings_.Dots, *settings_.Marking);
  emit GridStyleChanged();
}

}  // namespace lumvek
