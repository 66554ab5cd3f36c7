#pragma once
// The edit commands on the selection of a board: copy, paste, delete, rotate,
// mirror, align, snap to grid, move, change board side, set to layer, name,
// origin. Plain functions on the element list; the window records the undo
// step first, marks the document modified and repaints.
#include <string>
#include <vector>

#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

// Copy: the clipboard gets copies of the selected elements in board order,
// unselected, with connections among them kept. Elements of components that
// were not copied completely lose their component (their ID and value texts
// become plain texts); group and component numbers are compacted.
void CopySelection(const ElementList& board, ElementList& clipboard);

// Places the clipboard moved by (dx, dy): everything else is deselected, the
// copies are appended and selected; their groups and components are numbered
// above those of the board so that they never merge with existing ones.
// Returns the index of the first placed element.
size_t PlaceClipboard(ElementList& board, ElementList& clipboard, double dx, double dy);

// Removes the selected elements except ID and value texts; a component left
// with only those texts loses them too. References to removed pads are
// dropped; numbers are compacted. Returns the number of elements removed.
size_t DeleteSelection(ElementList& list);

// Whether all elements of some component are selected.
bool SelectionHasCompleteComponent(const ElementList& list);

// The centre of the selection's bounds (labels of complete components left out).
PointF SelectionCentre(const ElementList& list);

struct RubberBandSettings {
  int Level = 0;  // 0 off, 1 pad centres, 2 pad outlines
  bool Multilayer = false;
};

// Moves the selection (and attached track nodes) by (dx, dy).
void MoveSelection(ElementList& list, double dx, double dy, const RubberBandSettings& bands);

// Rotates the selection clockwise by `degrees` about its centre. With
// keepLabelsReadable, ID and value texts that end up reading upside down are
// turned by a further 180° about their own centre; complete components turn
// their pick-and-place angle with them.
void RotateSelection(ElementList& list, double degrees, bool keepLabelsReadable, const RubberBandSettings& bands);

// Mirrors the selection about the vertical (horizontal = true) or horizontal
// line through its centre.
void MirrorSelection(ElementList& list, bool horizontal, const RubberBandSettings& bands);

enum class Alignment { Top = 1, Bottom, Left, Right, HorizontalCentre, VerticalCentre };
// Moves each unit with a selected element so that its edge or centre lines up
// with the selection's bounds.
void AlignSelection(ElementList& list, Alignment alignment);

// Moves each selected unit once so that its reference point (last pad of a
// group or component, a pad's centre, a track's or zone's first node, a
// circle's centre, a text's position) lies on the grid through `origin`.
void SnapSelectionToGrid(ElementList& list, double grid, PointI origin, const RubberBandSettings& bands);

// C1 ↔ C2 and S1 ↔ S2; positions stay.
void ChangeBoardSide(ElementList& list);

// Every selected element to the layer; off copper they lose cut-out, via and
// thermal flags, off C1/C2 the solder-mask cut-out flag.
void SetSelectionLayer(ElementList& list, int layer);

// The name of the first selected element that has one (the Name dialog's preset).
std::string FirstSelectedName(const ElementList& list);
void NameSelection(ElementList& list, const std::string& name);

// A point snapped to multiples of the grid from board coordinate 0 (the
// origin's own snapping).
PointI SnapToAbsoluteGrid(PointF p, double grid);
// Sets the board's zero point; false when it did not change.
bool SetOrigin(Board& board, PointI origin);

}  // namespace lumvek
