/*
 * Carries out the edit commands on the selected elements of a board's list. Several commands work
 * per unit (the elements ElementUnit gathers around a selected one) or per component, where a
 * component counts as complete only when every one of its elements is selected. Move, rotate,
 * mirror and snap gather the rubber-band track nodes before anything moves, then shift those nodes
 * along with the selection. Copy and delete compact the group and component numbers afterwards,
 * while paste shifts the pasted numbers above the board's largest.
 */
#include "edit/editcommands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "edit/gridvalues.h"
#include "edit/rubberbands.h"
#include "edit/selectionrules.h"
#include "files/listcleaning.h"
#include "geometry/queries.h"
#include "geometry/transform.h"
#include "model/components.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// ID and value texts are the labels that copy, delete and rotate treat apart from the rest of a
// component.
bool IsLabel(const Element& e) { return IsIdText(e) || IsValueText(e); }

// A number seen on any unselected element is struck from the selected set. Component 0 means none
// and never appears. Example: component 3 with two selected elements and one unselected is left
// out.
std::set<uint16_t> CompleteComponents(const ElementList& list) {
  std::set<uint16_t> selected, unselected;
  for (const auto& e : list)
    if (e->Component != 0) (e->Selected ? selected : unselected).insert(e->Component);
  for (uint16_t c : unselected) selected.erase(c);
  return selected;
}

// The units with at least one selected element, each as its elements.
std::vector<std::vector<Element*>> SelectedUnits(const ElementList& list) {
  std::vector<std::vector<Element*>> units;
  std::set<const Element*> seen;
  for (const auto& e : list) {
    // Elements already taken into an earlier unit are skipped, so each unit is listed once even
    // when several of its members are selected.
    if (!e->Selected || seen.contains(e.get())) continue;
    std::vector<Element*> unit = ElementUnit(list, *e);
    for (Element* member : unit) seen.insert(member);
    units.push_back(std::move(unit));
  }
  return units;
}

RectI UnitBounds(const std::vector<Element*>& unit) {
  RectI bounds;
  for (const Element* e : unit) bounds.Unite(BoundingBox(*e));
  return bounds;
}

// Turns a text's angle into [0°, 360°).
double NormalisedDegrees(double degrees) {
  // fmod keeps the sign of its first operand, so -90 stays -90 and becomes 270, while 450 becomes
  // 90.
  double a = std::fmod(degrees, 360.0);
  return a < 0 ? a + 360 : a;
}

// Whether a rotated ID or value text reads upside down: its rotation in
// (45°, 225°), or in [135°, 315°) when it is mirrored one way only.
bool ReadsUpsideDown(const Element& text) {
  // TextRotation() is divided by 1000 to give degrees. Example: 180000 gives 180, which lies in
  // (45, 225) for an unmirrored text and so reads upside down. A text mirrored one way only at 90
  // lies outside [135, 315) and reads correctly.
  const double a = NormalisedDegrees(text.TextRotation() / 1000.0);
  const bool mirroredOnce = text.MirroredHorizontally() != text.MirroredVertically();
  return mirroredOnce ? (a >= 135 && a < 315) : (a > 45 && a < 225);
}

// A pick-and-place angle counts as top side when the component's copper lies
// on C1.
bool ComponentOnTop(const ElementList& list, uint16_t component) {
  // The first copper element of the component in list order decides the side. A component with no
  // copper counts as top.
  for (const auto& e : list)
    if (e->Component == component && IsCopperLayer(e->Layer)) return e->Layer == LayerC1;
  return true;
}

}  // namespace

void CopySelection(const ElementList& board, ElementList& clipboard) {
  // The clipboard is emptied first, so a copy replaces what it held before.
  ClearObjectList(clipboard);
  // Computed from the board before copying, because the check below needs to know which components
  // were selected in full.
  const std::set<uint16_t> complete = CompleteComponents(board);
  // AppendCopies takes a non-const source to mark the copied elements; the
  // marks are scratch state, not content.
  auto& source = const_cast<ElementList&>(board);
  AppendCopies(clipboard, source, [](const Element& e) { return e.Selected != 0; });
  for (auto& e : clipboard) {
    // Elements of complete components keep their number. Elements of partly copied components
    // become free elements.
    if (e->Component == 0 || complete.contains(e->Component)) continue;
    e->Component = 0;
    if (IsLabel(*e)) {
      e->SetRole(TextRole(e->Role() & ~(TextRoleId | TextRoleValue)));  // no longer a component's label
      e->SetTextVisible(true);
      e->Package.clear();
      e->Comment.clear();
      e->UsePickPlace = 0;
    }
  }
  // Numbers are compacted after the partial components have been dropped.
  RenumberGroupsAndComponents(clipboard);
}

size_t PlaceClipboard(ElementList& board, ElementList& clipboard, double dx, double dy) {
  DeselectAll(board);
  // The board's largest numbers are read before appending, and each pasted number is raised by
  // them. Example: with components up to 7 on the board, clipboard component 1 becomes 8.
  const int32_t groupShift = LargestOuterGroup(board);
  const int componentShift = LargestComponent(board);
  // first is the index of the first copy, so the loop touches only the pasted elements.
  const size_t first = AppendCopies(board, clipboard, [](const Element&) { return true; });
  for (size_t i = first; i < board.size(); ++i) {
    Element& e = *board[i];
    Move(e, dx, dy);
    for (int32_t& g : e.Groups) g += groupShift;
    if (e.Component != 0) e.Component = uint16_t(e.Component + componentShift);
    e.Selected = 1;
    // Strokes are selected along with their element.
    for (auto& stroke : e.Strokes) stroke->Selected = 1;
  }
  return first;
}

size_t DeleteSelection(ElementList& list) {
  // Only components that lose a non-label element are recorded. Selecting just a component's
  // labels therefore removes nothing.
  std::set<uint16_t> touched;
  for (const auto& e : list)
    if (e->Selected && !IsLabel(*e) && e->Component != 0) touched.insert(e->Component);
  size_t removed = RemoveObjects(list, [](const Element& e) { return e.Selected && !IsLabel(e); });
  // A component with nothing left but its labels goes completely.
  std::set<uint16_t> alive;
  // Components that still have any non-label element after the first removal are the ones still
  // alive.
  for (const auto& e : list)
    if (e->Component != 0 && !IsLabel(*e)) alive.insert(e->Component);
  // Example: component 5 has one pad and two labels, all selected. The first pass removes only the
  // pad. Because 5 is touched and not alive, this pass removes both labels.
  removed += RemoveObjects(list, [&](const Element& e) {
    return IsLabel(e) && touched.contains(e.Component) && !alive.contains(e.Component);
  });
  RenumberGroupsAndComponents(list);
  return removed;
}

bool SelectionHasCompleteComponent(const ElementList& list) { return !CompleteComponents(list).empty(); }

PointF SelectionCentre(const ElementList& list) {
  // With a complete component in the selection, its labels are left out of the bounds. An empty
  // selection gives the default point.
  const RectI r = SelectionBounds(list, SelectionHasCompleteComponent(list));
  if (r.IsEmpty()) return {};
  // The coordinates are summed as double so that two large int32 values cannot overflow.
  return {float((double(r.MinX) + r.MaxX) / 2), float((double(r.MinY) + r.MaxY) / 2)};
}

void MoveSelection(ElementList& list, double dx, double dy, const RubberBandSettings& bands) {
  // The attached nodes are gathered from the list as it stands before anything moves. They are
  // then shifted by the same offset.
  const auto nodes = FindRubberBandNodes(list, bands.Level, bands.Multilayer);
  for (auto& e : list)
    if (e->Selected) {
      Move(*e, dx, dy);
    }
  MoveRubberBandNodes(nodes, [&](PointF p) { return PointF{float(p.x + dx), float(p.y + dy)}; });
}

void RotateSelection(ElementList& list, double degrees, bool keepLabelsReadable, const RubberBandSettings& bands) {
  // The centre is taken once before any element turns, so that all elements rotate about the same
  // point.
  const PointF centre = SelectionCentre(list);
  const auto nodes = FindRubberBandNodes(list, bands.Level, bands.Multilayer);
  const std::set<uint16_t> complete = CompleteComponents(list);
  for (auto& e : list) {
    if (!e->Selected) continue;
    Rotate(*e, centre, degrees);
    // The check is made after the element has been rotated. A label that now reads upside down is
    // turned a further 180° about its own centre, or about its position when CentreOf gives none.
    if (keepLabelsReadable && IsLabel(*e) && ReadsUpsideDown(*e)) {
      const auto own = CentreOf(*e);
      Rotate(*e, own.value_or(PointF{e->X, e->Y}), 180);
    }
  }
  for (uint16_t c : complete) {
    if (Element* head = ComponentHead(list, c)) {
      // The pick-and-place angle turns against the rotation on top and with it on the bottom.
      // Example: a top component at 90° rotated by 90 ends at 0, while a bottom one ends at 180.
      const double turn = ComponentOnTop(list, c) ? -degrees : degrees;
      head->PickPlaceRotation = NormalisedDegrees(head->PickPlaceRotation + turn);
    }
  }
  // Each node is carried through Rotate on a scratch circle placed at it, so nodes follow exactly
  // the same rotation as the elements.
  MoveRubberBandNodes(nodes, [&](PointF p) {
    Element probe;
    probe.Kind = KindCircle;
    probe.X = p.x;
    probe.Y = p.y;
    Rotate(probe, centre, degrees);
    return PointF{probe.X, probe.Y};
  });
}

void MirrorSelection(ElementList& list, bool horizontal, const RubberBandSettings& bands) {
  const PointF centre = SelectionCentre(list);
  const auto nodes = FindRubberBandNodes(list, bands.Level, bands.Multilayer);
  for (auto& e : list) {
    if (!e->Selected) continue;
    if (horizontal)
      MirrorHorizontal(*e, centre.x);
    else
      MirrorVertical(*e, centre.y);
  }
  MoveRubberBandNodes(nodes, [&](PointF p) {
    // The node is reflected about the centre line. Example: with centre.x 100, a node at x 130
    // moves to 70.
    return horizontal ? PointF{2 * centre.x - p.x, p.y} : PointF{p.x, 2 * centre.y - p.y};
  });
}

void AlignSelection(ElementList& list, Alignment alignment) {
  // The reference is the bounds of the whole selection, and each unit is moved by whole units to
  // match its edge or centre. Example for HorizontalCentre: reference 0..10 has centre 5 and a
  // unit at 2..4 has centre 3, so dx is 2.
  const RectI reference = SelectionBounds(list);
  if (reference.IsEmpty()) return;
  for (const auto& unit : SelectedUnits(list)) {
    const RectI r = UnitBounds(unit);
    if (r.IsEmpty()) continue;
    double dx = 0, dy = 0;
    switch (alignment) {
      case Alignment::Top: dy = double(reference.MaxY) - r.MaxY; break;
      case Alignment::Bottom: dy = double(reference.MinY) - r.MinY; break;
      case Alignment::Left: dx = double(reference.MinX) - r.MinX; break;
      case Alignment::Right: dx = double(reference.MaxX) - r.MaxX; break;
      case Alignment::HorizontalCentre:
        dx = RoundHalfEven((double(reference.MinX) + reference.MaxX) / 2 - (double(r.MinX) + r.MaxX) / 2);
        break;
      case Alignment::VerticalCentre:
        dy = RoundHalfEven((double(reference.MinY) + reference.MaxY) / 2 - (double(r.MinY) + r.MaxY) / 2);
        break;
    }
    // A unit that is already aligned is left untouched.
    if (dx == 0 && dy == 0) continue;
    for (Element* e : unit) {
      Move(*e, dx, dy);
    }
  }
}

void SnapSelectionToGrid(ElementList& list, double grid, PointI origin, const RubberBandSettings& bands) {
  // A grid of zero or less leaves everything unchanged.
  if (grid <= 0) return;
  const auto nodes = FindRubberBandNodes(list, bands.Level, bands.Multilayer);
  std::map<const Element*, PointF> padShift;
  for (const auto& unit : SelectedUnits(list)) {
    const Element* reference = unit.front();
    for (const Element* e : unit)
      if (IsAnyPad(*e)) reference = e;  // the last pad in board order
    PointF point;
    if (IsAnyPad(*reference) || reference->Kind == KindCircle) {
      point = CentreOf(*reference).value_or(PointF{reference->X, reference->Y});
    } else if ((reference->Kind == KindTrack || reference->Kind == KindZone) && !reference->Points.empty()) {
      point = reference->Points.front();
    } else {
      point = {reference->X, reference->Y};
    }
    const PointF snapped = SnapToGrid(point, origin, grid);
    const double dx = double(snapped.x) - point.x, dy = double(snapped.y) - point.y;
    for (Element* e : unit) {
      Move(*e, dx, dy);
      // Each moved element's offset is recorded so that the rubber-band nodes attached to it move
      // the same way.
      padShift[e] = PointF{float(dx), float(dy)};
    }
  }
  for (const RubberBandNode& node : nodes) {
    // Nodes are shifted here directly by the offset of their own pad, not by one common offset as
    // in the other commands.
    const PointF shift = padShift[node.Pad];
    PointF& p = node.Track->Points[node.Node];
    p = {p.x + shift.x, p.y + shift.y};
  }
}

void ChangeBoardSide(ElementList& list) {
  auto swapped = [](uint8_t layer) -> uint8_t {
    switch (layer) {
      case LayerC1: return LayerC2;
      case LayerC2: return LayerC1;
      case LayerS1: return LayerS2;
      case LayerS2: return LayerS1;
      default: return layer;
    }
  };
  for (auto& e : list) {
    if (!e->Selected) continue;
    e->Layer = swapped(e->Layer);
    // Strokes follow their element's new layer. Layers other than C1, C2, S1 and S2 stay as they
    // are.
    for (auto& stroke : e->Strokes) stroke->Layer = e->Layer;
  }
}

void SetSelectionLayer(ElementList& list, int layer) {
  for (auto& e : list) {
    if (!e->Selected) continue;
    e->Layer = uint8_t(layer);
    for (auto& stroke : e->Strokes) stroke->Layer = e->Layer;
    // Leaving copper clears the cut-out, and for pads also the through-plated and thermal flags.
    // Any layer other than C1 and C2 also clears the mask cut-out.
    if (!IsCopperLayer(layer)) {
      e->Cutout = 0;
      if (IsAnyPad(*e)) {
        e->ThroughPlated = 0;
        e->SetThermal(false);
      }
    }
    if (layer != LayerC1 && layer != LayerC2) e->MaskCutout = 0;
  }
}

std::string FirstSelectedName(const ElementList& list) {
  for (const auto& e : list)
    if (e->Selected && !e->Name.empty()) return e->Name;
  // An empty string is returned when no selected element has a name.
  return "";
}

void NameSelection(ElementList& list, const std::string& name) {
  // Spaces and tabs are trimmed from both ends, and an all-blank name becomes empty. Example: "
  // R1\t" becomes "R1". Every selected element gets the result, even an empty one.
  const size_t first = name.find_first_not_of(" \t");
  const std::string trimmed =
      first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(" \t") - first + 1);
  for (auto& e : list)
    if (e->Selected) e->Name = trimmed;
}

PointI SnapToAbsoluteGrid(PointF p, double grid) {
  // Without a positive grid, the point is only rounded to whole units. Example: with grid 12700, x
  // 20000 gives 20000/12700 ≈ 1.57, which rounds to 2 and so gives 25400.
  if (grid <= 0) return Rounded(p);
  return {RoundHalfEven(RoundHalfEven64(p.x / grid) * grid), RoundHalfEven(RoundHalfEven64(p.y / grid) * grid)};
}

bool SetOrigin(Board& board, PointI origin) {
  // An unchanged zero point returns false without writing, so the caller can tell that nothing
  // changed.
  if (board.Settings.ZeroX == origin.x && board.Settings.ZeroY == origin.y) return false;
  board.Settings.ZeroX = origin.x;
  board.Settings.ZeroY = origin.y;
  return true;
}

}  // namespace lumvek
