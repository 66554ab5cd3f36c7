/*
 * Builds the rule controls from the Controls table. Each row gets a check box, and rows with a
 * value member also get a unit spin edit. switches_ therefore holds one box per row, and values_
 * one field per valued row, both in table order. Rules and SetRules walk the table with a separate
 * value index to pair each value member with its field. ShowResults, ClearResults and the progress
 * methods drive the list, the select-all button and the progress bar. User actions leave the panel
 * only through the On... callbacks, each tested for being set before the call. The spin edits
 * follow the unit setting until StopFollowingUnit, which the destructor calls.
 */
#include "editor/panels/drcpanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "editor/panels/violationitemdelegate.h"
#include "model/language.h"
#include "render/colourscheme.h"

namespace lumvek {

namespace {

// The rules in the order of the panel; the first seven have a value.
struct RuleControl {
  const char* Name;
  Triple Caption;
  bool DrcSettings::*Switch;
  int32_t DrcSettings::*Value;  // null: a switch only
};
const RuleControl Controls[] = {
    {"CopperGap", {"Kupfer:", "Copper:", "Cuivre :"}, &DrcSettings::CopperGap, &DrcSettings::CopperGapValue},
    {"DrillGap", {"Bohrungen:", "Drillings:", "Perçages :"}, &DrcSettings::DrillGap, &DrcSettings::DrillGapValue},
    {"DrillMin",
     {"Bohrung min:", "Drilling min:", "Perçage min :"},
     &DrcSettings::DrillMin,
     &DrcSettings::DrillMinValue},
    {"DrillMax",
     {"Bohrung max:", "Drilling max:", "Perçage max :"},
     &DrcSettings::DrillMax,
     &DrcSettings::DrillMaxValue},
    {"TrackMin", {"Leiterbahn min:", "Track min:", "Piste min :"}, &DrcSettings::TrackMin, &DrcSettings::TrackMinValue},
    {"RingMin",
     {"Restring min:", "Annular ring min:", "Anneau min :"},
     &DrcSettings::RingMin,
     &DrcSettings::RingMinValue},
    {"SilkscreenMin",
     {"Bestückungsdruck min:", "Silkscreen min:", "Sérigraphie min :"},
     &DrcSettings::SilkscreenMin,
     &DrcSettings::SilkscreenMinValue},
    {"SilkscreenOnPads",
     {"Bestückungsdruck auf Pads", "Silkscreen over pads", "Sérigraphie sur pastilles"},
     &DrcSettings::SilkscreenOnPads,
     nullptr},
    {"HolesInSmdPads",
     {"Bohrungen in SMD-Pads", "Drilling on SMD pads", "Perçages sur pastilles CMS"},
     &DrcSettings::HolesInSmdPads,
     nullptr},
    {"PadsWithoutMask",
     {"Pads ohne Lötstopplack", "Pads without soldermask", "Pastilles sans vernis épargne"},
     &DrcSettings::PadsWithoutMask,
     nullptr},
    {"MaskOutsidePads",
     {"Lötstopplack außerhalb von Pads", "Soldermask out of pads", "Vernis épargne hors des pastilles"},
     &DrcSettings::MaskOutsidePads,
     nullptr},
};
// Adding a row to the table without raising SwitchCount stops the build here.
static_assert(std::size(Controls) == size_t(DrcPanel::SwitchCount));

QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

}  // namespace

std::string DrcRunningText() { return Tr({"DRC läuft...", "DRC in progress...", "DRC progrès..."}); }

std::string DrcEntriesText(int count) { return std::to_string(count) + Tr({" Einträge", " Entries", " Entrées"}); }

DrcPanel::DrcPanel(UnitSetting& unit, QWidget* parent) : QWidget(parent), unit_(unit) {
  setObjectName("DrcRules");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* rules = new QGridLayout;
  rules->setColumnStretch(0, 1);
  int row = 0;
  for (const RuleControl& control : Controls) {
    auto* box = new QCheckBox(Text(control.Caption), this);
    // Object names are built from the table name, such as "SwitchCopperGap" and "ValueCopperGap",
    // so each control can be found with findChild.
    box->setObjectName(QString("Switch") + control.Name);
    switches_.push_back(box);
    // A switch without a value spans both grid columns.
    if (!control.Value) {
      rules->addWidget(box, row++, 0, 1, 2);
      continue;
    }
    auto* field = new UnitSpinEdit(this);
    field->setObjectName(QString("Value") + control.Name);
    field->SetMin(0);
    field->SetMax(99.99);
    field->SetStep(0.01);
    field->SetDecimals(2);
    field->SetShowsUnit(true);
    field->FollowUnitSetting(&unit_);
    values_.push_back(field);
    rules->addWidget(box, row, 0);
    rules->addWidget(field, row++, 1);
  }
  layout->addLayout(rules);

  auto* buttons = new QHBoxLayout;
  complete_ = new QPushButton(Text({"Komplett...", "Complete...", "Complet..."}), this);
  complete_->setObjectName("CompleteButton");
  window_ = new QPushButton(Text({"Fenster...", "Window...", "Fenêtre..."}), this);
  window_->setObjectName("WindowButton");
  selectAll_ = new QPushButton(Text({"Alle markieren", "Select all", "Tout sélectionner"}), this);
  selectAll_->setObjectName("SelectAllButton");
  selectAll_->setEnabled(false);
  buttons->addWidget(complete_);
  buttons->addWidget(window_);
  layout->addLayout(buttons);
  layout->addWidget(selectAll_);

  list_ = new QListWidget(this);
  list_->setObjectName("ViolationList");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setUniformItemSizes(true);
  delegate_ = new ViolationItemDelegate(list_);
  list_->setItemDelegate(delegate_);
  layout->addWidget(list_, 1);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("DrcProgress");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(true);
  progress_->setFormat(QString());
  layout->addWidget(progress_);

  // Defaults come from a value-initialised DrcSettings. They are set before any callback is
  // connected.
  SetRules(DrcSettings{});

  QObject::connect(complete_, &QPushButton::clicked, this, [this] {
    if (OnCompleteClicked) OnCompleteClicked();
  });
  QObject::connect(window_, &QPushButton::clicked, this, [this] {
    if (OnWindowClicked) OnWindowClicked();
  });
  // SelectAllLines blocks the list's signals, so the selection callback is called here by hand,
  // once.
  QObject::connect(selectAll_, &QPushButton::clicked, this, [this] {
    SelectAllLines();
    if (OnSelectionChanged) OnSelectionChanged();
  });
  // A single click can change the selection of many lines at once, and this reports it once per Qt
  // selection signal.
  QObject::connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (OnSelectionChanged) OnSelectionChanged();
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (OnLineDoubleClicked) OnLineDoubleClicked(list_->row(item));
  });
}

DrcPanel::~DrcPanel() { StopFollowingUnit(); }

void DrcPanel::StopFollowingUnit() {
  for (UnitSpinEdit* field : values_) field->FollowUnitSetting(nullptr);
}

DrcSettings DrcPanel::Rules() const {
  DrcSettings rules;
  size_t valueIndex = 0;
  // Example: rows 0 to 6 each take a field, so at row 7 (SilkscreenOnPads) valueIndex is 7 and
  // stays there, since that row has no value member.
  for (size_t i = 0; i < std::size(Controls); ++i) {
    rules.*Controls[i].Switch = switches_[i]->isChecked();
    if (Controls[i].Value) rules.*Controls[i].Value = values_[valueIndex++]->GetWorldUnits();
  }
  return rules;
}

void DrcPanel::SetRules(const DrcSettings& rules) {
  size_t valueIndex = 0;
  for (size_t i = 0; i < std::size(Controls); ++i) {
    switches_[i]->setChecked(rules.*Controls[i].Switch);
    if (Controls[i].Value) values_[valueIndex++]->SetWorldUnits(rules.*Controls[i].Value);
  }
}

void DrcPanel::ShowResults(const std::vector<Violation>& results, const ColourScheme& colours) {
  // The blocker keeps clear() and selectAll() from firing OnSelectionChanged while the list is
  // refilled and fully selected.
  const QSignalBlocker quiet(list_);
  list_->clear();
  // The delegate's background is set before the items are added, so every square is outlined with
  // the current scheme.
  delegate_->SetBackgroundColour(colours[ColourBackground]);
  for (const Violation& v : results) {
    auto* item = new QListWidgetItem(QString::fromStdString(v.Text), list_);
    // The layer colour is stored as item data under LayerColourRole, where ViolationItemDelegate
    // reads it back when painting.
    item->setData(ViolationItemDelegate::LayerColourRole, uint(LayerColour(colours, v.Layer)));
  }
  list_->selectAll();
  progress_->setRange(0, 100);
  progress_->setValue(100);
  // Example: three violations give "3 Entries" in English, with the bar full.
  progress_->setFormat(QString::fromStdString(DrcEntriesText(int(results.size()))));
  selectAll_->setEnabled(!results.empty());
}

void DrcPanel::ClearResults() {
  // The list is cleared without reporting a selection change. The bar goes back to empty, with no
  // text.
  const QSignalBlocker quiet(list_);
  list_->clear();
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setFormat(QString());
  selectAll_->setEnabled(false);
}

// Walks every row in order, so the result is ascending and holds one entry per selected line.
std::vector<int> DrcPanel::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->isSelected()) rows.push_back(row);
  return rows;
}

void DrcPanel::SelectAllLines() {
  const QSignalBlocker quiet(list_);
  list_->selectAll();
}

void DrcPanel::StartProgress() {
  progress_->setRange(0, 100);
  progress_->setValue(0);
  // The range is reset here because ShowProgress only sets the value.
  progress_->setFormat(QString::fromStdString(DrcRunningText()));
}

// Widening to int64_t keeps done × 100 from overflowing int for large counts. A total of zero or
// less shows 0. Example: 7 done of 20 gives 35.
void DrcPanel::ShowProgress(int done, int total) {
  progress_->setValue(total > 0 ? int(int64_t(done) * 100 / total) : 0);
}

void DrcPanel::showEvent(QShowEvent* event) {
  // The unit may have changed while the panel was hidden.
  for (UnitSpinEdit* field : values_) field->SetMIL(unit_.Mil());
  QWidget::showEvent(event);
}

}  // namespace lumvek
