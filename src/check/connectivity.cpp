/*
 * Builds and queries the connectivity index. Build makes each current-carrying element's copper
 * outlines in parallel, then joins elements with a union-find: overlapping copper found through a
 * uniform grid, then elements linked by a ground-plane region. NumberNets then lays the nets out
 * flat. A fingerprint of element fields plus the element addresses makes up the state that
 * Describes compares, and an address hash table serves IndexOf. TryAppend extends a built index by
 * one element, reusing its nets and grid. parent_ exists only inside Build and TryAppend; queries
 * read net_, the flat net lists and the grid.
 */
#include "check/connectivity.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "check/copperrules.h"
#include "check/planepixels.h"
#include "geometry/groundplane.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"
#include "model/parallel.h"

namespace lumvek {

namespace {

// Mixes whole values (up to 8 bytes each) into a 64-bit hash.
class Hasher {
 public:
  // Copies the value's bytes into a zeroed 64-bit word, so a type shorter than 8 bytes leaves the
  // upper bytes zero before mixing.
  template <typename T>
  void Add(const T& value) {
    static_assert(sizeof(T) <= 8);
    uint64_t word = 0;
    std::memcpy(&word, &value, sizeof(T));
    Mix(word);
  }
  // The count goes in first, so points shifted from one element's list to the next element's still
  // change the hash.
  void AddPoints(const std::vector<PointF>& points) {
    Mix(points.size());
    for (const PointF& p : points) Add(p);
  }
  uint64_t Value() const { return hash_; }

 private:
  void Mix(uint64_t word) {
    // XOR then multiply by an odd constant, then fold the high half down so high bits also affect
    // the low bits of later rounds.
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 32;
  }
  uint64_t hash_ = 0x84222325CBF29CE4ull;
};

// Everything of an element that its copper depends on. The kind-dependent
// fields are reached through one accessor each; the others share their storage.
void AddElement(Hasher& h, const Element& e) {
  // The hash depends on order, so ConnectivityStateOf and TryAppend must feed elements field by
  // field in exactly this sequence to reach equal fingerprints.
  h.Add(e.Kind);
  h.Add(e.X);
  h.Add(e.Y);
  h.Add(e.Layer);
  h.Add(e.Clearance);
  h.Add(e.Cutout);
  h.Add(e.ThroughPlated);
  h.Add(e.MaskCutout);
  h.Add(e.PadMargin);
  h.Add(e.OuterRadius());
  h.Add(e.DrillRadius());
  h.Add(e.LineWidth());
  h.Add(e.Shape());
  h.Add(e.SpokeMasks());
  h.Add(e.Filled());
  h.Add(e.Thermal());
  h.Add(e.AutomaticHatchWidth());
  h.Add(e.SpokeWidthPercent());
  h.AddPoints(e.Points);
  h.Add(e.Strokes.size());
  for (const auto& s : e.Strokes) AddElement(h, *s);
}

// Drops the low 4 address bits, which alignment leaves mostly constant, then scrambles the rest;
// callers mask the result with slotMask_.
size_t SlotOf(const Element* element) {
  return size_t((reinterpret_cast<uintptr_t>(element) >> 4) * 0x9E3779B97F4A7C15ull >> 20);
}

// The place of a copper layer in CopperLayerOrder.
int LayerSlot(int layer) {
  // Any layer other than C1, C2 and I1 maps to slot 3.
  switch (layer) {
    case LayerC1: return 0;
    case LayerC2: return 1;
    case LayerI1: return 2;
    default: return 3;
  }
}

// True only for a thermal pad when some copper layer has a plane; Build then gives that pad one
// outline per copper layer, since its spokes can differ per layer.
bool SpokesDifferByLayer(const Element& e, const LayerView& view) {
  if (!IsAnyPad(e) || !e.Thermal()) return false;
  for (int layer : CopperLayerOrder)
    if (view.HasPlane(layer)) return true;
  return false;
}

}  // namespace

// Outlines of the elements that carry current, kept while the index is built:
// one for all layers, or one per copper layer for a pad whose spokes differ
// between layers.
struct ConnectivityIndex::CopperOutlines {
  std::vector<Outline> Outlines;
  std::vector<RectI> Bounds;
  std::vector<int> First;  // per element: first outline, −1 for none
  std::vector<uint8_t> PerLayer;

  // Precondition: First[element] is not −1. Example: First 10 with PerLayer set gives outline 12
  // on I1; without PerLayer every layer gives 10.
  int On(int element, int layer) const { return First[element] + (PerLayer[element] ? LayerSlot(layer) : 0); }
};

// Elements holds addresses, so a board of equal copies has an equal Fingerprint but a different
// state; TryAppend relies on this split.
ConnectivityState ConnectivityStateOf(const Board& board) {
  ConnectivityState state;
  state.Width = board.Settings.Width;
  state.Height = board.Settings.Height;
  state.GroundPlane = board.Settings.GroundPlane;
  state.Visible = board.Settings.Visible;
  state.Multilayer = board.Settings.Multilayer;
  state.Elements.reserve(board.Objects.size());
  Hasher h;
  for (const auto& e : board.Objects) {
    state.Elements.push_back(e.get());
    AddElement(h, *e);
  }
  state.Fingerprint = h.Value();
  return state;
}

void ConnectivityIndex::FillSlots() {
  const size_t n = state_.Elements.size();
  // Grows in powers of two to at least 2n, at least 16, so the table is at most half full and a
  // probe always reaches a free slot; n = 100 gives 256.
  size_t size = 16;
  while (size < 2 * n) size *= 2;
  slots_.assign(size, -1);
  slotMask_ = size - 1;
  for (size_t i = 0; i < n; ++i) {
    // Linear probing: a taken slot passes on to the next one, wrapping through the mask.
    size_t slot = SlotOf(state_.Elements[i]) & slotMask_;
    while (slots_[slot] >= 0) slot = (slot + 1) & slotMask_;
    slots_[slot] = int(i);
  }
}

void ConnectivityIndex::Build(const Board& board, SpokeJoining spokes) {
  const int n = int(board.Objects.size());
  const LayerView view = LayerView::Of(board.Settings);
  // Elements that carry no current keep 0 here; every later step skips them, and they end up in no
  // net.
  layers_.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    const Element& e = *board.Objects[i];
    if (CarriesCurrent(e)) layers_[i] = CopperLayersOf(e, view.Multilayer);
  }
  parent_.resize(n);
  for (int i = 0; i < n; ++i) parent_[i] = i;

  // Each outline is built once and kept until the build ends. The outlines
  // are made on all cores, in chunks of elements; the state is taken meanwhile.
  CopperOutlines copper;
  copper.First.assign(n, -1);
  copper.PerLayer.assign(n, 0);
  int outlines = 0;
  // Reserves outline slots as a running count: one per element, or one per copper layer for a
  // per-layer pad. Each element thus owns a disjoint range, so the parallel tasks below never
  // write the same outline.
  for (int i = 0; i < n; ++i) {
    if (!layers_[i]) continue;
    copper.First[i] = outlines;
    copper.PerLayer[i] = spokes == SpokeJoining::Join && SpokesDifferByLayer(*board.Objects[i], view);
    outlines += copper.PerLayer[i] ? int(std::size(CopperLayerOrder)) : 1;
  }
  copper.Outlines.resize(outlines);
  copper.Bounds.resize(outlines);
  bounds_.assign(n, RectI());
  constexpr int kChunk = 512;
  const int chunks = (n + kChunk - 1) / kChunk;
  // One task more than there are chunks: the last one takes the board state while the others build
  // outlines, and it alone writes state_.
  RunInParallel(chunks + 1, [&](int, int task) {
    if (task == chunks) {
      state_ = ConnectivityStateOf(board);
      return;
    }
    for (int i = task * kChunk; i < std::min(n, (task + 1) * kChunk); ++i) {
      if (!layers_[i]) continue;
      const Element& e = *board.Objects[i];
      int k = copper.First[i];
      if (copper.PerLayer[i]) {
        for (int layer : CopperLayerOrder) {
          // Slots for layers the pad does not lie on stay empty; On is only asked for layers in
          // layers_.
          if (layers_[i] & (1 << layer)) copper.Outlines[k] = CopperPolygon(e, layer, view);
          ++k;
        }
      } else {
        // With SpokeJoining::Apart the element's ElementPolygon is used instead of its copper
        // polygon on its own layer.
        copper.Outlines[k++] = spokes == SpokeJoining::Join ? CopperPolygon(e, e.Layer, view) : ElementPolygon(e);
      }
      for (int o = copper.First[i]; o < k; ++o) {
        copper.Bounds[o] = OutlineBounds(copper.Outlines[o]);
        bounds_[i].Unite(copper.Bounds[o]);
      }
    }
  });
  // The order matters: FillSlots needs state_ from the parallel step, and NumberNets needs every
  // join. parent_ is freed afterwards, so Find and Join work only during a build or TryAppend.
  FillSlots();
  FindOverlaps(board, copper);
  JoinThroughPlanes(board, copper);
  NumberNets();
  parent_ = {};
}

void ConnectivityIndex::FindOverlaps(const Board& board, const CopperOutlines& copper) {
  const int n = int(board.Objects.size());
  RectI all;
  for (int i = 0; i < n; ++i) all.Unite(bounds_[i]);

  // A grid of cells about twice the typical element spacing; elements that
  // cover many cells (a big zone) are tested against every other element.
  gridArea_ = all;
  cells_.clear();
  large_.clear();
  columns_ = rows_ = 0;
  if (all.IsEmpty()) return;
  const double width = double(all.MaxX) - all.MinX + 1, height = double(all.MaxY) - all.MinY + 1;
  // Twice the side of the area per element: a 100000 × 50000 extent with 5000 elements gives
  // sqrt(1e6) × 2 = 2000.
  cellSize_ = std::max<int64_t>(1, int64_t(2 * std::sqrt(width * height / std::max(n, 1))));
  // Keeps the grid to about 2048 cells per side: a 10,000,000-wide extent forces cells of at least
  // 4883.
  cellSize_ = std::max<int64_t>(cellSize_, int64_t(std::max(width, height) / 2048) + 1);
  columns_ = int((int64_t(width) + cellSize_ - 1) / cellSize_);
  rows_ = int((int64_t(height) + cellSize_ - 1) / cellSize_);
  cells_.assign(size_t(columns_) * rows_, {});
  auto cellRange = [&](const RectI& r, int& x0, int& y0, int& x1, int& y1) {
    x0 = int((int64_t(r.MinX) - all.MinX) / cellSize_);
    x1 = int((int64_t(r.MaxX) - all.MinX) / cellSize_);
    y0 = int((int64_t(r.MinY) - all.MinY) / cellSize_);
    y1 = int((int64_t(r.MaxY) - all.MinY) / cellSize_);
  };
  for (int i = 0; i < n; ++i) {
    if (!layers_[i] || bounds_[i].IsEmpty()) continue;
    int x0, y0, x1, y1;
    cellRange(bounds_[i], x0, y0, x1, y1);
    // An element covering more than 64 cells goes to large_ instead; i ascends, so large_ stays
    // sorted.
    if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
      large_.push_back(i);
      continue;
    }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells_[size_t(y) * columns_ + x].push_back(i);
  }

  // Cheap rejections come first: no shared layer, already in one group, disjoint bounds. Then each
  // shared layer is tried, and one overlap is enough to join.
  auto test = [&](int i, int j) {
    const uint8_t shared = layers_[i] & layers_[j];
    if (!shared || Find(i) == Find(j) || !bounds_[i].Intersects(bounds_[j])) return;
    for (int layer : CopperLayerOrder) {
      if (!(shared & (1 << layer))) continue;
      const int a = copper.On(i, layer), b = copper.On(j, layer);
      if (copper.Bounds[a].Intersects(copper.Bounds[b]) && OutlinesOverlap(copper.Outlines[a], copper.Outlines[b])) {
        Join(i, j);
        return;
      }
    }
  };
  // seen[j] == i marks a pair already tested from another shared cell; with j <= i skipped, each
  // pair is tested once.
  std::vector<int> seen(n, -1);
  for (int i = 0; i < n; ++i) {
    if (!layers_[i] || bounds_[i].IsEmpty()) continue;
    int x0, y0, x1, y1;
    cellRange(bounds_[i], x0, y0, x1, y1);
    if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) > 64) continue;  // a large element, below
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        for (int j : cells_[size_t(y) * columns_ + x]) {
          if (j <= i || seen[j] == i) continue;
          seen[j] = i;
          test(i, j);
        }
  }
  // Large elements are tested against all others. The binary search over the earlier, sorted
  // large_ entries skips pairs already tested from the other side.
  for (size_t k = 0; k < large_.size(); ++k)
    for (int j = 0; j < n; ++j)
      if (layers_[j] && j != large_[k] && !std::binary_search(large_.begin(), large_.begin() + k, j))
        test(large_[k], j);
}

// For each copper layer with a plane, elements that join it are handed to PlaneRegions. Those
// whose reference point falls in the same region are joined to the first one found there.
void ConnectivityIndex::JoinThroughPlanes(const Board& board, const CopperOutlines& copper) {
  const int n = int(board.Objects.size());
  for (int layer : CopperLayerOrder) {
    if (!HasGroundPlane(board.Settings, layer)) continue;
    std::vector<int> joining;
    for (int i = 0; i < n; ++i)
      if ((layers_[i] & (1 << layer)) && JoinsGroundPlane(*board.Objects[i])) joining.push_back(i);
    if (joining.size() < 2) continue;  // the plane links nothing
    // The plane raster draws the spokes itself, whether the overlaps follow them or not.
    std::vector<const Outline*> joiningCopper;
    for (int i : joining) joiningCopper.push_back(&copper.Outlines[copper.On(i, layer)]);
    PlaneRegions regions;
    regions.Build(board, layer, joiningCopper);
    std::unordered_map<int, int> first;  // region → the first element in it
    for (int i : joining) {
      const auto point = PlaneReferencePoint(*board.Objects[i]);
      // An element with no reference point, or whose point lies in no region, is not linked
      // through this plane.
      if (!point) continue;
      const int region = regions.RegionAround(*point);
      if (region < 0) continue;
      const auto [it, added] = first.emplace(region, i);
      if (!added) Join(it->second, i);
    }
  }
}

// Scanning in ascending order numbers nets by their smallest element: sets {0,3} and {1} become
// net 1 and net 2.
void ConnectivityIndex::NumberNets() {
  const int n = int(layers_.size());
  net_.assign(n, 0);
  std::vector<int> netOfRoot(n, 0);
  int count = 0;
  std::vector<int> sizes{0};
  for (int i = 0; i < n; ++i) {
    if (!layers_[i]) continue;
    int& net = netOfRoot[Find(i)];
    if (!net) {
      net = ++count;
      sizes.push_back(0);
    }
    net_[i] = net;
    ++sizes[net];
  }
  // For sizes [0,2,1] this builds [0,0,2,3], then drops the first entry, leaving [0,2,3]: net 1 is
  // entries 0..1, net 2 is entry 2. With no nets it is [0], so NetCount is 0.
  netStart_.assign(count + 2, 0);
  for (int k = 1; k <= count; ++k) netStart_[k + 1] = netStart_[k] + sizes[k];
  netStart_.erase(netStart_.begin());  // net k: netStart_[k − 1] .. netStart_[k] − 1
  netElements_.assign(netStart_.back(), 0);
  // Cursors start at each net's first entry; filling in ascending i keeps every net's list
  // ascending.
  std::vector<int> fill(netStart_.begin(), netStart_.end() - 1);
  for (int i = 0; i < n; ++i)
    if (net_[i]) netElements_[fill[net_[i] - 1]++] = i;
}

// Net must be 1..NetCount(); net 0 (no net) has no entry.
std::span<const int> ConnectivityIndex::NetElements(int net) const {
  return std::span<const int>(netElements_.data() + netStart_[net - 1], netStart_[net] - netStart_[net - 1]);
}

bool ConnectivityIndex::TryAppend(const Board& board) {
  const size_t n = state_.Elements.size();
  // Exactly one appended element and unchanged settings, or nothing is touched.
  if (board.Objects.size() != n + 1 || board.Settings.Width != state_.Width || board.Settings.Height != state_.Height ||
      board.Settings.GroundPlane != state_.GroundPlane || board.Settings.Visible != state_.Visible ||
      board.Settings.Multilayer != state_.Multilayer)
    return false;
  const Element& added = *board.Objects[n];
  const LayerView view = LayerView::Of(board.Settings);
  const uint8_t layers = CarriesCurrent(added) ? CopperLayersOf(added, view.Multilayer) : 0;
  for (int layer : CopperLayerOrder)
    if (view.HasPlane(layer) && (added.Layer == layer || (layers & (1 << layer)))) return false;
  Hasher h;
  // Rehashes the new board's first n elements; an equal fingerprint accepts copies whose addresses
  // differ from the indexed ones.
  for (size_t i = 0; i < n; ++i) AddElement(h, *board.Objects[i]);
  if (h.Value() != state_.Fingerprint) return false;

  // The same board: take its elements (they may be copies), then the new one.
  AddElement(h, added);
  state_.Fingerprint = h.Value();
  // The new addresses replace the old, so Describes and IndexOf match this board; the slot table
  // is refilled because addresses changed.
  for (size_t i = 0; i < n; ++i) state_.Elements[i] = board.Objects[i].get();
  state_.Elements.push_back(&added);
  FillSlots();
  const int index = int(n);
  layers_.push_back(layers);
  RectI bounds;
  for (int layer : CopperLayerOrder)
    if (layers & (1 << layer)) bounds.Unite(OutlineBounds(CopperPolygon(added, layer, view)));
  bounds_.push_back(bounds);
  // The nets it touches become one, numbered again by their smallest element.
  parent_.resize(n + 1);
  // Rebuilds the union-find from the nets: each member points at its net's front, the smallest
  // index. Elements in no net point at themselves.
  for (size_t i = 0; i <= n; ++i) parent_[i] = int(i);
  for (int net = 1; net <= NetCount(); ++net) {
    const auto members = NetElements(net);
    for (int i : members) parent_[i] = members.front();
  }
  net_.push_back(0);
  if (layers && !bounds.IsEmpty()) {
    // Grid candidates include large_; bounds and CopperTouches filter them to real contacts.
    for (int j : CandidatesNear(bounds))
      if (j != index && (layers_[j] & layers) && bounds.Intersects(bounds_[j]) &&
          CopperTouches(added, *board.Objects[j], view))
        Join(index, j);
    // Added to the grid so later CandidatesNear queries find it.
    AddToGrid(index);
  }
  // Touched nets merge and are renumbered by smallest element, so net numbers after the merged
  // ones may shift.
  NumberNets();
  parent_ = {};
  return true;
}

// The grid keeps its size: an element outside gridArea_, or with no grid at all, goes to large_
// and is then a candidate for every query.
void ConnectivityIndex::AddToGrid(int element) {
  const RectI& r = bounds_[element];
  const bool inside = columns_ > 0 && r.MinX >= gridArea_.MinX && r.MaxX <= gridArea_.MaxX &&
                      r.MinY >= gridArea_.MinY && r.MaxY <= gridArea_.MaxY;
  if (!inside) {
    large_.push_back(element);  // the largest index: the list stays sorted
    return;
  }
  const int x0 = int((int64_t(r.MinX) - gridArea_.MinX) / cellSize_),
            x1 = int((int64_t(r.MaxX) - gridArea_.MinX) / cellSize_);
  const int y0 = int((int64_t(r.MinY) - gridArea_.MinY) / cellSize_),
            y1 = int((int64_t(r.MaxY) - gridArea_.MinY) / cellSize_);
  if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
    large_.push_back(element);
    return;
  }
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells_[size_t(y) * columns_ + x].push_back(element);
}

// Probes from the hashed slot until it finds the address or meets a free slot, which proves it
// absent; the table is at most half full, so the loop ends.
int ConnectivityIndex::IndexOf(const Element* element) const {
  if (slots_.empty()) return -1;
  for (size_t slot = SlotOf(element) & slotMask_;; slot = (slot + 1) & slotMask_) {
    const int i = slots_[slot];
    if (i < 0) return -1;
    if (state_.Elements[i] == element) return i;
  }
}

std::vector<int> ConnectivityIndex::CandidatesNear(const RectI& area) const {
  // Large elements are always candidates. Out-of-range coordinates are clamped to edge cells, so
  // the result is a superset that callers still filter.
  std::vector<int> found(large_);
  if (columns_ == 0 || !area.Intersects(gridArea_)) return found;
  auto cell = [&](int64_t v, int64_t origin, int count) {
    return int(std::clamp<int64_t>((v - origin) / cellSize_, 0, count - 1));
  };
  const int x0 = cell(area.MinX, gridArea_.MinX, columns_), x1 = cell(area.MaxX, gridArea_.MinX, columns_);
  const int y0 = cell(area.MinY, gridArea_.MinY, rows_), y1 = cell(area.MaxY, gridArea_.MinY, rows_);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (int j : cells_[size_t(y) * columns_ + x]) found.push_back(j);
  // An element spanning several cells, or also in large_, appears more than once until sort and
  // unique.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<int> ConnectivityIndex::Connected(const Board& board, int start, bool followRubberBands) const {
  const int n = int(net_.size());
  std::vector<int> result;
  if (start < 0 || start >= n) return result;
  const LayerView view = LayerView::Of(board.Settings);
  // netDone makes each net expand only once, however many of its members reach it.
  std::vector<char> marked(n, 0), netDone(NetCount() + 1, 0);
  std::vector<int> work{start};
  // Rubber-band partners that are not elements of this board get −1 from IndexOf and are skipped.
  auto reach = [&](int i) {
    marked[i] = 1;
    result.push_back(i);
    if (!followRubberBands) return;
    for (const Element* partner : board.Objects[i]->Connections) {
      const int j = IndexOf(partner);
      if (j >= 0 && !marked[j]) work.push_back(j);
    }
  };
  while (!work.empty()) {
    const int x = work.back();
    work.pop_back();
    // An element in a net brings its whole net in one step.
    if (const int net = net_[x]) {
      if (netDone[net]) continue;
      netDone[net] = 1;
      for (int i : NetElements(net))
        if (!marked[i]) reach(i);
      continue;
    }
    if (marked[x]) continue;
    reach(x);
    // Outside every net: what its copper touches, which is never touched back.
    const Element& e = *board.Objects[x];
    // An element that carries no current can still have copper; the nets it touches are queued.
    const uint8_t layers = CopperLayersOf(e, view.Multilayer);
    if (!layers) continue;
    RectI area;
    for (int layer : CopperLayerOrder)
      if (layers & (1 << layer)) area.Unite(OutlineBounds(CopperPolygon(e, layer, view)));
    for (int j : CandidatesNear(area)) {
      if (net_[j] && !netDone[net_[j]] && (layers_[j] & layers) && CopperTouches(e, *board.Objects[j], view))
        work.push_back(j);
    }
  }
  // A big net is cheaper to collect in order than to sort.
  if (result.size() > marked.size() / 16) {
    // Taken when more than a sixteenth of the elements are reached: with 16000 elements, 1500
    // results are sorted, while 2000 are collected by the linear scan.
    result.clear();
    for (int i = 0; i < n; ++i)
      if (marked[i]) result.push_back(i);
  } else {
    std::sort(result.begin(), result.end());
  }
  return result;
}

// Path halving: each step points a node at its grandparent, shortening later finds.
int ConnectivityIndex::Find(int i) {
  while (parent_[i] != i) {
    parent_[i] = parent_[parent_[i]];
    i = parent_[i];
  }
  return i;
}

void ConnectivityIndex::Join(int a, int b) {
  a = Find(a);
  b = Find(b);
  // The smaller root becomes the parent, so every set's root is its smallest index.
  if (a != b) parent_[std::max(a, b)] = std::min(a, b);
}

}  // namespace lumvek
