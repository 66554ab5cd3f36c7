/*
 * Builds the component dialog and moves a ComponentFields record into and out of its widgets. Each
 * field of the record is optional. SetFields shows a missing value as blank or as a fallback, and
 * Fields reports blank boxes and an empty height as missing, so those values stay unset.
 * RunComponentDialog loads one component's fields and runs the dialog modally. It then applies the
 * result to that component and, if the user agrees, to the other selected ones, or it breaks the
 * component up.
 */
#include "editor/dialogs/componentdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "edit/textalignment.h"
#include "editor/aids/standardbuttons.h"
#include "editor/aids/unitspinedit.h"
#include "model/language.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }

// These are the item data of the layer boxes. The names below follow the same order, so item i
// carries LayerChoices[i].
constexpr int LayerChoices[] = {LayerC1, LayerS1, LayerC2, LayerS2, LayerO};

QComboBox* LayerBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // Language index 0 gets the German layer abbreviations; any other index gets the English ones.
  const bool german = LanguageIndex() == 0;
  const char* names[] = {german ? "K1" : "C1", german ? "B1" : "S1", german ? "K2" : "C2", german ? "B2" : "S2",
                         german ? "U" : "O"};
  for (int i = 0; i < 5; ++i) box->addItem(names[i], LayerChoices[i]);
  return box;
}

UnitSpinEdit* Field(QWidget* parent, double min, double max, double step, int decimals) {
  auto* field = new UnitSpinEdit(parent);
  field->SetMin(min);
  field->SetMax(max);
  field->SetStep(step);
  field->SetDecimals(decimals);
  return field;
}

// A missing value, or one that is not among the items, leaves the box with no selection (index
// −1).
void SelectData(QComboBox* box, const std::optional<int>& value) {
  box->setCurrentIndex(value ? box->findData(*value) : -1);
}

// No selection reads back as a missing value, so a blank layer box leaves that layer unset.
std::optional<int> SelectedData(const QComboBox* box) {
  return box->currentIndex() < 0 ? std::nullopt : std::optional<int>(box->currentData().toInt());
}

}  // namespace

ComponentDialog::ComponentDialog(UnitSetting& unit, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Bauteil", "Component", "Composant"}));
  // The question before breaking up goes through this public function, so replacing it answers the
  // question without a modal box.
  AskOkCancel = [this](const QString& q) { return AskOkCancelBox(this, q); };
  auto* layout = new QVBoxLayout(this);
  auto* texts = new QGridLayout;
  IdEdit = new QLineEdit(this);
  ValueEdit = new QLineEdit(this);
  IdEdit->setPlaceholderText("R1");
  ValueEdit->setPlaceholderText("4k7");
  IdLayerBox = LayerBox(this);
  ValueLayerBox = LayerBox(this);
  IdVisibleBox = new QCheckBox(Text({"sichtbar", "visible", "visible"}), this);
  ValueVisibleBox = new QCheckBox(Text({"sichtbar", "visible", "visible"}), this);
  texts->addWidget(new QLabel("ID:", this), 0, 0);
  texts->addWidget(IdEdit, 0, 1);
  texts->addWidget(IdLayerBox, 0, 2);
  texts->addWidget(IdVisibleBox, 0, 3);
  texts->addWidget(new QLabel(Text({"Wert:", "Value:", "Valeur :"}), this), 1, 0);
  texts->addWidget(ValueEdit, 1, 1);
  texts->addWidget(ValueLayerBox, 1, 2);
  texts->addWidget(ValueVisibleBox, 1, 3);
  layout->addLayout(texts);

  auto* style = new QFormLayout;
  // Text height and the offsets follow the unit setting and show the unit. Rotation is a plain
  // number from −360 to 360.
  TextHeightEdit = Field(this, 0.1, 50, 0.1, 2);
  TextHeightEdit->SetShowsUnit(true);
  TextHeightEdit->FollowUnitSetting(&unit);
  TextStyleBox = new QComboBox(this);
  TextStyleBox->addItems(
      {Text({"Schmal", "Narrow", "Etroit"}), Text({"Normal", "Normal", "Normal"}), Text({"Breit", "Wide", "Large"})});
  TextWeightBox = new QComboBox(this);
  TextWeightBox->addItems(
      {Text({"Dünn", "Thin", "Fin"}), Text({"Normal", "Normal", "Normal"}), Text({"Fett", "Bold", "Gras"})});
  style->addRow(Text({"Texthöhe:", "Text height:", "Hauteur du texte :"}), TextHeightEdit);
  style->addRow(Text({"Stil:", "Style:", "Style :"}), TextStyleBox);
  style->addRow(Text({"Strichstärke:", "Weight:", "Epaisseur :"}), TextWeightBox);
  CommentEdit = new QLineEdit(this);
  PackageEdit = new QLineEdit(this);
  style->addRow(Text({"Kommentar", "Comment", "Commentaire"}), CommentEdit);
  style->addRow(Text({"Gehäuse:", "Package:", "Boîtier :"}), PackageEdit);
  layout->addLayout(style);

  auto* pick = new QGroupBox(this);
  auto* pickLayout = new QGridLayout(pick);
  PickPlaceBox = new QCheckBox(
      Text({"Pick+Place-Daten verwenden", "Use Pick+ Place Data", "Utiliser les données Pick+Place"}), pick);
  // The pick-and-place values are enabled only while this box is checked.
  connect(PickPlaceBox, &QCheckBox::toggled, this, [this] { UpdatePickPlaceEnabled(); });
  pickLayout->addWidget(PickPlaceBox, 0, 0, 1, 4);
  RotationEdit = Field(pick, -360, 360, 1, 1);
  pickLayout->addWidget(new QLabel(Text({"Drehung:", "Rotation:", "Rotation :"}), pick), 1, 0);
  pickLayout->addWidget(RotationEdit, 1, 1);
  auto* quick = new QHBoxLayout;
  for (int angle : {0, 90, 180, 270}) {
    auto* b = new QPushButton(QString::number(angle) + "°", pick);
    connect(b, &QPushButton::clicked, this, [this, angle] { RotationEdit->SetValue(angle); });
    quick->addWidget(b);
  }
  pickLayout->addLayout(quick, 1, 2, 1, 2);
  const Triple centres[3] = {{"Mitte Kupfer", "Center Copper", "Centre cuivre"},
                             {"Mitte Bestückung", "Center Silkscreen", "Centre sérigraphie"},
                             {"Mitte Kupfer+ Bestückung", "Center Copper+ Silk", "Centre cuivre+ sérigraphie"}};
  // These radio buttons share the group box as parent, so they are exclusive and at most one
  // centre choice is checked at a time.
  for (int i = 0; i < 3; ++i) {
    CentreButtons[i] = new QRadioButton(Text(centres[i]), pick);
    pickLayout->addWidget(CentreButtons[i], 2 + i, 0, 1, 4);
  }
  OffsetXEdit = Field(pick, -1000, 1000, 0.1, 2);
  OffsetYEdit = Field(pick, -1000, 1000, 0.1, 2);
  for (UnitSpinEdit* f : {OffsetXEdit, OffsetYEdit}) {
    f->SetShowsUnit(true);
    f->FollowUnitSetting(&unit);
  }
  pickLayout->addWidget(new QLabel("X-Offset:", pick), 5, 0);
  pickLayout->addWidget(OffsetXEdit, 5, 1);
  pickLayout->addWidget(new QLabel("Y-Offset:", pick), 5, 2);
  pickLayout->addWidget(OffsetYEdit, 5, 3);
  auto* zero = new QPushButton("0/0", pick);
  connect(zero, &QPushButton::clicked, this, [this] {
    OffsetXEdit->SetValue(0);
    OffsetYEdit->SetValue(0);
  });
  pickLayout->addWidget(zero, 6, 3);
  layout->addWidget(pick);

  auto* buttons = new QHBoxLayout;
  AlignTextsButton = new QPushButton(
      Text({"Text automatisch ausrichten", "Align text automatically", "Aligner le texte automatiquement"}), this);
  // Aligning does not close the dialog. It only marks the request, which RunComponentDialog
  // carries out after OK and SetFields clears.
  connect(AlignTextsButton, &QPushButton::clicked, this, [this] { alignRequested_ = true; });
  DisintegrateButton =
      new QPushButton(Text({"Bauteil auflösen", "Disintegrate Component", "Dissocier le composant"}), this);
  connect(DisintegrateButton, &QPushButton::clicked, this, [this] {
    const QString question =
        Text({"Soll das Bauteil wirklich aufgelöst werden?\rAlle Bauteildaten wie Name oder Wert "
              "gehen verloren.",
              "Do you really want to break up the component ?\rAll component data like name or "
              "value will be lost.",
              "Voulez-vous vraiment dissocier le composant ?\rToutes les données du composant "
              "comme le nom ou la valeur seront perdues."});
    // done(2) ends exec() with a code distinct from Rejected (0) and Accepted (1), and
    // RunComponentDialog tests for it first.
    if (AskOkCancel(question)) done(Disintegrate);
  });
  buttons->addWidget(AlignTextsButton);
  buttons->addWidget(DisintegrateButton);
  buttons->addStretch();
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*box);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  buttons->addWidget(box);
  layout->addLayout(buttons);

  // These are the starting fields. Style and weight index 1 are the middle "Normal" entries of
  // their boxes, and both texts are visible on layer S1.
  ComponentFields defaults;
  defaults.Height = 13000;
  defaults.Style = 1;
  defaults.Weight = 1;
  defaults.IdVisible = defaults.ValueVisible = true;
  defaults.IdLayer = defaults.ValueLayer = LayerS1;
  SetFields(defaults);
}

void ComponentDialog::SetFields(const ComponentFields& f) {
  // Each new set of fields starts with no alignment request, so a click from an earlier showing
  // does not carry over.
  alignRequested_ = false;
  IdEdit->setText(QString::fromStdString(f.Id.value_or("")));
  ValueEdit->setText(QString::fromStdString(f.Value.value_or("")));
  SelectData(IdLayerBox, f.IdLayer);
  SelectData(ValueLayerBox, f.ValueLayer);
  IdVisibleBox->setChecked(f.IdVisible.value_or(true));
  ValueVisibleBox->setChecked(f.ValueVisible.value_or(true));
  // A missing height leaves the field empty, and Fields reads an empty field back as missing.
  if (f.Height)
    TextHeightEdit->SetWorldUnits(*f.Height);
  else
    TextHeightEdit->SetText("");
  // −1 shows no style or weight, and Fields then leaves them unset.
  TextStyleBox->setCurrentIndex(f.Style.value_or(-1));
  TextWeightBox->setCurrentIndex(f.Weight.value_or(-1));
  CommentEdit->setText(QString::fromStdString(f.Comment.value_or("")));
  PackageEdit->setText(QString::fromStdString(f.Package.value_or("")));
  RotationEdit->SetValue(f.Rotation.value_or(0));
  // The centre choice is clamped to the three buttons. For example, a missing value or −1 checks
  // the first button, and 5 checks the third.
  CentreButtons[std::clamp(f.Centre.value_or(0), 0, 2)]->setChecked(true);
  OffsetXEdit->SetWorldUnits(f.OffsetX.value_or(0));
  OffsetYEdit->SetWorldUnits(f.OffsetY.value_or(0));
  PickPlaceBox->setChecked(f.UsePickPlace.value_or(false));
  // setChecked emits toggled only when the state changes, so the enabled state is set here for the
  // case where the box keeps its state.
  UpdatePickPlaceEnabled();
}

ComponentFields ComponentDialog::Fields() const {
  ComponentFields f;
  // The strings, visibility flags, rotation, offsets and pick-and-place flag are always filled in,
  // even when empty. Centre is filled in only when a button is checked; layers, height, style and
  // weight can come back missing.
  f.Id = IdEdit->text().toStdString();
  f.Value = ValueEdit->text().toStdString();
  f.IdLayer = SelectedData(IdLayerBox);
  f.ValueLayer = SelectedData(ValueLayerBox);
  f.IdVisible = IdVisibleBox->isChecked();
  f.ValueVisible = ValueVisibleBox->isChecked();
  // The height is read only when its text is not blank, so a cleared field stays unset instead of
  // being converted.
  if (!TextHeightEdit->GetText().trimmed().isEmpty()) f.Height = TextHeightEdit->GetWorldUnits();
  if (TextStyleBox->currentIndex() >= 0) f.Style = TextStyleBox->currentIndex();
  if (TextWeightBox->currentIndex() >= 0) f.Weight = TextWeightBox->currentIndex();
  f.Comment = CommentEdit->text().toStdString();
  f.Package = PackageEdit->text().toStdString();
  f.Rotation = RotationEdit->GetValue();
  for (int i = 0; i < 3; ++i)
    if (CentreButtons[i]->isChecked()) f.Centre = i;
  f.OffsetX = OffsetXEdit->GetWorldUnits();
  f.OffsetY = OffsetYEdit->GetWorldUnits();
  f.UsePickPlace = PickPlaceBox->isChecked();
  return f;
}

void ComponentDialog::SetDisintegrateAvailable(bool available) { DisintegrateButton->setEnabled(available); }

void ComponentDialog::UpdatePickPlaceEnabled() {
  const bool on = PickPlaceBox->isChecked();
  RotationEdit->setEnabled(on);
  // Only the pick-and-place values are switched. The checkbox, the quick rotation buttons and 0/0
  // stay enabled.
  for (QRadioButton* b : CentreButtons) b->setEnabled(on);
  OffsetXEdit->setEnabled(on);
  OffsetYEdit->setEnabled(on);
}

ComponentDialogOutcome RunComponentDialog(ComponentDialog& dialog, ElementList& list, uint16_t component, bool existing,
                                          const std::function<bool(const QString&)>& askYesNo) {
  // The fields as they were before the dialog are kept, to compare with the result when applying
  // to the other selected components.
  const ComponentFields before = ReadComponentFields(list, component);
  dialog.SetFields(before);
  dialog.SetDisintegrateAvailable(existing);
  const int result = dialog.exec();
  // The disintegrate code is checked before Accepted because it is neither accept nor reject; in
  // that case the fields are not applied.
  if (result == ComponentDialog::Disintegrate) {
    DisintegrateComponent(list, component);
    return ComponentDialogOutcome::Disintegrated;
  }
  // Any result other than OK, such as Cancel or closing the window, changes nothing.
  if (result != QDialog::Accepted) return ComponentDialogOutcome::Cancelled;
  const ComponentFields after = dialog.Fields();
  ApplyComponentFields(list, component, after);
  // Alignment runs after the new fields are applied, so it works on the new texts.
  if (dialog.AlignRequested()) AlignComponentTexts(list, component, true);
  // The question is asked only when other components are selected.
  const std::vector<uint16_t> others = OtherSelectedComponents(list, component);
  if (!others.empty() &&
      askYesNo(QString::fromStdString(
          Tr({"Änderungen für alle markierten Bauteile übernehmen?", "Apply changes for all selected components ?",
              "Appliquer les modifications à tous les composants sélectionnés ?"})))) {
    // Every field the user changed, the strings included (several resistors
    // get the same new value at once).
    const ComponentFields changed = ChangedFields(before, after);
    // Each other component gets the ChangedFields result instead of the whole record, plus the
    // same alignment as the edited component.
    for (uint16_t other : others) {
      ApplyComponentFields(list, other, changed);
      if (dialog.AlignRequested()) AlignComponentTexts(list, other, true);
    }
  }
  return ComponentDialogOutcome::Applied;
}

}  // namespace lumvek
