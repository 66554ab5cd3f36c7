#pragma once
// TextDialog, the text dialog: the string, height, stroke weight, style,
// mirroring, angle and automatic numbering of stroke-font texts.
#include <QDialog>
#include <string>

#include "model/element.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace lumvek {

class UnitSpinEdit;

struct TextDialogValues {
  std::string Text;
  int32_t Height = 20000;  // units (2.0 mm)
  int Weight = 1;          // 0 thin, 1 normal, 2 bold
  int Style = 1;           // 0 narrow, 1 normal, 2 wide
  bool MirrorHorizontal = false;
  bool MirrorVertical = false;
  int RotationDegrees = 0;  // 0..359, clockwise
  bool Numbering = false;
  int Start = 1;
  bool operator==(const TextDialogValues&) const = default;
};

class TextDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TextDialog(QWidget* parent = nullptr);

  void SetValues(const TextDialogValues& values);
  TextDialogValues Values() const;
  // The option "Limit text height": leaving the height field raises it to the
  // weight's minimum.
  void SetLimitHeight(bool on) { limitHeight_ = on; }
  void ApplyHeightLimit();
  // Hides the numbering (editing an existing text).
  void SetNumberingAvailable(bool available);

  QLineEdit* TextEdit = nullptr;
  UnitSpinEdit* HeightEdit = nullptr;
  QRadioButton* ThinButton = nullptr;
  QRadioButton* NormalWeightButton = nullptr;
  QRadioButton* BoldButton = nullptr;
  QRadioButton* NarrowButton = nullptr;
  QRadioButton* NormalStyleButton = nullptr;
  QRadioButton* WideButton = nullptr;
  QCheckBox* MirrorHorizontalBox = nullptr;
  QCheckBox* MirrorVerticalBox = nullptr;
  QSpinBox* AngleEdit = nullptr;
  QCheckBox* NumberingBox = nullptr;
  QSpinBox* NumberStartEdit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool limitHeight_ = false;
};

// A new text element with the dialog's values at `position` on `layer`, its
// strokes built; `number` (≥ 0) is appended to the string.
ElementPtr MakeDialogText(const TextDialogValues& values, PointF position, int layer, int number = -1);
// The dialog's values of an existing text (numbering off).
TextDialogValues TextDialogValuesOf(const Element& text);
// Applies the values to an existing text and lays it out again around its centre.
void ApplyTextDialogValues(Element& text, const TextDialogValues& values);

}  // namespace lumvek
