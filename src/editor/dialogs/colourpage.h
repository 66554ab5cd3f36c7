#pragma once
// The "Colors" page of the general-settings dialog: the scheme box (the
// standard scheme and three user schemes), the twelve colour fields and
// "Reset scheme to default", which only a user scheme enables. Every change
// is shown in the board view at once; switching away from a changed scheme
// asks whether to save it. Picking, asking, saving and the live view go
// through hooks, so that the page is driven by a test without a modal box.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "edit/colourschemeediting.h"

class QComboBox;
class QPushButton;

namespace lumvek {

struct ColourPageHooks {
  // The colour picker opened on a colour; nothing when cancelled.
  std::function<std::optional<ColourCode>(ColourCode initial)> PickColour;
  // A Yes/No question; true for Yes.
  std::function<bool(const std::string& question)> AskYesNo;
  // Writes a user scheme to its file.
  std::function<void(int number, const ColourScheme& scheme)> SaveScheme;
  // Shows a scheme in the board view.
  std::function<void(const ColourScheme& scheme)> Preview;
};

class ColourPage : public QWidget {
 public:
  ColourPage(const std::array<ColourScheme, 1 + UserColourSchemeCount>& schemes, int current, ColourPageHooks hooks,
             QWidget* parent = nullptr);

  QComboBox* SchemeBox() const { return schemeBox_; }
  QPushButton* ColourButton(ColourRole role) const { return colourButtons_[role]; }
  QPushButton* ResetButton() const { return resetButton_; }
  const ColourSchemeEditing& Editing() const { return editing_; }

  // OK: a user scheme shown is written to its file (changed or not).
  void SaveShownScheme();

 private:
  void SchemeChosen(int number);
  void PickFor(ColourRole role);
  void ShowState();

  ColourSchemeEditing editing_;
  ColourPageHooks hooks_;
  QComboBox* schemeBox_ = nullptr;
  std::array<QPushButton*, ColourRoleCount> colourButtons_{};
  QPushButton* resetButton_ = nullptr;
};

}  // namespace lumvek
