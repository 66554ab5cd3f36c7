#pragma once
// Rubber bands (called connections in the user interface): the wanted
// electrical connections between two pads or SMD pads of one board. A band is
// kept at both ends: each element has the other in its Connections list, and
// every change here keeps it that way.
#include "model/element.h"

namespace lumvek {

bool HasConnection(const Element& a, const Element& b);
// Adds the band a–b at both ends (nothing when present, or when a is b).
void AddConnection(Element& a, Element& b);
// Removes the band a–b from both ends (nothing when absent).
void RemoveConnection(Element& a, Element& b);
// Adds the band when absent, removes it when present; false when a is b.
bool ToggleConnection(Element& a, Element& b);

}  // namespace lumvek
