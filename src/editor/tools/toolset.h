#pragma once
// The tools of the drawing area, one per tool mode: edit (0), track (1), pad
// (2), zone (5), circle (6), text (7), floating set (12), measure (13), SMD pad
// (14), solder mask (15) and rectangle (17). The zoom and photo-view modes are
// handled by the board view itself; connection, test and autoroute modes have
// tools of their own elsewhere.
//
// How the window drives them (it implements ToolHost for them):
// - SetToolMode: the old mode's tool gets Cancel() (a track or zone under
//   construction is finished, a floating text or set dropped, a drag ended)
//   and then Leave(); the new mode's tool gets Enter() last. The text tool's
//   Enter() opens the text dialog and may call SetToolMode(0) from there.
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

using BoardTools = std::map<int, std::unique_ptr<BoardTool>>;

BoardTools MakeBoardTools(ToolHost& host);

}  // namespace lumvek
