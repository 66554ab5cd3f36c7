/*
 * Holds the out-of-line parts of the shared window record. The defaulted constructor and
 * destructor sit here, where the helper classes held by unique_ptr are complete types. View
 * reaches the drawing area's view, and CurrentConnectivity keeps the connectivity index in step
 * with the active board.
 */
#include "editor/window/windowparts.h"

#include <cassert>

#include "edit/documentcontroller.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/view/boardarea.h"
#include "editor/view/boardview.h"
#include "editor/window/boardtabcommands.h"
#include "editor/window/cammenucommands.h"
#include "editor/window/commandenabling.h"
#include "editor/window/connectioncommands.h"
#include "editor/window/contextmenus.h"
#include "editor/window/drawingareakeys.h"
#include "editor/window/drccommands.h"
#include "editor/window/editmenucommands.h"
#include "editor/window/helpcommands.h"
#include "editor/window/layerswitching.h"
#include "editor/window/optionscommands.h"
#include "editor/window/pointertracker.h"
#include "editor/window/recentfilesmenu.h"
#include "editor/window/toolvaluefields.h"
#include "editor/window/windowtoolhost.h"

namespace lumvek {

WindowParts::WindowParts() = default;
WindowParts::~WindowParts() = default;

BoardView& WindowParts::View() const {
  assert(Area && "the board view exists from construction to destruction");
  return Area->View();
}

const ConnectivityIndex& WindowParts::CurrentConnectivity() {
  // A track just laid (a route) is taken in without a rebuild.
  if (const Board* board = Doc.Active(); board && !Connectivity.Describes(*board) && !Connectivity.TryAppend(*board))
    Connectivity.Build(*board);
  return Connectivity;
}

}  // namespace lumvek
