/*
 * Keeps two copies of every scheme, the stored colours and the edited ones. Edits change only the
 * shown entry of the edited copy, MarkSaved copies it into the stored copy, and Show restores it
 * from there before switching.
 */
#include "edit/colourschemeediting.h"

#include <algorithm>

namespace lumvek {

ColourSchemeEditing::ColourSchemeEditing(const std::array<ColourScheme, 1 + UserColourSchemeCount>& schemes,
                                         int current)
    : stored_(schemes), current_(std::clamp(current, 0, UserColourSchemeCount)) {
  // Slot 0 is overwritten before the copy is made, so both arrays start with the standard scheme,
  // whatever was passed.
  stored_[0] = StandardColourScheme();
  schemes_ = stored_;
}

void ColourSchemeEditing::SetColour(ColourRole role, ColourCode colour) {
  if (!Editable() || role < 0 || role >= ColourRoleCount) return;
  schemes_[current_].Colours[role] = colour;
  changed_ = true;
}

void ColourSchemeEditing::ResetToStandard() {
  if (!Editable()) return;
  schemes_[current_] = StandardColourScheme();
  changed_ = true;
}

void ColourSchemeEditing::MarkSaved() {
  stored_[current_] = schemes_[current_];
  changed_ = false;
}

void ColourSchemeEditing::Show(int number) {
  schemes_[current_] = stored_[current_];
  changed_ = false;
  current_ = std::clamp(number, 0, UserColourSchemeCount);
}

}  // namespace lumvek
