/*
 * Selection rules over a board's element list. Visibility decides what may be selected; a click
 * walks the selected elements first and then the layers from the top. Selecting goes through
 * SelectElement, so strokes follow their element and units are widened unless a single element is
 * asked for. Frames use a box test and then an edge-clipping test, and SelectionBounds can drop
 * the ID and value texts of components that are selected as a whole.
 */
#include "edit/selectionrules.h"

#include <algorithm>
#include <set>

#include "edit/layerorder.h"
#include "geometry/extentindex.h"

namespace lumvek {

namespace {

bool IsOnAnyVisibleCopper(const LayerView& view) {
  // Inner layers count only on a multilayer board.
  return view.IsVisible(LayerC1) || view.IsVisible(LayerC2) ||
         (view.Multilayer && (view.IsVisible(LayerI1) || view.IsVisible(LayerI2)));
}

bool IsVia(const Element& e) { return e.Kind == KindPad && e.ThroughPlated && IsCopperLayer(e.Layer); }

// Whether a segment meets the closed rectangle (Liang–Barsky clipping).
bool SegmentMeetsRect(PointI a, PointI b, const RectI& r) {
  // t0..t1 is the part of the segment still inside after each of the four edges. A parallel edge
  // rejects only when the segment lies outside it, and a zero-length segment passes exactly when
  // its point lies inside the closed rectangle.
  double t0 = 0, t1 = 1;
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(a.x) - r.MinX, double(r.MaxX) - a.x, double(a.y) - r.MinY, double(r.MaxY) - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across that edge, which raises t0; a positive one
    // means it leaves, which lowers t1.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool OutlineMeetsFrame(const Element& e, const RectI& frame) {
  const RectI box = BoundingBox(e);
  if (box.IsEmpty()) return false;
  // Boxes that are apart cannot meet, and a box lying wholly inside the frame means the outline
  // does too, so no edges need to be walked.
  if (box.MaxX < frame.MinX || box.MinX > frame.MaxX || box.MaxY < frame.MinY || box.MinY > frame.MaxY) return false;
  if (box.MinX >= frame.MinX && box.MaxX <= frame.MaxX && box.MinY >= frame.MinY && box.MaxY <= frame.MaxY) return true;
  // Some edge of the outline inside the frame or across its border; an
  // outline around the whole frame has none.
  for (const Contour& contour : ElementPolygon(e)) {
    for (size_t i = 0; i < contour.size(); ++i)
      if (SegmentMeetsRect(contour[i], contour[(i + 1) % contour.size()], frame)) return true;
  }
  return false;
}

}  // namespace

std::array<int, LayerCount> PickOrder(int activeLayer) {
  // A click finds first what is drawn on top: the drawing order reversed.
  std::array<int, LayerCount> order = LayerDrawingOrder(activeLayer);
  std::reverse(order.begin(), order.end());
  return order;
}

bool IsSelectable(const Element& e, const LayerView& view) {
  if (IsHiddenText(e)) return false;
  // The cut-out test comes before the via test, so a cut-out is judged only by the active layer
  // and its plane.
  if (e.Cutout) return e.Layer == view.ActiveLayer && view.HasPlane(e.Layer) && view.IsVisible(e.Layer);
  if (IsVia(e)) return IsOnAnyVisibleCopper(view);
  return view.IsVisible(e.Layer);
}

int Pick(const Board& board, PointI p, double zoom, bool copperOnly, const Element* exclude, const ExtentIndex* index) {
  const ElementList& list = board.Objects;
  if (!copperOnly) {
    const std::vector<int> selected = SelectedIndices(list);
    // Walks the selected elements from the highest index down, skipping cut-outs and the excluded
    // element.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      const Element& e = *list[*it];
      if (&e == exclude || e.Cutout) continue;
      if (HitTest(e, p, true, zoom)) return *it;
      const bool handles = e.Kind == KindTrack || e.Kind == KindZone || e.Kind == KindCircle;
      if (selected.size() == 1 && handles && NodeAt(e, p, zoom) >= 0) return *it;
    }
  }
  const LayerView view = LayerView::Of(board.Settings);
  for (int layer : PickOrder(view.ActiveLayer)) {
    if (copperOnly && !IsCopperLayer(layer)) continue;
    const int found = ObjectAt(board, p, layer, exclude, false, zoom, index);
    // When ObjectAt's hit on a layer is not selectable, the search moves to the next layer rather
    // than to other elements of the same layer.
    if (found >= 0 && IsSelectable(*list[found], view)) return found;
  }
  return -1;
}

int PickForTest(const Board& board, PointI p, double zoom, const ExtentIndex* index) {
  const LayerView view = LayerView::Of(board.Settings);
  for (int layer : PickOrder(view.ActiveLayer)) {
    if (!IsCopperLayer(layer)) continue;
    const int found = ObjectAt(board, p, layer, nullptr, true, zoom, index, false);
    if (found < 0 || !IsSelectable(*board.Objects[found], view)) continue;
    const Element& e = *board.Objects[found];
    const bool maskCutout = e.Kind == KindZone && e.MaskCutout;
    // The first selectable copper hit decides: a cut-out, a bare hole or a mask cut-out zone gives
    // −1 without trying lower layers.
    return e.Cutout || IsBareHole(e) || maskCutout ? -1 : found;
  }
  return -1;
}

void SelectElement(ElementList& list, int index, bool state, bool singleElement) {
  auto apply = [state](Element& e) {
    // Hidden texts are skipped only when selecting; deselecting clears them too.
    if (state && IsHiddenText(e)) return;
    e.Selected = state ? 1 : 0;
    for (auto& stroke : e.Strokes) stroke->Selected = e.Selected;
  };
  Element& element = *list.at(index);
  if (singleElement) {
    apply(element);
    return;
  }
  for (Element* member : ElementUnit(list, element)) apply(*member);
}

void DeselectAll(ElementList& list) {
  for (auto& e : list) {
    e->Selected = 0;
    for (auto& stroke : e->Strokes) stroke->Selected = 0;
  }
}

void SelectAll(Board& board) {
  const LayerView view = LayerView::Of(board.Settings);
  for (size_t i = 0; i < board.Objects.size(); ++i) {
    const Element& e = *board.Objects[i];
    const bool shown = IsVia(e) ? IsOnAnyVisibleCopper(view) : view.IsVisible(e.Layer);
    // Visibility alone decides here, not IsSelectable, and each element is selected singly, so
    // units are not widened.
    if (shown) SelectElement(board.Objects, int(i), true, true);
  }
}

void SelectByName(ElementList& list, const std::string& name) {
  // The state is computed per element, so non-matching elements are deselected in the same pass.
  for (size_t i = 0; i < list.size(); ++i) SelectElement(list, int(i), list[i]->Name == name, true);
}

std::string NameToSelect(const ElementList& list, int clicked) {
  // A clicked index outside the list, such as −1, or an unnamed clicked element falls through to
  // the first named selected element.
  if (clicked >= 0 && clicked < int(list.size()) && !list[clicked]->Name.empty()) return list[clicked]->Name;
  for (const auto& e : list)
    if (e->Selected && !e->Name.empty()) return e->Name;
  return "";
}

void FrameSelect(Board& board, const RectI& frame, bool singleElement) {
  const LayerView view = LayerView::Of(board.Settings);
  for (size_t i = 0; i < board.Objects.size(); ++i) {
    const Element& e = *board.Objects[i];
    // Already selected elements are skipped, so members selected through an earlier element's unit
    // are not visited again.
    if (e.Selected || !IsSelectable(e, view)) continue;
    if (OutlineMeetsFrame(e, frame)) SelectElement(board.Objects, int(i), true, singleElement);
  }
}

std::vector<int> SelectedIndices(const ElementList& list) {
  std::vector<int> indices;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->Selected) indices.push_back(int(i));
  return indices;
}

RectI SelectionBounds(const ElementList& list, bool leaveOutLabelsOfCompleteComponents) {
  // Components with a selected member go into complete and those with an unselected member into
  // partial; partial ones are then removed. Example: component 7 with all five elements selected
  // stays complete, so its ID and value texts are left out of the bounds; with one element
  // unselected, they count. Component 0 is never collected.
  std::set<uint16_t> complete;
  if (leaveOutLabelsOfCompleteComponents) {
    std::set<uint16_t> partial;
    for (const auto& e : list) {
      if (e->Component == 0) continue;
      (e->Selected ? complete : partial).insert(e->Component);
    }
    for (uint16_t c : partial) complete.erase(c);
  }
  RectI bounds;
  for (const auto& e : list) {
    if (!e->Selected) continue;
    if (complete.contains(e->Component) && (IsIdText(*e) || IsValueText(*e))) continue;
    bounds.Unite(BoundingBox(*e));
  }
  return bounds;
}

}  // namespace lumvek
