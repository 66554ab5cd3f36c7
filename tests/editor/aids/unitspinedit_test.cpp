/*
 * Tests UnitSpinEdit: typing with Return, arrow keys, the wheel, knob clicks and drags, clamping
 * to Min and Max, switching between mm and mil, and the colours when disabled. The fixture stores
 * every callback in log_ in the order it fires. Tests compare that log with sequences such as
 * enter, backup, change, exit, or down, backup, change, up. Type, SendKnob and Wheel deliver the
 * input through QTest or QApplication::sendEvent.
 */
#include "editor/aids/unitspinedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "edit/unitsetting.h"

namespace lumvek {
namespace {

// A window with the field and a second input, so that Return has somewhere to
// move the focus to; every event of the field is recorded in order.
class SpinEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    // The layout and both inputs are children of window_ and go with it.
    auto* layout = new QVBoxLayout(window_.get());
    spin_ = new UnitSpinEdit(window_.get());
    other_ = new QLineEdit(window_.get());
    layout->addWidget(spin_);
    layout->addWidget(other_);
    spin_->OnEditChange = [this] { log_ += "change "; };
    spin_->OnBackup = [this] { log_ += "backup "; };
    spin_->OnEditEnter = [this] { log_ += "enter "; };
    spin_->OnEditExit = [this] { log_ += "exit "; };
    spin_->OnKnobMouseDown = [this] { log_ += "down "; };
    spin_->OnKnobMouseUp = [this] { log_ += "up "; };
    window_->show();
    // Focus and key events reach the edit only once the window is active.
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The window gives its first input the focus; start with the field idle.
    other_->setFocus();
    // Cleared after setup so that only a test's own input is logged.
    log_.clear();
  }

  // Clicks into the edit (which selects everything), types and presses Return.
  void Type(const QString& text) {
    QTest::mouseClick(spin_->Edit(), Qt::LeftButton);
    QTest::keyClicks(spin_->Edit(), text);
    QTest::keyClick(spin_->Edit(), Qt::Key_Return);
  }

  void SendKnob(QEvent::Type type, Qt::MouseButton button, int y, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at(6, y);
    // On release no button is held; on press and move the given button is.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move event reports NoButton as its cause, while held still carries the button being
    // dragged.
    QMouseEvent event(type, at, spin_->KnobWidget()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, modifiers);
    QApplication::sendEvent(spin_->KnobWidget(), &event);
  }

  void Wheel(int delta) {
    const QPointF at(5, 5);
    // The angle delta is in eighths of a degree, so 120 is one wheel notch. The pixel delta stays
    // empty.
    QWheelEvent event(at, spin_->Edit()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin_->Edit(), &event);
  }

  // A field as the tool panel uses it for lengths: 0 … 99.99 mm, step 0.01.
  void MakeTwoDecimalField() {
    spin_->SetMax(99.99);
    spin_->SetStep(0.01);
    spin_->SetDecimals(2);
  }

  std::string Text() const { return spin_->GetText().toStdString(); }

  std::unique_ptr<QWidget> window_;
  UnitSpinEdit* spin_ = nullptr;
  QLineEdit* other_ = nullptr;
  std::string log_;
};

TEST_F(SpinEditTest, Defaults) {
  EXPECT_EQ(spin_->Min(), 0);
  EXPECT_EQ(spin_->Max(), 99.9);
  EXPECT_EQ(spin_->Step(), 0.1);
  EXPECT_EQ(spin_->Decimals(), 1);
  EXPECT_EQ(spin_->GetValue(), 0);
  EXPECT_EQ(Text(), "0.0");
  EXPECT_EQ(spin_->EditTextColor(), QColor(0xFF, 0xFF, 0x00));
  EXPECT_EQ(spin_->EditBackgroundColor(), QColor(0, 0, 0));
  EXPECT_FALSE(spin_->MIL());
  EXPECT_FALSE(spin_->ShowsUnit());
  EXPECT_FALSE(spin_->BigFont());
  EXPECT_TRUE(spin_->isEnabled());
  // At most 7 characters can be typed.
  EXPECT_EQ(spin_->Edit()->maxLength(), 7);
}

TEST_F(SpinEditTest, TypingAndReturnStoresTheValueAndTellsOnce) {
  Type("1.6");
  // 1.6 mm gives 16000 world units, so one millimetre is 10000 units.
  EXPECT_EQ(spin_->GetWorldUnits(), 16000);
  EXPECT_EQ(Text(), "1.6");
  // Return fires backup and change between enter and exit. Each fires exactly once.
  EXPECT_EQ(log_, "enter backup change exit ");
  // Return moves the focus on to other_.
  EXPECT_FALSE(spin_->Edit()->hasFocus());
}

TEST_F(SpinEditTest, TypedTextIsReadAndClamped) {
  MakeTwoDecimalField();
  const struct {
    const char* typed;
    const char* shown;
    double mm;
  } cases[] = {{"1,5", "1.50", 1.5},
               {"40 mil", "1.02", 1.016},
               {"250um", "0.25", 0.25},
               {"150", "99.99", 99.99},
               {"-3", "0.00", 0}};
  for (const auto& c : cases) {
    Type(c.typed);
    EXPECT_EQ(Text(), c.shown) << c.typed;
    EXPECT_NEAR(spin_->GetValue(), c.mm, 1e-9) << c.typed;
  }
}

TEST_F(SpinEditTest, InvalidOrEmptyTextChangesNothing) {
  MakeTwoDecimalField();
  spin_->SetValue(1.25);
  Type("abc");
  EXPECT_EQ(Text(), "1.25");
  EXPECT_EQ(spin_->GetValue(), 1.25);
  // Text that cannot be read still fires backup, but no change.
  EXPECT_EQ(log_, "enter backup exit ");
  // A field without a common value stays empty when merely entered and left.
  log_.clear();
  spin_->SetText("");
  QTest::mouseClick(spin_->Edit(), Qt::LeftButton);
  QTest::keyClick(spin_->Edit(), Qt::Key_Return);
  EXPECT_EQ(Text(), "");
  // An empty field that is entered and left fires neither backup nor change.
  EXPECT_EQ(log_, "enter exit ");
}

TEST_F(SpinEditTest, UpKeyAndWheelStep) {
  spin_->SetValue(1.0);  // one decimal, maximum below 100: single steps
  QTest::keyClick(spin_->Edit(), Qt::Key_Up);
  EXPECT_EQ(Text(), "1.1");
  QTest::keyClick(spin_->Edit(), Qt::Key_Down);
  QTest::keyClick(spin_->Edit(), Qt::Key_Down);
  EXPECT_EQ(Text(), "0.9");
  Wheel(120);
  Wheel(120);
  EXPECT_EQ(Text(), "1.1");
  Wheel(60);  // half a notch does nothing yet
  EXPECT_EQ(Text(), "1.1");
  Wheel(60);
  EXPECT_EQ(Text(), "1.2");
  // Two notches down take 1.2 back to 1.0.
  Wheel(-240);
  EXPECT_DOUBLE_EQ(spin_->GetValue(), 1.0);
  // Each step is announced before and reported after.
  EXPECT_EQ(log_.substr(0, 28), "backup change backup change ");
}

TEST_F(SpinEditTest, CoarseKnobClicksAndDrags) {
  MakeTwoDecimalField();
  const struct {
    const char* name;
    int dy;  // 0: a click
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    const char* shown;
  } cases[] = {
      {"left click", 0, Qt::LeftButton, {}, "1.30"},
      {"Ctrl+left click", 0, Qt::LeftButton, Qt::ControlModifier, "1.24"},
      {"right click", 0, Qt::RightButton, {}, "1.20"},
      {"drag 7 up", 7, Qt::LeftButton, {}, "1.30"},
      {"drag 8 up", 8, Qt::LeftButton, {}, "1.30"},
      {"drag 16 up", 16, Qt::LeftButton, {}, "1.60"},
      {"drag 24 up", 24, Qt::LeftButton, {}, "2.10"},
      {"drag 24 down", -24, Qt::LeftButton, {}, "0.30"},
      {"Ctrl drag 24 up", 24, Qt::LeftButton, Qt::ControlModifier, "1.32"},
  };
  for (const auto& c : cases) {
    spin_->SetValue(1.23);
    // The press is at y 50 and the move goes to 50 − dy, so a positive dy drags upward.
    SendKnob(QEvent::MouseButtonPress, c.button, 50, c.modifiers);
    if (c.dy) SendKnob(QEvent::MouseMove, c.button, 50 - c.dy, c.modifiers);
    if (c.button == Qt::LeftButton && c.dy) {
      // Only left-button drags are expected to show an active drag. After the release no case may
      // leave one active.
      EXPECT_TRUE(UnitSpinEdit::KnobDragActive()) << c.name;
    }
    SendKnob(QEvent::MouseButtonRelease, c.button, 50 - c.dy, c.modifiers);
    EXPECT_EQ(Text(), c.shown) << c.name;
    EXPECT_FALSE(UnitSpinEdit::KnobDragActive()) << c.name;
  }
}

TEST_F(SpinEditTest, DragAnnouncesTheFirstStepOnce) {
  spin_->SetValue(1.0);
  SendKnob(QEvent::MouseButtonPress, Qt::LeftButton, 50);
  EXPECT_EQ(log_, "down ");
  SendKnob(QEvent::MouseMove, Qt::LeftButton, 42);
  SendKnob(QEvent::MouseMove, Qt::LeftButton, 34);
  // 50 to 42 and 42 to 34 are 8-pixel stages, one 0.1 step each. The last 4 pixels add none, so
  // 1.0 ends as 1.2.
  SendKnob(QEvent::MouseMove, Qt::LeftButton, 30);  // 4 pixels: no step
  SendKnob(QEvent::MouseButtonRelease, Qt::LeftButton, 30);
  // The drag fires backup once, at its first step, then one change per step.
  EXPECT_EQ(log_, "down backup change change up ");
  EXPECT_EQ(Text(), "1.2");
}

TEST_F(SpinEditTest, LimitsClampEveryInput) {
  MakeTwoDecimalField();
  spin_->SetValue(99.99);
  SendKnob(QEvent::MouseButtonPress, Qt::LeftButton, 50);
  // A click at the maximum, and later a 50-pixel drag up, both leave 99.99.
  SendKnob(QEvent::MouseButtonRelease, Qt::LeftButton, 50);
  EXPECT_EQ(Text(), "99.99");
  SendKnob(QEvent::MouseButtonPress, Qt::LeftButton, 50);
  SendKnob(QEvent::MouseMove, Qt::LeftButton, 0);
  SendKnob(QEvent::MouseButtonRelease, Qt::LeftButton, 0);
  EXPECT_EQ(Text(), "99.99");
  // SetValue clamps as well, above Max and below Min.
  spin_->SetValue(150);
  EXPECT_EQ(spin_->GetValue(), 99.99);
  spin_->SetValue(-1);
  EXPECT_EQ(Text(), "0.00");
  // A wheel notch down at the minimum changes nothing.
  Wheel(-120);
  EXPECT_EQ(Text(), "0.00");
}

TEST_F(SpinEditTest, SwitchingToMilKeepsTheValue) {
  spin_->SetMin(0.05);
  MakeTwoDecimalField();
  spin_->SetShowsUnit(true);
  spin_->SetValue(1.6);
  UnitSetting units;
  spin_->FollowUnitSetting(&units);
  // 1.6 mm is about 62.99 mil, shown as 63.0 with one decimal. Min 0.05 mm (about 1.97 mil)
  // becomes 2, and Max 99.99 mm (about 3936.6 mil) becomes 3936.
  units.SetMil(true);
  EXPECT_TRUE(spin_->MIL());
  EXPECT_EQ(Text(), "63.0");
  EXPECT_EQ(spin_->UnitLabel()->text().toStdString(), "mil");
  EXPECT_EQ(spin_->Min(), 2);
  EXPECT_EQ(spin_->Max(), 3936);
  EXPECT_EQ(spin_->Step(), 0.1);
  EXPECT_EQ(spin_->Decimals(), 1);
  // GetValue stays in millimetres whatever unit is shown.
  EXPECT_NEAR(spin_->GetValue(), 1.6, 1e-4);
  units.SetMil(false);
  // Back in mm, the field's own two decimals, maximum and step return.
  EXPECT_EQ(Text(), "1.60");
  EXPECT_EQ(spin_->UnitLabel()->text().toStdString(), "mm");
  EXPECT_EQ(spin_->Max(), 99.99);
  EXPECT_EQ(spin_->Step(), 0.01);
  // An empty field stays empty in either unit.
  spin_->SetText("");
  units.SetMil(true);
  EXPECT_EQ(Text(), "");
  // units is a local that is destroyed before the fixture's window, so the field must stop
  // following it first.
  spin_->FollowUnitSetting(nullptr);  // the setting goes first here
}

TEST_F(SpinEditTest, DisabledFieldStillShowsSetValue) {
  spin_->SetEnabled(false);
  spin_->SetValue(2.5);
  EXPECT_EQ(Text(), "2.5");
  // Disabled, the edit shows a grey background with light grey text. Enabling it restores black.
  EXPECT_EQ(spin_->Edit()->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(spin_->Edit()->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0xC0));
  spin_->SetEnabled(true);
  EXPECT_EQ(spin_->Edit()->palette().color(QPalette::Base), QColor(0, 0, 0));
}

}  // namespace
}  // namespace lumvek
