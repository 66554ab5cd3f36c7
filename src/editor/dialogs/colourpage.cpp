/*
 * Lays out the colour settings page and keeps it in step with a ColourSchemeEditing object, which
 * holds the schemes and which one is shown. Each user action (choosing a scheme, picking a colour,
 * resetting) changes editing_ first. ShowState then redraws the combo box, swatches and enabled
 * states from it, and the Preview hook shows the result. Unset hooks are skipped, so the page runs
 * with any subset of them.
 */
#include "editor/dialogs/colourpage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "edit/layerrules.h"
#include "model/language.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

// The fields in the order the page lists them; the layer colours (roles 1..7
// are layers 1..7) are captioned with the layer's name.
struct ColourField {
  ColourRole Role;
  Triple Caption;  // empty for a layer
};
// Every role from 0 to ColourRoleCount − 1 needs an entry here, because ShowState reaches each
// button by its role number.
const ColourField ColourFields[] = {
    {ColourBackground, {"Hintergrund", "Background", "Arrière-plan"}},
    {ColourLineGrid, {"Rasterlinien", "Grid lines", "Lignes de grille"}},
    {ColourDotGrid, {"Rasterpunkte", "Grid dots", "Points de grille"}},
    {ColourC1, {}},
    {ColourS1, {}},
    {ColourC2, {}},
    {ColourS2, {}},
    {ColourI1, {}},
    {ColourI2, {}},
    {ColourOutline, {}},
    {ColourRubberBand, {"Verbindungen", "Connections", "Connexions"}},
    {ColourVia, {"Durchkontaktierungen", "Vias", "Vias"}},
};

// An empty caption has no English text, so the layer's name is used instead.
QString FieldCaption(const ColourField& field) {
  return field.Caption.En ? Text(field.Caption) : QString::fromStdString(LayerName(field.Role));
}

// The swatch is the button's own background, set by style sheet from the colour's name in #rrggbb
// form.
void ShowSwatch(QPushButton* button, ColourCode colour) {
  button->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(ToQColor(colour).name()));
}

}  // namespace

ColourPage::ColourPage(const std::array<ColourScheme, 1 + UserColourSchemeCount>& schemes, int current,
                       ColourPageHooks hooks, QWidget* parent)
    : QWidget(parent), editing_(schemes, current), hooks_(std::move(hooks)) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  schemeBox_ = new QComboBox(this);
  schemeBox_->setObjectName("ColourSchemeBox");
  // Index 0 is the standard scheme and index n is user scheme n, so the combo index and the scheme
  // number are the same value throughout the page.
  schemeBox_->addItem(Text({"Standard", "Standard", "Standard"}));
  for (int n = 1; n <= UserColourSchemeCount; ++n)
    schemeBox_->addItem(Text({"Benutzer ", "User ", "Utilisateur "}) + QString::number(n));
  schemeBox_->setCurrentIndex(editing_.Current());
  top->addRow(Text({"Farbschema:", "Color scheme:", "Schéma de couleurs :"}), schemeBox_);
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  int row = 0;
  for (const ColourField& field : ColourFields) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString("ColourButton%1").arg(int(field.Role)));
    button->setFixedSize(48, 20);
    colourButtons_[field.Role] = button;
    grid->addWidget(button, row, 0);
    grid->addWidget(new QLabel(FieldCaption(field), this), row, 1);
    const ColourRole role = field.Role;
    connect(button, &QPushButton::clicked, this, [this, role] { PickFor(role); });
    ++row;
  }
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  resetButton_ = new QPushButton(
      Text({"Schema auf Standard zurücksetzen", "Reset scheme to default", "Réinitialiser le schéma par défaut"}),
      this);
  resetButton_->setObjectName("ResetSchemeButton");
  layout->addWidget(resetButton_, 0, Qt::AlignLeft);
  layout->addStretch(1);

  // activated fires only when the user makes a choice, not when ShowState sets the index.
  connect(schemeBox_, &QComboBox::activated, this, [this](int index) { SchemeChosen(index); });
  connect(resetButton_, &QPushButton::clicked, this, [this] {
    editing_.ResetToStandard();
    ShowState();
    if (hooks_.Preview) hooks_.Preview(editing_.Shown());
  });
  ShowState();
}

void ColourPage::SchemeChosen(int number) {
  // If the scheme was changed and the user answers Yes, it is saved under the number it had before
  // the switch. On No, or when there is no question hook, the switch goes ahead without saving.
  if (number == editing_.Current()) return;
  if (editing_.Changed() && hooks_.AskYesNo &&
      hooks_.AskYesNo(
          Tr({"Sie haben die Farben geändert.\rÄnderungen speichern?", "You have changed the colors.\rSave changes?",
              "Vous avez modifié les couleurs.\rEnregistrer les modifications ?"}))) {
    if (hooks_.SaveScheme) hooks_.SaveScheme(editing_.Current(), editing_.Shown());
    editing_.MarkSaved();
  }
  editing_.Show(number);
  ShowState();
  if (hooks_.Preview) hooks_.Preview(editing_.Shown());
}

void ColourPage::PickFor(ColourRole role) {
  // Nothing happens when the shown scheme is not editable, when there is no picker hook, or when
  // the picker is cancelled and returns an empty optional.
  if (!editing_.Editable() || !hooks_.PickColour) return;
  const auto colour = hooks_.PickColour(editing_.Shown()[role]);
  if (!colour) return;
  editing_.SetColour(role, *colour);
  ShowState();
  if (hooks_.Preview) hooks_.Preview(editing_.Shown());
}

void ColourPage::SaveShownScheme() {
  // An uneditable scheme is never written. Otherwise it is handed to the save hook and marked
  // saved.
  if (!editing_.Editable()) return;
  if (hooks_.SaveScheme) hooks_.SaveScheme(editing_.Current(), editing_.Shown());
  editing_.MarkSaved();
}

void ColourPage::ShowState() {
  const bool editable = editing_.Editable();
  {
    // The blocker stops the index change from emitting the combo's signals while the page redraws
    // itself.
    const QSignalBlocker blocker(schemeBox_);
    schemeBox_->setCurrentIndex(editing_.Current());
  }
  for (int role = 0; role < ColourRoleCount; ++role) {
    colourButtons_[role]->setEnabled(editable);
    ShowSwatch(colourButtons_[role], editing_.Shown().Colours[role]);
  }
  resetButton_->setEnabled(editable);
}

}  // namespace lumvek
