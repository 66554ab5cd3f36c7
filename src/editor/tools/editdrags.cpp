/*
 * Implements the drags of edit mode behind EditDrag: moving the selection, a selection frame,
 * dragging a track or zone node or segment, reshaping an arc, and moving the origin. A Make
 * function creates the drag at the press. The drag then receives Move for each pointer move,
 * Release once, and Paint on every overlay paint, while Status tells the host what is in progress.
 * Each drag keeps only preview state (an offset, a frame corner or a working copy) until Release.
 * Release writes the board with one undo step, and only when the result differs from it.
 */
#include "editor/tools/editdrags.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "edit/gridvalues.h"
#include "edit/moverules.h"
#include "edit/rubberbands.h"
#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "geometry/queries.h"
#include "model/rounding.h"
#include "render/colourscheme.h"

namespace lumvek {

namespace {

// Rounds value to a whole number of grid steps, halves to even; a grid of zero or less returns
// value unchanged. For example, with grid 250, 375 gives 1.5 → 2 → 500 and 125 gives 0.5 → 0 → 0.
double GridSteps(double value, double grid) { return grid > 0 ? RoundHalfEven64(value / grid) * grid : value; }

// Paint uses this set to tell whether a stored track pointer still belongs to the board.
std::unordered_set<const Element*> ElementsOf(const Board& board) {
  std::unordered_set<const Element*> set;
  for (const auto& e : board.Objects) set.insert(e.get());
  return set;
}

// ---- Moving the selection ----

class MoveDrag : public EditDrag {
 public:
  MoveDrag(ToolHost& host, PointF press, PointF reference) : EditDrag(host), press_(press), reference_(reference) {
    // The bounds are taken once at the press and stay fixed for the whole drag.
    if (const Board* board = host.ActiveBoard()) bounds_ = SelectionBounds(board->Objects);
  }

  void Move(const BoardMouseEvent& event) override {
    Board* board = host_.ActiveBoard();
    if (!board) return;
    if (!started_) {
      // The first move starts the move: the rubber-band nodes are found now.
      started_ = true;
      const RubberBandSettings bands = RubberBands(host_);
      bands_ = FindRubberBandNodes(board->Objects, bands.Level, bands.Multilayer);
    }
    MoveRequest request;
    request.SelectionBounds = bounds_;
    request.Reference = reference_;
    request.Press = press_;
    request.Pointer = event.World;
    request.Zoom = host_.View().View().Zoom;
    request.Grid = host_.View().Grid();
    request.Index = host_.View().ElementIndex();
    request.CaptureOn = host_.Switches().AutoCapture;
    request.Ctrl = IsCtrl(event.Modifiers);
    request.Shift = IsShift(event.Modifiers);
    // MoveOffset decides the offset and whether it was caught from the request, including grid,
    // capture and the modifier keys.
    offset_ = MoveOffset(*board, request);
    CrosshairState& c = host_.Crosshair();
    c.Reference = reference_;
    c.ShowDeltas = true;
    c.ShowLine = true;
    // The crosshair sits at the reference point plus the offset, not at the pointer.
    ShowCrosshair(host_, {float(reference_.x + offset_.Dx), float(reference_.y + offset_.Dy)}, offset_.Caught,
                  false, true);
  }

  void Release(const BoardMouseEvent& event) override {
    if (!started_) return;
    Move(event);
    Board* board = host_.ActiveBoard();
    // A zero offset records no undo step.
    if (!board || (offset_.Dx == 0 && offset_.Dy == 0)) return;
    host_.RecordUndo();
    MoveSelection(board->Objects, offset_.Dx, offset_.Dy, RubberBands(host_));
    host_.ElementsChanged();
  }

  void Paint(QPainter& painter) override {
    const Board* board = host_.ActiveBoard();
    if (!started_ || !board) return;
    std::vector<const Element*> moved;
    for (const auto& e : board->Objects)
      if (e->Selected) moved.push_back(e.get());
    PaintPreviewElements(host_, painter, moved, offset_.Dx, offset_.Dy);
    // The tracks stretched along, as copies with their attached nodes moved.
    const auto alive = ElementsOf(*board);
    std::map<const Element*, ElementPtr> stretched;
    for (const RubberBandNode& node : bands_) {
      // Tracks gone from the board, or nodes past a track's end, are skipped instead of read.
      if (!alive.contains(node.Track) || node.Node >= node.Track->Points.size()) continue;
      // The map gathers every node of one track into a single copy. For example, two attached
      // nodes of track T yield one copy of T with both nodes shifted.
      ElementPtr& copy = stretched[node.Track];
      if (!copy) {
        copy = NewTrack(node.Track->LineWidth(), node.Track->Layer);
        copy->Points = node.Track->Points;
      }
      PointF& p = copy->Points[node.Node];
      p = {float(p.x + offset_.Dx), float(p.y + offset_.Dy)};
    }
    std::vector<const Element*> tracks;
    for (const auto& [track, copy] : stretched) tracks.push_back(copy.get());
    if (!tracks.empty()) {
      // All stretched copies are drawn in the colour of the first, at alpha 170.
      QColor colour = ElementColour(host_, *tracks.front());
      colour.setAlpha(170);
      PaintElementsInColour(host_, painter, tracks, colour);
    }
  }

  ToolStatus Status() const override { return {.Drawing = true, .Moving = started_}; }

 private:
  PointF press_, reference_;
  RectI bounds_;
  bool started_ = false;
  std::vector<RubberBandNode> bands_;
  MoveResult offset_;
};

// ---- Selection frame ----

class FrameSelectDrag : public EditDrag {
 public:
  FrameSelectDrag(ToolHost& host, PointF press, bool single)
      : EditDrag(host), press_(press), corner_(press), single_(single) {}

  void Move(const BoardMouseEvent& event) override {
    corner_ = event.World;
    ShowCrosshair(host_, corner_, false, false);
  }

  void Release(const BoardMouseEvent& event) override {
    corner_ = event.World;
    Board* board = host_.ActiveBoard();
    // A click without a drag (corner equal to press) selects nothing. The frame takes both corners
    // in any order.
    if (!board || corner_ == press_) return;
    RectI frame;
    frame.Include(press_.x, press_.y);
    frame.Include(corner_.x, corner_.y);
    FrameSelect(*board, frame, single_);
    host_.SelectionChanged();
  }

  void Paint(QPainter& painter) override {
    const ViewState& view = host_.View().View();
    const ScreenPoint a = WorldToScreen(view, press_), b = WorldToScreen(view, corner_);
    const bool dark = IsDarkBackground(host_.View().Colours());
    painter.save();
    QPen pen(dark ? Qt::white : Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // normalized() lets the frame be dragged in any direction.
    painter.drawRect(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
    painter.restore();
  }

  ToolStatus Status() const override { return {.Drawing = true, .FrameDrag = true}; }

 private:
  PointF press_, corner_;
  bool single_;
};

// ---- A node of a track or zone ----

class NodeDrag : public EditDrag {
 public:
  NodeDrag(ToolHost& host, Element& element, int node, const BoardMouseEvent& press)
      : EditDrag(host), element_(&element), press_(press.World), pressClient_(press.Client) {
    working_ = NewObject();
    CopyObject(element, *working_);
    const size_t n = element.Points.size();
    // Values from EdgeNodeBase up name the middle of segment node − EdgeNodeBase, and the last
    // segment wraps to node 0. For example, EdgeNodeBase + 2 on four nodes is the middle of nodes
    // 2 and 3, and the new node is inserted at index 3.
    if (node >= EdgeNodeBase) {
      const size_t segment = size_t(node - EdgeNodeBase);
      const PointF a = element.Points[segment], b = element.Points[(segment + 1) % n];
      start_ = {(a.x + b.x) / 2, (a.y + b.y) / 2};
      // With Alt the whole segment moves and nothing is inserted; otherwise a new node starts at
      // the segment middle.
      if (IsAlt(press.Modifiers)) {
        segment_ = segment;
      } else {
        inserted_ = true;
        node_ = segment + 1;
        working_->Points.insert(working_->Points.begin() + long(node_), start_);
      }
    } else {
      node_ = size_t(node);
      start_ = element.Points[node_];
    }
  }

  void Move(const BoardMouseEvent& event) override {
    const Board* board = host_.ActiveBoard();
    if (!board) return;
    const bool ctrl = IsCtrl(event.Modifiers), shift = IsShift(event.Modifiers), alt = IsAlt(event.Modifiers);
    PointF p = start_;
    const QPoint fromPress = event.Client - pressClient_;
    // Within 10 pixels of the press a new node stays on the midpoint, so a plain click does not
    // jog it off the segment.
    const bool nearPress = std::hypot(fromPress.x(), fromPress.y()) <= 10;
    if (!(inserted_ && nearPress)) {
      // The node follows the pointer's displacement since the press, keeping its offset from the
      // pointer.
      p = {float(start_.x + (double(event.World.x) - press_.x)), float(start_.y + (double(event.World.y) - press_.y))};
      p = Snapped(*board, p, ctrl, shift, alt);
    }
    position_ = p;
    if (segment_) {
      const size_t n = working_->Points.size();
      const double dx = double(p.x) - start_.x, dy = double(p.y) - start_.y;
      // Both segment ends move by the same delta from their positions in element_, not working_,
      // so deltas never add up across moves.
      for (size_t i : {*segment_, (*segment_ + 1) % n}) {
        const PointF original = element_->Points[i];
        working_->Points[i] = {float(original.x + dx), float(original.y + dy)};
      }
    } else {
      working_->Points[node_] = p;
    }
    host_.View().LeaveOutOfFrame(element_);  // the preview shows the track or zone as it will be
    CrosshairState& c = host_.Crosshair();
    c.Reference = start_;
    c.ShowDeltas = true;
    ShowCrosshair(host_, p, false, false);
  }

  void Release(const BoardMouseEvent& event) override {
    Move(event);
    Board* board = host_.ActiveBoard();
    if (!board || !Contains(*board, element_)) return;
    // A new node dropped where it was made is no node at all.
    if (inserted_ && position_ == start_) return;
    // An unchanged node list records no undo step.
    if (working_->Points == element_->Points) return;
    host_.RecordUndo();
    element_->Points = working_->Points;
    host_.ElementsChanged();
  }

  void Paint(QPainter& painter) override { PaintPreviewElements(host_, painter, {working_.get()}); }

 private:
  // Capture (skipping the selection); otherwise Alt's 45° guides; otherwise,
  // unless Ctrl, the grid: through the zero point for a new node, in whole
  // steps from its start for an existing one (and for a dragged segment).
  PointF Snapped(const Board& board, PointF p, bool ctrl, bool shift, bool alt) const {
    // Holding Ctrl and Shift together turns capture off for this drag.
    if (host_.Switches().AutoCapture && !(ctrl && shift)) {
      CaptureRequest request;
      request.Zoom = host_.View().View().Zoom;
      request.SkipSelected = true;
      request.Index = host_.View().ElementIndex();
      const Capture caught = AutoCapture(board, p, request);
      if (caught.Caught) return caught.Point;
    }
    // The 45° guides apply to a single node only, not to a dragged segment.
    if (alt && !segment_) {
      const auto [previous, next] = Neighbours();
      // With Ctrl the point snaps to the nearer of the angle rays from either neighbour.
      if (ctrl) {
        std::optional<PointF> best;
        for (const auto& neighbour : {previous, next}) {
          if (!neighbour) continue;
          const auto onRay = AngleRayPoint(p, *neighbour);
          if (onRay && (!best || Distance(*onRay, p) < Distance(*best, p))) best = onRay;
        }
        if (best) return *best;
      } else if (const auto guide = AngleGuidePoint(p, previous, next)) {
        return *guide;
      }
    }
    if (ctrl) return p;
    const double grid = host_.View().Grid();
    // A new node snaps to the board grid through the zero point, and an existing one by whole
    // steps from where it was. For example, with grid 100, start x 1030 and pointer x 1170, the
    // difference is 140, which rounds to 100, giving 1130.
    if (inserted_) return SnapToGrid(p, {board.Settings.ZeroX, board.Settings.ZeroY}, grid);
    return {float(start_.x + GridSteps(double(p.x) - start_.x, grid)),
            float(start_.y + GridSteps(double(p.y) - start_.y, grid))};
  }

  // The nodes next to the dragged one in the working copy (zones wrap around).
  std::pair<std::optional<PointF>, std::optional<PointF>> Neighbours() const {
    const auto& points = working_->Points;
    const size_t n = points.size();
    // Only zones wrap, so a track's end node has no neighbour beyond it. The n > 1 test keeps a
    // lone node from being its own neighbour.
    const bool closed = working_->Kind == KindZone;
    std::optional<PointF> previous, next;
    if (node_ > 0)
      previous = points[node_ - 1];
    else if (closed && n > 1)
      previous = points[n - 1];
    if (node_ + 1 < n)
      next = points[node_ + 1];
    else if (closed && n > 1)
      next = points[0];
    return {previous, next};
  }

  Element* element_;
  ElementPtr working_;
  PointF press_;
  QPoint pressClient_;
  PointF start_;
  PointF position_;
  size_t node_ = 0;
  bool inserted_ = false;
  std::optional<size_t> segment_;  // Alt on a segment middle: its first node
};

// ---- An arc handle ----

class ArcHandleDrag : public EditDrag {
 public:
  ArcHandleDrag(ToolHost& host, Element& circle, int handle) : EditDrag(host), circle_(&circle), handle_(handle) {
    working_ = NewObject();
    CopyObject(circle, *working_);
  }

  void Move(const BoardMouseEvent& event) override {
    const bool ctrl = IsCtrl(event.Modifiers);
    const Element& c = *circle_;
    if (IsAlt(event.Modifiers)) {
      // The mid radius follows the pointer; the ring keeps its width.
      const double mid = ArcHandleRadius(c, event.World, host_.View().Grid(), ctrl);
      // half is the current ring's half width. For example, outer 3000 and inner 2000 give half
      // 500, so a mid radius of 4000 gives 4500 and 3500.
      const double half = (double(c.OuterRadius()) - c.InnerRadius()) / 2;
      working_->SetOuterRadius(float(mid + half));
      working_->SetInnerRadius(float(std::max(0.0, mid - half)));
      working_->SetEndAngle(c.EndAngle());
      working_->SetStartAngle(c.StartAngle());
    } else {
      // The angle in 15° steps; the ring becomes the current track width.
      const int32_t angle = ArcHandleAngle(c, event.World, ctrl);
      // Handle 0 moves the start angle and handle 1 the end angle; the other angle keeps the
      // circle's value.
      working_->SetStartAngle(handle_ == 0 ? angle : c.StartAngle());
      working_->SetEndAngle(handle_ == 1 ? angle : c.EndAngle());
      const double mid = (double(c.OuterRadius()) + c.InnerRadius()) / 2;
      const double half = host_.ToolValues().TrackWidth / 2.0;
      working_->SetOuterRadius(float(mid + half));
      working_->SetInnerRadius(float(std::max(0.0, mid - half)));
    }
    host_.View().LeaveOutOfFrame(circle_);  // the preview shows the arc, not the circle beside it
    CrosshairState& cross = host_.Crosshair();
    cross.ShowDeltas = true;
    cross.ArcData = true;
    // The stored angles are divided by 1000 for the crosshair, and outer plus inner radius is
    // twice the mid radius, which the crosshair shows as the diameter.
    cross.StartAngle = working_->StartAngle() / 1000.0;
    cross.StopAngle = working_->EndAngle() / 1000.0;
    cross.Diameter = double(working_->OuterRadius()) + working_->InnerRadius();
    ShowCrosshair(host_, event.World, false, false);
  }

  void Release(const BoardMouseEvent& event) override {
    Move(event);
    Board* board = host_.ActiveBoard();
    if (!board || !Contains(*board, circle_)) return;
    Element& c = *circle_;
    const Element& w = *working_;
    // If all four values match the circle, no undo step is recorded.
    if (c.EndAngle() == w.EndAngle() && c.StartAngle() == w.StartAngle() && c.OuterRadius() == w.OuterRadius() &&
        c.InnerRadius() == w.InnerRadius())
      return;
    host_.RecordUndo();
    c.SetEndAngle(w.EndAngle());
    c.SetStartAngle(w.StartAngle());
    c.SetOuterRadius(w.OuterRadius());
    c.SetInnerRadius(w.InnerRadius());
    host_.ElementsChanged();
  }

  void Paint(QPainter& painter) override { PaintPreviewElements(host_, painter, {working_.get()}); }

 private:
  Element* circle_;
  int handle_;
  ElementPtr working_;
};

// ---- The origin mark ----

class OriginDrag : public EditDrag {
 public:
  explicit OriginDrag(ToolHost& host) : EditDrag(host) {
    if (const Board* board = host.ActiveBoard())
      position_ = {float(board->Settings.ZeroX), float(board->Settings.ZeroY)};
    // The crosshair mode is set once at construction; this drag never sets it back itself.
    host.Crosshair().Mode = CrosshairMode::MovingOrigin;
  }

  void Move(const BoardMouseEvent& event) override {
    const Capture cursor = ToolCursorPoint(host_, event);
    // The origin is clamped into the board area before it is shown or stored.
    position_ = ClampedIntoBoard(host_.View().View(), cursor.Point);
    ShowCrosshair(host_, position_, cursor.Caught, false);
  }

  void Release(const BoardMouseEvent& event) override {
    Move(event);
    Board* board = host_.ActiveBoard();
    if (!board) return;
    // The origin is rounded to whole units, so a drag that ends on the current origin records
    // nothing.
    const PointI origin = Rounded(position_);
    if (origin.x == board->Settings.ZeroX && origin.y == board->Settings.ZeroY) return;
    host_.RecordUndo();
    SetOrigin(*board, origin);
    host_.View().BoardSettingsChanged();
    host_.ElementsChanged();
  }

 private:
  PointF position_;
};

}  // namespace

std::unique_ptr<EditDrag> MakeMoveDrag(ToolHost& host, PointF press, PointF reference) {
  return std::make_unique<MoveDrag>(host, press, reference);
}

std::unique_ptr<EditDrag> MakeFrameDrag(ToolHost& host, PointF press, bool singleElements) {
  return std::make_unique<FrameSelectDrag>(host, press, singleElements);
}

std::unique_ptr<EditDrag> MakeNodeDrag(ToolHost& host, Element& element, int node, const BoardMouseEvent& press) {
  return std::make_unique<NodeDrag>(host, element, node, press);
}

std::unique_ptr<EditDrag> MakeArcHandleDrag(ToolHost& host, Element& circle, int handle) {
  return std::make_unique<ArcHandleDrag>(host, circle, handle);
}

std::unique_ptr<EditDrag> MakeOriginDrag(ToolHost& host) { return std::make_unique<OriginDrag>(host); }

}  // namespace lumvek
