/*
 * Lays out the text dialog as grouped controls and converts between those controls, a
 * TextDialogValues record and text elements. SetValues and Values move the record into and out of
 * the controls. TextDialogValuesOf, MakeDialogText and ApplyTextDialogValues move it to and from
 * an Element, whose rotation is held in thousandths of a degree. Leaving the height field,
 * checking a weight button or pressing Return in the height field runs ApplyHeightLimit, which
 * acts only after SetLimitHeight(true).
 */
#include "editor/dialogs/textdialog.h"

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

#include "editor/aids/unitspinedit.h"
#include "geometry/strokefont.h"
#include "model/language.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }

QGroupBox* Group(const Triple& caption, QWidget* parent) { return new QGroupBox(Text(caption), parent); }

QRadioButton* Radio(QLayout* layout, const Triple& caption, QWidget* parent) {
  auto* button = new QRadioButton(Text(caption), parent);
  layout->addWidget(button);
  return button;
}

}  // namespace

TextDialog::TextDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Text", "Text", "Texte"}));
  auto* layout = new QVBoxLayout(this);

  auto* textGroup = Group({"Text", "Text", "Texte"}, this);
  auto* textLayout = new QVBoxLayout(textGroup);
  TextEdit = new QLineEdit(textGroup);
  TextEdit->setMinimumWidth(300);
  textLayout->addWidget(TextEdit);
  layout->addWidget(textGroup);

  auto* row = new QHBoxLayout;
  auto* heightGroup = Group({"Höhe (mm)", "Height (mm)", "Hauteur (mm)"}, this);
  auto* heightLayout = new QVBoxLayout(heightGroup);
  HeightEdit = new UnitSpinEdit(heightGroup);
  HeightEdit->SetMin(0.1);
  HeightEdit->SetMax(50.0);
  HeightEdit->SetStep(0.1);
  HeightEdit->SetDecimals(1);
  heightLayout->addWidget(HeightEdit);
  heightLayout->addStretch();  // the field in line with the first choice of the groups beside it
  // Runs when editing of the field ends, so a typed height is checked against the current weight
  // straight away.
  HeightEdit->OnEditExit = [this] { ApplyHeightLimit(); };
  // The dialog filters the inner editor's key presses so that eventFilter can catch Return there.
  HeightEdit->Edit()->installEventFilter(this);
  row->addWidget(heightGroup);

  auto* weightGroup = Group({"Strichstärke", "Width", "Epaisseur"}, this);
  auto* weightLayout = new QVBoxLayout(weightGroup);
  ThinButton = Radio(weightLayout, {"&Dünn", "&Thin", "&Clair"}, weightGroup);
  NormalWeightButton = Radio(weightLayout, {"&Normal", "&Normal", "&Normal"}, weightGroup);
  BoldButton = Radio(weightLayout, {"&Fett", "&Bold", "&Gras"}, weightGroup);
  // Only the button being switched on reacts, because the button switched off also emits
  // toggled(false), which would otherwise apply the limit a second time.
  for (QRadioButton* b : {ThinButton, NormalWeightButton, BoldButton})
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) ApplyHeightLimit();
    });
  row->addWidget(weightGroup);

  auto* styleGroup = Group({"Stil", "Style", "Style"}, this);
  auto* styleLayout = new QVBoxLayout(styleGroup);
  NarrowButton = Radio(styleLayout, {"Schmal", "Narrow", "Etroit"}, styleGroup);
  NormalStyleButton = Radio(styleLayout, {"Normal", "Normal", "Normal"}, styleGroup);
  WideButton = Radio(styleLayout, {"Breit", "Wide", "Large"}, styleGroup);
  row->addWidget(styleGroup);
  layout->addLayout(row);

  auto* row2 = new QHBoxLayout;
  auto* mirrorGroup = Group({"Spiegeln", "Mirror", "Miroir"}, this);
  auto* mirrorLayout = new QVBoxLayout(mirrorGroup);
  MirrorHorizontalBox = new QCheckBox(Text({"Horizontal", "Horizontal", "Horizontal"}), mirrorGroup);
  MirrorVerticalBox = new QCheckBox(Text({"Vertikal", "Vertical", "Vertical"}), mirrorGroup);
  mirrorLayout->addWidget(MirrorHorizontalBox);
  mirrorLayout->addWidget(MirrorVerticalBox);
  row2->addWidget(mirrorGroup);

  auto* angleGroup = Group({"Ausrichtung", "Orientation", "Orientation"}, this);
  auto* angleLayout = new QGridLayout(angleGroup);
  AngleEdit = new QSpinBox(angleGroup);
  // With wrapping on, stepping up from 359 goes to 0 and stepping down from 0 goes to 359.
  AngleEdit->setRange(0, 359);
  AngleEdit->setSuffix("°");
  AngleEdit->setWrapping(true);
  angleLayout->addWidget(AngleEdit, 0, 0, 1, 4);
  int column = 0;
  for (int angle : {0, 90, 180, 270}) {
    auto* quick = new QPushButton(QString::number(angle) + "°", angleGroup);
    // Gives each quick button a distinct name such as "AngleButton90", so it can be found with
    // findChild.
    quick->setObjectName(QString("AngleButton%1").arg(angle));
    connect(quick, &QPushButton::clicked, this, [this, angle] { AngleEdit->setValue(angle); });
    angleLayout->addWidget(quick, 1, column++);
  }
  row2->addWidget(angleGroup);

  auto* numberGroup = Group({"Automatisch", "Automatic", "Automatique"}, this);
  // SetNumberingAvailable looks the group up by this name, so the two strings must match.
  numberGroup->setObjectName("NumberingGroup");
  auto* numberLayout = new QGridLayout(numberGroup);
  NumberingBox = new QCheckBox(Text({"Nummer anhängen", "Add number", "Ajouter numéro"}), numberGroup);
  NumberStartEdit = new QSpinBox(numberGroup);
  NumberStartEdit->setRange(0, 9999);
  numberLayout->addWidget(NumberingBox, 0, 0, 1, 2);
  numberLayout->addWidget(new QLabel(Text({"Beginnen bei:", "Start at:", "Démarrer à:"}), numberGroup), 1, 0);
  numberLayout->addWidget(NumberStartEdit, 1, 1);
  row2->addWidget(numberGroup);
  layout->addLayout(row2);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // Cancel is added separately with a translated caption and is wired straight to reject, not
  // through the box's rejected signal.
  auto* cancel = box->addButton(Text({"&Abbrechen", "&Cancel", "&Annuler"}), QDialogButtonBox::RejectRole);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(box);

  // Starts from the defaults: empty text, height 20000 units, normal weight and style, no
  // mirroring, angle 0, numbering off starting at 1.
  SetValues({});
}

bool TextDialog::eventFilter(QObject* watched, QEvent* event) {
  // Return in the height field confirms the dialog (after the field took the value).
  if (watched == HeightEdit->Edit() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // GetValue makes the field take the typed text before ApplyHeightLimit reads the height;
      // returning true stops the key from going any further.
      HeightEdit->GetValue();
      ApplyHeightLimit();
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TextDialog::SetValues(const TextDialogValues& v) {
  TextEdit->setText(QString::fromStdString(v.Text));
  HeightEdit->SetWorldUnits(v.Height);
  (v.Weight == 0 ? ThinButton : v.Weight == 2 ? BoldButton : NormalWeightButton)->setChecked(true);
  (v.Style == 0 ? NarrowButton : v.Style == 2 ? WideButton : NormalStyleButton)->setChecked(true);
  MirrorHorizontalBox->setChecked(v.MirrorHorizontal);
  MirrorVerticalBox->setChecked(v.MirrorVertical);
  AngleEdit->setValue(v.RotationDegrees);
  NumberingBox->setChecked(v.Numbering);
  NumberStartEdit->setValue(v.Start);
}

TextDialogValues TextDialog::Values() const {
  TextDialogValues v;
  v.Text = TextEdit->text().toStdString();
  v.Height = HeightEdit->GetWorldUnits();
  // Testing the buttons in this order maps back to 0, 1 or 2, so Values never returns a weight or
  // style outside that range, even if SetValues received one.
  v.Weight = ThinButton->isChecked() ? 0 : BoldButton->isChecked() ? 2 : 1;
  v.Style = NarrowButton->isChecked() ? 0 : WideButton->isChecked() ? 2 : 1;
  v.MirrorHorizontal = MirrorHorizontalBox->isChecked();
  v.MirrorVertical = MirrorVerticalBox->isChecked();
  v.RotationDegrees = AngleEdit->value();
  v.Numbering = NumberingBox->isChecked();
  v.Start = NumberStartEdit->value();
  return v;
}

void TextDialog::ApplyHeightLimit() {
  if (!limitHeight_) return;
  // Uses the same weight mapping as Values.
  const int weight = ThinButton->isChecked() ? 0 : BoldButton->isChecked() ? 2 : 1;
  const double height = HeightEdit->GetWorldUnits();
  const double limited = LimitTextHeight(height, weight);
  // Writes back only when the limit changed the value, so a height already within the limit is not
  // rewritten through the rounding.
  if (limited != height) HeightEdit->SetWorldUnits(RoundHalfEven(limited));
}

void TextDialog::SetNumberingAvailable(bool available) {
  if (auto* group = findChild<QGroupBox*>("NumberingGroup")) group->setVisible(available);
  // Unchecking the box while the group is hidden stops Values from reporting numbering that the
  // user cannot see.
  if (!available) NumberingBox->setChecked(false);
}

ElementPtr MakeDialogText(const TextDialogValues& v, PointF position, int layer, int number) {
  std::string text = v.Text;
  // The default -1, like any negative number, appends nothing; 0 and above are appended as decimal
  // digits, so "R" with 12 gives "R12".
  if (number >= 0) text += std::to_string(number);
  // Rotation goes to the element in thousandths of a degree: 90 becomes 90000.
  auto element = NewText(position, text, float(v.Height), float(v.Weight), v.Style, v.MirrorHorizontal,
                         v.MirrorVertical, v.RotationDegrees * 1000, layer);
  // The strokes are built before returning, so the caller receives an element that already has its
  // glyph strokes.
  BuildTextStrokes(*element);
  return element;
}

TextDialogValues TextDialogValuesOf(const Element& text) {
  TextDialogValues v;
  v.Text = text.Text;
  v.Height = RoundHalfEven(text.TextHeight());
  v.Weight = int(RoundHalfEven(text.TextWeight()));
  v.Style = text.TextStyle();
  v.MirrorHorizontal = text.MirroredHorizontally();
  v.MirrorVertical = text.MirroredVertically();
  // Converts back to whole degrees and folds 360 to 0: 90000 gives 90 and 360000 gives 0.
  v.RotationDegrees = int(RoundHalfEven(text.TextRotation() / 1000.0)) % 360;
  // Numbering and Start keep their defaults, off and 1.
  return v;
}

void ApplyTextDialogValues(Element& text, const TextDialogValues& v) {
  text.Text = v.Text;
  text.SetTextHeight(float(v.Height));
  text.SetTextWeight(float(v.Weight));
  text.SetTextStyle(v.Style);
  text.SetMirroredHorizontally(v.MirrorHorizontal);
  text.SetMirroredVertically(v.MirrorVertical);
  text.SetTextRotation(v.RotationDegrees * 1000);
  // Layout runs once, after every field is set, so it uses the new height, weight, style,
  // mirroring and rotation together.
  LayoutText(text, true);
}

}  // namespace lumvek
