#include "import/trackjoining.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <vector>

#include "model/components.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// ---- Tracks ----

// Where a track end lies for the purpose of joining: two ends meet when their
// tracks share layer and width and the rounded coordinates are equal.
struct EndKey {
  int32_t Layer = 0;
  int32_t Width = 0;
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const EndKey&) const = default;
  bool operator<(const EndKey& other) const {
    if (Layer != other.Layer) return Layer < other.Layer;
    if (Width != other.Width) return Width < other.Width;
    if (X != other.X) return X < other.X;
    return Y < other.Y;
  }
};

struct EndKeyHash {
  size_t operator()(const EndKey& k) const {
    uint64_t h = uint64_t(uint32_t(k.X)) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(uint32_t(k.Y)) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= uint64_t(uint32_t(k.Width)) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= uint64_t(k.Layer) + (h << 6) + (h >> 2);
    return size_t(h);
  }
};

EndKey KeyOf(const Element& track, PointF end) {
  return {track.Layer, track.LineWidth(), RoundHalfEven(end.x), RoundHalfEven(end.y)};
}

bool SameEnd(PointF a, PointF b) {
  return RoundHalfEven(a.x) == RoundHalfEven(b.x) && RoundHalfEven(a.y) == RoundHalfEven(b.y);
}

// The tracks (by their position among the tracks) that have an end at each
// place, in ascending order. A track is asked for only while it may still be
// taken over: later than the track being extended and not absorbed. Entries
// that fail this are dropped from the front of their run for good, since the
// extended track only moves forward and absorbed tracks stay absorbed.
class TrackEndIndex {
 public:
  explicit TrackEndIndex(const std::vector<Element*>& tracks) {
    std::vector<std::pair<EndKey, int>> ends;
    ends.reserve(tracks.size() * 2);
    for (int i = 0; i < int(tracks.size()); ++i) {
      const Element& t = *tracks[i];
      if (t.Points.empty()) continue;  // nothing to meet
      const EndKey first = KeyOf(t, t.Points.front());
      const EndKey last = KeyOf(t, t.Points.back());
      ends.push_back({first, i});
      if (!(last == first)) ends.push_back({last, i});
    }
    std::sort(ends.begin(), ends.end());
    tracks_.reserve(ends.size());
    runs_.reserve(ends.size());
    for (size_t i = 0; i < ends.size(); ++i) {
      if (i == 0 || !(ends[i].first == ends[i - 1].first)) runs_[ends[i].first] = {i, i};
      ++runs_[ends[i].first].End;
      tracks_.push_back(ends[i].second);
    }
  }

  // The first track after `after` that has an end at `key` and is not absorbed; -1 for none.
  int FirstAfter(const EndKey& key, int after, const std::vector<char>& absorbed) {
    auto found = runs_.find(key);
    if (found == runs_.end()) return -1;
    Run& run = found->second;
    while (run.Begin < run.End && (tracks_[run.Begin] <= after || absorbed[tracks_[run.Begin]])) ++run.Begin;
    return run.Begin < run.End ? tracks_[run.Begin] : -1;
  }

 private:
  struct Run {
    size_t Begin = 0;
    size_t End = 0;
  };
  std::vector<int> tracks_;
  std::unordered_map<EndKey, Run, EndKeyHash> runs_;
};

// The points of the track being extended: those added at the front are kept
// reversed in a stack of their own, so that adding one there costs no move of
// the others.
class GrowingTrack {
 public:
  explicit GrowingTrack(std::vector<PointF>& points) : back_(points) {}
  ~GrowingTrack() {
    if (front_.empty()) return;
    std::reverse(front_.begin(), front_.end());
    back_.insert(back_.begin(), front_.begin(), front_.end());
  }
  PointF First() const { return front_.empty() ? back_.front() : front_.back(); }
  PointF Last() const { return back_.back(); }
  void AddAtFront(PointF p) { front_.push_back(p); }
  void AddAtBack(PointF p) { back_.push_back(p); }

 private:
  std::vector<PointF> front_;
  std::vector<PointF>& back_;
};

// Adds the points of q to the track at the end where they meet, q's meeting
// end left out. The four cases are tried in this order.
void TakeOver(GrowingTrack& track, const std::vector<PointF>& q) {
  const size_t n = q.size();
  if (SameEnd(track.First(), q.front())) {
    for (size_t i = 1; i < n; ++i) track.AddAtFront(q[i]);
  } else if (SameEnd(track.First(), q.back())) {
    for (size_t i = n - 1; i-- > 0;) track.AddAtFront(q[i]);
  } else if (SameEnd(track.Last(), q.front())) {
    for (size_t i = 1; i < n; ++i) track.AddAtBack(q[i]);
  } else {
    for (size_t i = n - 1; i-- > 0;) track.AddAtBack(q[i]);
  }
}

// Returns false when the progress callback ended the step.
bool JoinTracks(const ElementList& list, const JoiningProgress& progress, int& absorbedCount) {
  std::vector<Element*> tracks;
  std::vector<int> listIndex;
  for (int i = 0; i < int(list.size()); ++i)
    if (list[i]->Kind == KindTrack) {
      tracks.push_back(list[i].get());
      listIndex.push_back(i);
    }
  const int n = int(tracks.size());
  std::vector<char> absorbed(n, 0);
  TrackEndIndex index(tracks);
  bool completed = true;
  for (int p = 0; p + 1 < n; ++p) {
    if (absorbed[p]) continue;
    if (progress && !progress(listIndex[p], int(list.size()))) {
      completed = false;
      break;
    }
    Element& track = *tracks[p];
    if (track.Points.empty()) continue;
    GrowingTrack growing(track.Points);
    while (true) {
      // The first later track meeting either end is the one a scan in list order meets first.
      const int atFirst = index.FirstAfter(KeyOf(track, growing.First()), p, absorbed);
      const int atLast = index.FirstAfter(KeyOf(track, growing.Last()), p, absorbed);
      const int q = atFirst < 0 ? atLast : (atLast < 0 ? atFirst : std::min(atFirst, atLast));
      if (q < 0) break;
      TakeOver(growing, tracks[q]->Points);
      absorbed[q] = 1;
      tracks[q]->Mark = 1;
      ++absorbedCount;
    }
  }
  return completed;
}

// ---- Arcs ----

int64_t FloorDivide(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Centre and radii, rounded; two arcs may join when each differs by at most 4.
struct RingPlace {
  int64_t X = 0;
  int64_t Y = 0;
  int64_t Outer = 0;
  int64_t Inner = 0;
};

RingPlace PlaceOf(const Element& arc) {
  return {RoundHalfEven(arc.X), RoundHalfEven(arc.Y), RoundHalfEven(arc.OuterRadius()),
          RoundHalfEven(arc.InnerRadius())};
}

constexpr int64_t RingTolerance = 4;   // units, per coordinate and radius
constexpr int64_t AngleTolerance = 4;  // 1/1000 degree
// Cells of the arc index are wider than the tolerance, so that the arcs near
// one lie in at most two cells per coordinate.
constexpr int64_t CellSize = 16;

bool Near(int64_t a, int64_t b) { return std::llabs(a - b) <= RingTolerance; }

struct CellKey {
  int32_t Layer = 0;
  int64_t X = 0;
  int64_t Y = 0;
  int64_t Outer = 0;
  bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
  size_t operator()(const CellKey& k) const {
    uint64_t h = uint64_t(k.X) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(k.Y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= uint64_t(k.Outer) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= uint64_t(k.Layer) + (h << 6) + (h >> 2);
    return size_t(h);
  }
};

void JoinArcs(const ElementList& list, int& absorbedCount) {
  std::vector<Element*> arcs;
  for (const auto& e : list)
    if (e->Kind == KindCircle) arcs.push_back(e.get());
  const int n = int(arcs.size());
  std::vector<RingPlace> places(n);
  std::unordered_map<CellKey, std::vector<int>, CellKeyHash> cells;
  for (int i = 0; i < n; ++i) {
    places[i] = PlaceOf(*arcs[i]);
    const RingPlace& r = places[i];
    cells[{arcs[i]->Layer, FloorDivide(r.X, CellSize), FloorDivide(r.Y, CellSize), FloorDivide(r.Outer, CellSize)}]
        .push_back(i);
  }
  std::vector<char> absorbed(n, 0);
  std::vector<int> candidates;
  for (int p = 0; p + 1 < n; ++p) {
    if (absorbed[p]) continue;
    const RingPlace& r = places[p];
    const int32_t layer = arcs[p]->Layer;
    // Every other arc of the list that lies near enough, in list order: the
    // others are passed over by any scan, as their ring differs.
    candidates.clear();
    for (int64_t cx = FloorDivide(r.X - RingTolerance, CellSize); cx <= FloorDivide(r.X + RingTolerance, CellSize);
         ++cx)
      for (int64_t cy = FloorDivide(r.Y - RingTolerance, CellSize); cy <= FloorDivide(r.Y + RingTolerance, CellSize);
           ++cy)
        for (int64_t co = FloorDivide(r.Outer - RingTolerance, CellSize);
             co <= FloorDivide(r.Outer + RingTolerance, CellSize); ++co) {
          auto cell = cells.find({layer, cx, cy, co});
          if (cell == cells.end()) continue;
          std::erase_if(cell->second, [&](int q) { return absorbed[q] != 0; });
          for (int q : cell->second) {
            const RingPlace& s = places[q];
            if (q != p && Near(r.X, s.X) && Near(r.Y, s.Y) && Near(r.Outer, s.Outer) && Near(r.Inner, s.Inner))
              candidates.push_back(q);
          }
        }
    if (candidates.empty()) continue;
    std::sort(candidates.begin(), candidates.end());
    Element& arc = *arcs[p];
    int64_t start = arc.StartAngle();
    int64_t end = arc.EndAngle();
    for (int q : candidates) {
      const Element& other = *arcs[q];
      if (std::llabs(start - other.EndAngle()) <= AngleTolerance)
        start = other.StartAngle();
      else if (std::llabs(end - other.StartAngle()) <= AngleTolerance)
        end = other.EndAngle();
      else
        continue;
      absorbed[q] = 1;
      arcs[q]->Mark = 1;
      ++absorbedCount;
    }
    arc.SetStartAngle(int32_t(start));
    arc.SetEndAngle(int32_t(end));
  }
}

bool IsLabel(const Element& e) { return IsIdText(e) || IsValueText(e); }

// Removes the marked elements as Delete removes a selection of them.
void RemoveMarked(ElementList& list) {
  std::set<uint16_t> touched;
  for (const auto& e : list)
    if (e->Mark && !IsLabel(*e) && e->Component != 0) touched.insert(e->Component);
  if (RemoveObjects(list, [](const Element& e) { return e.Mark != 0 && !IsLabel(e); }) == 0) return;
  if (!touched.empty()) {
    std::set<uint16_t> alive;
    for (const auto& e : list)
      if (e->Component != 0 && !IsLabel(*e)) alive.insert(e->Component);
    RemoveObjects(list, [&](const Element& e) {
      return IsLabel(e) && touched.contains(e.Component) && !alive.contains(e.Component);
    });
  }
  RenumberGroupsAndComponents(list);
}

}  // namespace

JoiningResult JoinConnectedTracks(ElementList& list, const JoiningProgress& progress) {
  JoiningResult result;
  for (auto& e : list) e->Mark = 0;
  result.TracksCancelled = !JoinTracks(list, progress, result.TracksAbsorbed);
  JoinArcs(list, result.ArcsAbsorbed);
  RemoveMarked(list);
  for (auto& e : list) {
    e->Selected = 0;
    e->Mark = 0;
  }
  return result;
}

}  // namespace lumvek
