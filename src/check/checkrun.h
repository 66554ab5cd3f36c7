#pragma once
// One run of the design rule check (designrules.h): the shapes, extents and
// electrical groups it computes once, and the checks in their order. The
// checks are spread over the cores in blocks of elements; each block's
// results are joined in element order, so the order never depends on the
// threads.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "check/designrules.h"
#include "check/drawnshapes.h"

namespace lumvek {

// The rectangle with every side moved out (clamped to the int32 range).
inline RectI Grown(const RectI& r, int64_t by) {
  if (r.IsEmpty()) return r;
  auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return {clamp(r.MinX - by), clamp(r.MinY - by), clamp(r.MaxX + by), clamp(r.MaxY + by)};
}

class ConnectivityIndex;
enum class SpokeJoining;
class ElementTree;

// The electrical groups of a board: the connectivity index's nets. The last
// index of each kind is kept while it still describes the board asked for;
// given an index known to describe it, comparing their states is enough.
std::shared_ptr<const ConnectivityIndex> GroupsOf(const Board& board, SpokeJoining spokes,
                                                  const ConnectivityIndex* describing = nullptr);

class CheckRun {
 public:
  CheckRun(const Board& board, const DrcSettings& rules, const RectI& area, const CheckProgress& progress, int threads);
  ~CheckRun();
  std::vector<Violation> Run();

 private:
  using PerElement = std::function<void(int element, std::vector<Violation>& found)>;
  // Runs the check over the candidates in blocks, keeping the results in
  // element order; false once the progress callback asked to stop.
  bool ForCandidates(const std::vector<int>& candidates, const PerElement& check);
  void ForTasks(int tasks, const std::function<void(int task)>& work) const;

  void PrepareShapes();
  bool CheckHoleDistance();
  bool CheckDrillsAndRings();
  bool CheckWidths(bool silkscreen);
  bool CheckCopperDistance();
  bool CheckPlanes();
  bool CheckSilkscreenOnPads();
  bool CheckDrillsOnSmdPads();
  bool CheckSolderMask();

  // Adds the violation when its marker meets the area.
  void Report(std::vector<Violation>& found, ViolationKind kind, int layer, const RectI& marker,
              std::vector<int> elements, int32_t measured = 0, int32_t required = 0, bool withOutlines = false) const;
  bool InArea(int element) const { return extents_[element].Intersects(area_); }
  const Element& At(int i) const { return *board_.Objects[i]; }

  const Board& board_;
  const DrcSettings& rules_;
  RectI area_;
  const CheckProgress& progress_;
  int threads_;
  bool multilayer_;

  std::vector<DrawnShape> shapes_;  // as the Gerber writer draws each element
  std::vector<RectI> extents_;      // the drawn shape's bounds (a bare hole: its drill square)
  std::vector<int> nearArea_;       // elements whose quick extent comes near the area, ascending
  std::unique_ptr<ElementTree> tree_;
  std::shared_ptr<const ConnectivityIndex> groups_;
  std::vector<Violation> results_;
  int done_ = 0, total_ = 0;
};

}  // namespace lumvek
