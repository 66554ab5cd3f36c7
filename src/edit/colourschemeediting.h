#pragma once
// The colour page's schemes while the general-settings dialog is open: the
// standard scheme (0, fixed) and the three user schemes as their files hold
// them, the one shown, and whether its colours were changed since it was
// shown or saved. The page asks and writes; this only keeps the state.
#include <array>

#include "files/colourschemefile.h"

namespace lumvek {

class ColourSchemeEditing {
 public:
  // schemes[0] is replaced by the standard scheme; current is clamped to 0..3.
  ColourSchemeEditing(const std::array<ColourScheme, 1 + UserColourSchemeCount>& schemes, int current);

  int Current() const { return current_; }
  const ColourScheme& Shown() const { return schemes_[current_]; }
  // Only the user schemes can be edited.
  bool Editable() const { return current_ > 0; }
  bool Changed() const { return changed_; }

  // Sets one colour of the shown user scheme and marks it changed.
  void SetColour(ColourRole role, ColourCode colour);
  // Loads the standard colours into the shown user scheme and marks it changed.
  void ResetToStandard();
  // The shown scheme was written to its file: it is no longer changed.
  void MarkSaved();
  // Shows another scheme. Unsaved changes of the one shown are dropped: it
  // goes back to its stored colours.
  void Show(int number);

 private:
  std::array<ColourScheme, 1 + UserColourSchemeCount> stored_;   // as the files hold them
  std::array<ColourScheme, 1 + UserColourSchemeCount> schemes_;  // with the edits
  int current_ = 0;
  bool changed_ = false;
};

}  // namespace lumvek
