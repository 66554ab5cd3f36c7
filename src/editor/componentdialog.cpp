/*
 * Edits a component's name and value texts, their layers and style, and its pick-and-place data in
 * a dialog, then writes the result into an ObjektList. TBezWertDlg builds the form; SetFields
 * loads a TComponentFields, showing an empty optional as empty text or no selection, and Fields
 * reads the widgets back into one. RunComponentDialog connects them to the list: it reads the
 * component, runs the dialog, then either disintegrates the component, does nothing on cancel, or
 * applies the fields. After applying it may align the texts and, if the user agrees, copies only
 * the changed fields to the other selected components.
 */
#include "editor/componentdialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/aids/lumvekspinedit60.h"
#include "geometry/rounding.h"
#include "model/language.h"
#include "model/textalignment.h"

namespace lumvek {

namespace {

// Tr picks the entry of the triple for the current language.
QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }

// Item data holds these layer ids in the same order as the names in LayerBox, so SelectData and
// SelectedData match by layer id, not by index.
constexpr int LayerChoices[] = {LayerC1, LayerS1, LayerC2, LayerS2, LayerO};

QComboBox* LayerBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // When LanguageIndex() is 0 the first name of each pair is shown; the stored layer ids are the
  // same for every language.
  const bool german = LanguageIndex() == 0;
  const char* names[] = {german ? "K1" : "C1", german ? "B1" : "S1", german ? "K2" : "C2", german ? "B2" : "S2",
                         german ? "U" : "O"};
  for (int i = 0; i < 5; ++i) box->addItem(names[i], LayerChoices[i]);
  return box;
}

TLumvekSpinEdit60* Field(QWidget* parent, double min, double max, double step, int decimals) {
  auto* field = new TLumvekSpinEdit60(parent);
  field->SetMin(min);
  field->SetMax(max);
  field->SetStep(step);
  field->SetNachkommaStellen(decimals);
  return field;
}

void SelectData(QComboBox* box, const std::optional<int>& value) {
  // A missing value, or a value not among the items (findData gives -1), leaves the box without a
  // selection.
  box->setCurrentIndex(value ? box->findData(*value) : -1);
}

std::optional<int> SelectedData(const QComboBox* box) {
  // No selection reads back as nullopt, so a mixed value stays unset rather than becoming layer 0.
  return box->currentIndex() < 0 ? std::nullopt : std::optional<int>(box->currentData().toInt());
}

}  // namespace

TBezWertDlg::TBezWertDlg(TUnitSetting& unit, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Bauteil", "Component", "Composant"}));
  // Replaceable question used before disintegrating; the default returns true only for Ok.
  AskOkCancel = [this](const QString& q) {
    return QMessageBox::question(this, "Lumvek", q, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
  auto* layout = new QVBoxLayout(this);
  auto* texts = new QGridLayout;
  E_Bez = new QLineEdit(this);
  E_Wert = new QLineEdit(this);
  E_Bez->setPlaceholderText("R1");
  E_Wert->setPlaceholderText("4k7");
  CB_Layer_Bez = LayerBox(this);
  CB_Layer_Wert = LayerBox(this);
  CB_Bez = new QCheckBox(Text({"sichtbar", "visible", "visible"}), this);
  CB_Wert = new QCheckBox(Text({"sichtbar", "visible", "visible"}), this);
  texts->addWidget(new QLabel("ID:", this), 0, 0);
  texts->addWidget(E_Bez, 0, 1);
  texts->addWidget(CB_Layer_Bez, 0, 2);
  texts->addWidget(CB_Bez, 0, 3);
  texts->addWidget(new QLabel(Text({"Wert:", "Value:", "Valeur :"}), this), 1, 0);
  texts->addWidget(E_Wert, 1, 1);
  texts->addWidget(CB_Layer_Wert, 1, 2);
  texts->addWidget(CB_Wert, 1, 3);
  layout->addLayout(texts);

  auto* style = new QFormLayout;
  // Text height from 0.1 to 50 in steps of 0.1 with two decimals, shown in the unit chosen by the
  // unit setting.
  SE_Texthoehe = Field(this, 0.1, 50, 0.1, 2);
  SE_Texthoehe->SetMitEinheit(true);
  SE_Texthoehe->FollowUnitSetting(&unit);
  CB_TextStil = new QComboBox(this);
  // The item index 0 to 2 is what Fields stores as Style; the weight box below works the same way
  // for Weight.
  CB_TextStil->addItems({Text({"Schmal", "Narrow", "Etroit"}), Text({"Normal", "Normal", "Normal"}),
                         Text({"Breit", "Wide", "Large"})});
  CB_TextStaerke = new QComboBox(this);
  CB_TextStaerke->addItems({Text({"Dünn", "Thin", "Fin"}), Text({"Normal", "Normal", "Normal"}),
                            Text({"Fett", "Bold", "Gras"})});
  style->addRow(Text({"Texthöhe:", "Text height:", "Hauteur du texte :"}), SE_Texthoehe);
  style->addRow(Text({"Stil:", "Style:", "Style :"}), CB_TextStil);
  style->addRow(Text({"Strichstärke:", "Weight:", "Epaisseur :"}), CB_TextStaerke);
  E_Kommentar = new QLineEdit(this);
  E_Package = new QLineEdit(this);
  style->addRow(Text({"Kommentar", "Comment", "Commentaire"}), E_Kommentar);
  style->addRow(Text({"Gehäuse:", "Package:", "Boîtier :"}), E_Package);
  layout->addLayout(style);

  auto* pick = new QGroupBox(this);
  auto* pickLayout = new QGridLayout(pick);
  CB_PickPlaceData = new QCheckBox(Text({"Pick+Place-Daten verwenden", "Use Pick+ Place Data",
                                         "Utiliser les données Pick+Place"}),
                                   pick);
  // Each toggle of the checkbox enables or disables the pick-and-place fields.
  connect(CB_PickPlaceData, &QCheckBox::toggled, this, [this] { UpdatePickPlaceEnabled(); });
  pickLayout->addWidget(CB_PickPlaceData, 0, 0, 1, 4);
  SE_Rotation = Field(pick, -360, 360, 1, 1);
  pickLayout->addWidget(new QLabel(Text({"Drehung:", "Rotation:", "Rotation :"}), pick), 1, 0);
  pickLayout->addWidget(SE_Rotation, 1, 1);
  auto* quick = new QHBoxLayout;
  for (int angle : {0, 90, 180, 270}) {
    auto* b = new QPushButton(QString::number(angle) + "°", pick);
    // Each quick button just sets the rotation field to its angle.
    connect(b, &QPushButton::clicked, this, [this, angle] { SE_Rotation->SetValue(angle); });
    quick->addWidget(b);
  }
  pickLayout->addLayout(quick, 1, 2, 1, 2);
  // The index of the checked radio button is the Centre value.
  const TTriple centres[3] = {{"Mitte Kupfer", "Center Copper", "Centre cuivre"},
                              {"Mitte Bestückung", "Center Silkscreen", "Centre sérigraphie"},
                              {"Mitte Kupfer+ Bestückung", "Center Copper+ Silk", "Centre cuivre+ sérigraphie"}};
  for (int i = 0; i < 3; ++i) {
    RB_Centre[i] = new QRadioButton(Text(centres[i]), pick);
    pickLayout->addWidget(RB_Centre[i], 2 + i, 0, 1, 4);
  }
  SE_OffsetX = Field(pick, -1000, 1000, 0.1, 2);
  SE_OffsetY = Field(pick, -1000, 1000, 0.1, 2);
  for (TLumvekSpinEdit60* f : {SE_OffsetX, SE_OffsetY}) {
    f->SetMitEinheit(true);
    f->FollowUnitSetting(&unit);
  }
  pickLayout->addWidget(new QLabel("X-Offset:", pick), 5, 0);
  pickLayout->addWidget(SE_OffsetX, 5, 1);
  pickLayout->addWidget(new QLabel("Y-Offset:", pick), 5, 2);
  pickLayout->addWidget(SE_OffsetY, 5, 3);
  auto* zero = new QPushButton("0/0", pick);
  connect(zero, &QPushButton::clicked, this, [this] {
    SE_OffsetX->SetValue(0);
    SE_OffsetY->SetValue(0);
  });
  pickLayout->addWidget(zero, 6, 3);
  layout->addWidget(pick);

  auto* buttons = new QHBoxLayout;
  B_Ausrichten = new QPushButton(Text({"Text automatisch ausrichten", "Align text automatically",
                                       "Aligner le texte automatiquement"}),
                                 this);
  // Only a flag is set and the dialog stays open; RunComponentDialog reads it after an accepted
  // exit.
  connect(B_Ausrichten, &QPushButton::clicked, this, [this] { alignRequested_ = true; });
  B_Aufloesen = new QPushButton(Text({"Bauteil auflösen", "Disintegrate Component", "Dissocier le composant"}), this);
  connect(B_Aufloesen, &QPushButton::clicked, this, [this] {
    const QString question = Text({"Soll das Bauteil wirklich aufgelöst werden?\rAlle Bauteildaten wie Name oder Wert "
                                   "gehen verloren.",
                                   "Do you really want to break up the component ?\rAll component data like name or "
                                   "value will be lost.",
                                   "Voulez-vous vraiment dissocier le composant ?\rToutes les données du composant "
                                   "comme le nom ou la valeur seront perdues."});
    // The custom result code Disintegrate closes the dialog only when the question is confirmed;
    // RunComponentDialog checks this code before Accepted.
    if (AskOkCancel(question)) done(Disintegrate);
  });
  buttons->addWidget(B_Ausrichten);
  buttons->addWidget(B_Aufloesen);
  buttons->addStretch();
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  buttons->addWidget(box);
  layout->addLayout(buttons);

  // Defaults for a new dialog: height 13000 units, middle style and weight, both texts visible on
  // layer S1; every other field is unset.
  TComponentFields defaults;
  defaults.Height = 13000;
  defaults.Style = 1;
  defaults.Weight = 1;
  defaults.IdVisible = defaults.ValueVisible = true;
  defaults.IdLayer = defaults.ValueLayer = LayerS1;
  SetFields(defaults);
}

void TBezWertDlg::SetFields(const TComponentFields& f) {
  // The align request is cleared on each load so it never carries over from an earlier edit.
  alignRequested_ = false;
  E_Bez->setText(QString::fromStdString(f.Id.value_or("")));
  E_Wert->setText(QString::fromStdString(f.Value.value_or("")));
  SelectData(CB_Layer_Bez, f.IdLayer);
  SelectData(CB_Layer_Wert, f.ValueLayer);
  CB_Bez->setChecked(f.IdVisible.value_or(true));
  CB_Wert->setChecked(f.ValueVisible.value_or(true));
  // A missing height leaves the field empty, which Fields reads back as no height.
  if (f.Height)
    SE_Texthoehe->SetWorldUnits(*f.Height);
  else
    SE_Texthoehe->SetText("");
  // An unset style or weight gives index -1, that is, no selection.
  CB_TextStil->setCurrentIndex(f.Style.value_or(-1));
  CB_TextStaerke->setCurrentIndex(f.Weight.value_or(-1));
  E_Kommentar->setText(QString::fromStdString(f.Comment.value_or("")));
  E_Package->setText(QString::fromStdString(f.Package.value_or("")));
  SE_Rotation->SetValue(f.Rotation.value_or(0));
  // Out-of-range values still pick a button: Centre 5 selects the last one, -1 the first.
  RB_Centre[std::clamp(f.Centre.value_or(0), 0, 2)]->setChecked(true);
  SE_OffsetX->SetWorldUnits(f.OffsetX.value_or(0));
  SE_OffsetY->SetWorldUnits(f.OffsetY.value_or(0));
  CB_PickPlaceData->setChecked(f.UsePickPlace.value_or(false));
  // Called directly because setChecked emits no toggled signal when the state does not change.
  UpdatePickPlaceEnabled();
}

TComponentFields TBezWertDlg::Fields() const {
  TComponentFields f;
  // Text fields are always set, even when empty, so empty text reads back as an empty string and
  // not as unset.
  f.Id = E_Bez->text().toStdString();
  f.Value = E_Wert->text().toStdString();
  f.IdLayer = SelectedData(CB_Layer_Bez);
  f.ValueLayer = SelectedData(CB_Layer_Wert);
  f.IdVisible = CB_Bez->isChecked();
  f.ValueVisible = CB_Wert->isChecked();
  // Height is read only when the field has non-blank text; Style and Weight only when an item is
  // selected.
  if (!SE_Texthoehe->GetText().trimmed().isEmpty()) f.Height = SE_Texthoehe->GetWorldUnits();
  if (CB_TextStil->currentIndex() >= 0) f.Style = CB_TextStil->currentIndex();
  if (CB_TextStaerke->currentIndex() >= 0) f.Weight = CB_TextStaerke->currentIndex();
  f.Comment = E_Kommentar->text().toStdString();
  f.Package = E_Package->text().toStdString();
  f.Rotation = SE_Rotation->GetValue();
  // Centre stays unset if no radio button is checked.
  for (int i = 0; i < 3; ++i)
    if (RB_Centre[i]->isChecked()) f.Centre = i;
  f.OffsetX = SE_OffsetX->GetWorldUnits();
  f.OffsetY = SE_OffsetY->GetWorldUnits();
  f.UsePickPlace = CB_PickPlaceData->isChecked();
  return f;
}

void TBezWertDlg::SetDisintegrateAvailable(bool available) { B_Aufloesen->setEnabled(available); }

void TBezWertDlg::UpdatePickPlaceEnabled() {
  const bool on = CB_PickPlaceData->isChecked();
  SE_Rotation->setEnabled(on);
  for (QRadioButton* b : RB_Centre) b->setEnabled(on);
  SE_OffsetX->setEnabled(on);
  SE_OffsetY->setEnabled(on);
}

TComponentDialogOutcome RunComponentDialog(TBezWertDlg& dialog, ObjektList& list, uint16_t component, bool existing,
                                           const std::function<bool(const QString&)>& askYesNo) {
  // The state before editing is kept so ChangedFields can later tell which fields the user
  // changed.
  const TComponentFields before = ReadComponentFields(list, component);
  dialog.SetFields(before);
  // Disintegrating is offered only for a component that already exists.
  dialog.SetDisintegrateAvailable(existing);
  const int result = dialog.exec();
  if (result == TBezWertDlg::Disintegrate) {
    DisintegrateComponent(list, component);
    return TComponentDialogOutcome::Disintegrated;
  }
  if (result != QDialog::Accepted) return TComponentDialogOutcome::Cancelled;
  const TComponentFields after = dialog.Fields();
  ApplyComponentFields(list, component, after);
  // Alignment runs after the new fields are applied, so it uses the new texts.
  if (dialog.AlignRequested()) AlignComponentTexts(list, component, true);
  const std::vector<uint16_t> others = OtherSelectedComponents(list, component);
  // The question is asked only when other components are selected.
  if (!others.empty() &&
      askYesNo(QString::fromStdString(Tr({"Änderungen für alle markierten Bauteile übernehmen?",
                                          "Apply changes for all selected components ?",
                                          "Appliquer les modifications à tous les composants sélectionnés ?"})))) {
    // Every field the user changed, the strings included (several resistors
    // get the same new value at once).
    const TComponentFields changed = ChangedFields(before, after);
    for (uint16_t other : others) {
      // Each other component gets only the changed fields and, when requested, the same text
      // alignment.
      ApplyComponentFields(list, other, changed);
      if (dialog.AlignRequested()) AlignComponentTexts(list, other, true);
    }
  }
  return TComponentDialogOutcome::Applied;
}

}  // namespace lumvek
