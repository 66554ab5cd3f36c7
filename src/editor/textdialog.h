#pragma once
// TLinienText_Dlg, the text dialog: the string, height, stroke weight, style,
// mirroring, angle and automatic numbering of stroke-font texts.
#include <QDialog>
#include <string>

#include "model/objekt.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace lumvek {

class TLumvekSpinEdit60;

struct TTextDialogValues {
  std::string Text;
  int32_t Height = 20000;  // units (2.0 mm)
  int Weight = 1;          // 0 thin, 1 normal, 2 bold
  int Style = 1;           // 0 narrow, 1 normal, 2 wide
  bool MirrorHorizontal = false;
  bool MirrorVertical = false;
  int RotationDegrees = 0;  // 0..359, clockwise
  bool Numbering = false;
  int Start = 1;
  bool operator==(const TTextDialogValues&) const = default;
};

class TLinienText_Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit TLinienText_Dlg(QWidget* parent = nullptr);

  void SetValues(const TTextDialogValues& values);
  TTextDialogValues Values() const;
  // The option "Limit text height": leaving the height field raises it to the
  // weight's minimum.
  void SetLimitHeight(bool on) { limitHeight_ = on; }
  void ApplyHeightLimit();
  // Hides the numbering (editing an existing text).
  void SetNumberingAvailable(bool available);

  QLineEdit* E_Text = nullptr;
  TLumvekSpinEdit60* SE_Hoehe = nullptr;
  QRadioButton* RB_Duenn = nullptr;
  QRadioButton* RB_Normal = nullptr;
  QRadioButton* RB_Dick = nullptr;
  QRadioButton* RB_Stil_Eng = nullptr;
  QRadioButton* RB_Stil_Normal = nullptr;
  QRadioButton* RB_Stil_Weit = nullptr;
  QCheckBox* CB_Horz = nullptr;
  QCheckBox* CB_Vert = nullptr;
  QSpinBox* SE_Winkel = nullptr;
  QCheckBox* CB_WillsteZahl = nullptr;
  QSpinBox* SE_Start = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool limitHeight_ = false;
};

// A new text element with the dialog's values at `position` on `layer`, its
// strokes built; `number` (≥ 0) is appended to the string.
ObjektPtr MakeDialogText(const TTextDialogValues& values, TPointF position, int layer, int number = -1);
// The dialog's values of an existing text (numbering off).
TTextDialogValues TextDialogValuesOf(const TObjekt& text);
// Applies the values to an existing text and lays it out again around its centre.
void ApplyTextDialogValues(TObjekt& text, const TTextDialogValues& values);

}  // namespace lumvek
