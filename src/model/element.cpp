/*
 * Creates, copies and queries board elements and keeps the raw pointers between them consistent.
 * Copying has two steps. CopyObject duplicates one element, deep-copies its strokes and sets
 * CopiedMark on the source. RelinkCopies then points Connections, RoutedFrom and RoutedTo at the
 * copies and drops references to anything outside the copied set. DropReferences clears pointers
 * to removed elements, and the thermal-mask helpers pack one spoke byte per copper layer into one
 * 32-bit field.
 */
#include "model/element.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/rounding.h"

namespace lumvek {

ElementPtr NewObject() { return std::make_unique<Element>(); }

ElementPtr NewTrack(int32_t width, int layer) {
  auto e = NewObject();
  e->Kind = KindTrack;
  e->SetLineWidth(width);
  e->Layer = static_cast<uint8_t>(layer);
  return e;
}

ElementPtr NewZone(int32_t lineWidth, int layer) {
  auto e = NewObject();
  e->Kind = KindZone;
  e->SetLineWidth(lineWidth);
  e->Layer = static_cast<uint8_t>(layer);
  // A new zone starts with automatic hatch width, and its hatch width is set equal to its line
  // width.
  e->SetAutomaticHatchWidth(true);
  e->SetHatchWidth(lineWidth);
  return e;
}

ElementPtr NewCircle(PointF centre, float outerRadius, float innerRadius, int layer) {
  auto e = NewObject();
  e->Kind = KindCircle;
  e->X = centre.x;
  e->Y = centre.y;
  e->SetOuterRadius(outerRadius);
  e->SetInnerRadius(innerRadius);
  e->Layer = static_cast<uint8_t>(layer);
  return e;
}

ElementPtr NewText(PointF position, const std::string& text, float height, float weight, int32_t style,
                   bool mirrorHorizontally, bool mirrorVertically, int32_t rotation, int layer) {
  auto e = NewObject();
  e->Kind = KindText;
  e->X = position.x;
  e->Y = position.y;
  e->SetTextHeight(height);
  e->SetTextWeight(weight);
  e->SetTextStyle(style);
  e->SetMirroredHorizontally(mirrorHorizontally);
  e->SetMirroredVertically(mirrorVertically);
  e->SetTextRotation(rotation);
  e->Layer = static_cast<uint8_t>(layer);
  e->Text = text;
  e->SetTextVisible(true);
  return e;
}

void DisposeObject(ElementPtr& element) { element.reset(); }

void ClearObjectList(ElementList& list) { list.clear(); }

void AddPoint(Element& element, PointF point) { element.Points.push_back(point); }

void AddGroup(Element& element, int32_t number) { element.Groups.push_back(number); }

void CopyObject(Element& source, Element& target) {
  // The persistent block and the strings.
  target.Kind = source.Kind;
  target.X = source.X;
  target.Y = source.Y;
  target.block_ = source.block_;
  target.Selected = source.Selected;
  target.Layer = source.Layer;
  target.Component = source.Component;
  target.Mark = source.Mark;
  target.Reserved39 = source.Reserved39;
  target.Clearance = source.Clearance;
  target.Routed = source.Routed;
  target.Cutout = source.Cutout;
  target.ThroughPlated = source.ThroughPlated;
  target.SolderMask = source.SolderMask;
  target.ThermalMarker = source.ThermalMarker;
  target.MaskCutout = source.MaskCutout;
  target.Text = source.Text;
  target.Name = source.Name;
  target.PadMargin = source.PadMargin;

  // Kinds without points get an empty point list.
  target.Points = HasPoints(source.Kind) ? source.Points : std::vector<PointF>{};
  target.Strokes.clear();
  // Strokes are copied recursively into new elements, so the copy and the source never share
  // stroke objects.
  for (auto& stroke : source.Strokes) {
    auto copy = NewObject();
    CopyObject(*stroke, *copy);
    target.Strokes.push_back(std::move(copy));
  }
  target.Groups = source.Groups;
  // Pick-and-place data, package and comment are copied only from ID texts. For other kinds the
  // target keeps its own values of these fields.
  if (IsIdText(source)) {
    target.PickPlaceOffsetX = source.PickPlaceOffsetX;
    target.PickPlaceOffsetY = source.PickPlaceOffsetY;
    target.PickPlaceCentre = source.PickPlaceCentre;
    target.PickPlaceRotation = source.PickPlaceRotation;
    target.Package = source.Package;
    target.Comment = source.Comment;
    target.UsePickPlace = source.UsePickPlace;
  }
  // These pointers still refer to source elements here, and RelinkCopies redirects them to the
  // copies.
  target.Connections = IsAnyPad(source) ? source.Connections : std::vector<Element*>{};
  target.RoutedFrom = source.RoutedFrom;
  target.RoutedTo = source.RoutedTo;
  // RelinkCopies uses this mark to pair each source element with its copy.
  source.CopiedMark = 1;
}

void RelinkCopies(ElementList& target, size_t first, const ElementList& source) {
  // Source element -> its copy. The copies were appended in source order, one
  // per marked source element, so the k-th marked element maps to target[first + k].
  std::unordered_map<const Element*, Element*> copyOf;
  size_t k = first;
  for (const auto& e : source) {
    if (!e->CopiedMark) continue;
    // This stops pairing when fewer copies exist than marked sources.
    if (k >= target.size()) break;
    copyOf.emplace(e.get(), target[k].get());
    ++k;
  }
  auto map = [&](Element* ref) -> Element* {
    if (!ref) return nullptr;
    auto it = copyOf.find(ref);
    return it == copyOf.end() ? nullptr : it->second;
  };
  for (size_t i = first; i < target.size(); ++i) {
    Element& c = *target[i];
    std::vector<Element*> kept;
    kept.reserve(c.Connections.size());
    for (Element* p : c.Connections)
      if (Element* m = map(p)) kept.push_back(m);
    c.Connections = std::move(kept);
    c.RoutedFrom = map(c.RoutedFrom);
    c.RoutedTo = map(c.RoutedTo);
  }
}

void CopyObjectList(ElementList& target, ElementList& source) {
  ClearObjectList(target);
  AppendCopies(target, source, [](const Element&) { return true; });
}

bool IsBareHole(const Element& e) {
  return e.Kind == KindPad && RoundHalfEven(e.DrillRadius()) >= RoundHalfEven(e.OuterRadius());
}

bool IsOnLayer(const Element& e, int layer, bool multilayerBoard) {
  // A via keeps its own layer even on a board whose inner layers are off
  // (it was placed on I1 before they were switched off): its copper is there.
  if (e.Kind == KindPad && e.ThroughPlated && IsCopperLayer(e.Layer) && IsCopperLayer(layer))
    return layer == LayerC1 || layer == LayerC2 || multilayerBoard || e.Layer == layer;
  return e.Layer == layer;
}

namespace {
// These are byte offsets in the packed spoke masks: C1 is the low byte, followed by C2, I1 and I2.
// Other layers have no mask.
int MaskShift(int layer) {
  switch (layer) {
    case LayerC1: return 0;
    case LayerC2: return 8;
    case LayerI1: return 16;
    case LayerI2: return 24;
    default: return -1;
  }
}
}  // namespace

uint8_t ThermalMaskOf(const Element& e, int layer) {
  const int shift = MaskShift(layer);
  if (shift < 0) return 0;
  return static_cast<uint8_t>((static_cast<uint32_t>(e.SpokeMasks()) >> shift) & 0xFFu);
}

void SetThermalMask(Element& e, uint8_t mask, int layer) {
  const int shift = MaskShift(layer);
  if (shift < 0) return;
  uint32_t v = static_cast<uint32_t>(e.SpokeMasks());
  // Only this layer's byte is replaced. Mask 0x0F on C2 clears bits 8 to 15 and then sets them to
  // 0x0F00.
  v = (v & ~(0xFFu << shift)) | (uint32_t(mask) << shift);
  e.SetSpokeMasks(static_cast<int32_t>(v));
}

std::vector<Element*> ElementUnit(const ElementList& list, const Element& element) {
  std::vector<Element*> unit;
  Element* self = nullptr;
  for (const auto& e : list)
    if (e.get() == &element) self = e.get();
  if (self) unit.push_back(self);
  const int32_t outer = element.Groups.empty() ? 0 : element.Groups.back();
  for (const auto& e : list) {
    if (e.get() == &element) continue;
    const bool sameComponent = element.Component != 0 && e->Component == element.Component;
    // Other elements join the unit by the same outermost group or the same component. An outer
    // number of 0 or below never matches.
    const bool sameGroup = outer > 0 && !e->Groups.empty() && e->Groups.back() == outer;
    if (sameComponent || sameGroup) unit.push_back(e.get());
  }
  return unit;
}

int IndexOf(const ElementList& list, const Element* element) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == element) return static_cast<int>(i);
  return -1;
}

void DropReferences(ElementList& list, const std::vector<const Element*>& gone) {
  if (gone.empty()) return;
  std::vector<const Element*> sorted(gone);
  // The pointers are sorted once, so each check is a binary search instead of a scan of gone.
  std::sort(sorted.begin(), sorted.end());
  auto isGone = [&](const Element* p) { return p && std::binary_search(sorted.begin(), sorted.end(), p); };
  for (auto& e : list) {
    if (!e->Connections.empty()) std::erase_if(e->Connections, [&](Element* p) { return isGone(p); });
    if (isGone(e->RoutedFrom)) e->RoutedFrom = nullptr;
    if (isGone(e->RoutedTo)) e->RoutedTo = nullptr;
    if (!e->DrcPartners.empty()) std::erase_if(e->DrcPartners, [&](Element* p) { return isGone(p); });
  }
}

void NormaliseAfterReading(ElementList& list) {
  for (auto& e : list) {
    if (e->Kind == KindPad) {
      if (!IsCopperLayer(e->Layer)) {
        e->ThroughPlated = 0;
        e->SetThermal(false);
      }
      // Without per-layer spokes, the C1 byte is the pad's only mask and is copied to C2, I1 and
      // I2.
      if (!e->SpokesPerLayer()) {
        const uint8_t top = ThermalMaskOf(*e, LayerC1);
        SetThermalMask(*e, top, LayerC2);
        SetThermalMask(*e, top, LayerI1);
        SetThermalMask(*e, top, LayerI2);
      }
    } else if (e->Kind == KindSmdPad) {
      if (!IsCopperLayer(e->Layer)) e->SetThermal(false);
    }
  }
}

}  // namespace lumvek
