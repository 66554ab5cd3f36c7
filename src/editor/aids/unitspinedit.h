#pragma once
// The numeric input field of every length, size, angle and count: a value in mm
// or mil with a fixed number of decimals, changed by typing, by clicking the
// knob (left up, right down), by dragging the knob vertically (Ctrl for fine
// steps), by the Up/Down keys or by the mouse wheel.
//
// Composed of a line edit in a lowered panel, a knob and an optional unit label
// rather than derived from QAbstractSpinBox: the knob replaces arrow buttons,
// and the field must keep an empty text (no common value of a selection) and
// colours and events of its own on entering and leaving, all of which
// QAbstractSpinBox's own fix-up on focus loss would override.
//
// Min, Max and Step are in display units (mm, or mil while MIL is on); values
// exchanged with callers are millimetres. The arithmetic is in spineditrules.h.
#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;

namespace lumvek {

class UnitSetting;

class UnitSpinEdit : public QWidget {
 public:
  explicit UnitSpinEdit(QWidget* parent = nullptr);
  ~UnitSpinEdit() override;

  double Min() const { return min_; }
  void SetMin(double display) { min_ = display; }
  double Max() const { return max_; }
  void SetMax(double display) { max_ = display; }
  double Step() const { return step_; }
  void SetStep(double display) { step_ = display; }
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);

  // The stored value in mm (divided by 39.37 in mil mode). Reading normalises
  // the edit's decimal separator to ".", keeping the caret.
  double GetValue();
  // Converts mm to display units, clamps, stores and shows the value; raises no
  // event, and works on a disabled field as well.
  void SetValue(double mm);
  // The same in world units (1/10000 mm), rounded half to even.
  int32_t GetWorldUnits();
  void SetWorldUnits(int32_t units);

  // The edit's text; setting it leaves the stored value alone. An empty text
  // shows that a selection has no common value; leaving such a field without
  // typing keeps it empty and changes nothing.
  QString GetText() const;
  void SetText(const QString& text);

  bool MIL() const { return mil_; }
  void SetMIL(bool on);
  // Follows the program's unit switch from now on (nullptr: stop following).
  void FollowUnitSetting(UnitSetting* setting);

  QColor EditTextColor() const { return textColour_; }
  void SetEditTextColor(QColor colour);
  QColor EditBackgroundColor() const { return backgroundColour_; }
  void SetEditBackgroundColor(QColor colour);
  bool ShowsUnit() const { return withUnit_; }
  void SetShowsUnit(bool on);
  bool BigFont() const { return bigFont_; }
  void SetBigFont(bool on);
  void SetEnabled(bool on) { setEnabled(on); }

  // Whether this field steps coarsely (see UsesCoarseSteps).
  bool CoarseSteps() const;

  // Shared by all fields: a knob drag is in progress, and whether that field
  // steps coarsely. The main window's help text reads both and is told to
  // refresh through the hook when a drag begins or ends.
  static bool KnobDragActive();
  static bool KnobDragCoarse();
  static void SetHelpTextRefresh(std::function<void()> refresh);

  // The hint the knob carries; the main window shows the knob help for it.
  static constexpr const char* KnobHint = "|LUMVEKSPINEDIT";

  // Events. OnBackup comes before a change made by the user (once per typing
  // session, once per drag, once per click or step) so the caller can record an
  // undo step; OnEditChange comes after the value changed.
  std::function<void()> OnEditChange;
  std::function<void()> OnEditEnter;
  std::function<void()> OnEditExit;
  std::function<void()> OnBackup;
  std::function<void()> OnKnobMouseDown;
  std::function<void()> OnKnobMouseUp;
  // Return finishes the typing; this says where the focus goes then (the main
  // window's tool fields hand it to the drawing area, so the tool keys work at
  // once). Without it the focus moves to the next control.
  std::function<void()> OnReturn;

  // The parts, for tests and for the main window's hint handling.
  QLineEdit* Edit() const { return edit_; }
  QLabel* KnobWidget() const { return knob_; }
  QLabel* UnitLabel() const { return unitLabel_; }

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool EditEvent(QEvent* event);
  bool KnobEvent(QEvent* event);
  void EnterEdit();
  void LeaveEdit();
  void KnobPress(Qt::MouseButton button, int y);
  void KnobMove(int y, bool fine);
  void KnobRelease(Qt::MouseButton button, bool fine);
  void ClickStep(bool up, bool fine);
  void WheelStep(QWheelEvent* event);
  double CurrentDisplayValue() const;
  void StoreAndShow(double display);
  void NormaliseEditText();
  void ApplyColours();
  void ApplyFont();
  void LayOut();
  static void Raise(const std::function<void()>& event);

  QFrame* panel_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QLabel* knob_ = nullptr;
  QLabel* unitLabel_ = nullptr;

  double min_ = 0;
  double max_ = 99.9;
  double step_ = 0.1;
  int decimals_ = 1;
  double value_ = 0;  // display units
  bool mil_ = false;
  bool withUnit_ = false;
  bool bigFont_ = false;
  QColor textColour_{0xFF, 0xFF, 0x00};
  QColor backgroundColour_{0, 0, 0};

  // The millimetre settings kept while mils are shown.
  double minMm_ = 0, maxMm_ = 99.9, stepMm_ = 0.1;
  int decimalsMm_ = 1;

  bool editing_ = false;
  bool firstTypingPending_ = false;
  QString textOnEnter_;
  bool knobPressed_ = false;
  bool moved_ = false;
  int lastY_ = 0;
  int wheelRemainder_ = 0;

  UnitSetting* unitSetting_ = nullptr;
  int unitSubscription_ = 0;
};

}  // namespace lumvek
