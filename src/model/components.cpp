/*
 * Maintains group and component numbering on an element list. It finds the largest numbers,
 * compacts them to 1, 2, 3, counts selected units, groups and ungroups, builds components with
 * their ID and value texts, looks up a component's elements and breaks a component into a group.
 * An element's outermost group is the last entry of its Groups list. New group and component
 * numbers are always largest + 1, and renumbering closes the gaps that ungrouping leaves.
 */
#include "model/components.h"

#include <algorithm>
#include <set>

namespace lumvek {

int32_t LargestOuterGroup(const ElementList& list) {
  int32_t largest = 0;
  for (const auto& e : list)
    if (!e->Groups.empty()) largest = std::max(largest, e->Groups.back());
  return largest;
}

uint16_t LargestComponent(const ElementList& list) {
  uint16_t largest = 0;
  for (const auto& e : list) largest = std::max(largest, e->Component);
  return largest;
}

namespace {
// Maps every used number to its rank (1, 2, ...) in ascending order, which is
// what the repeated "smallest number ≥ i becomes i" compaction produces.
// Numbers below 1 are never renumbered.
template <typename T>
std::vector<T> CompactionTable(std::vector<T> used) {
  // Example: used numbers {5, 0, 3, 5, 9} become {3, 5, 9} after sorting, removing duplicates and
  // dropping numbers below 1, so 3 maps to 1, 5 to 2 and 9 to 3.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  used.erase(used.begin(), std::lower_bound(used.begin(), used.end(), T{1}));
  return used;  // the number at position k becomes k + 1
}

template <typename T>
T Lookup(const std::vector<T>& table, T n) {
  auto it = std::lower_bound(table.begin(), table.end(), n);
  // A number missing from the table, that is any number below 1, is returned unchanged.
  return (it != table.end() && *it == n) ? static_cast<T>(it - table.begin() + 1) : n;
}
}  // namespace

void RenumberGroupsAndComponents(ElementList& list) {
  std::vector<int32_t> groups;
  std::vector<uint16_t> components;
  for (const auto& e : list) {
    // Every level of every element's group list is collected, so inner and outer group numbers
    // share one compacted numbering.
    groups.insert(groups.end(), e->Groups.begin(), e->Groups.end());
    if (e->Component) components.push_back(e->Component);
  }
  const auto groupTable = CompactionTable(std::move(groups));
  const auto componentTable = CompactionTable(std::move(components));
  for (auto& e : list) {
    for (auto& g : e->Groups) g = Lookup(groupTable, g);
    if (e->Component) e->Component = Lookup(componentTable, e->Component);
  }
}

int CountSelectedUnits(const ElementList& list) {
  std::set<int32_t> groups;
  std::set<uint16_t> components;
  int singles = 0;
  for (const auto& e : list) {
    if (!e->Selected) continue;
    // A grouped element counts by its outermost group, even when it also has a component. Two
    // selected elements of group 4 plus one loose element make 2 units.
    if (!e->Groups.empty())
      groups.insert(e->Groups.back());
    else if (e->Component != 0)
      components.insert(e->Component);
    else
      ++singles;
  }
  return int(groups.size() + components.size()) + singles;
}

bool GroupSelected(ElementList& list) {
  if (CountSelectedUnits(list) < 2) return false;
  const int32_t number = LargestOuterGroup(list) + 1;
  for (auto& e : list)
    if (e->Selected) AddGroup(*e, number);
  return true;
}

bool UngroupSelected(ElementList& list) {
  bool changed = false;
  for (auto& e : list)
    if (e->Selected && !e->Groups.empty()) {
      e->Groups.pop_back();
      changed = true;
    }
  // Renumbering runs even when nothing changed. Ungrouping can leave an unused group number, and
  // this closes the gap.
  RenumberGroupsAndComponents(list);
  return changed;
}

int DefaultComponentTextLayer(const std::vector<const Element*>& selection) {
  std::set<int> silk, copper;
  bool hasSmd = false;
  for (const Element* e : selection) {
    if (e->Layer == LayerS1 || e->Layer == LayerS2) silk.insert(e->Layer);
    if (IsCopperLayer(e->Layer)) copper.insert(e->Layer);
    if (e->Kind == KindSmdPad) hasSmd = true;
  }
  // A single silkscreen layer in the selection decides the layer. Otherwise a single copper layer
  // decides: SMD pads only on C1, or non-SMD copper only on C2, gives S1. Every other case gives
  // S2.
  if (silk.size() == 1) return *silk.begin() == LayerS1 ? LayerS1 : LayerS2;
  if (copper.size() == 1) {
    const int wanted = hasSmd ? LayerC1 : LayerC2;
    if (*copper.begin() == wanted) return LayerS1;
  }
  return LayerS2;
}

uint16_t MakeComponent(ElementList& list, const ComponentTextStyle& style, const StrokeBuilder& buildStrokes) {
  std::vector<const Element*> selection;
  for (const auto& e : list) {
    if (!e->Selected) continue;
    // One selected element that is already in a component refuses the whole operation before
    // anything is changed.
    if (e->Component != 0) return 0;
    selection.push_back(e.get());
  }
  if (selection.empty()) return 0;
  // The sum is computed in int and narrowed to uint16_t, so 65535 + 1 wraps to 0, which the next
  // line catches.
  const uint16_t number = static_cast<uint16_t>(LargestComponent(list) + 1);
  if (number == 0) return 0;  // all 65535 numbers in use
  const int layer = DefaultComponentTextLayer(selection);
  for (auto& e : list)
    if (e->Selected) {
      // Group membership is dropped, because the shared component number holds these elements
      // together instead.
      e->Groups.clear();
      e->Component = number;
    }
  // Texts on a bottom layer, C2 or S2, are created mirrored horizontally.
  const bool mirrored = layer == LayerC2 || layer == LayerS2;
  for (TextRole role : {TextRoleId, TextRoleValue}) {
    auto text = NewText({0, 0}, "", style.Height, style.Weight, style.Style, mirrored, false, 0, layer);
    text->SetRole(role);
    text->Component = number;
    text->Clearance = DefaultClearance;
    if (buildStrokes) buildStrokes(*text);
    list.push_back(std::move(text));
  }
  return number;
}

std::vector<Element*> ComponentElements(const ElementList& list, uint16_t component) {
  std::vector<Element*> out;
  if (component == 0) return out;
  for (const auto& e : list)
    if (e->Component == component) out.push_back(e.get());
  return out;
}

Element* ComponentHead(const ElementList& list, uint16_t component) {
  for (Element* e : ComponentElements(list, component))
    if (IsIdText(*e)) return e;
  return nullptr;
}

Element* ComponentValueText(const ElementList& list, uint16_t component) {
  // A text that is both ID and value counts only as the head, so this returns the first value text
  // that is not also the ID text.
  for (Element* e : ComponentElements(list, component))
    if (IsValueText(*e) && !IsIdText(*e)) return e;
  return nullptr;
}

bool DisintegrateComponent(ElementList& list, uint16_t component) {
  // The new group number is taken before the texts are removed. Grouped members keep their groups
  // and gain the new number as one more outer level.
  if (component == 0 || ComponentElements(list, component).empty()) return false;
  const int32_t group = LargestOuterGroup(list) + 1;
  RemoveObjects(list, [&](const Element& e) { return e.Component == component && (IsIdText(e) || IsValueText(e)); });
  for (auto& e : list)
    if (e->Component == component) {
      e->Component = 0;
      AddGroup(*e, group);
    }
  return true;
}

}  // namespace lumvek
