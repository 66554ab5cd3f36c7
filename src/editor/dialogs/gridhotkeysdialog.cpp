/*
 * Shows one row per digit key 1..9, each with its grid tag formatted in the current unit and a
 * button that reopens the grid dialog for that key. The constructor copies the tags into tags_,
 * Change edits one entry through a modal GridDialog, and ShowRow repaints that row's label from
 * tags_. The caller reads Tags() after the dialog closes. TypedGridOfTag turns a tag back into the
 * text and unit that the grid dialog is prefilled with.
 */
#include "editor/dialogs/gridhotkeysdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/aids/standardbuttons.h"
#include "editor/dialogs/griddialog.h"
#include "model/language.h"

namespace lumvek {

std::optional<TypedGrid> TypedGridOfTag(int32_t tag) {
  // Tags that DecodeGridTag refuses yield nothing before the decimal string is indexed.
  if (!DecodeGridTag(tag)) return std::nullopt;
  // U M1..M6 P: the separator goes before digit M(P); leading zeros of the
  // integer part are dropped, one is kept before the separator.
  const std::string all = std::to_string(tag);
  // Take 10006354 as an example. The unit digit is 1 and the digits are "000635". Separator 4 puts
  // three digits before the point, and the whole part "000" collapses to "0", giving "0.635".
  // Separator 0 keeps all six digits as the integer part with no fraction. Separator 1 leaves the
  // whole part empty, which also becomes "0".
  const std::string digits = all.substr(1, 6);
  const int separator = all[7] - '0';
  std::string whole = separator == 0 ? digits : digits.substr(0, size_t(separator - 1));
  const std::string fraction = separator == 0 ? std::string() : digits.substr(size_t(separator - 1));
  const size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  return TypedGrid{fraction.empty() ? whole : whole + "." + fraction, GridUnit(all[0] - '0')};
}

GridHotkeysDialog::GridHotkeysDialog(const std::array<int32_t, 9>& tags, bool mil, QWidget* parent)
    : QDialog(parent), tags_(tags), mil_(mil) {
  setObjectName("GridHotkeysDialog");
  setWindowTitle(QString::fromStdString(
      Tr({"Rasterwerte für die Tasten 1..9", "Grid values for Keys 1..9", "Valeurs de grille pour les touches 1..9"})));
  auto* grid = new QGridLayout;
  // Each label must exist before ShowRow(i) fills it. The lambda captures i by value, so each
  // button edits its own key.
  for (int i = 0; i < 9; ++i) {
    grid->addWidget(new QLabel(QString("%1:").arg(i + 1), this), i, 0);
    values_[i] = new QLabel(this);
    values_[i]->setMinimumWidth(120);
    grid->addWidget(values_[i], i, 1);
    changes_[i] = new QPushButton(QString::fromStdString(Tr({"Ändern...", "Change...", "Modifier..."})), this);
    changes_[i]->setObjectName(QString("ChangeGridButton%1").arg(i + 1));
    grid->addWidget(changes_[i], i, 2);
    connect(changes_[i], &QPushButton::clicked, this, [this, i] { Change(i + 1); });
    ShowRow(i);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

void GridHotkeysDialog::Change(int digit) {
  if (digit < 1 || digit > 9) return;
  GridDialog dialog(mil_, this);
  // The dialog is prefilled only when the tag decodes. A unit missing from the combo box gives
  // findData -1, which leaves no unit selected.
  if (const auto typed = TypedGridOfTag(tags_[digit - 1])) {
    dialog.ValueEdit()->setText(QString::fromStdString(typed->Text));
    dialog.UnitBox()->setCurrentIndex(dialog.UnitBox()->findData(int(typed->Unit)));
  }
  // Cancel, or an accept without a tag, leaves tags_ and the row unchanged.
  if (dialog.exec() != QDialog::Accepted || !dialog.Tag()) return;
  tags_[digit - 1] = *dialog.Tag();
  ShowRow(digit - 1);
}

void GridHotkeysDialog::ShowRow(int index) {
  const auto mm = DecodeGridTag(tags_[index]);
  // Undecodable tags show "-". Decoded millimetres are scaled by UnitsPerMm before they are
  // formatted in mm or mil.
  values_[index]->setText(mm ? QString::fromStdString(FormatGridValue(*mm * UnitsPerMm, mil_)) : QString("-"));
}

}  // namespace lumvek
