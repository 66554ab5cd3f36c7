#include "check/planepixels.h"

#include <algorithm>
#include <cmath>

#include "check/copperrules.h"
#include "geometry/coveragemask.h"
#include "geometry/groundplane.h"
#include "geometry/queries.h"
#include "model/parallel.h"
#include "model/rounding.h"

namespace lumvek {

namespace {
// The plane is drawn in bands of rows, so that the masks stay small and in
// the cache; each band gets the contours that reach into it.
constexpr int kBandRows = 64;
// Vertices closer than this (pixels) to the one kept before are left out: the
// round ends of thousands of small knock-outs have far more vertices than pixels.
constexpr double kVertexTolerance = 0.4;

class BandedContours {
 public:
  BandedContours(const PlanePixelGrid& raster, size_t bands) : raster_(raster), bands_(bands) {}

  void Add(const Contour& contour) {
    if (contour.size() < 3) return;
    int32_t minY = contour[0].y, maxY = contour[0].y;
    for (const PointI& p : contour) {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    const int first = std::max(0, raster_.Row({0, maxY}) / kBandRows);
    const int last = std::min(int(bands_.size()) - 1, raster_.Row({0, minY}) / kBandRows);
    for (int band = first; band <= last; ++band) bands_[band].push_back(&contour);
  }
  void Add(const Outline& outline) {
    for (const Contour& c : outline) Add(c);
  }

  // Adds the contours of the band to the mask, whose row 0 is the band's
  // first row; points is scratch. Bands may be drawn on several threads at once.
  void Draw(int band, CoverageMask& mask, std::vector<MaskPoint>& points) const {
    const double top = double(band) * kBandRows;
    for (const Contour* contour : bands_[band]) {
      points.clear();
      for (const PointI& p : *contour) {
        const MaskPoint m{p.x * raster_.Scale, -double(p.y) * raster_.Scale - top};
        if (!points.empty()) {
          const double dx = m.x - points.back().x, dy = m.y - points.back().y;
          if (dx * dx + dy * dy < kVertexTolerance * kVertexTolerance) continue;
        }
        points.push_back(m);
      }
      mask.AddContour(points);
    }
  }

 private:
  const PlanePixelGrid& raster_;
  std::vector<std::vector<const Contour*>> bands_;
};

// What one thread needs to draw bands.
struct BandDrawer {
  CoverageMask Removed, Added;
  std::vector<MaskPoint> Points;
  std::vector<PixelRun> Cut, Copper;
};

// The plane pixels of a row of the given width: those outside every cut span
// or inside a copper span (both lists left to right and disjoint).
void PlaneRuns(int width, const std::vector<PixelRun>& cut, const std::vector<PixelRun>& copper,
               std::vector<PixelRun>& runs) {
  runs.clear();
  auto add = [&](int first, int last) {
    if (first > last) return;
    if (!runs.empty() && first <= runs.back().Last + 1)
      runs.back().Last = std::max(runs.back().Last, last);
    else
      runs.push_back({first, last});
  };
  // Walk the gaps between cut spans and the copper spans together, by start.
  size_t c = 0, k = 0;
  int gapStart = 0;
  while (true) {
    const bool gapsLeft = c <= cut.size() && gapStart < width;
    const int gapLast = c < cut.size() ? cut[c].First - 1 : width - 1;
    if (k < copper.size() && (!gapsLeft || copper[k].First <= gapStart)) {
      add(copper[k].First, copper[k].Last);
      ++k;
    } else if (gapsLeft) {
      add(gapStart, gapLast);
      gapStart = c < cut.size() ? cut[c].Last + 1 : width;
      ++c;
    } else {
      break;
    }
  }
}
}  // namespace

int PlanePixelGrid::Column(PointI p) const { return int(std::clamp(std::floor(p.x * Scale), -1.0, double(Width))); }
int PlanePixelGrid::Row(PointI p) const {
  return int(std::clamp(std::floor(-double(p.y) * Scale), -1.0, double(Height)));
}

PlanePixelGrid PlanePixelGridOf(const BoardSettings& settings) {
  PlanePixelGrid raster;
  if (settings.Width <= 0 || settings.Height <= 0) return raster;
  raster.Scale = double(PlanePixelsLongSide) / std::max(settings.Width, settings.Height);
  raster.Width = std::max(1, RoundHalfEven(settings.Width * raster.Scale));
  raster.Height = std::max(1, RoundHalfEven(settings.Height * raster.Scale));
  return raster;
}

std::vector<Outline> JoiningCopper(const Board& board, int layer) {
  std::vector<Outline> copper;
  const LayerView view = LayerView::Of(board.Settings);
  for (const auto& e : board.Objects)
    if ((CopperLayersOf(*e, view.Multilayer) & (1 << layer)) && JoinsGroundPlane(*e))
      copper.push_back(CopperPolygon(*e, layer, view));
  return copper;
}

void DrawPlaneRows(const Board& board, int layer, const PlanePixelGrid& raster,
                   const std::vector<const Outline*>& joiningCopper,
                   const std::function<void(int y, const std::vector<PixelRun>& runs)>& row) {
  if (raster.IsEmpty()) return;
  const PlaneShapes shapes = GroundPlaneShapes(board, layer, 1.0, true);
  if (shapes.BoardRect.IsEmpty()) return;
  const size_t bands = size_t(raster.Height + kBandRows - 1) / kBandRows;
  BandedContours removed(raster, bands), added(raster, bands);
  for (const Outline& area : shapes.KnockOuts) removed.Add(area);
  added.Add(shapes.Spokes);
  for (const Outline* copper : joiningCopper) added.Add(*copper);
  // The bands are drawn on all cores; the rows are handed on in order after.
  std::vector<std::vector<std::vector<PixelRun>>> bandRuns(bands);
  std::vector<BandDrawer> drawers(ParallelWorkers(int(bands)));
  for (BandDrawer& drawer : drawers) {
    drawer.Removed.Reset(raster.Width, kBandRows);
    drawer.Added.Reset(raster.Width, kBandRows);
  }
  RunInParallel(int(bands), [&](int worker, int band) {
    BandDrawer& drawer = drawers[worker];
    removed.Draw(band, drawer.Removed, drawer.Points);
    added.Draw(band, drawer.Added, drawer.Points);
    const int first = band * kBandRows, rows = std::min(kBandRows, raster.Height - first);
    bandRuns[band].resize(rows);
    // Every row of the masks is taken, which leaves them empty for the next band.
    for (int y = 0; y < kBandRows; ++y) {
      drawer.Cut.clear();
      drawer.Copper.clear();
      drawer.Removed.TakeCoveredSpans(y, drawer.Cut);
      drawer.Added.TakeCoveredSpans(y, drawer.Copper);
      if (y < rows) PlaneRuns(raster.Width, drawer.Cut, drawer.Copper, bandRuns[band][y]);
    }
  });
  for (size_t band = 0; band < bands; ++band) {
    for (size_t y = 0; y < bandRuns[band].size(); ++y) row(int(band) * kBandRows + int(y), bandRuns[band][y]);
    bandRuns[band] = {};
  }
}

void PlaneRegions::Build(const Board& board, int layer, const std::vector<const Outline*>& joiningCopper) {
  raster_ = PlanePixelGridOf(board.Settings);
  runs_.clear();
  parent_.clear();
  rowStart_.assign(1, 0);
  DrawPlaneRows(board, layer, raster_, joiningCopper,
                [this](int y, const std::vector<PixelRun>& runs) { AddRow(y, runs); });
  if (int(rowStart_.size()) != raster_.Height + 1) rowStart_.assign(raster_.Height + 1, 0);  // nothing drawn
}

void PlaneRegions::AddRow(int y, const std::vector<PixelRun>& runs) {
  const int begin = int(runs_.size());
  for (const PixelRun& run : runs) {
    runs_.push_back(run);
    parent_.push_back(int(parent_.size()));
  }
  const int end = int(runs_.size());
  rowStart_.push_back(end);
  if (y == 0) return;
  // Runs of neighbouring rows that share a column are 4-connected.
  int above = rowStart_[y - 1];
  const int aboveEnd = rowStart_[y];
  for (int r = begin; r < end && above < aboveEnd;) {
    if (runs_[above].Last < runs_[r].First) {
      ++above;
    } else if (runs_[r].Last < runs_[above].First) {
      ++r;
    } else {
      Join(r, above);
      if (runs_[above].Last < runs_[r].Last)
        ++above;
      else
        ++r;
    }
  }
}

int PlaneRegions::Find(int run) const {
  while (parent_[run] != run) {
    parent_[run] = parent_[parent_[run]];
    run = parent_[run];
  }
  return run;
}

void PlaneRegions::Join(int a, int b) {
  a = Find(a);
  b = Find(b);
  if (a != b) parent_[std::max(a, b)] = std::min(a, b);
}

int PlaneRegions::RunCovering(int y, int x0, int x1) const {
  if (y < 0 || y >= raster_.Height || x0 < 0 || x1 >= raster_.Width) return -1;
  const auto first = runs_.begin() + rowStart_[y], last = runs_.begin() + rowStart_[y + 1];
  const auto it = std::upper_bound(first, last, x0, [](int x, const PixelRun& run) { return x < run.First; });
  if (it == first) return -1;
  const auto run = std::prev(it);
  return run->Last >= x1 ? int(run - runs_.begin()) : -1;
}

int PlaneRegions::RegionAround(PointI p) const {
  if (raster_.IsEmpty() || runs_.empty()) return -1;
  const int x = raster_.Column(p), y = raster_.Row(p);
  int centre = -1;
  for (int dy = -1; dy <= 1; ++dy) {
    const int run = RunCovering(y + dy, x - 1, x + 1);
    if (run < 0) return -1;
    if (dy == 0) centre = run;
  }
  return Find(centre);
}

}  // namespace lumvek
