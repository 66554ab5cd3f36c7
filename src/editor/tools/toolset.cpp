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

TBoardTools MakeBoardTools(TToolHost& host) {
  TBoardTools tools;
  tools[ToolCode::Edit] = std::make_unique<TEditTool>(host);
  tools[ToolCode::Track] = std::make_unique<TTrackTool>(host);
  tools[ToolCode::Pad] = std::make_unique<TPadTool>(host);
  tools[ToolCode::Zone] = std::make_unique<TZoneTool>(host);
  tools[ToolCode::Circle] = std::make_unique<TCircleTool>(host);
  tools[ToolCode::Text] = std::make_unique<TTextTool>(host);
  tools[ToolCode::Place] = std::make_unique<TPlaceTool>(host);
  tools[ToolCode::Measure] = std::make_unique<TMeasureTool>(host);
  tools[ToolCode::SmdPad] = std::make_unique<TSmdPadTool>(host);
  tools[ToolCode::SolderMask] = std::make_unique<TSolderMaskTool>(host);
  tools[ToolCode::Rectangle] = std::make_unique<TRectangleTool>(host);
  return tools;
}

}  // namespace lumvek
