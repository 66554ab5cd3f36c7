/*
 * Shows the modifier-key hints as three key/meaning label pairs (Ctrl, Shift, Space) plus a
 * bend-mode label in one row. Show takes the texts from KeyPanelTexts, highlights the held keys
 * and hides entries that do not apply. The constructor calls Show once with all flags false, so
 * every label has text before the first real update.
 */
#include "editor/bars/keypanel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "edit/toolmodes.h"

namespace lumvek {

namespace {

// The off state keeps the gray border on the key label, so a press changes only the fill, the text
// colour and the weight of the meaning.
void Highlight(QLabel* key, QLabel* meaning, bool on) {
  key->setStyleSheet(on ? "background: #008000; color: white; border: 1px solid gray;" : "border: 1px solid gray;");
  meaning->setStyleSheet(on ? "font-weight: bold;" : "");
}

}  // namespace

KeyPanel::KeyPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("KeyPanel");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(0);
  for (QLabel** label :
       {&ctrlKey_, &ctrlMeaning_, &shiftKey_, &shiftMeaning_, &spaceKey_, &spaceMeaning_, &bendModeLabel_}) {
    *label = new QLabel(this);
    layout->addWidget(*label);
  }
  bendModeLabel_->setObjectName("BendModeLabel");
  bendModeLabel_->setText("[1/5]");
  Show(false, false, false, false);
}

void KeyPanel::SetBendModeLabel(const QString& label) { bendModeLabel_->setText(label); }

void KeyPanel::Show(bool ctrlHeld, bool shiftHeld, bool fieldDragged, bool drawing) {
  // The texts depend only on ctrlHeld and fieldDragged; shiftHeld changes just the highlight
  // below.
  const KeyPanelContent texts = KeyPanelTexts(ctrlHeld, fieldDragged);
  ctrlKey_->setText(QString::fromStdString(texts.CtrlKey));
  ctrlMeaning_->setText(QString::fromStdString(texts.CtrlMeaning));
  shiftKey_->setText(QString::fromStdString(texts.ShiftKey));
  shiftMeaning_->setText(QString::fromStdString(texts.ShiftMeaning));
  spaceKey_->setText(QString::fromStdString(texts.SpaceKey));
  spaceMeaning_->setText(QString::fromStdString(texts.SpaceMeaning));
  // Stored so CtrlShownHeld and ShiftShownHeld report the state passed to the last Show call.
  ctrlShownHeld_ = ctrlHeld;
  shiftShownHeld_ = shiftHeld;
  Highlight(ctrlKey_, ctrlMeaning_, ctrlHeld);
  Highlight(shiftKey_, shiftMeaning_, shiftHeld);
  Highlight(spaceKey_, spaceMeaning_, false);
  shiftKey_->setVisible(!fieldDragged);
  shiftMeaning_->setVisible(!fieldDragged);
  // Example: with no field dragged and drawing false, only Ctrl and Shift show; while a field is
  // dragged only Ctrl shows, whatever drawing is.
  spaceKey_->setVisible(!fieldDragged && drawing);
  spaceMeaning_->setVisible(!fieldDragged && drawing);
  bendModeLabel_->setVisible(!fieldDragged && drawing);
}

bool KeyPanel::ShiftEntryShown() const { return !isHidden() && !shiftKey_->isHidden(); }

}  // namespace lumvek
