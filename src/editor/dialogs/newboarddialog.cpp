/*
 * Builds the new-board dialog. Three checkable buttons pick one of three stacked pages of length
 * fields, a label shows the resulting board size, and OK hands back a NewBoardRequest. Buttons and
 * pages share the index order of NewBoardPage (empty, rectangle, round), which ShowPage relies on.
 * Fields start at presets in world units, and until a field is edited its exact preset is used
 * rather than its rounded display. Every edit and every unit switch recomputes the size label, and
 * accept refuses an outline board above MaxBoardSide.
 */
#include "editor/dialogs/newboarddialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "edit/unitsetting.h"
#include "editor/aids/standardbuttons.h"
#include "editor/aids/unitspinedit.h"
#include "geometry/units.h"
#include "model/language.h"

namespace lumvek {

namespace {

QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }

// A length field of the dialog: millimetres with two decimals, following the
// program's unit switch.
UnitSpinEdit* LengthField(UnitSetting& unit, double minMm, double maxMm, QWidget* parent) {
  auto* field = new UnitSpinEdit(parent);
  field->SetDecimals(2);
  field->SetMin(minMm);
  field->SetMax(maxMm);
  field->SetStep(1);
  field->SetShowsUnit(true);
  field->FollowUnitSetting(&unit);
  return field;
}

constexpr double FieldMaxMm = 10000;  // outline fields: the size check reports oversize boards

}  // namespace

NewBoardDialog::NewBoardDialog(UnitSetting& unit, QWidget* parent) : QDialog(parent), unit_(unit) {
  setWindowTitle(Text({"Neue Platine", "New board", "Nouvelle carte"}));
  ShowMessage = [this](const QString& message) { QMessageBox::warning(this, "Lumvek", message); };

  auto* layout = new QVBoxLayout(this);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(Text({"Name:", "Name:", "Nom :"}), this));
  nameEdit_ = new QLineEdit(this);
  nameRow->addWidget(nameEdit_, 1);
  layout->addLayout(nameRow);

  auto* body = new QHBoxLayout;
  auto* buttons = new QVBoxLayout;
  const Triple captions[3] = {
      {"Leere Arbeitsfläche\nohne Platinenumriss", "Empty working-space\nwithout PCB outline",
       "Espace de travail vide\nsans contour de carte"},
      {"Arbeitsfläche\nmit rechteckigem\nPlatinenumriss", "Working-space\nwith rectangle\nPCB outline",
       "Espace de travail\navec contour de carte\nrectangulaire"},
      {"Arbeitsfläche\nmit rundem\nPlatinenumriss", "Working-space\nwith round\nPCB outline",
       "Espace de travail\navec contour de carte\nrond"}};
  pages_ = new QStackedWidget(this);
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(Text(captions[i]), this);
    button->setCheckable(true);
    // Auto-exclusive checkable buttons act as a radio group, so checking one in ShowPage unchecks
    // the others.
    button->setAutoExclusive(true);
    button->setMinimumHeight(64);
    // Button i opens page i. This works only because the captions and the makePage calls below
    // follow the order of NewBoardPage.
    connect(button, &QPushButton::clicked, this, [this, i] { ShowPage(NewBoardPage(i)); });
    pageButtons_[i] = button;
    buttons->addWidget(button);
  }
  buttons->addStretch();
  body->addLayout(buttons);

  auto makePage = [this](std::initializer_list<std::pair<Triple, UnitSpinEdit*>> rows) {
    auto* page = new QWidget(pages_);
    auto* form = new QFormLayout(page);
    for (auto& [label, field] : rows) {
      // Fields are created with the dialog as parent and moved onto their page here.
      field->setParent(page);
      form->addRow(Text(label), field);
    }
    pages_->addWidget(page);
  };
  // Empty-page width and height stop at 500 mm, and the outline fields at FieldMaxMm. The two
  // distance fields may be 0.
  widthEdit_ = LengthField(unit_, 1, 500, this);
  heightEdit_ = LengthField(unit_, 1, 500, this);
  outlineWidthEdit_ = LengthField(unit_, 1, FieldMaxMm, this);
  outlineHeightEdit_ = LengthField(unit_, 1, FieldMaxMm, this);
  outlineMarginEdit_ = LengthField(unit_, 0, FieldMaxMm, this);
  diameterEdit_ = LengthField(unit_, 1, FieldMaxMm, this);
  roundMarginEdit_ = LengthField(unit_, 0, FieldMaxMm, this);
  for (auto [field, name] : {std::pair{widthEdit_, "WidthEdit"},
                             {heightEdit_, "HeightEdit"},
                             {outlineWidthEdit_, "OutlineWidthEdit"},
                             {outlineHeightEdit_, "OutlineHeightEdit"},
                             {outlineMarginEdit_, "OutlineMarginEdit"},
                             {diameterEdit_, "DiameterEdit"},
                             {roundMarginEdit_, "RoundMarginEdit"}})
    field->setObjectName(name);
  nameEdit_->setObjectName("NameEdit");
  const Triple width{"Breite:", "Width:", "Largeur :"}, height{"Höhe:", "Height:", "Hauteur :"};
  const Triple distance{"Abstand d:", "Distance d:", "Distance d :"};
  makePage({{width, widthEdit_}, {height, heightEdit_}});
  makePage({{{"Umriss X:", "Outline X:", "Contour X :"}, outlineWidthEdit_},
            {{"Umriss Y:", "Outline Y:", "Contour Y :"}, outlineHeightEdit_},
            {distance, outlineMarginEdit_}});
  makePage({{{"Durchmesser D:", "Diameter D:", "Diamètre D :"}, diameterEdit_}, {distance, roundMarginEdit_}});
  body->addWidget(pages_, 1);
  layout->addLayout(body);

  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel(Text({"Platinengröße:", "Board size:", "Taille de la carte :"}), this));
  sizeLabel_ = new QLabel(this);
  sizeRow->addWidget(sizeLabel_, 1);
  layout->addLayout(sizeRow);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*box);
  connect(box, &QDialogButtonBox::accepted, this, &NewBoardDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &NewBoardDialog::reject);
  layout->addWidget(box);

  for (UnitSpinEdit* field : {widthEdit_, heightEdit_, outlineWidthEdit_, outlineHeightEdit_, outlineMarginEdit_,
                              diameterEdit_, roundMarginEdit_})
    field->OnEditChange = [this, field] {
      edited_.insert(field);
      UpdateSize();
    };
  // A unit switch only reformats the size label. The returned id is kept so the destructor can
  // unsubscribe.
  unitSubscription_ = unit_.Subscribe([this](bool) { UpdateSize(); });
  // Fills the fields at once. RunNewBoardDialog resets again with the caller's origin option.
  Reset(false);
}

// After this the UnitSetting no longer calls UpdateSize on the destroyed dialog.
NewBoardDialog::~NewBoardDialog() { unit_.Unsubscribe(unitSubscription_); }

void NewBoardDialog::Reset(bool originTopLeft) {
  originTopLeft_ = originTopLeft;
  nameEdit_->setText(QString::fromStdString(DefaultNewBoardName()));
  // Clearing edited_ makes every field use its preset again until the user changes it.
  edited_.clear();
  presets_.clear();
  for (auto [field, units] : {std::pair{widthEdit_, 1600000},
                              {heightEdit_, 1000000},
                              {outlineWidthEdit_, 1600000},
                              {outlineHeightEdit_, 1000000},
                              {outlineMarginEdit_, 200000},
                              {diameterEdit_, 1000000},
                              {roundMarginEdit_, 200000}}) {
    // Values are world units, so 1600000 is the 160 mm width, 1000000 is 100 mm and 200000 is 20
    // mm. The same number is kept in presets_ so that Units can return it unrounded.
    field->SetWorldUnits(units);
    presets_[field] = units;
  }
  ShowPage(NewBoardPage::Empty);
}

void NewBoardDialog::ShowPage(NewBoardPage page) {
  page_ = page;
  pages_->setCurrentIndex(int(page));
  // The same index selects the stacked page and checks its button.
  pageButtons_[int(page)]->setChecked(true);
  UpdateSize();
}

// A field shows its value rounded to its decimals in the current unit; a
// preset the user did not touch keeps its exact value, so that 160 mm shown as
// 6299.21 mil still makes a 160 mm board.
int32_t NewBoardDialog::Units(UnitSpinEdit* field) const {
  auto preset = presets_.find(field);
  // Reset gives every field a preset, so the fallback to the field's own value covers the edited
  // fields.
  if (!edited_.contains(field) && preset != presets_.end()) return preset->second;
  return field->GetWorldUnits();
}

NewBoardRequest NewBoardDialog::Request() const {
  NewBoardRequest r;
  r.Page = page_;
  r.Name = nameEdit_->text().toStdString();
  r.Width = Units(widthEdit_);
  r.Height = Units(heightEdit_);
  r.OutlineWidth = Units(outlineWidthEdit_);
  r.OutlineHeight = Units(outlineHeightEdit_);
  // Only the round page uses its own distance field. The empty and rectangle pages both report the
  // rectangle distance.
  r.Distance = Units(page_ == NewBoardPage::RoundOutline ? roundMarginEdit_ : outlineMarginEdit_);
  r.Diameter = Units(diameterEdit_);
  r.OriginTopLeft = originTopLeft_;
  return r;
}

bool NewBoardDialog::SizeTooBig() const {
  auto [width, height] = RequestedBoardSize(Request());
  return width > MaxBoardSide || height > MaxBoardSide;
}

QString NewBoardDialog::SizeText() const { return sizeLabel_->text(); }

void NewBoardDialog::UpdateSize() {
  // Calls made while sizeLabel_ is still null do nothing.
  if (!sizeLabel_) return;
  auto [width, height] = RequestedBoardSize(Request());
  const bool mil = unit_.Mil();
  // Both sides are formatted with two decimals in the unit currently selected.
  sizeLabel_->setText(QString::fromStdString(FormatLength(width, mil, 2) + " x " + FormatLength(height, mil, 2)));
  // An empty style sheet drops the red again once the size fits.
  sizeLabel_->setStyleSheet(SizeTooBig() ? "color: red;" : "");
}

void NewBoardDialog::accept() {
  // The empty page is never refused here, only the two outline pages.
  if (page_ != NewBoardPage::Empty && SizeTooBig()) {
    ShowMessage(QString::fromStdString(TooBigMessage()));
    return;
  }
  QDialog::accept();
}

std::optional<NewBoardRequest> RunNewBoardDialog(QWidget* parent, UnitSetting& unit, bool originTopLeft) {
  NewBoardDialog dialog(unit, parent);
  dialog.Reset(originTopLeft);
  // Request is read after exec returns, while the dialog still exists. Cancel yields nothing.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

}  // namespace lumvek
