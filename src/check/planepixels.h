#pragma once
// The ground plane of one copper layer as a two-colour raster, on which the
// connectivity rule decides which elements the plane links. The longer board
// side is PlanePixelsLongSide pixels, whatever the plane's shape complexity, which
// bounds the cost. Pixel (0, 0) is the top-left corner of the board.
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/coveragemask.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

constexpr int PlanePixelsLongSide = 5000;

struct PlanePixelGrid {
  int Width = 0;  // pixels; both 0 when the board has no area
  int Height = 0;
  double Scale = 0;  // pixels per world unit

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  // The pixel holding a world point (it may lie outside the raster).
  int Column(PointI p) const;
  int Row(PointI p) const;
};

PlanePixelGrid PlanePixelGridOf(const BoardSettings& settings);

// The copper of the elements on the layer that join its plane (CopperPolygon).
std::vector<Outline> JoiningCopper(const Board& board, int layer);

// A run of plane pixels First..Last of one row.
using PixelRun = CoverageMask::Span;

// Draws the plane of the layer row by row from the top, calling row(y, runs)
// with the runs of plane copper of the row, left to right. The plane is that of
// GroundPlaneShapes (selected cut-outs kept) plus joiningCopper, the copper of
// the elements that join the plane (JoiningCopper): their own knock-out (a
// thermal pad's clearance, a track with clearance 0) would otherwise keep the
// plane from reaching their reference points. Nothing is drawn when the layer
// has no plane or the board no area.
void DrawPlaneRows(const Board& board, int layer, const PlanePixelGrid& raster,
                   const std::vector<const Outline*>& joiningCopper,
                   const std::function<void(int y, const std::vector<PixelRun>& runs)>& row);

// The areas of a drawn plane that are connected through their 4 neighbours,
// kept as runs of plane pixels per row (a few per knock-out crossing a row)
// rather than as a full raster.
class PlaneRegions {
 public:
  void Build(const Board& board, int layer, const std::vector<const Outline*>& joiningCopper);

  // The area that holds the pixel of the point and all 8 neighbours of that
  // pixel, or −1 when one of them is not plane copper.
  int RegionAround(PointI p) const;

 private:
  void AddRow(int y, const std::vector<PixelRun>& runs);
  int Find(int run) const;
  void Join(int a, int b);
  // The run of row y that covers x0..x1, or −1.
  int RunCovering(int y, int x0, int x1) const;

  PlanePixelGrid raster_;
  std::vector<PixelRun> runs_;
  std::vector<int> rowStart_;  // runs of row y: rowStart_[y] .. rowStart_[y + 1] − 1
  mutable std::vector<int> parent_;
};

}  // namespace lumvek
