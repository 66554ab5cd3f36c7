/*
 * Builds the Excellon drill-output dialog in two columns: format and output options on the left,
 * hole kinds, drilling side and OK/Cancel on the right. The constructor reads a TExcellonOptions
 * record from the settings file with ReadExcellonSettings and shows it with SetOptions. Options
 * reads the controls back into a record, and WriteSettings stores that record with
 * WriteExcellonSettings. Each control's object name matches its member name, so findChild can
 * locate it by that name.
 */
#include "editor/drilldialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/language.h"
#include "output/camsettings.h"

namespace lumvek {

namespace {

QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }

// Creates a captioned radio button or check box, names it and adds it to the layout; one template
// serves both kinds because both take a caption and a parent.
template <typename TButton>
TButton* Add(QLayout* layout, QWidget* parent, const TTriple& caption, const char* name) {
  auto* button = new TButton(Text(caption), parent);
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

}  // namespace

// The settings are only read here; nothing is written until WriteSettings is called.
TLochDlg::TLochDlg(const TIniFile& settings, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text({"Bohrdaten (Excellon)", "Drill data (Excellon)", "Données de perçage (Excellon)"}));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* format = new QGroupBox(Text({"Format", "Format", "Format"}), this);
  auto* formatLayout = new QVBoxLayout(format);
  // The three format buttons share the parent `format`, so they are exclusive with each other,
  // while the side buttons under `side` form a separate exclusive set.
  RB_MM32 = Add<QRadioButton>(formatLayout, format, {"Metrisch 3.2 (000.00)", "Metric 3.2 (000.00)",
                                                     "Métrique 3.2 (000.00)"}, "RB_MM32");
  RB_MM33 = Add<QRadioButton>(formatLayout, format, {"Metrisch 3.3 (000.000)", "Metric 3.3 (000.000)",
                                                     "Métrique 3.3 (000.000)"}, "RB_MM33");
  RB_Zoll = Add<QRadioButton>(formatLayout, format, {"Zoll 2.4 (00.0000)", "Inch 2.4 (00.0000)",
                                                     "Pouces 2.4 (00.0000)"}, "RB_Zoll");
  left->addWidget(format);
  auto* output = new QGroupBox(Text({"Ausgabe", "Output", "Sortie"}), this);
  auto* outputLayout = new QVBoxLayout(output);
  CB_LeadingZero = Add<QCheckBox>(outputLayout, output, {"Führende Nullen löschen", "Delete leading zeros",
                                                         "Supprimer les zéros de tête"}, "CB_LeadingZero");
  cb_MitKomma = Add<QCheckBox>(outputLayout, output, {"Ausgabe mit Dezimalpunkt", "Output with decimal point",
                                                      "Sortie avec point décimal"}, "cb_MitKomma");
  CB_M71 = Add<QCheckBox>(outputLayout, output, {"M71/72 statt METRIC/INCH", "M71/72 instead of METRIC/INCH",
                                                 "M71/72 au lieu de METRIC/INCH"}, "CB_M71");
  CB_NoG90 = Add<QCheckBox>(outputLayout, output, {"G90-Code unterdrücken", "Suppress G90 - code",
                                                   "Supprimer le code G90"}, "CB_NoG90");
  CB_NoComments = Add<QCheckBox>(outputLayout, output, {"Kommentare unterdrücken", "Suppress comments",
                                                        "Supprimer les commentaires"}, "CB_NoComments");
  left->addWidget(output);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* holes = new QGroupBox(Text({"Bohrungen", "Drillings", "Perçages"}), this);
  auto* holesLayout = new QVBoxLayout(holes);
  CB_Bohrungen = Add<QCheckBox>(holesLayout, holes, {"Einfache Bohrungen", "Simple drillings", "Perçages simples"},
                                "CB_Bohrungen");
  CB_Vias = Add<QCheckBox>(holesLayout, holes, {"Durchkontaktierungen", "Through-holes", "Trous métallisés"},
                           "CB_Vias");
  CB_Sortieren = Add<QCheckBox>(holesLayout, holes, {"Bohrungen sortieren", "Sort drillings", "Trier les perçages"},
                                "CB_Sortieren");
  right->addWidget(holes);
  auto* side = new QGroupBox(Text({"Bohrseite", "Drilling side", "Côté de perçage"}), this);
  auto* sideLayout = new QVBoxLayout(side);
  RB_Best = Add<QRadioButton>(sideLayout, side, {"Oben (Standard)", "Top (default)", "Dessus (par défaut)"}, "RB_Best");
  RB_Kupfer = Add<QRadioButton>(sideLayout, side,
                                {"Unten (X gespiegelt, Gerber-kompatibel)", "Bottom (x-mirrored, Gerber comp.)",
                                 "Dessous (miroir X, compatible Gerber)"},
                                "RB_Kupfer");
  RB_Kupfer_HPGL = Add<QRadioButton>(sideLayout, side,
                                     {"Unten (X gespiegelt, HPGL-kompatibel)", "Bottom (x-mirrored, HPGL comp.)",
                                      "Dessous (miroir X, compatible HPGL)"},
                                     "RB_Kupfer_HPGL");
  right->addWidget(side);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The stretch pushes the button box to the bottom of the right column.
  right->addStretch();
  right->addWidget(box);
  layout->addLayout(right);

  // A default-constructed record is filled by ReadExcellonSettings, so the controls open showing
  // the stored options.
  TExcellonOptions options;
  ReadExcellonSettings(settings, options);
  SetOptions(options);
}

TExcellonOptions TLochDlg::Options() const {
  TExcellonOptions o;
  // If no format button is checked the chain falls through to Inch24, so Options always returns
  // one of the three formats.
  o.Format = RB_MM32->isChecked()   ? TDrillFormat::Metric32
             : RB_MM33->isChecked() ? TDrillFormat::Metric33
                                    : TDrillFormat::Inch24;
  // Each check box maps to one field; for example, CB_Bohrungen sets SimpleDrillings, CB_Vias sets
  // ThroughHoles and CB_Sortieren sets Sort.
  o.DeleteLeadingZeros = CB_LeadingZero->isChecked();
  o.DecimalPoint = cb_MitKomma->isChecked();
  o.M71 = CB_M71->isChecked();
  o.SuppressG90 = CB_NoG90->isChecked();
  o.SuppressComments = CB_NoComments->isChecked();
  o.SimpleDrillings = CB_Bohrungen->isChecked();
  o.ThroughHoles = CB_Vias->isChecked();
  // Top is the fallback: with RB_Best checked, or with no side button checked, the side is Top.
  o.Side = RB_Kupfer->isChecked() ? TDrillSide::Bottom
           : RB_Kupfer_HPGL->isChecked() ? TDrillSide::BottomHpgl
                                         : TDrillSide::Top;
  o.Sort = CB_Sortieren->isChecked();
  return o;
}

void TLochDlg::SetOptions(const TExcellonOptions& o) {
  // Checking the matching button unchecks the other buttons in its group box, because radio
  // buttons that share a parent are exclusive.
  RB_MM32->setChecked(o.Format == TDrillFormat::Metric32);
  RB_MM33->setChecked(o.Format == TDrillFormat::Metric33);
  RB_Zoll->setChecked(o.Format == TDrillFormat::Inch24);
  CB_LeadingZero->setChecked(o.DeleteLeadingZeros);
  cb_MitKomma->setChecked(o.DecimalPoint);
  CB_M71->setChecked(o.M71);
  CB_NoG90->setChecked(o.SuppressG90);
  CB_NoComments->setChecked(o.SuppressComments);
  CB_Bohrungen->setChecked(o.SimpleDrillings);
  CB_Vias->setChecked(o.ThroughHoles);
  RB_Best->setChecked(o.Side == TDrillSide::Top);
  RB_Kupfer->setChecked(o.Side == TDrillSide::Bottom);
  RB_Kupfer_HPGL->setChecked(o.Side == TDrillSide::BottomHpgl);
  CB_Sortieren->setChecked(o.Sort);
}

// Saves what the controls show now; OK only calls accept, so storing the options is left to the
// caller through this method.
void TLochDlg::WriteSettings(TIniFile& settings) const { WriteExcellonSettings(Options(), settings); }

}  // namespace lumvek
