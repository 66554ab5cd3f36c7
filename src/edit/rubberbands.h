#pragma once
// Tracks stretched along with moved pads ("rubber banding"): the nodes of
// unselected tracks that touch a selected pad follow whatever the selection
// undergoes (move, rotation, mirror, snapping), while the track itself stays
// unselected.
#include <functional>
#include <vector>

#include "model/element.h"

namespace lumvek {

struct RubberBandNode {
  Element* Track = nullptr;
  size_t Node = 0;
  const Element* Pad = nullptr;  // the selected pad the node is attached to
};

// Level 0: none. Level 1: the node's disc (radius half the track width)
// overlaps a disc at the pad centre of a tenth of the pad's size (outer
// radius, or half the smaller SMD side). Level 2: the node's disc overlaps
// the pad's outline. Only pads on the track's layer count (vias on every
// copper layer).
std::vector<RubberBandNode> FindRubberBandNodes(const ElementList& list, int level, bool multilayer);

// Applies a point mapping to every attached node.
void MoveRubberBandNodes(const std::vector<RubberBandNode>& nodes, const std::function<PointF(PointF)>& map);

}  // namespace lumvek
