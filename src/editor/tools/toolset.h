#pragma once
// The tools of the drawing area, one per tool mode: edit, track, pad, zone,
// circle, text, floating set (place), measure, SMD pad, solder mask and
// rectangle. The zoom and photo-view modes are
// handled by the board view itself; connection, test and autoroute modes have
// tools of their own elsewhere.
//
// How ToolModeController (toolmodecontroller.h) drives them; the window's
// WindowToolHost implements ToolHost for them:
// - SetToolMode: the old mode's tool gets Cancel() (a track or zone under
//   construction is finished, a floating text or set dropped, a drag ended)
//   and then Leave(); the new mode's tool gets Enter() last. The text tool's
//   Enter() opens the text dialog and may call SetToolMode(ModeEdit) from there.
// - Mouse: BoardView::ToolMouseHandler forwards to the current tool's Mouse().
// - Paint: BoardView::PaintOverlay calls the current tool's PaintOverlay(),
//   which draws the preview and the crosshair over the last frame.
// - Keys of the drawing area go to the current tool's Key() before the
//   window's own handling (Space, Delete, the arrows, F9 and F11 mean
//   something else while drawing); Escape, when Key() does not take it,
//   calls Cancel() and returns to edit mode.
#include <map>
#include <memory>

#include "editor/tools/boardtool.h"

namespace lumvek {

using BoardTools = std::map<ToolMode, std::unique_ptr<BoardTool>>;

BoardTools MakeBoardTools(ToolHost& host);

}  // namespace lumvek
