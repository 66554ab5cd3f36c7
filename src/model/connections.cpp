/*
 * Keeps rubber bands symmetric by editing the raw-pointer Connections lists of both elements
 * together. Self-links are refused and duplicate entries are skipped.
 */
#include "model/connections.h"

#include <algorithm>

namespace lumvek {

namespace {

bool Lists(const Element& a, const Element* b) {
  return std::find(a.Connections.begin(), a.Connections.end(), b) != a.Connections.end();
}

void AddOneWay(Element& from, Element* to) {
  if (!Lists(from, to)) from.Connections.push_back(to);
}

}  // namespace

// This is true when either side lists the other, so a band recorded at only one end still counts
// as present.
bool HasConnection(const Element& a, const Element& b) { return &a != &b && (Lists(a, &b) || Lists(b, &a)); }

void AddConnection(Element& a, Element& b) {
  if (&a == &b) return;
  AddOneWay(a, &b);
  AddOneWay(b, &a);
}

void RemoveConnection(Element& a, Element& b) {
  std::erase(a.Connections, &b);
  std::erase(b.Connections, &a);
}

bool ToggleConnection(Element& a, Element& b) {
  if (&a == &b) return false;
  if (HasConnection(a, b))
    RemoveConnection(a, b);
  else
    AddConnection(a, b);
  return true;
}

}  // namespace lumvek
