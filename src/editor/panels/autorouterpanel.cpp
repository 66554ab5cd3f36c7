/*
 * Builds the autorouter panel from stored settings and keeps its routing-grid line current. An
 * edit in either length field, a toggle of the grid box, a unit change or a new editor grid each
 * call RefreshGrid. RefreshGrid reads the controls back through Settings, asks RouterPitch for the
 * pitch and formats it with RouterGridText. The panel subscribes to the unit setting in its
 * constructor and unsubscribes in its destructor, so that setting must outlive it. ShowStatus
 * writes into the progress bar's format string, which is also where StatusText reads it back.
 */
#include "editor/panels/autorouterpanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

#include "check/autorouter.h"
#include "check/routermessages.h"
#include "editor/aids/unitspinedit.h"
#include "edit/unitsetting.h"
#include "model/language.h"
#include "model/numbertext.h"

namespace lumvek {

namespace {

// Both length fields get the same range and step, and take their starting value in world units.
UnitSpinEdit* LengthField(QWidget* parent, int32_t value) {
  auto* field = new UnitSpinEdit(parent);
  field->SetDecimals(2);
  field->SetMin(0.05);
  field->SetMax(9.99);
  field->SetStep(0.01);
  field->SetWorldUnits(value);
  return field;
}

QString Text(const Triple& words) { return QString::fromStdString(Tr(words)); }

}  // namespace

// Example: a pitch of 12700 in mil gives 50, which is above 10, so two decimals and the unit "
// mil". In mm it gives 1.27, kept to five decimals. Rounding by 10 to the power of decimals before
// GeneralText drops digits past that precision.
std::string RouterGridText(double pitch, bool mil) {
  const double value = mil ? pitch / 254.0 : pitch / 10000.0;
  const int decimals = mil ? (value > 10 ? 2 : 3) : 5;
  const double factor = std::pow(10.0, decimals);
  return Tr({"Raster für Autorouter:", "Grid for Autoroute:", "Grille pour l'autorouteur :"}) + " " +
         GeneralText(std::round(value * factor) / factor, 8) + (mil ? " mil" : " mm");
}

AutorouterPanel::AutorouterPanel(UnitSetting& unit, const AutorouterSettings& settings, QWidget* parent)
    : QWidget(parent), unit_(unit) {
  setObjectName("AutorouterPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(new QLabel(Text({"Leiterbahnbreite:", "Track width:", "Largeur de piste :"}), this));
  WidthEdit = LengthField(this, settings.Width);
  layout->addWidget(WidthEdit);
  layout->addWidget(new QLabel(Text({"Mindestabstand:", "Minimum distance:", "Distance minimale :"}), this));
  ClearanceEdit = LengthField(this, settings.Clearance);
  layout->addWidget(ClearanceEdit);
  FollowGridBox = new QCheckBox(
      Text({"Am aktuellen Raster ausrichten", "Orientate on current grid", "S'orienter sur la grille actuelle"}), this);
  FollowGridBox->setChecked(settings.FollowGrid);
  layout->addWidget(FollowGridBox);
  gridLabel_ = new QLabel(this);
  gridLabel_->setWordWrap(true);
  layout->addWidget(gridLabel_);
  status_ = new QProgressBar(this);
  status_->setRange(0, 100);
  status_->setTextVisible(true);
  layout->addWidget(status_);
  // Both length fields follow the unit setting, and typing in either of them redraws the grid
  // line.
  for (UnitSpinEdit* field : {WidthEdit, ClearanceEdit}) {
    field->FollowUnitSetting(&unit_);
    field->OnEditChange = [this] { RefreshGrid(); };
  }
  connect(FollowGridBox, &QCheckBox::toggled, this, [this] { RefreshGrid(); });
  unitKey_ = unit_.Subscribe([this](bool) { RefreshGrid(); });
  ShowStatus(RouterMessageText(RouterMessage::Ready));
  // The grid box was set before its signal was connected, so the first grid line is drawn here.
  // editorGrid_ keeps its initial 12700 until SetEditorGrid is called.
  RefreshGrid();
}

AutorouterPanel::~AutorouterPanel() { unit_.Unsubscribe(unitKey_); }

// Reads the controls on every call, so RefreshGrid works with the latest edits rather than a
// stored copy.
AutorouterSettings AutorouterPanel::Settings() {
  AutorouterSettings s;
  s.Width = WidthEdit->GetWorldUnits();
  s.Clearance = ClearanceEdit->GetWorldUnits();
  s.FollowGrid = FollowGridBox->isChecked();
  return s;
}

void AutorouterPanel::SetEditorGrid(double grid) {
  editorGrid_ = grid;
  RefreshGrid();
}

// The leading blank becomes part of the format, so StatusText returns it as well.
void AutorouterPanel::ShowStatus(const std::string& text, int percent) {
  status_->setFormat(" " + QString::fromStdString(text));
  status_->setValue(percent);
}

QString AutorouterPanel::StatusText() const { return status_->format(); }
QString AutorouterPanel::GridText() const { return gridLabel_->text(); }

void AutorouterPanel::RefreshGrid() {
  const AutorouterSettings s = Settings();
  const double pitch = RouterPitch(s.Width, s.Clearance, editorGrid_, s.FollowGrid);
  gridLabel_->setText(QString::fromStdString(RouterGridText(pitch, unit_.Mil())));
}

}  // namespace lumvek
