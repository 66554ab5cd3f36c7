/*
 * Track drawing on top of DraftTool plus the via step: F9 finishes the track, makes or converts a
 * plated pad at its last node and starts a new track on the other outer copper layer, keeping what
 * it did in via_. via_ is cleared on Enter, Cancel and when nodes are added, so only the newest
 * step can be taken back.
 */
#include "editor/tools/tracktool.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "geometry/padshapes.h"
#include "geometry/queries.h"
#include "model/language.h"
#include "render/colourscheme.h"

namespace lumvek {

std::string MakeViaQuestion() {
  return Tr({"Soll das Lötauge in eine Durchkontaktierung (Via) umgewandelt werden?",
             "Change the pad into a throughhole-pad (via)?",
             "Transformer la pastille en pastille traversante (via) ?"});
}

// Walks from the end, so the last pad in the list wins. The test is a square, not a circle: with
// outer radius 10 a point 9 off in both x and y still matches. Plated and unplated pads both
// count.
Element* ThroughHolePadAt(const Board& board, PointF p) {
  for (auto it = board.Objects.rbegin(); it != board.Objects.rend(); ++it) {
    Element& e = **it;
    if (e.Kind != KindPad || !IsCopperLayer(e.Layer)) continue;
    if (std::fabs(double(e.X) - p.x) <= e.OuterRadius() && std::fabs(double(e.Y) - p.y) <= e.OuterRadius()) return &e;
  }
  return nullptr;
}

std::vector<const Element*> ConnectedPads(const Element& pad) {
  // found doubles as the work queue while partners are appended; seen stops cycles and duplicates,
  // and null partners are skipped.
  std::vector<const Element*> found{&pad};
  std::set<const Element*> seen{&pad};
  for (size_t i = 0; i < found.size(); ++i)
    for (const Element* partner : found[i]->Connections)
      if (partner && seen.insert(partner).second) found.push_back(partner);
  return found;
}

void TrackTool::Enter() {
  DraftTool::Enter();
  via_.reset();
}

void TrackTool::Cancel() {
  via_.reset();
  DraftTool::Cancel();
}

bool TrackTool::Key(QKeyEvent& event) {
  const int key = event.key();
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (arrow && !Drawing()) return false;
  return DraftTool::Key(event);
}

ElementPtr TrackTool::NewDraft(int32_t width, int layer) { return NewTrack(width, layer); }

bool TrackTool::DraftKey(QKeyEvent& event) {
  if (event.key() != Qt::Key_F9 || IsCtrl(event.modifiers())) return false;
  // The take-back needs the new track to hold only its start node; otherwise F9 sets another via.
  if (via_ && draft_->Points.size() == 1)
    TakeBackVia();
  else
    SetVia();
  return true;
}

void TrackTool::SetVia() {
  Board* board = ActiveBoard();
  const PointF node = draft_->Points.back();
  const int trackLayer = draft_->Layer;
  ViaStep step;
  step.PreviousLayer = board->Settings.ActiveLayer;
  step.Node = node;
  // The pointer is kept before Finish, which may discard the track; Previous is null then.
  Element* track = draft_;
  step.Previous = Finish() ? track : nullptr;

  if (Element* pad = ThroughHolePadAt(*board, node)) {
    // An already plated pad is used as is, with no undo step, so TakeBackVia drops nothing for it.
    if (!pad->ThroughPlated && Host().AskYesNo(MakeViaQuestion())) {
      Host().RecordUndo();
      pad->ThroughPlated = 1;
      step.Pad = pad;
      step.PadConverted = true;
      Host().ElementsChanged();
    }
  } else {
    const NewElementValues values = Host().ToolValues();
    Host().RecordUndo();
    // The tool values are diameters and NewPad takes radii, hence the halving; a track on a
    // non-copper layer puts the pad on C1.
    ElementPtr created = NewPad(node, values.PadOuter / 2.0f, values.PadDrill / 2.0f, values.PadForm,
                                IsCopperLayer(trackLayer) ? trackLayer : LayerC1);
    created->ThroughPlated = 1;
    step.Pad = AppendNewElement(Host(), std::move(created));
    step.PadCreated = true;
    Host().ElementsChanged();
  }

  const int layer = OtherOuterCopperLayer(step.PreviousLayer);
  Host().SetActiveLayer(layer);
  Start(node, layer);
  ShowCursor(cursor_, Host().Crosshair().Caught);
  via_ = step;
}

void TrackTool::TakeBackVia() {
  // The step is undone in reverse: first the new track, then the pad, each with the undo step it
  // recorded.
  const ViaStep step = *via_;
  via_.reset();
  Board* board = ActiveBoard();
  // The new track holds only its first node: it goes with its undo step.
  RemoveElement(*board, draft_);
  draft_ = nullptr;
  Host().DropLastUndo();
  if (step.PadCreated && Contains(*board, step.Pad)) {
    RemoveElement(*board, step.Pad);
    Host().DropLastUndo();
  } else if (step.PadConverted && Contains(*board, step.Pad)) {
    step.Pad->ThroughPlated = 0;
    Host().DropLastUndo();
  }
  Host().SetActiveLayer(step.PreviousLayer);
  // The finished track is resumed only if it is still on the board; otherwise a fresh track starts
  // at the via node on the old layer.
  if (step.Previous && Contains(*board, step.Previous)) {
    // Drawing goes on with the track that F9 finished.
    draft_ = step.Previous;
    Report({.Drawing = true});
    Host().ElementsChanged();
  } else {
    Host().ElementsChanged();
    Start(step.Node, step.PreviousLayer);
  }
  ShowCursor(cursor_, Host().Crosshair().Caught);
}

void TrackTool::PaintIdlePreview(QPainter& painter) {
  const Board* board = ActiveBoard();
  const CrosshairState& c = Host().Crosshair();
  if (!board || !c.Drawn) return;
  // A pad with rubber bands under the cursor shows the pads it connects to.
  const int picked = PickAt(Host(), Rounded(c.Position), true);
  if (picked >= 0 && IsAnyPad(*board->Objects[picked]) && !board->Objects[picked]->Connections.empty()) {
    QColor highlight = ElementColour(Host(), *board->Objects[picked]).lighter(160);
    highlight.setAlpha(200);
    PaintElementsInColour(Host(), painter, ConnectedPads(*board->Objects[picked]), highlight);
  }
  // A disc of the width the track will have (at least 2 pixels in radius).
  const ViewState& view = Host().View().View();
  const ScreenPoint at = WorldToScreen(view, c.Position);
  // Example: width 40 at zoom 0.25 gives radius 5 pixels; width 10 at zoom 0.1 gives 0.5, raised
  // to 2.
  const double radius = std::max(Host().ToolValues().TrackWidth / 2.0 * view.Zoom, 2.0);
  QColor colour = [&] {
    const ColourCode layer = LayerColour(Host().View().Colours(), board->Settings.ActiveLayer);
    return QColor(RedOf(layer), GreenOf(layer), BlueOf(layer), 200);
  }();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(at.x, at.y), radius, radius);
  painter.restore();
}

}  // namespace lumvek
