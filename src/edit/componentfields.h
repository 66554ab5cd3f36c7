#pragma once
// What the component dialog edits, as plain data: the ID and value texts
// (string, layer, visibility), their common height, style and weight, and the
// component data the ID text carries (comment, package, pick-and-place data).
// An empty optional is a field the dialog shows empty (the two texts differ)
// or that the user did not change.
#include <optional>
#include <string>

#include "model/components.h"

namespace lumvek {

struct ComponentFields {
  std::optional<std::string> Id, Value;
  std::optional<int> IdLayer, ValueLayer;
  std::optional<bool> IdVisible, ValueVisible;
  std::optional<int32_t> Height;  // units
  std::optional<int> Style;       // 0 narrow, 1 normal, 2 wide
  std::optional<int> Weight;      // 0 thin, 1 normal, 2 bold
  std::optional<std::string> Comment, Package;
  std::optional<double> Rotation;           // degrees
  std::optional<int> Centre;                // 0 copper, 1 silkscreen, 2 both
  std::optional<int32_t> OffsetX, OffsetY;  // units
  std::optional<bool> UsePickPlace;
  bool operator==(const ComponentFields&) const = default;
};

// The fields of a component; height, style and weight stay empty where the
// two texts differ.
ComponentFields ReadComponentFields(const ElementList& list, uint16_t component);

// The fields of `after` that differ from `before` (the others empty).
ComponentFields ChangedFields(const ComponentFields& before, const ComponentFields& after);

// Writes the set fields into the component's texts and data. A text on C2 or
// S2 reads mirrored. The texts' strokes are rebuilt around their centres.
// Returns false when the component lacks its ID or value text.
bool ApplyComponentFields(ElementList& list, uint16_t component, const ComponentFields& fields);

// The other components with a selected element and both texts.
std::vector<uint16_t> OtherSelectedComponents(const ElementList& list, uint16_t component);

}  // namespace lumvek
