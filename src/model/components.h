#pragma once
// Components and groups of a board's element list.
//
// A component is the set of elements sharing a non-zero Component number, with
// at most one ID text (its head, holding the component data) and one value
// text. A group is the set of elements whose Groups lists contain the same
// number; an element's list runs from its innermost to its outermost group.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/element.h"

namespace lumvek {

int32_t LargestOuterGroup(const ElementList& list);
uint16_t LargestComponent(const ElementList& list);

// Compacts group numbers to 1, 2, 3, ... in the order of their values, then
// component numbers the same way.
void RenumberGroupsAndComponents(ElementList& list);

// Distinct units among the selected elements: outermost group numbers,
// component numbers of ungrouped elements, and single ungrouped elements.
int CountSelectedUnits(const ElementList& list);

// Group: with at least 2 units selected, appends a new outermost group number
// (largest + 1) to every selected element. Returns whether it grouped.
bool GroupSelected(ElementList& list);

// Ungroup: removes the outermost group number of every selected element, then
// renumbers. Returns whether any element lost a group.
bool UngroupSelected(ElementList& list);

// Height, style and weight of the ID and value texts of a new component.
struct ComponentTextStyle {
  float Height = 13000;  // 1.3 mm
  int32_t Style = 1;     // normal
  float Weight = 1;      // normal
};

// Builds a text's strokes (the stroke font). Without one, texts keep no strokes.
using StrokeBuilder = std::function<void(Element& text)>;

// The layer new ID and value texts get when the component has none yet.
int DefaultComponentTextLayer(const std::vector<const Element*>& selection);

// Makes a component of the selected elements: refuses (returns 0) when nothing
// is selected or a selected element already belongs to a component. Otherwise
// removes the elements from their groups, gives them a new component number
// (largest + 1), appends an ID and a value text and returns the new number.
// With a stroke builder the texts are laid out; without one they stay at the
// origin without strokes. Placing them beside the component is the editing
// floor's (MakeComponentWithAlignedTexts in edit/textalignment.h).
uint16_t MakeComponent(ElementList& list, const ComponentTextStyle& style, const StrokeBuilder& buildStrokes);

// Elements of a component, in list order.
std::vector<Element*> ComponentElements(const ElementList& list, uint16_t component);
Element* ComponentHead(const ElementList& list, uint16_t component);       // ID text
Element* ComponentValueText(const ElementList& list, uint16_t component);  // value text

// Breaks up a component: its elements lose the component number and get a new
// outermost group so they stay together; the ID and value texts (with the
// component data) are deleted. Returns whether the component existed.
bool DisintegrateComponent(ElementList& list, uint16_t component);

}  // namespace lumvek
