/*
 * Shows a row of key labels for Ctrl, Shift and Space with their current meanings, plus a
 * bend-mode label. Show fills the texts from KeyPanelTexts, marks held keys green and hides the
 * rows that do not apply.
 */
#include "editor/keypanel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "editor/toolmodes.h"

namespace lumvek {

namespace {

void Highlight(QLabel* key, QLabel* meaning, bool on) {
  key->setStyleSheet(on ? "background: #008000; color: white; border: 1px solid gray;"
                        : "border: 1px solid gray;");
  meaning->setStyleSheet(on ? "font-weight: bold;" : "");
}

}  // namespace

TKeyPanel::TKeyPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("KeyPanel");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(0);
  // The seven labels are created in their display order, left to right.
  for (QLabel** label :
       {&ctrlKey_, &ctrlMeaning_, &shiftKey_, &shiftMeaning_, &spaceKey_, &spaceMeaning_, &L_Key_Leer3}) {
    *label = new QLabel(this);
    layout->addWidget(*label);
  }
  L_Key_Leer3->setObjectName("L_Key_Leer3");
  // Shows "[1/5]" until SetBendModeLabel replaces it.
  L_Key_Leer3->setText("[1/5]");
  // Starts with no key held, no field dragged and no drawing in progress.
  Show(false, false, false, false);
}

void TKeyPanel::SetBendModeLabel(const QString& label) { L_Key_Leer3->setText(label); }

// The texts depend only on Ctrl and field dragging. While a field is dragged only the Ctrl row
// shows; Space and the bend label show only while drawing; Space is never highlighted.
void TKeyPanel::Show(bool ctrlHeld, bool shiftHeld, bool fieldDragged, bool drawing) {
  const TKeyPanelTexts texts = KeyPanelTexts(ctrlHeld, fieldDragged);
  ctrlKey_->setText(QString::fromStdString(texts.CtrlKey));
  ctrlMeaning_->setText(QString::fromStdString(texts.CtrlMeaning));
  shiftKey_->setText(QString::fromStdString(texts.ShiftKey));
  shiftMeaning_->setText(QString::fromStdString(texts.ShiftMeaning));
  spaceKey_->setText(QString::fromStdString(texts.SpaceKey));
  spaceMeaning_->setText(QString::fromStdString(texts.SpaceMeaning));
  Highlight(ctrlKey_, ctrlMeaning_, ctrlHeld);
  Highlight(shiftKey_, shiftMeaning_, shiftHeld);
  Highlight(spaceKey_, spaceMeaning_, false);
  shiftKey_->setVisible(!fieldDragged);
  shiftMeaning_->setVisible(!fieldDragged);
  spaceKey_->setVisible(!fieldDragged && drawing);
  spaceMeaning_->setVisible(!fieldDragged && drawing);
  L_Key_Leer3->setVisible(!fieldDragged && drawing);
}

// isHidden checks only explicit hiding, so this answers even while the window itself is not shown.
bool TKeyPanel::ShiftEntryShown() const { return !isHidden() && !shiftKey_->isHidden(); }

}  // namespace lumvek
