#pragma once
// How clicks, frames and commands find and select elements of a board: the
// layer order of a click, selecting whole units (outermost group or
// component), select all, select by name and frame selection. Plain functions
// on the board, so that every rule is tested without a window.
#include <array>
#include <string>
#include <vector>

#include "geometry/bounds.h"
#include "geometry/queries.h"
#include "model/board.h"

namespace lumvek {

class ExtentIndex;

// The layers a click searches, top first, for the active layer.
std::array<int, LayerCount> PickOrder(int activeLayer);

// An element the user can select: it is shown (its layer visible, a via while
// any copper layer is; a ground-plane cut-out only on the active layer with
// its plane on). Hidden ID and value texts are never selectable on their own.
bool IsSelectable(const Element& e, const LayerView& view);

// The element a click at p finds, or −1: first the selected elements from the
// top (and, when exactly one track, zone or circle is selected, its node
// handles), then the layers in PickOrder, each searched with ObjectAt's
// preferences. copperOnly searches C1, C2, I1 and I2 only, and no selection.
int Pick(const Board& board, PointI p, double zoom, bool copperOnly = false, const Element* exclude = nullptr,
         const ExtentIndex* index = nullptr);

// The element a test click at p finds, or −1: the copper layers in PickOrder,
// cut-outs skipped, exact outlines (no 3-pixel growth), no selection first;
// and only one that carries current (not a pad without copper, not a
// solder-mask cut-out zone).
int PickForTest(const Board& board, PointI p, double zoom, const ExtentIndex* index = nullptr);

// Sets the selected flag of the element and of its unit (only of the element
// itself when singleElement, i.e. Alt is held). Hidden ID and value texts
// never become selected.
void SelectElement(ElementList& list, int index, bool state, bool singleElement = false);
void DeselectAll(ElementList& list);
// Every element on a visible layer (vias while any copper layer is visible).
void SelectAll(Board& board);
// Exactly the elements with this name; everything else is deselected.
void SelectByName(ElementList& list, const std::string& name);
// The name the "Select: " item offers: the clicked element's, else the first
// selected element's that has one; empty when there is none.
std::string NameToSelect(const ElementList& list, int clicked);
// Adds every selectable element whose outline lies inside the frame or
// crosses its border (with its unit); an element that only contains the whole
// frame is left alone.
void FrameSelect(Board& board, const RectI& frame, bool singleElement = false);

std::vector<int> SelectedIndices(const ElementList& list);
// The bounding rectangle of the selected elements (empty when none is selected).
RectI SelectionBounds(const ElementList& list, bool leaveOutLabelsOfCompleteComponents = false);

}  // namespace lumvek
