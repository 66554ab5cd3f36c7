#pragma once
// Writing the text exchange format: one statement per element or structure
// marker ("KEYWORD,PAIR=value,...;"), indented by 3 blanks per open group or
// component, Windows-1252 bytes with CR LF line ends.
#include <string>

#include "model/element.h"

namespace lumvek {

// The elements of list (all, or only the selected ones) in the text exchange
// format. Groups become GROUP;/END_GROUP; blocks and components
// BEGIN_COMPONENT/END_COMPONENT; blocks; a component without an ID text is
// left out entirely. Pad partners are written as list indices (PAD_ID, CONi),
// so list must be the whole element list of the board.
//
// The elements' Mark fields are used as scratch marks and are 0 afterwards.
std::string WriteTextExchange(ElementList& list, bool onlySelected);

}  // namespace lumvek
