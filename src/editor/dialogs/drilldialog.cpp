/*
 * Shows the Excellon drill output settings and converts between its widgets and an ExcellonOptions
 * record. The constructor reads the record from the settings and shows it with SetOptions. Options
 * reads the widgets back into a record, and WriteSettings stores that record; this dialog writes
 * the settings nowhere else.
 */
#include "editor/dialogs/drilldialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/aids/standardbuttons.h"
#include "model/language.h"
#include "output/camsettings.h"

namespace lumvek {

namespace {

QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }

// Creates a widget of the given type with a translated caption and an object name, adds it to the
// layout and returns it. Any button type whose constructor takes a text and a parent will do.
template <typename ToolbarButton>
ToolbarButton* Add(QLayout* layout, QWidget* parent, const Triple& caption, const char* name) {
  auto* button = new ToolbarButton(Text(caption), parent);
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

}  // namespace

// Format and output options go on the left; drillings, drilling side and OK/Cancel go on the
// right.
DrillDialog::DrillDialog(const IniFile& settings, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Bohrdaten (Excellon)", "Drill data (Excellon)", "Données de perçage (Excellon)"}));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  // Radio buttons are exclusive only among siblings, and the format and side buttons sit in
  // separate group boxes, so one format and one side can be checked together.
  auto* format = new QGroupBox(Text({"Format", "Format", "Format"}), this);
  auto* formatLayout = new QVBoxLayout(format);
  Metric32Button =
      Add<QRadioButton>(formatLayout, format, {"Metrisch 3.2 (000.00)", "Metric 3.2 (000.00)", "Métrique 3.2 (000.00)"},
                        "Metric32Button");
  Metric33Button =
      Add<QRadioButton>(formatLayout, format,
                        {"Metrisch 3.3 (000.000)", "Metric 3.3 (000.000)", "Métrique 3.3 (000.000)"}, "Metric33Button");
  InchButton = Add<QRadioButton>(formatLayout, format,
                                 {"Zoll 2.4 (00.0000)", "Inch 2.4 (00.0000)", "Pouces 2.4 (00.0000)"}, "InchButton");
  left->addWidget(format);
  auto* output = new QGroupBox(Text({"Ausgabe", "Output", "Sortie"}), this);
  auto* outputLayout = new QVBoxLayout(output);
  // The object names let each option be found by name, for example with findChild.
  LeadingZerosBox = Add<QCheckBox>(outputLayout, output,
                                   {"Führende Nullen löschen", "Delete leading zeros", "Supprimer les zéros de tête"},
                                   "LeadingZerosBox");
  DecimalPointBox = Add<QCheckBox>(
      outputLayout, output, {"Ausgabe mit Dezimalpunkt", "Output with decimal point", "Sortie avec point décimal"},
      "DecimalPointBox");
  M71Box = Add<QCheckBox>(
      outputLayout, output,
      {"M71/72 statt METRIC/INCH", "M71/72 instead of METRIC/INCH", "M71/72 au lieu de METRIC/INCH"}, "M71Box");
  NoG90Box = Add<QCheckBox>(outputLayout, output,
                            {"G90-Code unterdrücken", "Suppress G90 - code", "Supprimer le code G90"}, "NoG90Box");
  NoCommentsBox =
      Add<QCheckBox>(outputLayout, output,
                     {"Kommentare unterdrücken", "Suppress comments", "Supprimer les commentaires"}, "NoCommentsBox");
  left->addWidget(output);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* holes = new QGroupBox(Text({"Bohrungen", "Drillings", "Perçages"}), this);
  auto* holesLayout = new QVBoxLayout(holes);
  SimpleDrillingsBox = Add<QCheckBox>(
      holesLayout, holes, {"Einfache Bohrungen", "Simple drillings", "Perçages simples"}, "SimpleDrillingsBox");
  // This box holds the through-hole option of ExcellonOptions.
  ViasBox =
      Add<QCheckBox>(holesLayout, holes, {"Durchkontaktierungen", "Through-holes", "Trous métallisés"}, "ViasBox");
  SortBox =
      Add<QCheckBox>(holesLayout, holes, {"Bohrungen sortieren", "Sort drillings", "Trier les perçages"}, "SortBox");
  right->addWidget(holes);
  auto* side = new QGroupBox(Text({"Bohrseite", "Drilling side", "Côté de perçage"}), this);
  auto* sideLayout = new QVBoxLayout(side);
  TopSideButton =
      Add<QRadioButton>(sideLayout, side, {"Oben (Standard)", "Top (default)", "Dessus (par défaut)"}, "TopSideButton");
  BottomSideButton = Add<QRadioButton>(sideLayout, side,
                                       {"Unten (X gespiegelt, Gerber-kompatibel)", "Bottom (x-mirrored, Gerber comp.)",
                                        "Dessous (miroir X, compatible Gerber)"},
                                       "BottomSideButton");
  BottomHpglButton = Add<QRadioButton>(sideLayout, side,
                                       {"Unten (X gespiegelt, HPGL-kompatibel)", "Bottom (x-mirrored, HPGL comp.)",
                                        "Dessous (miroir X, compatible HPGL)"},
                                       "BottomHpglButton");
  right->addWidget(side);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*box);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The stretch pushes OK/Cancel to the bottom of the right column.
  right->addStretch();
  right->addWidget(box);
  layout->addLayout(right);

  // The options start default-constructed, ReadExcellonSettings fills them from the settings, and
  // then they are shown.
  ExcellonOptions options;
  ReadExcellonSettings(settings, options);
  SetOptions(options);
}

ExcellonOptions DrillDialog::Options() const {
  ExcellonOptions o;
  // When neither metric button is checked the format is inch 2.4, so InchButton itself is never
  // read.
  o.Format = Metric32Button->isChecked()   ? DrillFormat::Metric32
             : Metric33Button->isChecked() ? DrillFormat::Metric33
                                           : DrillFormat::Inch24;
  o.DeleteLeadingZeros = LeadingZerosBox->isChecked();
  o.DecimalPoint = DecimalPointBox->isChecked();
  o.M71 = M71Box->isChecked();
  o.SuppressG90 = NoG90Box->isChecked();
  o.SuppressComments = NoCommentsBox->isChecked();
  o.SimpleDrillings = SimpleDrillingsBox->isChecked();
  o.ThroughHoles = ViasBox->isChecked();
  // The side likewise falls back to Top when neither bottom button is checked.
  o.Side = BottomSideButton->isChecked()   ? DrillSide::Bottom
           : BottomHpglButton->isChecked() ? DrillSide::BottomHpgl
                                           : DrillSide::Top;
  o.Sort = SortBox->isChecked();
  return o;
}

void DrillDialog::SetOptions(const ExcellonOptions& o) {
  // The button matching the record's value is checked, which unchecks the others in its group, so
  // each group shows the record whatever was checked before.
  Metric32Button->setChecked(o.Format == DrillFormat::Metric32);
  Metric33Button->setChecked(o.Format == DrillFormat::Metric33);
  InchButton->setChecked(o.Format == DrillFormat::Inch24);
  LeadingZerosBox->setChecked(o.DeleteLeadingZeros);
  DecimalPointBox->setChecked(o.DecimalPoint);
  M71Box->setChecked(o.M71);
  NoG90Box->setChecked(o.SuppressG90);
  NoCommentsBox->setChecked(o.SuppressComments);
  SimpleDrillingsBox->setChecked(o.SimpleDrillings);
  ViasBox->setChecked(o.ThroughHoles);
  TopSideButton->setChecked(o.Side == DrillSide::Top);
  BottomSideButton->setChecked(o.Side == DrillSide::Bottom);
  BottomHpglButton->setChecked(o.Side == DrillSide::BottomHpgl);
  SortBox->setChecked(o.Sort);
}

// Writes the options as the widgets show them now, not as they were read in the constructor.
void DrillDialog::WriteSettings(IniFile& settings) const { WriteExcellonSettings(Options(), settings); }

}  // namespace lumvek
