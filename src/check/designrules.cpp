/*
 * Runs the design rule checks over one board. PrepareShapes first draws only the elements that can
 * take part in a finding near the area, and indexes their extents in an ElementTree. Run then
 * calls each enabled check in a fixed order. Every check walks nearArea_ through ForCandidates,
 * which splits the candidates into blocks and tasks. Each candidate fills only its own list, and
 * the lists are merged in candidate order, so the results do not depend on the thread count. After
 * each block the progress callback may stop the run, and the findings made so far are returned.
 */
#include "check/designrules.h"

#include <algorithm>
#include <cmath>

#include "check/checkrun.h"
#include "check/connectivity.h"
#include "check/copperrules.h"
#include "check/elementtree.h"
#include "geometry/outlines.h"
#include "model/language.h"
#include "model/parallel.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// Indexed by ViolationKind, so the rows must follow the enum order. The columns are German,
// English and French, matching Triple's De, En and Fr.
constexpr Triple ViolationTexts[ViolationKindCount] = {
    {"Bohrungen zu eng", "Drillings too close", "Perçages trop près"},
    {"Bohrungen zu klein", "Drillings too small", "Perçages trop petits"},
    {"Bohrungen zu groß", "Drillings too large", "Perçages trop gros"},
    {"Restringe zu schmal", "Annular rings too small", "Anneaux trop petits"},
    {"Leiterbahn zu dünn", "Track too thin", "Piste trop fine"},
    {"Bestückungsdruck zu dünn", "Silkscreen too thin", "Sérigraphie trop fine"},
    {"Abstand", "Distance", "Distance"},
    {"Abstand zur Massefläche", "Distance to ground plane", "Distance depuis plan de masse"},
    {"Kurzschluss mit Massefläche", "Short to ground plane", "Court-circuit avec plan de masse"},
    {"Bestückungsdruck auf Pad", "Silkscreen on pad", "Sérigraphie sur pastille"},
    {"Bohrung auf SMD-Pad", "Drilling on SMD pad", "Perçage sur pastille-CMS"},
    {"Von Lötstopplack bedeckt", "Covered by solder mask", "Recouverte de vernis épargne"},
    {"Ohne Lötstopplack", "Without solder mask", "Absence de vernis épargne"},
};

// Also indexed by ViolationKind and kept in the enum order.
constexpr const char* ViolationKeywords[ViolationKindCount] = {
    "hole-distance",       "drill-too-small",  "drill-too-large",      "ring-too-small", "track-too-thin",
    "silkscreen-too-thin", "copper-distance",  "plane-distance",       "plane-short",    "silkscreen-on-pad",
    "drill-on-smd-pad",    "pad-without-mask", "mask-on-other-object",
};

// Elements per block between two progress reports.
constexpr int BlockSize = 2048;
// Elements per task inside a block.
constexpr int TaskSize = 64;

// The box of a square with half-side radius about centre, which is the bounds of a disc of that
// radius.
RectI Square(PointF centre, double radius) {
  RectI r;
  r.Include(centre.x - radius, centre.y - radius);
  r.Include(centre.x + radius, centre.y + radius);
  return r;
}

// Callers pass extents of shapes that touch, so the boxes overlap. For disjoint boxes the result
// would have Min above Max.
RectI Intersection(const RectI& a, const RectI& b) {
  return {std::max(a.MinX, b.MinX), std::max(a.MinY, b.MinY), std::min(a.MaxX, b.MaxX), std::min(a.MaxY, b.MaxY)};
}

// A through-hole pad that has copper around its drill. A bare hole is excluded.
bool HasRing(const Element& e) { return e.Kind == KindPad && !IsBareHole(e); }

// The line width the width checks compare: a track's, a ring's (a filled
// full disc: its diameter), a text's first stroke's; −1 for none.
int32_t CheckedWidth(const Element& e) {
  // Angles are in thousandths of a degree, so a span under 100 or over 359900 is a full circle
  // within 0.1°. A filled full circle reports its diameter: outer radius 5000 gives 10000. Any
  // other circle reports its ring width: outer 5000 and inner 3000 give 2000.
  switch (e.Kind) {
    case KindTrack: return e.LineWidth();
    case KindCircle: {
      const int64_t span = std::llabs(int64_t(e.StartAngle()) - e.EndAngle());
      if (e.Filled() && (span < 100 || span > 359900)) return RoundHalfEven(2.0 * e.OuterRadius());
      return RoundHalfEven(double(e.OuterRadius()) - e.InnerRadius());
    }
    case KindText:
      if (e.Strokes.empty()) return -1;
      return e.Strokes.front()->LineWidth();
    default: return -1;
  }
}

}  // namespace

std::string ViolationText(ViolationKind kind, int languageIndex) {
  const Triple& t = ViolationTexts[int(kind)];
  // Index 0 selects German and 2 selects French. Any other value falls back to English.
  return languageIndex == 0 ? t.De : languageIndex == 2 ? t.Fr : t.En;
}

std::string ViolationText(ViolationKind kind) { return Tr(ViolationTexts[int(kind)]); }

const char* ViolationKeyword(ViolationKind kind) { return ViolationKeywords[int(kind)]; }

// y points up, so the board lies below the x axis, from −Height to 0.
RectI CompleteCheckArea(const BoardSettings& settings) { return {0, -settings.Height, settings.Width, 0}; }

// Example: a zero-size box grows by 2000 on each side to width 4000. That leaves 1000 missing, so
// 500 goes to each side. With an odd shortfall such as 1001, the high side takes the extra unit.
RectI WidenMarker(RectI m) {
  m = Grown(m, 2000);
  auto atLeast = [](int32_t& low, int32_t& high) {
    const int64_t size = int64_t(high) - low;
    if (size >= 5000) return;
    const int64_t missing = 5000 - size;
    low = int32_t(low - missing / 2);
    high = int32_t(high + (missing - missing / 2));
  };
  atLeast(m.MinX, m.MaxX);
  atLeast(m.MinY, m.MaxY);
  return m;
}

std::vector<Violation> CheckDesignRules(const Board& board, const DrcSettings& rules, const RectI& area,
                                        const CheckProgress& progress, int threads) {
  // A CheckRun lives for one call, so no state carries over between runs.
  return CheckRun(board, rules, area, progress, threads).Run();
}

// ---- The run ----

CheckRun::CheckRun(const Board& board, const DrcSettings& rules, const RectI& area, const CheckProgress& progress,
                   int threads)
    : board_(board),
      rules_(rules),
      area_(area),
      progress_(progress),
      threads_(threads),
      multilayer_(board.Settings.Multilayer != 0) {}

CheckRun::~CheckRun() = default;

// Runs inline when only one thread is wanted or there is at most one task. Any other case hands
// the tasks to RunInParallel, and the task index is all that work receives.
void CheckRun::ForTasks(int tasks, const std::function<void(int task)>& work) const {
  if (threads_ == 1 || tasks <= 1) {
    for (int t = 0; t < tasks; ++t) work(t);
    return;
  }
  RunInParallel(tasks, [&](int, int task) { work(task); });
}

// Example: 5000 candidates form blocks of 2048, 2048 and 904. The last block has 15 tasks of up to
// 64 elements each. Each element writes only its own found[k], so tasks share no list. Flattening
// found in order keeps board order whatever the thread timing. Returns false as soon as the
// progress callback does.
bool CheckRun::ForCandidates(const std::vector<int>& candidates, const PerElement& check) {
  const int n = int(candidates.size());
  for (int first = 0; first < n; first += BlockSize) {
    const int count = std::min(BlockSize, n - first);
    std::vector<std::vector<Violation>> found(count);
    ForTasks((count + TaskSize - 1) / TaskSize, [&](int task) {
      const int end = std::min(count, (task + 1) * TaskSize);
      for (int k = task * TaskSize; k < end; ++k) check(candidates[first + k], found[k]);
    });
    for (auto& list : found)
      for (auto& v : list) results_.push_back(std::move(v));
    done_ += count;
    // An empty callback never stops the run.
    if (progress_ && !progress_(done_, total_)) return false;
  }
  return true;
}

void CheckRun::Report(std::vector<Violation>& found, ViolationKind kind, int layer, const RectI& marker,
                      std::vector<int> elements, int32_t measured, int32_t required, bool withOutlines) const {
  // Findings whose marker misses the checked area are dropped here, so the checks need not test
  // the area themselves.
  if (!marker.Intersects(area_)) return;
  Violation v;
  v.Kind = kind;
  v.Text = ViolationText(kind);
  v.Layer = layer;
  v.Marker = marker;
  v.Elements = std::move(elements);
  v.Measured = measured;
  v.Required = required;
  if (withOutlines) {
    // withOutlines treats the first element as a track. The width grows by 4000, which is 0.2 mm
    // on each side, and is clamped so the sum cannot overflow int32.
    const Element& track = At(v.Elements.front());
    const int32_t width = int32_t(std::min<int64_t>(int64_t(track.LineWidth()) + 4000, INT32_MAX));
    // One outline per segment between consecutive points, so a one-point track gets none.
    for (size_t i = 1; i < track.Points.size(); ++i)
      v.Outlines.push_back(SegmentOutline(Rounded(track.Points[i - 1]), Rounded(track.Points[i]), width, false, false));
  }
  found.push_back(std::move(v));
}

// Fills shapes_, extents_, nearArea_ and tree_, which every check reads. An element whose cheap
// extent misses the widened area keeps an empty extent. It then appears neither in nearArea_ nor
// in the tree, so no check sees it.
void CheckRun::PrepareShapes() {
  const int n = int(board_.Objects.size());
  // Only elements that can take part in a finding near the area are drawn:
  // a partner lies at most two rule distances from the area.
  const int32_t reach = std::max({rules_.CopperGapValue, rules_.DrillGapValue, 0});
  const RectI near = Grown(area_, 2 * int64_t(reach) + 2);
  shapes_.assign(n, {});
  extents_.assign(n, {});
  std::vector<RectI> quick(n);
  ForTasks((n + 255) / 256, [&](int task) {
    for (int i = task * 256; i < std::min(n, (task + 1) * 256); ++i) {
      const Element& e = At(i);
      quick[i] = Grown(QuickExtent(e), 2);
      // The drill square is added because a drill may reach past the pad's copper. fabs keeps the
      // square valid for a negative radius.
      if (e.Kind == KindPad) quick[i].Unite(Square({e.X, e.Y}, std::fabs(e.DrillRadius()) + 2));
      if (!quick[i].Intersects(near)) continue;
      shapes_[i] = DrawnShapeOf(e);
      extents_[i] = shapes_[i].Bounds;
      // The drill square enters the extent only when the rounded drill radius is positive,
      // matching the drills the checks report.
      if (e.Kind == KindPad && RoundHalfEven(e.DrillRadius()) > 0)
        extents_[i].Unite(Square({e.X, e.Y}, e.DrillRadius()));
    }
  });
  // Indices are visited in ascending order, so nearArea_ is in board order, as the result order
  // requires.
  std::vector<std::pair<RectI, int>> boxes;
  for (int i = 0; i < n; ++i)
    if (!extents_[i].IsEmpty()) {
      boxes.emplace_back(extents_[i], i);
      nearArea_.push_back(i);
    }
  tree_ = std::make_unique<ElementTree>(boxes);
}

std::vector<Violation> CheckRun::Run() {
  const DrcSettings& r = rules_;
  // One entry per progress step: drills and rings share one pass, and so do the two solder-mask
  // rules.
  const bool groups[] = {r.DrillGap,       r.DrillMin || r.DrillMax || r.RingMin,
                         r.TrackMin,       r.SilkscreenMin,
                         r.CopperGap,      r.SilkscreenOnPads,
                         r.HolesInSmdPads, r.PadsWithoutMask || r.MaskOutsidePads};
  PrepareShapes();
  const int candidates = int(nearArea_.size());
  // Each enabled group walks every candidate once. Example: 1000 candidates and 3 enabled groups
  // give a total of 3000.
  for (bool on : groups) total_ += on ? candidates : 0;
  // The checks run in the order of ViolationKind. A stop from the progress callback returns the
  // findings collected so far.
  if (r.DrillGap && !CheckHoleDistance()) return std::move(results_);
  if (groups[1] && !CheckDrillsAndRings()) return std::move(results_);
  if (r.TrackMin && !CheckWidths(false)) return std::move(results_);
  if (r.SilkscreenMin && !CheckWidths(true)) return std::move(results_);
  if (r.CopperGap && !CheckCopperDistance()) return std::move(results_);
  if (r.SilkscreenOnPads && !CheckSilkscreenOnPads()) return std::move(results_);
  if (r.HolesInSmdPads && !CheckDrillsOnSmdPads()) return std::move(results_);
  if (groups[7]) CheckSolderMask();
  return std::move(results_);
}

// ---- The checks before the copper distance ----

namespace {
bool DrilledPad(const Element& e) {
  // A drill whose radius rounds to 0 is treated as no drill.
  return e.Kind == KindPad && IsCopperLayer(e.Layer) && RoundHalfEven(e.DrillRadius()) > 0;
}
}  // namespace

bool CheckRun::CheckHoleDistance() {
  const int32_t gap = rules_.DrillGapValue;
  // Each pair is reported once, from its lower index, because partners with j <= i are skipped.
  // The tree query grows the drill square by gap + 1, so every drill whose edge may lie closer
  // than gap is a candidate.
  return ForCandidates(nearArea_, [&](int i, std::vector<Violation>& found) {
    const Element& a = At(i);
    if (!DrilledPad(a) || !InArea(i)) return;
    const RectI drillA = Square({a.X, a.Y}, a.DrillRadius());
    for (int j : tree_->In(Grown(drillA, int64_t(gap) + 1))) {
      if (j <= i || !DrilledPad(At(j))) continue;
      const Element& b = At(j);
      const double centres = RoundHalfEven(Distance(PointF{a.X, a.Y}, PointF{b.X, b.Y}));
      // Example: centres 20000 apart and radii of 4000 each give edges of 12000. Under a gap of
      // 13000 this reports measured 12000 and required 13000.
      const int32_t edges = RoundHalfEven(centres - a.DrillRadius() - b.DrillRadius());
      if (edges >= gap) continue;
      RectI marker = drillA;
      marker.Unite(Square({b.X, b.Y}, b.DrillRadius()));
      Report(found, ViolationKind::HoleDistance, a.Layer, WidenMarker(marker), {i, j}, edges, gap);
    }
  });
}

bool CheckRun::CheckDrillsAndRings() {
  return ForCandidates(nearArea_, [&](int i, std::vector<Violation>& found) {
    const Element& e = At(i);
    if (e.Kind != KindPad || !IsCopperLayer(e.Layer) || !InArea(i)) return;
    // The drill diameter is rounded as the writer outputs it. Below 1 there is no hole to judge.
    const int32_t drill = RoundHalfEven(2.0 * e.DrillRadius());
    if (drill < 1) return;
    const RectI drillSquare = WidenMarker(Square({e.X, e.Y}, e.DrillRadius()));
    if (rules_.DrillMin && drill < rules_.DrillMinValue)
      Report(found, ViolationKind::DrillTooSmall, e.Layer, drillSquare, {i}, drill, rules_.DrillMinValue);
    if (rules_.DrillMax && drill > rules_.DrillMaxValue)
      Report(found, ViolationKind::DrillTooLarge, e.Layer, drillSquare, {i}, drill, rules_.DrillMaxValue);
    // Ring = (outer diameter − drill) / 2: outer radius 8000 and drill 10000 give 3000. A ring
    // below 1 means no copper around the drill and is not reported.
    const int32_t ring = RoundHalfEven((2.0 * e.OuterRadius() - drill) / 2);
    if (rules_.RingMin && ring >= 1 && ring < rules_.RingMinValue)
      Report(found, ViolationKind::RingTooSmall, e.Layer, WidenMarker(Square({e.X, e.Y}, e.OuterRadius())), {i}, ring,
             rules_.RingMinValue);
  });
}

bool CheckRun::CheckWidths(bool silkscreen) {
  const int32_t least = silkscreen ? rules_.SilkscreenMinValue : rules_.TrackMinValue;
  const ViolationKind kind = silkscreen ? ViolationKind::SilkscreenTooThin : ViolationKind::TrackTooThin;
  return ForCandidates(nearArea_, [&](int i, std::vector<Violation>& found) {
    const Element& e = At(i);
    // Silkscreen width is judged on S1 and S2, track width on copper layers.
    if (silkscreen ? (e.Layer != LayerS1 && e.Layer != LayerS2) : !IsCopperLayer(e.Layer)) return;
    if (e.Kind != KindTrack && e.Kind != KindCircle && e.Kind != KindText) return;
    // For copper, cut-outs and filled circles are skipped. For silkscreen, a filled circle is
    // judged by its diameter from CheckedWidth.
    if (!silkscreen && (e.Cutout || (e.Kind == KindCircle && e.Filled()))) return;
    if (IsHiddenText(e) || !InArea(i)) return;
    const int32_t width = CheckedWidth(e);
    if (width < 0 || width >= least) return;
    // Only tracks get segment outlines. The marker is the drawn extent, widened.
    Report(found, kind, e.Layer, WidenMarker(extents_[i]), {i}, width, least, e.Kind == KindTrack);
  });
}

// ---- The checks after the copper distance ----

bool CheckRun::CheckSilkscreenOnPads() {
  // A through-plated pad with a ring counts on both sides. Any other pad with copper counts only
  // on its own copper layer. One finding is made for each silkscreen element whose drawn shape
  // touches the pad, marked where the two extents overlap.
  return ForCandidates(nearArea_, [&](int i, std::vector<Violation>& found) {
    const Element& pad = At(i);
    const bool through = HasRing(pad) && pad.ThroughPlated && IsCopperLayer(pad.Layer);
    const bool top = through || (IsAnyPad(pad) && pad.Layer == LayerC1 && !IsBareHole(pad));
    const bool bottom = through || (IsAnyPad(pad) && pad.Layer == LayerC2 && !IsBareHole(pad));
    if ((!top && !bottom) || !InArea(i)) return;
    for (int j : tree_->In(extents_[i])) {
      const Element& silk = At(j);
      if (!((top && silk.Layer == LayerS1) || (bottom && silk.Layer == LayerS2)) || IsHiddenText(silk)) continue;
      if (!ShapesTouch(shapes_[i], shapes_[j])) continue;
      Report(found, ViolationKind::SilkscreenOnPad, silk.Layer, WidenMarker(Intersection(extents_[i], extents_[j])),
             {i, j});
    }
  });
}

bool CheckRun::CheckDrillsOnSmdPads() {
  // The tree query on the SMD extent finds drilled pads because PrepareShapes put each drill
  // square into the pad's extent.
  return ForCandidates(nearArea_, [&](int i, std::vector<Violation>& found) {
    const Element& smd = At(i);
    if (smd.Kind != KindSmdPad || !IsCopperLayer(smd.Layer) || !InArea(i)) return;
    for (int j : tree_->In(extents_[i])) {
      const Element& pad = At(j);
      if (pad.Kind != KindPad || !IsCopperLayer(pad.Layer) || !(pad.DrillRadius() > 0)) continue;
      // The drill is drawn as a disc about the rounded centre, as the writer places it.
      const DrawnShape drill =
          DiscShape({double(RoundHalfEven(pad.X)), double(RoundHalfEven(pad.Y))}, pad.DrillRadius());
      if (!ShapesTouch(shapes_[i], drill)) continue;
      // The marker is the drilled pad's extent.
      Report(found, ViolationKind::DrillOnSmdPad, smd.Layer, WidenMarker(extents_[j]), {i, j});
    }
  });
}

bool CheckRun::CheckSolderMask() {
  return ForCandidates(nearArea_, [&](int i, std::vector<Violation>& found) {
    const Element& e = At(i);
    if (!InArea(i)) return;
    // Pads with copper on a copper layer are judged only for a missing mask.
    const bool pad = (HasRing(e) || e.Kind == KindSmdPad) && IsCopperLayer(e.Layer);
    if (pad) {
      if (rules_.PadsWithoutMask && !e.SolderMask)
        Report(found, ViolationKind::PadWithoutMask, e.Layer, WidenMarker(extents_[i]), {i});
      return;
    }
    // Pads of any kind are judged above (a bare hole has no copper to cover);
    // a solder-mask cut-out zone is an opening by design.
    if (IsAnyPad(e) || IsHiddenText(e) || (e.Kind == KindZone && e.MaskCutout)) return;
    // Only C1 and C2 objects are judged here. Measured and required stay 0 because no size is
    // involved, and tracks get segment outlines.
    if (rules_.MaskOutsidePads && e.SolderMask && (e.Layer == LayerC1 || e.Layer == LayerC2))
      Report(found, ViolationKind::MaskOnOtherObject, e.Layer, WidenMarker(extents_[i]), {i}, 0, 0,
             e.Kind == KindTrack);
  });
}

}  // namespace lumvek
