#include "editor/tools/toolsupport.h"

#include <algorithm>

#include "editor/selectionrules.h"
#include "geometry/queries.h"
#include "render/boardpainter.h"
#include "render/gridvalues.h"
#include "render/objectpainter.h"

namespace lumvek {

int PickAt(TToolHost& host, TPointI p, bool copperOnly, const TObjekt* exclude) {
  const TBoard* board = host.Board();
  if (!board) return -1;
  return Pick(*board, p, host.View().View().Zoom, copperOnly, exclude, host.View().ElementIndex());
}

std::string BendModeLabel(int mode) { return "[" + std::to_string(mode + 1) + "/" + std::to_string(BendModeCount) + "]"; }

TCapture ToolCursorPoint(TToolHost& host, const TBoardMouseEvent& event) {
  const TBoard* board = host.Board();
  if (!board) return {event.World, false};
  TPlacementRule rule;
  rule.Zoom = host.View().View().Zoom;
  rule.Grid = host.View().Grid();
  rule.CaptureOn = host.Switches().AutoCapture;
  rule.Ctrl = IsCtrl(event.Modifiers);
  rule.Shift = IsShift(event.Modifiers);
  rule.Index = host.View().ElementIndex();
  return CursorPoint(*board, event.World, rule);
}

TPointF GridPointOf(TToolHost& host, const TBoardMouseEvent& event) {
  const TBoard* board = host.Board();
  if (!board || IsCtrl(event.Modifiers)) return event.World;
  return SnapToGrid(event.World, {board->Settings.ZeroX, board->Settings.ZeroY}, host.View().Grid());
}

TRubberBandSettings RubberBands(TToolHost& host) {
  TRubberBandSettings bands;
  bands.Level = host.Switches().RubberBandLevel;
  bands.Multilayer = host.Board() && host.Board()->IsMultilayer();
  return bands;
}

void ShowCrosshair(TToolHost& host, TPointF p, bool caught, bool withName, bool moving) {
  TCrosshair& c = host.Crosshair();
  c.Position = p;
  c.Caught = caught;
  c.ElementName.clear();
  if (const TBoard* board = host.Board(); board && withName) {
    const int picked = PickAt(host, Rounded(p));
    if (picked >= 0) c.ElementName = board->Objects[picked]->Name;
  }
  c.Drawn = true;
  if (c.ShowDeltas) {
    const bool panel = c.Mode == TCrosshairMode::Measuring || moving || !c.ShowBox;
    host.ShowExtraCoordinates(panel ? CrosshairDeltaLines(host) : std::vector<TBoxLine>{});
  }
  host.View().UpdateOverlay();
}

void MoveCrosshair(TToolHost& host, TPointF p) { ShowCrosshair(host, p, host.Crosshair().Caught); }

void EraseCrosshair(TToolHost& host) {
  TCrosshair& c = host.Crosshair();
  if (!c.Drawn) return;
  c.Drawn = false;
  host.View().UpdateOverlay();
}

void SetCaptureMark(TToolHost& host, bool caught) {
  TCrosshair& c = host.Crosshair();
  if (c.Caught == caught) return;
  c.Caught = caught;
  if (c.Drawn) host.View().UpdateOverlay();
}

void ResetCrosshair(TToolHost& host) {
  TCrosshair& c = host.Crosshair();
  const bool hadDeltas = c.ShowDeltas || c.Mode == TCrosshairMode::Measuring;
  c.Mode = TCrosshairMode::Plain;
  c.ShowDeltas = false;
  c.ShowLine = false;
  c.ArcData = false;
  c.Caught = false;
  if (hadDeltas) host.ShowExtraCoordinates({});
  host.View().UpdateOverlay();
}

std::vector<TBoxLine> CrosshairDeltaLines(TToolHost& host) {
  const TCrosshair& c = host.Crosshair();
  const TBoard* board = host.Board();
  const TPointI origin = board ? TPointI{board->Settings.ZeroX, board->Settings.ZeroY} : TPointI{};
  std::vector<TBoxLine> lines = CrosshairBoxLines(c, origin, host.View().View().UnitMil);
  // The coordinates themselves are in L_XPos/L_YPos; the panel shows the rest.
  lines.erase(lines.begin(), lines.begin() + std::min<size_t>(2, lines.size()));
  return lines;
}

void PaintPreviewElements(TToolHost& host, QPainter& painter, const std::vector<const TObjekt*>& elements, double dx,
                          double dy) {
  const TBoard* board = host.Board();
  const TBoardView& view = host.View();
  if (!board || elements.empty() || view.LastFrame().isNull()) return;
  TBoardPainter boardPainter(*board, view.View(), view.ColourScheme(), view.DisplayOptions());
  QImage frame;
  boardPainter.PaintDragPreview(frame, view.LastFrame(), elements, dx, dy);
  if (!frame.isNull()) painter.drawImage(0, 0, frame);
}

QColor ElementColour(TToolHost& host, const TObjekt& e) {
  const TBoard* board = host.Board();
  if (!board) return Qt::white;
  const TBoardView& view = host.View();
  TBoardPainter boardPainter(*board, view.View(), view.ColourScheme(), view.DisplayOptions());
  const TColour c = boardPainter.ObjectColour(e);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

void PaintElementsInColour(TToolHost& host, QPainter& painter, const std::vector<const TObjekt*>& elements,
                           const QColor& colour) {
  if (elements.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  TObjectPainter objects(painter, host.View().View());
  objects.SetSeamless(true);
  for (const TObjekt* e : elements) objects.Draw(*e, colour);
  objects.FlushOutlines();
  painter.restore();
}

TObjekt* AppendNewElement(TToolHost& host, ObjektPtr element) {
  TBoard* board = host.Board();
  if (!board || !element) return nullptr;
  element->Clearance = host.ToolValues().Clearance;
  element->ShapeChanged = 1;
  board->Objects.push_back(std::move(element));
  return board->Objects.back().get();
}

void RemoveElement(TBoard& board, const TObjekt* element) {
  RemoveObjects(board.Objects, [element](const TObjekt& e) { return &e == element; });
}

bool Contains(const TBoard& board, const TObjekt* element) {
  return element && IndexOf(board.Objects, element) >= 0;
}

TPointF ShiftIntoBoard(const TBoard& board, const TRectI& r) {
  if (r.IsEmpty()) return {};
  double dx = 0, dy = 0;
  if (r.MaxX > board.Settings.Width) dx = double(board.Settings.Width) - r.MaxX;
  if (r.MinX + dx < 0) dx = -double(r.MinX);
  if (r.MaxY > 0) dy = -double(r.MaxY);
  if (r.MinY + dy < -double(board.Settings.Height)) dy = -double(board.Settings.Height) - r.MinY;
  return {float(dx), float(dy)};
}

}  // namespace lumvek
