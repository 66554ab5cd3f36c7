/*
 * Checks a grid value typed with its unit, keeps a sorted list of user grids, and offers a dialog
 * for entering one new grid. GridValueProblem returns the message for bad input, or nothing when
 * the text is a plain number within the grid bounds that EncodeGridTag accepts. AddUserGrid and
 * RemoveUserGrid work on a list of encoded tags, which AddUserGrid keeps in ascending millimetre
 * order without duplicate sizes. The dialog runs the same check on OK and, only when it passes,
 * stores the encoded tag and closes.
 */
#include "editor/dialogs/griddialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/language.h"
#include "model/numbertext.h"

namespace lumvek {

namespace {

// The typed text as a number: digits with at most one separator ("." or ","),
// blanks around it ignored; nothing for a sign or anything else.
std::optional<double> PlainDecimal(const std::string& typed, std::string& trimmed) {
  const size_t first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = typed.find_last_not_of(" \t");
  // Both ends were found, so last is at or after first and trimmed holds at least one character
  // when front is read below.
  trimmed = typed.substr(first, last - first + 1);
  // A sign is refused before parsing, so a negative value gets the number message rather than the
  // minimum message.
  if (trimmed.front() == '+' || trimmed.front() == '-') return std::nullopt;
  return ParseTypedNumber(trimmed);
}

double ToMm(double value, GridUnit unit) {
  if (unit == GridUnitMicrometre) return value / 1000;
  // Mil to millimetres: 100 mil gives 2.54 mm.
  if (unit == GridUnitMil) return value * 25.4 / 1000;
  return value;
}

// The bounds as the message shows them in each unit.
const char* MinimumText(GridUnit unit) {
  return unit == GridUnitMicrometre ? "1 \xC2\xB5m" : unit == GridUnitMil ? "0.03937 mil" : "0.001 mm";
}
const char* MaximumText(GridUnit unit) {
  return unit == GridUnitMicrometre ? "10000 \xC2\xB5m" : unit == GridUnitMil ? "393.7 mil" : "10 mm";
}

// The shown minimum in mil (0.03937 mil) is a hair below 0.001 mm; the bounds
// allow for that so that the value the message names is accepted.
constexpr double BoundTolerance = 1e-8;

// A tag that does not decode counts as 0 mm.
double DecodedMm(int32_t tag) { return DecodeGridTag(tag).value_or(0); }

}  // namespace

std::optional<std::string> GridValueProblem(const std::string& typed, GridUnit unit) {
  std::string trimmed;
  const auto value = PlainDecimal(typed, trimmed);
  if (!value)
    return Tr(
        {"Bitte geben Sie eine Zahl mit h\xC3\xB6"
         "chstens sechs Ziffern ein.",
         "Please enter a number with at most six digits.", "Veuillez saisir un nombre d'au plus six chiffres."});
  const double mm = ToMm(*value, unit);
  // The checks run in order, not a number, below the minimum, above the maximum, not encodable,
  // and the first that fails gives the message.
  if (mm < MinGridMm - BoundTolerance)
    return Tr({"Das Raster muss mindestens ", "The grid must be at least ", "La grille doit \xC3\xAAtre d'au moins "}) +
           MinimumText(unit) + Tr({" betragen.", ".", "."});
  if (mm > MaxGridMm + BoundTolerance)
    return Tr({"Das Raster darf ", "The grid must not exceed ", "La grille ne doit pas d\xC3\xA9passer "}) +
           MaximumText(unit) +
           Tr({" nicht \xC3\xBC"
               "berschreiten.",
               ".", "."});
  // A value within bounds is still refused when EncodeGridTag cannot encode the trimmed text; that
  // gets the same message as text that is no number.
  if (!EncodeGridTag(trimmed, unit))
    return Tr(
        {"Bitte geben Sie eine Zahl mit h\xC3\xB6"
         "chstens sechs Ziffern ein.",
         "Please enter a number with at most six digits.", "Veuillez saisir un nombre d'au plus six chiffres."});
  return std::nullopt;
}

int32_t AddUserGrid(std::vector<int32_t>& userGrids, int32_t tag) {
  // Tags are compared by decoded millimetres, so the same size typed in another unit counts as
  // present, and the tag already in the list is returned instead of the new one.
  const double mm = DecodedMm(tag);
  for (int32_t existing : userGrids)
    if (std::fabs(DecodedMm(existing) - mm) < 1e-10) return existing;
  const auto larger =
      std::find_if(userGrids.begin(), userGrids.end(), [mm](int32_t existing) { return DecodedMm(existing) > mm; });
  // Inserting before the first larger entry keeps the list ascending: 0.5 mm added to 0.25, 1
  // gives 0.25, 0.5, 1; with no larger entry it goes at the end.
  userGrids.insert(larger, tag);
  return tag;
}

bool RemoveUserGrid(std::vector<int32_t>& userGrids, int32_t tag) {
  // Removal matches the tag exactly, not by size, and takes only the first match; false when the
  // tag is absent.
  const auto it = std::find(userGrids.begin(), userGrids.end(), tag);
  if (it == userGrids.end()) return false;
  userGrids.erase(it);
  return true;
}

GridDialog::GridDialog(bool mil, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GridDialog"));
  setWindowTitle(QString::fromStdString(Tr({"Neues Raster", "New grid", "Nouvelle grille"})));
  value_ = new QLineEdit(this);
  value_->setObjectName(QStringLiteral("GridValueEdit"));
  unit_ = new QComboBox(this);
  unit_->setObjectName(QStringLiteral("UnitBox"));
  unit_->addItem(QStringLiteral("mm"), int(GridUnitMm));
  unit_->addItem(QString::fromUtf8("\xC2\xB5m"), int(GridUnitMicrometre));
  unit_->addItem(QStringLiteral("mil"), int(GridUnitMil));
  // Index 2 is mil in the order added above; otherwise millimetres.
  unit_->setCurrentIndex(mil ? 2 : 0);
  auto* form = new QFormLayout;
  form->addRow(QString::fromStdString(Tr({"Rasterwert:", "Grid value:", "Valeur de la grille :"})), value_);
  form->addRow(QString::fromStdString(Tr({"Einheit:", "Unit:", "Unit\xC3\xA9 :"})), unit_);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("OkButton"));
  ok_->setDefault(true);
  QPushButton* cancel =
      buttons->addButton(QString::fromStdString(Tr({"Abbrechen", "Cancel", "Annuler"})), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  // OK is checked here rather than by the button box, which would close the dialog.
  connect(ok_, &QPushButton::clicked, this, [this] { AcceptIfValid(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  ShowMessage = [this](const QString& message) { QMessageBox::warning(this, QStringLiteral("Lumvek"), message); };
}

GridUnit GridDialog::ChosenUnit() const { return GridUnit(unit_->currentData().toInt()); }

void GridDialog::AcceptIfValid() {
  const std::string typed = value_->text().toStdString();
  if (const auto problem = GridValueProblem(typed, ChosenUnit())) {
    // Without a ShowMessage function the value is refused silently; either way the focus returns
    // to the edit for a correction.
    if (ShowMessage) ShowMessage(QString::fromStdString(*problem));
    value_->setFocus();
    return;
  }
  // Trimming drops whitespace at both ends, the text is encoded with the unit chosen now, and tag_
  // is set only on this valid path.
  std::string trimmed = value_->text().trimmed().toStdString();
  tag_ = EncodeGridTag(trimmed, ChosenUnit());
  accept();
}

}  // namespace lumvek
