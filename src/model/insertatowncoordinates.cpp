/*
 * Appends copies of elements from outside a board to that board, moving their group and component
 * numbers past the board's largest so that they form new units; every shifted number is checked in
 * 64-bit arithmetic before anything changes.
 */
#include "model/insertatowncoordinates.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "model/components.h"

namespace lumvek {

size_t InsertAtOwnCoordinates(ElementList& board, ElementList& elements) {
  const int64_t groupOffset = int64_t(LargestOuterGroup(board));
  const int64_t componentOffset = int64_t(LargestComponent(board));

  // Check every new number first, so that a refusal changes nothing.
  for (const auto& e : elements) {
    for (const int32_t n : e->Groups) {
      const int64_t renumbered = groupOffset + n;
      if (renumbered > std::numeric_limits<int32_t>::max() || renumbered < std::numeric_limits<int32_t>::min())
        throw std::overflow_error("the board has no free group numbers left for the inserted elements");
    }
    // Component number 0 means no component and stays 0; with a largest component of 65530, a
    // copy's component 6 would become 65536 and is refused.
    if (e->Component != 0 && componentOffset + e->Component > std::numeric_limits<uint16_t>::max())
      throw std::overflow_error("the board has no free component numbers left for the inserted elements");
  }

  for (auto& e : board) e->Selected = 0;
  // AppendCopies hands back its copies deselected, so the loop below selects them.
  const size_t first = AppendCopies(board, elements, [](const Element&) { return true; });
  for (size_t i = first; i < board.size(); ++i) {
    Element& copy = *board[i];
    copy.Selected = 1;
    for (int32_t& n : copy.Groups) n = int32_t(groupOffset + n);
    if (copy.Component != 0) copy.Component = uint16_t(componentOffset + copy.Component);
  }
  return first;
}

}  // namespace lumvek
