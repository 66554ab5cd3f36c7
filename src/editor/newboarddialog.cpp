/*
 * A modal dialog that asks for a new board's name and one of three layouts: an empty working
 * space, a rectangular outline or a round outline. Three exclusive buttons switch a stacked widget
 * of length fields. Each edit, page switch or unit change recomputes the shown board size with
 * RequestedBoardSize and turns it red when a side exceeds MaxBoardSide. Request gathers the fields
 * into a TNewBoardRequest and uses the exact preset for each field left untouched.
 * RunNewBoardDialog resets the dialog with the requested origin, runs it and returns the request
 * only when the dialog is accepted.
 */
#include "editor/newboarddialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "editor/aids/lumvekspinedit60.h"
#include "editor/unitsetting.h"
#include "geometry/units.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Same lookup of the current language as elsewhere, returned as a QString for the widgets.
QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }

// A length field of the dialog: millimetres with two decimals, following the
// program's unit switch.
TLumvekSpinEdit60* LengthField(TUnitSetting& unit, double minMm, double maxMm, QWidget* parent) {
  // Created under the dialog; makePage later moves each field to its page.
  auto* field = new TLumvekSpinEdit60(parent);
  field->SetNachkommaStellen(2);
  field->SetMin(minMm);
  field->SetMax(maxMm);
  field->SetStep(1);
  field->SetMitEinheit(true);
  // The field's shown unit follows the program's unit switch.
  field->FollowUnitSetting(&unit);
  return field;
}

constexpr double FieldMaxMm = 10000;  // outline fields: the size check reports oversize boards

}  // namespace

TNeuDlg::TNeuDlg(TUnitSetting& unit, QWidget* parent) : QDialog(parent), unit_(unit) {
  setWindowTitle(Text({"Neue Platine", "New board", "Nouvelle carte"}));
  // accept reports an oversize board through this member.
  ShowMessage = [this](const QString& message) { QMessageBox::warning(this, "Lumvek", message); };

  auto* layout = new QVBoxLayout(this);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(Text({"Name:", "Name:", "Nom :"}), this));
  E_Name = new QLineEdit(this);
  nameRow->addWidget(E_Name, 1);
  layout->addLayout(nameRow);

  auto* body = new QHBoxLayout;
  auto* buttons = new QVBoxLayout;
  const TTriple captions[3] = {
      {"Leere Arbeitsfläche\nohne Platinenumriss", "Empty working-space\nwithout PCB outline",
       "Espace de travail vide\nsans contour de carte"},
      {"Arbeitsfläche\nmit rechteckigem\nPlatinenumriss", "Working-space\nwith rectangle\nPCB outline",
       "Espace de travail\navec contour de carte\nrectangulaire"},
      {"Arbeitsfläche\nmit rundem\nPlatinenumriss", "Working-space\nwith round\nPCB outline",
       "Espace de travail\navec contour de carte\nrond"}};
  pages_ = new QStackedWidget(this);
  // Button index, TNewBoardPage value and stack index are the same number, so the captions, the
  // makePage calls and the enum must keep one order: empty, rectangle, round.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(Text(captions[i]), this);
    button->setCheckable(true);
    // Auto-exclusive: checking one button unchecks the other two.
    button->setAutoExclusive(true);
    button->setMinimumHeight(64);
    connect(button, &QPushButton::clicked, this, [this, i] { ShowPage(TNewBoardPage(i)); });
    pageButtons_[i] = button;
    buttons->addWidget(button);
  }
  buttons->addStretch();
  body->addLayout(buttons);

  auto makePage = [this](std::initializer_list<std::pair<TTriple, TLumvekSpinEdit60*>> rows) {
    auto* page = new QWidget(pages_);
    auto* form = new QFormLayout(page);
    for (auto& [label, field] : rows) {
      field->setParent(page);
      form->addRow(Text(label), field);
    }
    pages_->addWidget(page);
  };
  // The working-space fields allow 1 to 500 mm; the outline fields go up to FieldMaxMm, and a
  // distance may be 0.
  SE_Breite = LengthField(unit_, 1, 500, this);
  SE_Hoehe = LengthField(unit_, 1, 500, this);
  SE_UmrissX = LengthField(unit_, 1, FieldMaxMm, this);
  SE_UmrissY = LengthField(unit_, 1, FieldMaxMm, this);
  SE_Abstand = LengthField(unit_, 0, FieldMaxMm, this);
  SE_Durchmesser = LengthField(unit_, 1, FieldMaxMm, this);
  SE_RundAbstand = LengthField(unit_, 0, FieldMaxMm, this);
  for (auto [field, name] : {std::pair{SE_Breite, "SE_Breite"}, {SE_Hoehe, "SE_Hoehe"}, {SE_UmrissX, "SE_UmrissX"},
                             {SE_UmrissY, "SE_UmrissY"}, {SE_Abstand, "SE_Abstand"},
                             {SE_Durchmesser, "SE_Durchmesser"}, {SE_RundAbstand, "SE_RundAbstand"}})
    field->setObjectName(name);
  E_Name->setObjectName("E_Name");
  const TTriple width{"Breite:", "Width:", "Largeur :"}, height{"Höhe:", "Height:", "Hauteur :"};
  const TTriple distance{"Abstand d:", "Distance d:", "Distance d :"};
  makePage({{width, SE_Breite}, {height, SE_Hoehe}});
  makePage({{{"Umriss X:", "Outline X:", "Contour X :"}, SE_UmrissX},
            {{"Umriss Y:", "Outline Y:", "Contour Y :"}, SE_UmrissY},
            {distance, SE_Abstand}});
  makePage({{{"Durchmesser D:", "Diameter D:", "Diamètre D :"}, SE_Durchmesser}, {distance, SE_RundAbstand}});
  body->addWidget(pages_, 1);
  layout->addLayout(body);

  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel(Text({"Platinengröße:", "Board size:", "Taille de la carte :"}), this));
  L_Groesse = new QLabel(this);
  sizeRow->addWidget(L_Groesse, 1);
  layout->addLayout(sizeRow);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &TNeuDlg::accept);
  connect(box, &QDialogButtonBox::rejected, this, &TNeuDlg::reject);
  layout->addWidget(box);

  // Any edit marks the field as edited, so from then on Units reads its shown value instead of the
  // preset.
  for (TLumvekSpinEdit60* field : {SE_Breite, SE_Hoehe, SE_UmrissX, SE_UmrissY, SE_Abstand, SE_Durchmesser,
                                   SE_RundAbstand})
    field->OnEditChange = [this, field] {
      edited_.insert(field);
      UpdateSize();
    };
  // A unit change only refreshes the size text; its flag is ignored. The destructor removes the
  // subscription.
  unitSubscription_ = unit_.Subscribe([this](bool) { UpdateSize(); });
  // The constructor resets once; RunNewBoardDialog resets again with the caller's origin choice.
  Reset(false);
}

// Unsubscribes because the subscribed lambda captures this and must not run after the dialog is
// gone.
TNeuDlg::~TNeuDlg() { unit_.Unsubscribe(unitSubscription_); }

void TNeuDlg::Reset(bool originTopLeft) {
  originTopLeft_ = originTopLeft;
  E_Name->setText(QString::fromStdString(DefaultNewBoardName()));
  // Clearing edited_ makes every field count as an untouched preset again.
  edited_.clear();
  presets_.clear();
  for (auto [field, units] : {std::pair{SE_Breite, 1600000}, {SE_Hoehe, 1000000}, {SE_UmrissX, 1600000},
                              {SE_UmrissY, 1000000}, {SE_Abstand, 200000}, {SE_Durchmesser, 1000000},
                              {SE_RundAbstand, 200000}}) {
    // Each preset is stored both in the field and in presets_, which Units uses for exact values.
    field->SetWorldUnits(units);
    presets_[field] = units;
  }
  // The dialog always reopens on the empty-working-space page.
  ShowPage(TNewBoardPage::Empty);
}

void TNeuDlg::ShowPage(TNewBoardPage page) {
  page_ = page;
  pages_->setCurrentIndex(int(page));
  // Keeps the button state in step when the page is set from code, as Reset does.
  pageButtons_[int(page)]->setChecked(true);
  UpdateSize();
}

// A field shows its value rounded to its decimals in the current unit; a
// preset the user did not touch keeps its exact value, so that 160 mm shown as
// 6299.21 mil still makes a 160 mm board.
int32_t TNeuDlg::Units(TLumvekSpinEdit60* field) const {
  auto preset = presets_.find(field);
  // An untouched field returns its stored preset; an edited one, or one with no preset, returns
  // the field's converted value.
  if (!edited_.contains(field) && preset != presets_.end()) return preset->second;
  return field->GetWorldUnits();
}

TNewBoardRequest TNeuDlg::Request() const {
  TNewBoardRequest r;
  r.Page = page_;
  r.Name = E_Name->text().toStdString();
  r.Width = Units(SE_Breite);
  r.Height = Units(SE_Hoehe);
  r.OutlineWidth = Units(SE_UmrissX);
  r.OutlineHeight = Units(SE_UmrissY);
  // Each outline page has its own distance field, and the field of the current page is used.
  r.Distance = Units(page_ == TNewBoardPage::RoundOutline ? SE_RundAbstand : SE_Abstand);
  r.Diameter = Units(SE_Durchmesser);
  r.OriginTopLeft = originTopLeft_;
  return r;
}

bool TNeuDlg::SizeTooBig() const {
  auto [width, height] = RequestedBoardSize(Request());
  return width > MaxBoardSide || height > MaxBoardSide;
}

QString TNeuDlg::SizeText() const { return L_Groesse->text(); }

void TNeuDlg::UpdateSize() {
  // Returns without effect while the size label has not been created.
  if (!L_Groesse) return;
  auto [width, height] = RequestedBoardSize(Request());
  const bool mil = unit_.Mil();
  L_Groesse->setText(QString::fromStdString(FormatLength(width, mil, 2) + " x " + FormatLength(height, mil, 2)));
  // An empty style sheet restores the default colour once the size fits again.
  L_Groesse->setStyleSheet(SizeTooBig() ? "color: red;" : "");
}

void TNeuDlg::accept() {
  // The empty working space is never refused for size. An oversize outline keeps the dialog open
  // and shows the message.
  if (page_ != TNewBoardPage::Empty && SizeTooBig()) {
    ShowMessage(QString::fromStdString(TooBigMessage()));
    return;
  }
  QDialog::accept();
}

std::optional<TNewBoardRequest> RunNewBoardDialog(QWidget* parent, TUnitSetting& unit, bool originTopLeft) {
  TNeuDlg dialog(unit, parent);
  dialog.Reset(originTopLeft);
  // A cancelled dialog gives std::nullopt; the request is read only after acceptance.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

}  // namespace lumvek
