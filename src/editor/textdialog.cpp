/*
 * Builds the dialog that edits a stroke-font text and moves its values between the widgets, the
 * TTextDialogValues struct and a text element. SetValues and Values map the struct to and from the
 * widgets, coding weight and style as 0, 1 and 2. The height field, the weight radios and Return
 * in the height field all lead to ApplyHeightLimit, which acts only after SetLimitHeight(true).
 * The free functions copy the same values into and out of a TObjekt, where the rotation is kept in
 * IntC as degrees times 1000.
 */
#include "editor/textdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/aids/lumvekspinedit60.h"
#include "geometry/rounding.h"
#include "geometry/strokefont.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Every caption goes through Tr, which picks one of the three language strings, and comes back as
// a QString.
QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }

QGroupBox* Group(const TTriple& caption, QWidget* parent) { return new QGroupBox(Text(caption), parent); }

// Qt radio buttons are auto-exclusive among siblings, so each caller gives a group box as parent
// to keep weight and style as separate choices.
QRadioButton* Radio(QLayout* layout, const TTriple& caption, QWidget* parent) {
  auto* button = new QRadioButton(Text(caption), parent);
  layout->addWidget(button);
  return button;
}

}  // namespace

TLinienText_Dlg::TLinienText_Dlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Text", "Text", "Texte"}));
  auto* layout = new QVBoxLayout(this);

  auto* textGroup = Group({"Text", "Text", "Texte"}, this);
  auto* textLayout = new QVBoxLayout(textGroup);
  E_Text = new QLineEdit(textGroup);
  E_Text->setMinimumWidth(300);
  textLayout->addWidget(E_Text);
  layout->addWidget(textGroup);

  auto* row = new QHBoxLayout;
  auto* heightGroup = Group({"Höhe (mm)", "Height (mm)", "Hauteur (mm)"}, this);
  auto* heightLayout = new QVBoxLayout(heightGroup);
  SE_Hoehe = new TLumvekSpinEdit60(heightGroup);
  SE_Hoehe->SetMin(0.1);
  SE_Hoehe->SetMax(50.0);
  SE_Hoehe->SetStep(0.1);
  SE_Hoehe->SetNachkommaStellen(1);
  heightLayout->addWidget(SE_Hoehe);
  // Leaving the field re-runs the limit on whatever height was typed.
  SE_Hoehe->OnEditExit = [this] { ApplyHeightLimit(); };
  // The dialog filters the field's key presses so that Return can confirm it (see eventFilter).
  SE_Hoehe->Edit()->installEventFilter(this);
  row->addWidget(heightGroup);

  auto* weightGroup = Group({"Strichstärke", "Width", "Epaisseur"}, this);
  auto* weightLayout = new QVBoxLayout(weightGroup);
  RB_Duenn = Radio(weightLayout, {"&Dünn", "&Thin", "&Clair"}, weightGroup);
  RB_Normal = Radio(weightLayout, {"&Normal", "&Normal", "&Normal"}, weightGroup);
  RB_Dick = Radio(weightLayout, {"&Fett", "&Bold", "&Gras"}, weightGroup);
  // toggled fires for the button turning off as well as the one turning on; the `on` test makes
  // the limit run once per weight change.
  for (QRadioButton* b : {RB_Duenn, RB_Normal, RB_Dick})
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) ApplyHeightLimit();
    });
  row->addWidget(weightGroup);

  auto* styleGroup = Group({"Stil", "Style", "Style"}, this);
  auto* styleLayout = new QVBoxLayout(styleGroup);
  RB_Stil_Eng = Radio(styleLayout, {"Schmal", "Narrow", "Etroit"}, styleGroup);
  RB_Stil_Normal = Radio(styleLayout, {"Normal", "Normal", "Normal"}, styleGroup);
  RB_Stil_Weit = Radio(styleLayout, {"Breit", "Wide", "Large"}, styleGroup);
  row->addWidget(styleGroup);
  layout->addLayout(row);

  auto* row2 = new QHBoxLayout;
  auto* mirrorGroup = Group({"Spiegeln", "Mirror", "Miroir"}, this);
  auto* mirrorLayout = new QVBoxLayout(mirrorGroup);
  CB_Horz = new QCheckBox(Text({"Horizontal", "Horizontal", "Horizontal"}), mirrorGroup);
  CB_Vert = new QCheckBox(Text({"Vertikal", "Vertical", "Vertical"}), mirrorGroup);
  mirrorLayout->addWidget(CB_Horz);
  mirrorLayout->addWidget(CB_Vert);
  row2->addWidget(mirrorGroup);

  auto* angleGroup = Group({"Ausrichtung", "Orientation", "Orientation"}, this);
  auto* angleLayout = new QGridLayout(angleGroup);
  SE_Winkel = new QSpinBox(angleGroup);
  // With wrapping, stepping up from 359° gives 0°.
  SE_Winkel->setRange(0, 359);
  SE_Winkel->setSuffix("°");
  SE_Winkel->setWrapping(true);
  angleLayout->addWidget(SE_Winkel, 0, 0, 1, 4);
  int column = 0;
  for (int angle : {0, 90, 180, 270}) {
    auto* quick = new QPushButton(QString::number(angle) + "°", angleGroup);
    // Quick buttons get names like "B_W90" and fill row 1, columns 0 to 3, below the spin box.
    quick->setObjectName(QString("B_W%1").arg(angle));
    connect(quick, &QPushButton::clicked, this, [this, angle] { SE_Winkel->setValue(angle); });
    angleLayout->addWidget(quick, 1, column++);
  }
  row2->addWidget(angleGroup);

  auto* numberGroup = Group({"Automatisch", "Automatic", "Automatique"}, this);
  // SetNumberingAvailable finds this group by this object name.
  numberGroup->setObjectName("GB_Nummer");
  auto* numberLayout = new QGridLayout(numberGroup);
  CB_WillsteZahl = new QCheckBox(Text({"Nummer anhängen", "Add number", "Ajouter numéro"}), numberGroup);
  SE_Start = new QSpinBox(numberGroup);
  SE_Start->setRange(0, 9999);
  numberLayout->addWidget(CB_WillsteZahl, 0, 0, 1, 2);
  numberLayout->addWidget(new QLabel(Text({"Beginnen bei:", "Start at:", "Démarrer à:"}), numberGroup), 1, 0);
  numberLayout->addWidget(SE_Start, 1, 1);
  row2->addWidget(numberGroup);
  layout->addLayout(row2);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  auto* cancel = box->addButton(Text({"&Abbrechen", "&Cancel", "&Annuler"}), QDialogButtonBox::RejectRole);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(box);

  // Starts from the struct defaults: 20000 units of height, normal weight and style, angle 0,
  // numbering off from 1.
  SetValues({});
}

bool TLinienText_Dlg::eventFilter(QObject* watched, QEvent* event) {
  // Return in the height field confirms the dialog (after the field took the value).
  if (watched == SE_Hoehe->Edit() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The return value is dropped; the call lets the field take the typed text before
      // ApplyHeightLimit reads it through GetWorldUnits.
      SE_Hoehe->GetValue();
      ApplyHeightLimit();
      accept();
      // Returning true keeps the key from reaching the edit field.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Height is set before the weight radio, so a weight change made here triggers ApplyHeightLimit on
// the new height. Any weight or style other than 0 or 2 selects the middle button, e.g. Weight 5
// checks RB_Normal.
void TLinienText_Dlg::SetValues(const TTextDialogValues& v) {
  E_Text->setText(QString::fromStdString(v.Text));
  SE_Hoehe->SetWorldUnits(v.Height);
  (v.Weight == 0 ? RB_Duenn : v.Weight == 2 ? RB_Dick : RB_Normal)->setChecked(true);
  (v.Style == 0 ? RB_Stil_Eng : v.Style == 2 ? RB_Stil_Weit : RB_Stil_Normal)->setChecked(true);
  CB_Horz->setChecked(v.MirrorHorizontal);
  CB_Vert->setChecked(v.MirrorVertical);
  SE_Winkel->setValue(v.RotationDegrees);
  CB_WillsteZahl->setChecked(v.Numbering);
  SE_Start->setValue(v.Start);
}

TTextDialogValues TLinienText_Dlg::Values() const {
  TTextDialogValues v;
  v.Text = E_Text->text().toStdString();
  v.Height = SE_Hoehe->GetWorldUnits();
  // Exactly one radio per group is checked, so these ternaries invert the mapping in SetValues.
  v.Weight = RB_Duenn->isChecked() ? 0 : RB_Dick->isChecked() ? 2 : 1;
  v.Style = RB_Stil_Eng->isChecked() ? 0 : RB_Stil_Weit->isChecked() ? 2 : 1;
  v.MirrorHorizontal = CB_Horz->isChecked();
  v.MirrorVertical = CB_Vert->isChecked();
  v.RotationDegrees = SE_Winkel->value();
  v.Numbering = CB_WillsteZahl->isChecked();
  v.Start = SE_Start->value();
  return v;
}

// Does nothing unless the limit option is on. LimitTextHeight gets the height and the current
// weight, and the field is written only when the result differs, rounded half-even to whole units.
void TLinienText_Dlg::ApplyHeightLimit() {
  if (!limitHeight_) return;
  const int weight = RB_Duenn->isChecked() ? 0 : RB_Dick->isChecked() ? 2 : 1;
  const double height = SE_Hoehe->GetWorldUnits();
  const double limited = LimitTextHeight(height, weight);
  if (limited != height) SE_Hoehe->SetWorldUnits(RoundHalfEven(limited));
}

void TLinienText_Dlg::SetNumberingAvailable(bool available) {
  if (auto* group = findChild<QGroupBox*>("GB_Nummer")) group->setVisible(available);
  // Clearing the box keeps Values().Numbering false while the group is hidden.
  if (!available) CB_WillsteZahl->setChecked(false);
}

// A number of 0 or more is appended as decimal, e.g. "R" with 12 gives "R12"; the default -1
// leaves the string as it is. Rotation is stored times 1000, so 90° becomes 90000.
ObjektPtr MakeDialogText(const TTextDialogValues& v, TPointF position, int layer, int number) {
  std::string text = v.Text;
  if (number >= 0) text += std::to_string(number);
  auto element = NewText(position, text, float(v.Height), float(v.Weight), v.Style, v.MirrorHorizontal,
                         v.MirrorVertical, v.RotationDegrees * 1000, layer);
  // Strokes are built before the element is returned, so the caller gets it ready to draw.
  BuildTextStrokes(*element);
  return element;
}

// Numbering and Start keep their defaults. The rotation is rounded to whole degrees and wrapped:
// IntC 359600 gives 359.6, rounds to 360 and becomes 0.
TTextDialogValues TextDialogValuesOf(const TObjekt& text) {
  TTextDialogValues v;
  v.Text = text.Text;
  v.Height = RoundHalfEven(text.SizeA);
  v.Weight = int(RoundHalfEven(text.SizeB));
  v.Style = text.IntA;
  v.MirrorHorizontal = text.FlagB != 0;
  v.MirrorVertical = text.FlagC != 0;
  v.RotationDegrees = int(RoundHalfEven(text.IntC / 1000.0)) % 360;
  return v;
}

// Inverse of TextDialogValuesOf. LayoutText is run after all fields are set, and ShapeChanged is
// raised so the element's changed shape is noticed.
void ApplyTextDialogValues(TObjekt& text, const TTextDialogValues& v) {
  text.Text = v.Text;
  text.SizeA = float(v.Height);
  text.SizeB = float(v.Weight);
  text.IntA = v.Style;
  text.FlagB = v.MirrorHorizontal;
  text.FlagC = v.MirrorVertical;
  text.IntC = v.RotationDegrees * 1000;
  LayoutText(text, true);
  text.ShapeChanged = 1;
}

}  // namespace lumvek
