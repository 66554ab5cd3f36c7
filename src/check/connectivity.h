#pragma once
// The connectivity index of a board: which copper elements are electrically
// connected, from the copper geometry alone (rubber bands are followed only
// when a query asks for it).
//
// Two elements that carry current are connected when their copper overlaps on
// a copper layer both lie on (a via lies on C1 and C2, and on I1 and I2 of a
// multilayer board), or when both join the ground plane of such a layer and the
// plane links them: each belongs to the plane area that holds its reference
// pixel and all 8 neighbours of it (CopperRules, PlaneRegions). Connection is
// symmetric and transitive, so the index keeps groups: the nets.
//
// The index describes the board as it was built from; a query on a changed
// board gives wrong answers. Describes() tells whether it is still valid.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/bounds.h"
#include "model/board.h"

namespace lumvek {

// What connectivity depends on: the elements (which, in which order, and their
// geometry, layers, clearances and flags: a fingerprint of everything but the
// selection, the rubber bands and the scratch fields), the plane switches, the
// layer visibility (a via knocks out of a plane only while its layer is
// shown), the multilayer flag and the board size. Building costs tens of
// milliseconds on a big board; taking the state costs about one millisecond.
struct ConnectivityState {
  int32_t Width = 0;
  int32_t Height = 0;
  std::array<uint8_t, LayerCount> GroundPlane{};
  std::array<uint8_t, LayerCount> Visible{};
  uint8_t Multilayer = 0;
  std::vector<const Element*> Elements;
  uint64_t Fingerprint = 0;

  bool operator==(const ConnectivityState&) const = default;
};
ConnectivityState ConnectivityStateOf(const Board& board);

// Whether a thermal pad's spokes join the copper they touch, as they do on the
// board (a test click follows them), or are left apart: the design rule
// check counts spokes as plane copper, so what a spoke touches is no member
// of the pad's group there.
enum class SpokeJoining { Join, Apart };

class ConnectivityIndex {
 public:
  ConnectivityIndex() = default;
  explicit ConnectivityIndex(const Board& board, SpokeJoining spokes = SpokeJoining::Join) { Build(board, spokes); }

  // With SpokeJoining::Apart, nets and Connected() leave the spokes apart.
  void Build(const Board& board, SpokeJoining spokes = SpokeJoining::Join);
  // Whether the index was built from the board in its present state.
  bool Describes(const Board& board) const { return state_ == ConnectivityStateOf(board); }
  // The state of the board it was built from.
  const ConnectivityState& State() const { return state_; }

  // Takes in a board that is the indexed one (its elements may be equal
  // copies) with one element appended, without a rebuild: the new element
  // joins the nets its copper touches. Refused (false, index unchanged) when
  // the board differs otherwise, or the new element lies on a layer with a
  // ground plane, whose areas it would change. A routed track is laid so.
  bool TryAppend(const Board& board);

  // Indices of the elements connected to the start element, itself included,
  // ascending: what a test click highlights. With followRubberBands a pad's
  // rubber-band partners are reached as well, and everything connected to them.
  // An element that carries no current reaches what its copper touches.
  std::vector<int> Connected(const Board& board, int start, bool followRubberBands) const;

  // Nets: the groups of connected copper without rubber bands, numbered from 1
  // in the order of their smallest element index. An element that carries no
  // current or lies on no copper layer is in no net (0); one alone is a net.
  int NetOf(int element) const { return net_[element]; }
  int NetCount() const { return int(netStart_.size()) - 1; }
  // How many elements the index was built from.
  int ElementCount() const { return int(net_.size()); }
  // The element indices of net 1..NetCount(), ascending.
  std::span<const int> NetElements(int net) const;

  // The index of an element of the board, or −1.
  int IndexOf(const Element* element) const;

 private:
  struct CopperOutlines;
  void FindOverlaps(const Board& board, const CopperOutlines& copper);
  void JoinThroughPlanes(const Board& board, const CopperOutlines& copper);
  void NumberNets();
  void FillSlots();
  void AddToGrid(int element);
  std::vector<int> CandidatesNear(const RectI& area) const;
  int Find(int i);
  void Join(int a, int b);

  ConnectivityState state_;
  // IndexOf: an open-addressing table of the elements' addresses, −1 where free.
  std::vector<int> slots_;
  size_t slotMask_ = 0;
  std::vector<uint8_t> layers_;  // copper layers (1 << layer) of elements that carry current, else 0
  std::vector<RectI> bounds_;    // of the copper on all layers, with spokes
  std::vector<int> parent_;      // union-find while building
  std::vector<int> net_;
  std::vector<int> netStart_{0};
  std::vector<int> netElements_;

  // A grid over bounds_, kept for queries from elements outside every net.
  RectI gridArea_;
  int64_t cellSize_ = 1;
  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<int>> cells_;
  std::vector<int> large_;  // elements covering many cells, always candidates
};

}  // namespace lumvek
