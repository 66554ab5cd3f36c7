#pragma once
// Inserting elements read from outside (a text exchange file, a plug-in's
// output) where their own coordinates put them, instead of placing them with
// the mouse.
#include <cstddef>

#include "model/element.h"

namespace lumvek {

// Deselects every element of board, then appends a deep copy of every element
// of `elements`, selected. Group numbers n of the copies become g + n − 1 and
// non-zero component numbers k become c + k − 1, where g and c are one more
// than the board's largest outermost group and largest component, so the
// copies never join a group or component already on the board. Connections
// and routed pads are re-linked among the copies. Returns the index of the
// first copy.
//
// `elements` stays as it was apart from the scratch marks of copying. When the
// new numbers would not fit (component numbers are 16 bits), throws
// std::overflow_error and leaves the board unchanged.
size_t InsertAtOwnCoordinates(ElementList& board, ElementList& elements);

}  // namespace lumvek
