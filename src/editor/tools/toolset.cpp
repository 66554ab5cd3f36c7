/*
 * Builds the board tools that ToolModeController installs: one tool object per tool mode, each
 * constructed with the same ToolHost and stored in a map keyed by mode. The map owns the tools
 * through unique_ptr, and returning it by value hands that ownership to the caller.
 */
#include "editor/tools/toolset.h"

#include "editor/tools/circletool.h"
#include "editor/tools/autoroutetool.h"
#include "editor/tools/connectiontool.h"
#include "editor/tools/edittool.h"
#include "editor/tools/measuretool.h"
#include "editor/tools/padtool.h"
#include "editor/tools/placetool.h"
#include "editor/tools/rectangletool.h"
#include "editor/tools/soldermasktool.h"
#include "editor/tools/testtool.h"
#include "editor/tools/texttool.h"
#include "editor/tools/tracktool.h"
#include "editor/tools/zonetool.h"

namespace lumvek {

// Each listed mode gets its own freshly made tool; a mode not listed here has no entry in the
// returned map.
BoardTools MakeBoardTools(ToolHost& host) {
  BoardTools tools;
  tools[ModeEdit] = std::make_unique<EditTool>(host);
  tools[ModeTrack] = std::make_unique<TrackTool>(host);
  tools[ModePad] = std::make_unique<PadTool>(host);
  tools[ModeZone] = std::make_unique<ZoneTool>(host);
  tools[ModeCircle] = std::make_unique<CircleTool>(host);
  tools[ModeText] = std::make_unique<TextTool>(host);
  tools[ModePlace] = std::make_unique<PlaceTool>(host);
  tools[ModeMeasure] = std::make_unique<MeasureTool>(host);
  tools[ModeSmdPad] = std::make_unique<SmdPadTool>(host);
  tools[ModeSolderMask] = std::make_unique<SolderMaskTool>(host);
  tools[ModeRectangle] = std::make_unique<RectangleTool>(host);
  tools[ModeConnect] = std::make_unique<ConnectionTool>(host);
  tools[ModeTest] = std::make_unique<TestTool>(host);
  tools[ModeAutoroute] = std::make_unique<AutorouteTool>(host);
  return tools;
}

}  // namespace lumvek
