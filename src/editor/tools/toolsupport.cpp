/*
 * Shared helpers for the tools, all working through the ToolHost: they read the active board, the
 * view and the switches from it, and write the crosshair state it holds. The crosshair functions
 * change that state and then ask the view to repaint its overlay. Functions that need a board
 * return a neutral result without one (−1, the raw point, white, nullptr).
 */
#include "editor/tools/toolsupport.h"

#include <algorithm>

#include "edit/gridvalues.h"
#include "edit/selectionrules.h"
#include "geometry/queries.h"
#include "render/boardpainter.h"
#include "render/elementpainter.h"

namespace lumvek {

int PickAt(ToolHost& host, PointI p, bool copperOnly, const Element* exclude) {
  const Board* board = host.ActiveBoard();
  if (!board) return -1;
  return Pick(*board, p, host.View().View().Zoom, copperOnly, exclude, host.View().ElementIndex());
}

std::string BendModeLabel(int mode) { return "[" + std::to_string(mode + 1) + "/" + std::to_string(BendModeCount) + "]"; }

// Without a board the point comes back unchanged and not caught; otherwise zoom, grid, the
// auto-capture switch, Ctrl, Shift and the element index form the rule CursorPoint applies.
Capture ToolCursorPoint(ToolHost& host, const BoardMouseEvent& event) {
  const Board* board = host.ActiveBoard();
  if (!board) return {event.World, false};
  PlacementRule rule;
  rule.Zoom = host.View().View().Zoom;
  rule.Grid = host.View().Grid();
  rule.CaptureOn = host.Switches().AutoCapture;
  rule.Ctrl = IsCtrl(event.Modifiers);
  rule.Shift = IsShift(event.Modifiers);
  rule.Index = host.View().ElementIndex();
  return CursorPoint(*board, event.World, rule);
}

PointF GridPointOf(ToolHost& host, const BoardMouseEvent& event) {
  const Board* board = host.ActiveBoard();
  // Ctrl returns the raw point, so the user can place off the grid.
  if (!board || IsCtrl(event.Modifiers)) return event.World;
  return SnapToGrid(event.World, {board->Settings.ZeroX, board->Settings.ZeroY}, host.View().Grid());
}

RubberBandSettings RubberBands(ToolHost& host) {
  RubberBandSettings bands;
  bands.Level = host.Switches().RubberBandLevel;
  bands.Multilayer = host.ActiveBoard() && host.ActiveBoard()->IsMultilayer();
  return bands;
}

void ShowCrosshair(ToolHost& host, PointF p, bool caught, bool withName, bool moving) {
  CrosshairState& c = host.Crosshair();
  c.Position = p;
  c.Caught = caught;
  // Cleared each time, so a name from the previous position never stays when nothing is picked
  // here.
  c.ElementName.clear();
  if (const Board* board = host.ActiveBoard(); board && withName) {
    const int picked = PickAt(host, Rounded(p));
    if (picked >= 0) c.ElementName = board->Objects[picked]->Name;
  }
  c.Drawn = true;
  host.ShowCursorCoordinates(p);
  if (c.ShowDeltas) {
    // Outside these cases an empty list is passed, which clears lines an earlier call left in the
    // panel.
    const bool panel = c.Mode == CrosshairMode::Measuring || moving || !c.ShowBox;
    host.ShowExtraCoordinates(panel ? CrosshairDeltaLines(host) : std::vector<BoxLine>{});
  }
  host.View().UpdateOverlay();
}

void MoveCrosshair(ToolHost& host, PointF p) { ShowCrosshair(host, p, host.Crosshair().Caught); }

void EraseCrosshair(ToolHost& host) {
  CrosshairState& c = host.Crosshair();
  if (!c.Drawn) return;
  c.Drawn = false;
  host.View().UpdateOverlay();
}

void SetCaptureMark(ToolHost& host, bool caught) {
  CrosshairState& c = host.Crosshair();
  if (c.Caught == caught) return;
  c.Caught = caught;
  if (c.Drawn) host.View().UpdateOverlay();
}

void ResetCrosshair(ToolHost& host) {
  CrosshairState& c = host.Crosshair();
  // Taken before the reset: the extra panel is only cleared when deltas or measuring could have
  // filled it.
  const bool hadDeltas = c.ShowDeltas || c.Mode == CrosshairMode::Measuring;
  c.Mode = CrosshairMode::Plain;
  c.ShowDeltas = false;
  c.ShowLine = false;
  c.ArcData = false;
  c.Caught = false;
  if (hadDeltas) host.ShowExtraCoordinates({});
  host.View().UpdateOverlay();
}

std::vector<BoxLine> CrosshairDeltaLines(ToolHost& host) {
  const CrosshairState& c = host.Crosshair();
  const Board* board = host.ActiveBoard();
  const PointI origin = board ? PointI{board->Settings.ZeroX, board->Settings.ZeroY} : PointI{};
  std::vector<BoxLine> lines = CrosshairBoxLines(c, origin, host.View().View().UnitMil);
  // The coordinates themselves are in XLabel/YLabel; the panel shows the rest.
  lines.erase(lines.begin(), lines.begin() + std::min<size_t>(2, lines.size()));
  return lines;
}

void PaintPreviewElements(ToolHost& host, QPainter& painter, const std::vector<const Element*>& elements, double dx,
                          double dy) {
  const Board* board = host.ActiveBoard();
  const BoardView& view = host.View();
  // No preview before the view has painted a frame, since the drag preview is built from that
  // frame.
  if (!board || elements.empty() || view.LastFrame().isNull()) return;
  BoardPainter boardPainter(*board, view.View(), view.Colours(), view.DisplaySettings());
  QImage frame;
  boardPainter.PaintDragPreview(frame, view.LastFrame(), elements, dx, dy);
  if (!frame.isNull()) painter.drawImage(0, 0, frame);
}

QColor ElementColour(ToolHost& host, const Element& e) {
  const Board* board = host.ActiveBoard();
  if (!board) return Qt::white;
  const BoardView& view = host.View();
  BoardPainter boardPainter(*board, view.View(), view.Colours(), view.DisplaySettings());
  const ColourCode c = boardPainter.ObjectColour(e);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

void PaintElementsInColour(ToolHost& host, QPainter& painter, const std::vector<const Element*>& elements,
                           const QColor& colour) {
  if (elements.empty()) return;
  // save and restore keep the antialiasing hint and whatever ElementPainter sets from leaking into
  // the caller's later drawing.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  ElementPainter objects(painter, host.View().View());
  objects.SetSeamless(true);
  for (const Element* e : elements) objects.Draw(*e, colour);
  objects.FlushOutlines();
  painter.restore();
}

Element* AppendNewElement(ToolHost& host, ElementPtr element) {
  Board* board = host.ActiveBoard();
  // The clearance of new elements overrides whatever the caller set; the returned pointer stays
  // owned by the board's list.
  if (!board || !element) return nullptr;
  element->Clearance = host.ToolValues().Clearance;
  board->Objects.push_back(std::move(element));
  return board->Objects.back().get();
}

void RemoveElement(Board& board, const Element* element) {
  RemoveObjects(board.Objects, [element](const Element& e) { return &e == element; });
}

bool Contains(const Board& board, const Element* element) { return element && IndexOf(board.Objects, element) >= 0; }

// Example with width 1000, height 800: MinX 900, MaxX 1100 gives dx −100; MaxY 50 gives dy −50. A
// rectangle from x 0 to 1200 first gets dx −200, then MinX would be −200, so dx falls back to 0
// and the left edge stays in; in y the MinY test comes last, so the lower edge wins.
PointF ShiftIntoBoard(const Board& board, const RectI& r) {
  if (r.IsEmpty()) return {};
  double dx = 0, dy = 0;
  if (r.MaxX > board.Settings.Width) dx = double(board.Settings.Width) - r.MaxX;
  if (r.MinX + dx < 0) dx = -double(r.MinX);
  if (r.MaxY > 0) dy = -double(r.MaxY);
  if (r.MinY + dy < -double(board.Settings.Height)) dy = -double(board.Settings.Height) - r.MinY;
  return {float(dx), float(dy)};
}

}  // namespace lumvek
