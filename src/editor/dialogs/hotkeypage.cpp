/*
 * Lists the edit tool and each tool in a tree with its key, and edits the selected tool's letter
 * through a combo box of A..Z. Row 0 is the edit tool with its fixed ESC; row r from 1 upward maps
 * to hotkeys_[r-1]. A chosen letter goes through AssignHotkey. Afterwards both the key column and
 * the selected row are redrawn from hotkeys_, so a refused letter shows the old key again.
 */
#include "editor/dialogs/hotkeypage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "edit/generaloptions.h"
#include "model/language.h"

namespace lumvek {

namespace {

QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

// '_' marks a tool without a key and shows as an empty cell.
QString LetterText(char c) { return c == '_' ? QString() : QString(QChar(c)); }

}  // namespace

HotkeyPage::HotkeyPage(const std::string& hotkeys, std::function<void(const std::string&)> showMessage, QWidget* parent)
    : QWidget(parent), hotkeys_(MergeHotkeys(hotkeys, "")), showMessage_(std::move(showMessage)) {
  auto* layout = new QVBoxLayout(this);
  rows_ = new QTreeWidget(this);
  rows_->setObjectName("HotkeyRows");
  rows_->setColumnCount(2);
  rows_->setHeaderLabels({Text({"Werkzeug", "Tool", "Outil"}), Text({"Taste", "Key", "Touche"})});
  rows_->setRootIsDecorated(false);
  for (int row = 0; row < HotkeyRowCount; ++row)
    rows_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(HotkeyRowName(row)), QString()}));
  rows_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  layout->addWidget(rows_, 1);

  auto* form = new QFormLayout;
  name_ = new QLabel(this);
  name_->setObjectName("HotkeyName");
  letter_ = new QComboBox(this);
  letter_->setObjectName("HotkeyLetterBox");
  for (char c = 'A'; c <= 'Z'; ++c) letter_->addItem(QString(QChar(c)));
  form->addRow(Text({"Werkzeug:", "Tool:", "Outil :"}), name_);
  form->addRow(Text({"Taste:", "Key:", "Touche :"}), letter_);
  layout->addLayout(form);

  connect(rows_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { ShowRow(item ? rows_->indexOfTopLevelItem(item) : -1); });
  // The box holds A..Z in order, so item index i is the letter 'A' + i.
  connect(letter_, &QComboBox::activated, this, [this](int index) { ChooseLetter(char('A' + index)); });
  ShowLetters();
  // Selecting row 0 fires currentItemChanged. That fills the name and disables the letter box,
  // since the edit tool's key cannot change.
  SelectRow(0);
}

void HotkeyPage::SelectRow(int row) {
  if (row >= 0 && row < HotkeyRowCount) rows_->setCurrentItem(rows_->topLevelItem(row));
}

void HotkeyPage::ChooseLetter(char letter) {
  // With no current item the index is -1, which the next check also turns away.
  const int row = rows_->indexOfTopLevelItem(rows_->currentItem());
  if (row < 1) return;  // the edit tool keeps ESC
  // Whether the letter is taken or refused, the redraw below shows what hotkeys_ now holds.
  if (const auto problem = AssignHotkey(hotkeys_, row - 1, letter); problem && showMessage_) showMessage_(*problem);
  ShowLetters();
  ShowRow(row);
}

void HotkeyPage::ShowRow(int row) {
  // Keeps the box silent while its selection is set from hotkeys_ rather than by the user.
  const QSignalBlocker blocker(letter_);
  name_->setText(row >= 0 ? QString::fromStdString(HotkeyRowName(row)) : QString());
  const char c = row >= 1 ? hotkeys_[row - 1] : '_';
  letter_->setEnabled(row >= 1);
  // Any character outside A..Z, including '_', clears the box with index -1.
  letter_->setCurrentIndex(c >= 'A' && c <= 'Z' ? c - 'A' : -1);
}

void HotkeyPage::ShowLetters() {
  rows_->topLevelItem(0)->setText(1, "ESC");
  // hotkeys_ must hold at least HotkeyRowCount - 1 characters, one for each tool row.
  for (int row = 1; row < HotkeyRowCount; ++row) rows_->topLevelItem(row)->setText(1, LetterText(hotkeys_[row - 1]));
}

}  // namespace lumvek
