/*
 * Node-menu edits on a track's or zone's point list: removing and grid-snapping nodes, and
 * splitting or joining tracks in the board's element list. Split and join keep the shared node, so
 * the copper stays continuous. Join searches the whole list for the closest eligible track end,
 * splices that track's points onto the chosen end, removes it from the list and then passes the
 * result to CleanTrackNodes.
 */
#include "edit/nodecommands.h"

#include <cmath>

#include "edit/drawingrules.h"
#include "edit/gridvalues.h"
#include "model/language.h"

namespace lumvek {

namespace {
constexpr double JoinDistance = 2000;  // 0.2 mm
}

bool CanRemoveNode(const Element& e) {
  // After a removal a track still has at least 2 nodes and a zone at least 3; every other kind is
  // refused.
  return (e.Kind == KindTrack && e.Points.size() > 2) || (e.Kind == KindZone && e.Points.size() > 3);
}

bool RemoveNode(Element& e, size_t node) {
  if (!CanRemoveNode(e) || node >= e.Points.size()) return false;
  e.Points.erase(e.Points.begin() + long(node));
  return true;
}

void SnapNodeToGrid(Element& e, size_t node, double grid, PointI origin) {
  if (node >= e.Points.size()) return;
  e.Points[node] = SnapToGrid(e.Points[node], origin, grid);
}

void SnapAllNodesToGrid(Element& e, double grid, PointI origin) {
  for (size_t i = 0; i < e.Points.size(); ++i) SnapNodeToGrid(e, i, grid, origin);
}

bool CanSplitTrack(const Element& e, size_t node) {
  return e.Kind == KindTrack && node > 0 && node + 1 < e.Points.size();
}

// Example with 5 nodes split at node 2: the track keeps nodes 0, 1, 2 and the new track holds 4,
// 3, 2, so both share the split node.
Element* SplitTrack(ElementList& list, Element& track, size_t node) {
  if (!CanSplitTrack(track, node)) return nullptr;
  auto second = NewTrack(track.LineWidth(), track.Layer);
  second->Cutout = track.Cutout;
  second->Clearance = track.Clearance;
  // Counts down from the last node to node inclusive, which is why the new track runs in reverse
  // order.
  for (size_t i = track.Points.size(); i-- > node;) AddPoint(*second, track.Points[i]);
  track.Points.resize(node + 1);
  list.push_back(std::move(second));
  return list.back().get();
}

bool CanJoinTrack(const Element& e, size_t node) {
  // A one-node track qualifies, its only node being both first and last.
  return e.Kind == KindTrack && !e.Points.empty() && (node == 0 || node + 1 == e.Points.size());
}

bool JoinTracks(ElementList& list, Element& track, size_t node, bool optimise) {
  if (!CanJoinTrack(track, node)) return false;
  const PointF end = track.Points[node];
  Element* partner = nullptr;
  bool partnerAtFirst = true;
  // The comparison is strict, so an end at exactly 0.2 mm is not taken, and of equally close ends
  // the first found in list order wins.
  double best = JoinDistance;
  for (const auto& e : list) {
    if (e.get() == &track || e->Kind != KindTrack || e->Layer != track.Layer || e->Points.empty()) continue;
    for (bool first : {true, false}) {
      const PointF p = first ? e->Points.front() : e->Points.back();
      const double d = std::hypot(double(p.x) - end.x, double(p.y) - end.y);
      if (d < best) {
        best = d;
        partner = e.get();
        partnerAtFirst = first;
      }
    }
  }
  if (!partner) return false;
  std::vector<PointF> rest = partner->Points;  // walking away from the joined end
  if (!partnerAtFirst) rest.assign(partner->Points.rbegin(), partner->Points.rend());
  // Example at the last node: track [a0,a1] and partner [p0,p1,p2] with p0 nearest; a1 becomes p0
  // and p1, p2 follow, giving [a0,p0,p1,p2]. At node 0 the remaining points are inserted reversed,
  // so the partner's far end becomes the new first node.
  track.Points[node] = rest.front();
  rest.erase(rest.begin());
  if (node == 0)
    track.Points.insert(track.Points.begin(), rest.rbegin(), rest.rend());
  else
    track.Points.insert(track.Points.end(), rest.begin(), rest.end());
  RemoveObjects(list, [partner](const Element& e) { return &e == partner; });
  CleanTrackNodes(track, list, optimise);
  return true;
}

std::string NoTrackToJoinMessage() {
  return Tr({"Keine Leiterbahn zum Verbinden gefunden.", "No track found to join.", "Aucune piste trouvée à joindre."});
}

}  // namespace lumvek
