#pragma once
// KeyPanel (Keys): the modifier keys and what they do in the current
// mode. A pressed key's entry is highlighted (green background, white text,
// bold description).
#include <QWidget>

class QLabel;

namespace lumvek {

class KeyPanel : public QWidget {
 public:
  explicit KeyPanel(QWidget* parent = nullptr);

  // The state of the keys and of the mode; hides the Shift and Space entries
  // while a tool-panel field is dragged, the Space entry unless a track or
  // zone is being drawn.
  void Show(bool ctrlHeld, bool shiftHeld, bool fieldDragged, bool drawing);
  bool ShiftEntryShown() const;
  // Whether the entry of Ctrl or Shift is highlighted as held.
  bool CtrlShownHeld() const { return ctrlShownHeld_; }
  bool ShiftShownHeld() const { return shiftShownHeld_; }
  // bendModeLabel_: the bend mode "[n/5]" beside the Space entry.
  void SetBendModeLabel(const QString& label);

 private:
  QLabel* ctrlKey_;
  QLabel* ctrlMeaning_;
  QLabel* shiftKey_;
  QLabel* shiftMeaning_;
  QLabel* spaceKey_;
  QLabel* spaceMeaning_;
  QLabel* bendModeLabel_;
  bool ctrlShownHeld_ = false;
  bool shiftShownHeld_ = false;
};

}  // namespace lumvek
