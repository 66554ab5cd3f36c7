/*
 * Builds the spin field from three child widgets placed by hand: a sunken frame holding a
 * borderless line edit, a knob label beside it, and an optional unit label. Event filters on the
 * edit and the knob route focus, keys, wheel and mouse into a few private steps. Every step ends
 * in StoreAndShow or SetValue, which keep value_ in display units and the text formatted with
 * decimals_, and user changes raise OnBackup before and OnEditChange after. SetMIL swaps in mil
 * limits and keeps the mm ones for the way back. File-scope statics track the single active knob
 * drag for the main window's help text.
 */
#include "editor/aids/unitspinedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "edit/spineditrules.h"
#include "edit/unitsetting.h"

namespace lumvek {

namespace {

// One knob drag at a time: the pointer can press only one knob.
bool knobDragActive = false;
// Taken at press from the pressing field, so it describes that field for the whole drag.
bool knobDragCoarse = false;
// One hook for all fields; Raise skips it while it is unset.
std::function<void()> helpTextRefresh;
// Lets the destructor clear the drag flag only when the field being destroyed is the one dragging.
const UnitSpinEdit* dragOwner = nullptr;

constexpr int KnobSize = 13;
constexpr int WheelNotch = 120;  // angle delta of one wheel notch

// A small grooved wheel; lighter while the pointer is over it.
QPixmap KnobPicture(bool hover) {
  QPixmap picture(KnobSize, KnobSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.setBrush(hover ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xA8, 0xA8, 0xA8));
  painter.drawEllipse(QRectF(0.5, 0.5, KnobSize - 1, KnobSize - 1));
  painter.setPen(QColor(0x50, 0x50, 0x50));
  // With a 13-pixel knob the grooves fall on rows 3, 5, 7 and 9; the half-pixel offset centres
  // each line on a pixel row.
  for (int y = 3; y <= KnobSize - 4; y += 2) painter.drawLine(QPointF(3, y + 0.5), QPointF(KnobSize - 3, y + 0.5));
  return picture;
}

// Text and WindowText both get the colour so it reaches the edit's text and the frame alike.
void SetColours(QWidget* widget, QPalette::ColorRole background, QColor back, QColor text) {
  QPalette palette = widget->palette();
  palette.setColor(background, back);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
}

}  // namespace

UnitSpinEdit::UnitSpinEdit(QWidget* parent) : QWidget(parent) {
  panel_ = new QFrame(this);
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setLineWidth(1);
  panel_->setAutoFillBackground(true);

  edit_ = new QLineEdit(panel_);
  edit_->setFrame(false);
  edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit_->setMaxLength(7);
  edit_->installEventFilter(this);
  // textEdited comes only from typing, never from setText, so values set by code raise no
  // OnBackup; the pending flag, set on entering, limits it to once per typing session.
  QObject::connect(edit_, &QLineEdit::textEdited, this, [this] {
    if (!firstTypingPending_) return;
    firstTypingPending_ = false;
    Raise(OnBackup);
  });

  knob_ = new QLabel(this);
  knob_->setPixmap(KnobPicture(false));
  knob_->setFixedSize(KnobSize, KnobSize);
  knob_->setCursor(Qt::SizeVerCursor);
  knob_->setStatusTip(QString::fromLatin1(KnobHint));
  knob_->installEventFilter(this);

  unitLabel_ = new QLabel(QStringLiteral("mm"), this);
  // Hidden until SetShowsUnit turns it on.
  unitLabel_->hide();

  // One line of text and the knob, wherever the field is put: a dialog's
  // layout would otherwise stretch it into a box or a bar across the dialog.
  // A layout that wants its fields to fill a column widens them itself.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Focus given to the field lands in the edit, where the focus-in handling starts an editing
  // session.
  setFocusProxy(edit_);
  ApplyFont();
  ApplyColours();
  // The field starts with the formatted stored value rather than empty, which would read as no
  // common value.
  edit_->setText(QString::fromStdString(FormatSpinValue(value_, decimals_)));
  LayOut();
}

UnitSpinEdit::~UnitSpinEdit() {
  // Drops the subscription so the setting no longer calls into a destroyed field.
  FollowUnitSetting(nullptr);
  // A field destroyed mid-drag would otherwise leave KnobDragActive true for good.
  if (dragOwner == this) {
    knobDragActive = false;
    dragOwner = nullptr;
  }
}

void UnitSpinEdit::SetDecimals(int decimals) {
  decimals_ = decimals;
  // An empty text (no common value) stays empty; otherwise the stored value is shown with the new
  // decimals.
  if (!edit_->text().isEmpty()) StoreAndShow(value_);
}

double UnitSpinEdit::GetValue() {
  NormaliseEditText();
  // Returns the stored value, not a number typed but not yet left; only LeaveEdit parses the text
  // into value_.
  return DisplayToMm(value_, mil_);
}

void UnitSpinEdit::SetValue(double mm) {
  // Clamping happens after conversion, so limits in mil apply to mil values.
  value_ = ClampToLimits(MmToDisplay(mm, mil_), {min_, max_});
  const QString text = QString::fromStdString(FormatSpinValue(value_, decimals_));
  // Leaving an unchanged text alone keeps the caret and the edit's undo history.
  if (edit_->text() != text) edit_->setText(text);
}

int32_t UnitSpinEdit::GetWorldUnits() { return MmToWorldUnits(GetValue()); }
void UnitSpinEdit::SetWorldUnits(int32_t units) { SetValue(WorldUnitsToMm(units)); }

QString UnitSpinEdit::GetText() const { return edit_->text(); }
void UnitSpinEdit::SetText(const QString& text) { edit_->setText(text); }

void UnitSpinEdit::SetMIL(bool on) {
  if (on == mil_) return;
  // Taken before SetValue below fills the text.
  const bool noCommonValue = edit_->text().isEmpty();
  // Read in mm while mil_ still holds the old unit.
  const double mm = GetValue();
  if (on) {
    // The mm settings are saved, and the mil ones use a fixed 0.1 step with one decimal and limits
    // through MilLimit.
    minMm_ = min_, maxMm_ = max_, stepMm_ = step_, decimalsMm_ = decimals_;
    decimals_ = 1;
    step_ = 0.1;
    max_ = MilLimit(maxMm_);
    min_ = MilLimit(minMm_);
  } else {
    // The saved mm settings come back as they were, not converted back from mil, so they do not
    // drift.
    min_ = minMm_, max_ = maxMm_, step_ = stepMm_, decimals_ = decimalsMm_;
  }
  mil_ = on;
  unitLabel_->setText(on ? QStringLiteral("mil") : QStringLiteral("mm"));
  // Converts with the new unit and clamps to the new limits.
  SetValue(mm);
  // A field without a common value stays empty in the other unit too.
  if (noCommonValue) edit_->clear();
  LayOut();
}

void UnitSpinEdit::FollowUnitSetting(UnitSetting* setting) {
  // At most one subscription: an earlier one is dropped before another setting is followed.
  if (unitSetting_) unitSetting_->Unsubscribe(unitSubscription_);
  unitSetting_ = setting;
  unitSubscription_ = 0;
  if (!setting) return;
  unitSubscription_ = setting->Subscribe([this](bool mil) { SetMIL(mil); });
  // Adopts the setting's unit at once; the listener only hears later changes.
  SetMIL(setting->Mil());
}

void UnitSpinEdit::SetEditTextColor(QColor colour) {
  textColour_ = colour;
  ApplyColours();
}

void UnitSpinEdit::SetEditBackgroundColor(QColor colour) {
  backgroundColour_ = colour;
  ApplyColours();
}

void UnitSpinEdit::SetShowsUnit(bool on) {
  withUnit_ = on;
  unitLabel_->setVisible(on);
  LayOut();
}

void UnitSpinEdit::SetBigFont(bool on) {
  bigFont_ = on;
  ApplyFont();
  LayOut();
}

bool UnitSpinEdit::CoarseSteps() const { return UsesCoarseSteps(decimals_, max_, step_); }

bool UnitSpinEdit::KnobDragActive() { return knobDragActive; }
bool UnitSpinEdit::KnobDragCoarse() { return knobDragCoarse; }
void UnitSpinEdit::SetHelpTextRefresh(std::function<void()> refresh) { helpTextRefresh = std::move(refresh); }

QSize UnitSpinEdit::sizeHint() const {
  // Room for "0000.00" plus 8 pixels, the knob and, when shown, the label with a 4-pixel gap; the
  // height is at least the knob's.
  const int labelWidth = withUnit_ ? unitLabel_->sizeHint().width() + 4 : 0;
  return {edit_->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 8 + KnobSize + labelWidth,
          std::max(KnobSize, edit_->fontMetrics().height() + 6)};
}

bool UnitSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) return EditEvent(event);
  if (watched == knob_) return KnobEvent(event);
  return QWidget::eventFilter(watched, event);
}

bool UnitSpinEdit::EditEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      EnterEdit();  // does nothing when coming back from another window or a menu
      return false;
    case QEvent::FocusOut: {
      // Switching windows or opening a context menu is not leaving the field.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) LeaveEdit();
      return false;
    }
    // Clicking into the field selects all its text, so typing replaces it.
    case QEvent::MouseButtonRelease: edit_->selectAll(); return false;
    // Consumed, so each notch is counted once by WheelStep.
    case QEvent::Wheel: WheelStep(static_cast<QWheelEvent*>(event)); return true;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool fine = key->modifiers() & Qt::ControlModifier;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Return finishes the field and never reaches a dialog's default button.
        if (OnReturn)
          OnReturn();
        else
          focusNextChild();
        // When OnReturn did not move the focus, clearing it ends the session through the
        // focus-out.
        if (edit_->hasFocus()) edit_->clearFocus();
        // Covers the case where focus left with a reason the focus-out handling ignores, or never
        // left.
        if (editing_) LeaveEdit();  // no focus-out came (nothing else takes focus)
        return true;
      }
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        // The keys step like knob clicks and are consumed so the edit does not act on them.
        ClickStep(key->key() == Qt::Key_Up, fine);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

bool UnitSpinEdit::KnobEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter: knob_->setPixmap(KnobPicture(true)); return false;
    case QEvent::Leave: knob_->setPixmap(KnobPicture(false)); return false;
    case QEvent::Wheel: WheelStep(static_cast<QWheelEvent*>(event)); return true;
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Only the vertical position matters; it is relative to the knob.
      KnobPress(mouse->button(), int(mouse->position().y()));
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Moves without the left button held are mere hovering.
      if (mouse->buttons() & Qt::LeftButton)
        KnobMove(int(mouse->position().y()), mouse->modifiers() & Qt::ControlModifier);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The right button has no press handling, so its release alone steps down.
      KnobRelease(mouse->button(), mouse->modifiers() & Qt::ControlModifier);
      return true;
    }
    default: return false;
  }
}

void UnitSpinEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The children are placed by hand, so every resize must place them again.
  LayOut();
}

void UnitSpinEdit::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The colours depend on isEnabled, so they are chosen again when it changes.
  if (event->type() == QEvent::EnabledChange) ApplyColours();
}

// Catches the wheel over the frame or the label as well.
void UnitSpinEdit::wheelEvent(QWheelEvent* event) { WheelStep(event); }

// One click step per notch, whether the wheel turns over the edit, the knob or
// the rest of the field.
void UnitSpinEdit::WheelStep(QWheelEvent* event) {
  // Wheels with fine resolution send fractions of a notch; they add up.
  wheelRemainder_ += event->angleDelta().y();
  const bool fine = event->modifiers() & Qt::ControlModifier;
  // A touchpad sending 40 three times reaches 120 on the third and steps once; 200 steps once and
  // keeps 80 for the next turn.
  while (wheelRemainder_ >= WheelNotch) {
    wheelRemainder_ -= WheelNotch;
    ClickStep(true, fine);
  }
  while (wheelRemainder_ <= -WheelNotch) {
    wheelRemainder_ += WheelNotch;
    ClickStep(false, fine);
  }
  // Accepted so the parent, such as a scroll area, does not scroll as well.
  event->accept();
}

void UnitSpinEdit::EnterEdit() {
  // Coming back without a leave keeps the text saved on the first entry.
  if (editing_) return;
  editing_ = true;
  firstTypingPending_ = true;
  // Shown again if the field is left holding text that is not a number.
  textOnEnter_ = edit_->text();
  ApplyColours();
  Raise(OnEditEnter);
}

void UnitSpinEdit::LeaveEdit() {
  if (!editing_) return;
  editing_ = false;
  firstTypingPending_ = false;
  ApplyColours();
  // Turns the system separator and commas into points before parsing.
  NormaliseEditText();
  const QString text = edit_->text();
  const std::optional<double> typed = ParseSpinText(text.toStdString(), mil_);
  if (typed) {
    // A typed value outside the limits is clamped, so 150 with a maximum of 99.9 stores 99.9.
    const double display = ClampToLimits(*typed, {min_, max_});
    SetValue(DisplayToMm(display, mil_));
    // Raised for any readable text, even one equal to the old value.
    Raise(OnEditChange);
  } else if (!text.trimmed().isEmpty()) {
    // Not a number: the field shows what it showed before, and nothing changes.
    edit_->setText(textOnEnter_);
  } else {
    // An empty field stays empty and applies nothing (no common value).
    edit_->clear();
  }
  // Every path through the leave ends here.
  Raise(OnEditExit);
}

void UnitSpinEdit::KnobPress(Qt::MouseButton button, int y) {
  if (button != Qt::LeftButton) return;
  // moved_ decides at release whether the press was a drag or a click.
  knobPressed_ = true;
  moved_ = false;
  Raise(OnKnobMouseDown);
  knobDragActive = true;
  // Set before the refresh so the help text sees this field's coarse setting.
  knobDragCoarse = CoarseSteps();
  dragOwner = this;
  Raise(helpTextRefresh);
  lastY_ = y;
}

void UnitSpinEdit::KnobMove(int y, bool fine) {
  if (!knobPressed_) return;
  const int dy = lastY_ - y;  // upwards positive
  // When no step results, lastY_ stays put, so small moves add up until they make a step.
  const int k = DragSteps(dy);
  if (k == 0) return;
  // OnBackup comes once per drag, on its first step.
  if (!moved_) {
    Raise(OnBackup);
    moved_ = true;
  }
  lastY_ = y;
  StoreAndShow(DragStepped(CurrentDisplayValue(), k, step_, CoarseSteps(), fine, {min_, max_}));
  Raise(OnEditChange);
}

void UnitSpinEdit::KnobRelease(Qt::MouseButton button, bool fine) {
  if (button == Qt::RightButton) {
    // A right release always steps down by one, without touching the drag state.
    ClickStep(false, fine);
    return;
  }
  if (button != Qt::LeftButton || !knobPressed_) return;
  // A left press and release without a step counts as one click up.
  if (!moved_) ClickStep(true, fine);
  knobPressed_ = false;
  moved_ = false;
  knobDragActive = false;
  dragOwner = nullptr;
  Raise(helpTextRefresh);
  Raise(OnKnobMouseUp);
}

void UnitSpinEdit::ClickStep(bool up, bool fine) {
  // Each click, key press or wheel notch gets its own undo step.
  Raise(OnBackup);
  StoreAndShow(ClickStepped(CurrentDisplayValue(), up, step_, CoarseSteps(), fine, {min_, max_}));
  Raise(OnEditChange);
}

// Steps start from what the field shows, so a number typed and not yet left is
// the one stepped; an empty or unreadable text steps the stored value.
double UnitSpinEdit::CurrentDisplayValue() const {
  QString text = edit_->text();
  // Reads the text without changing the edit; an unreadable or empty text falls back to value_.
  text.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
  return ParseSpinText(text.toStdString(), mil_).value_or(value_);
}

void UnitSpinEdit::StoreAndShow(double display) {
  value_ = display;
  edit_->setText(QString::fromStdString(FormatSpinValue(value_, decimals_)));
}

void UnitSpinEdit::NormaliseEditText() {
  QString text = edit_->text();
  text.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  // An unchanged text is left alone, so no setText disturbs the caret.
  if (text == edit_->text()) return;
  const int caret = edit_->cursorPosition();
  edit_->setText(text);
  // Each separator is replaced by a single point, so the caret keeps its place in the text.
  edit_->setCursorPosition(caret);
}

void UnitSpinEdit::ApplyColours() {
  QColor back = backgroundColour_, text = textColour_;
  // Disabled wins over editing; while typing the field is black on white, otherwise it shows its
  // configured colours.
  if (!isEnabled()) {
    back = QColor(0x80, 0x80, 0x80);
    text = QColor(0xC0, 0xC0, 0xC0);
  } else if (editing_) {
    back = Qt::white;
    text = Qt::black;
  }
  SetColours(panel_, QPalette::Window, back, text);
  SetColours(edit_, QPalette::Base, back, text);
}

void UnitSpinEdit::ApplyFont() {
  const QFont font(QStringLiteral("Tahoma"), bigFont_ ? 9 : 8);
  edit_->setFont(font);
  unitLabel_->setFont(font);
}

void UnitSpinEdit::LayOut() {
  const int labelWidth = withUnit_ ? unitLabel_->sizeHint().width() : 0;
  // The panel takes what the knob and the label with its 4-pixel gap leave, never less than zero.
  const int panelWidth = std::max(0, width() - KnobSize - (withUnit_ ? labelWidth + 4 : 0));
  panel_->setGeometry(0, 0, panelWidth, height());
  const int frame = panel_->frameWidth();
  edit_->setGeometry(frame, frame, std::max(0, panelWidth - 2 * frame), std::max(0, height() - 2 * frame));
  // The knob sits right of the panel, centred vertically.
  knob_->move(panelWidth, (height() - KnobSize) / 2);
  if (withUnit_) unitLabel_->setGeometry(panelWidth + KnobSize + 4, 0, labelWidth, height());
}

void UnitSpinEdit::Raise(const std::function<void()>& event) {
  // Unset callbacks are skipped, so every event is optional.
  if (event) event();
}

}  // namespace lumvek
