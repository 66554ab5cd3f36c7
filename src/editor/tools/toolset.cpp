#include "editor/tools/toolset.h"

#include "editor/tools/circletool.h"
#include "editor/tools/edittool.h"
#include "editor/tools/measuretool.h"
#include "editor/tools/padtool.h"
#include "editor/tools/placetool.h"
#include "editor/tools/rectangletool.h"
#include "editor/tools/soldermasktool.h"
#include "editor/tools/texttool.h"
#include "editor/tools/tracktool.h"
#include "editor/tools/zonetool.h"

namespace lumvek {

BoardTools MakeBoardTools(ToolHost& host) {
  BoardTools tools;
  tools[ToolCode::Edit] = std::make_unique<EditTool>(host);
  tools[ToolCode::Track] = std::make_unique<TrackTool>(host);
  tools[ToolCode::Pad] = std::make_unique<PadTool>(host);
  tools[ToolCode::Zone] = std::make_unique<ZoneTool>(host);
  tools[ToolCode::Circle] = std::make_unique<CircleTool>(host);
  tools[ToolCode::Text] = std::make_unique<TextTool>(host);
  tools[ToolCode::Place] = std::make_unique<PlaceTool>(host);
  tools[ToolCode::Measure] = std::make_unique<MeasureTool>(host);
  tools[ToolCode::SmdPad] = std::make_unique<SmdPadTool>(host);
  tools[ToolCode::SolderMask] = std::make_unique<SolderMaskTool>(host);
  tools[ToolCode::Rectangle] = std::make_unique<RectangleTool>(host);
  return tools;
}

}  // namespace lumvek
