#pragma once
// Element: one drawable element of a board (pad, SMD pad, track, zone, circle
// or arc, stroke-font text). All kinds share one record; the fields of the
// persistent block are read differently per kind (see the comments below).
//
// Units: 1 unit = 0.1 µm (10000 units = 1 mm, 254 units = 1 mil). x grows to the
// right and y upwards; a board spans 0..width in x and -height..0 in y.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumvek {

enum ElementKind : uint8_t {
  KindLegacyLine = 1,  // only while an old document is read; becomes a track
  KindPad = 2,
  KindLegacyText = 3,  // system-font text from old documents, kept as read
  KindZone = 4,
  KindCircle = 5,
  KindTrack = 6,
  KindText = 7,
  KindSmdPad = 8,
};

enum LayerCode : uint8_t {
  LayerC1 = 1,  // copper top
  LayerS1 = 2,  // silkscreen top
  LayerC2 = 3,  // copper bottom
  LayerS2 = 4,  // silkscreen bottom
  LayerI1 = 5,  // inner layer 1 (multilayer boards)
  LayerI2 = 6,  // inner layer 2
  LayerO = 7,   // board outline
};
constexpr int LayerCount = 7;

enum PadShape : uint8_t {
  FormRound = 1,
  FormOctagon = 2,
  FormSquare = 3,
  FormOvalH = 4,
  FormOctagonH = 5,
  FormRectH = 6,
  FormOvalV = 7,
  FormOctagonV = 8,
  FormRectV = 9,
};

constexpr uint32_t ThermalMarkerValid = 123456789;    // thermal fields hold valid values
constexpr int32_t DefaultClearance = 4000;            // 0.4 mm
constexpr int32_t DefaultPadSpokeMasks = 0x55555555;  // up, right, down, left on every layer
constexpr int32_t DefaultSmdSpokeMask = 0x55;

inline bool IsCopperLayer(int layer) {
  return layer == LayerC1 || layer == LayerC2 || layer == LayerI1 || layer == LayerI2;
}

struct PointF {
  float x = 0;
  float y = 0;
  bool operator==(const PointF&) const = default;
};

struct Element;
using ElementPtr = std::unique_ptr<Element>;
using ElementList = std::vector<ElementPtr>;

// Roles of a stroke-font text; a component's ID and value texts are shown in
// the component dialog and can be hidden.
enum TextRole : uint8_t {
  TextRolePlain = 0,
  TextRoleId = 1,
  TextRoleValue = 2,
};

struct Element {
  // ---- Persistent block (77 bytes in files; see files/recordcodec.h) ----
  // The block also holds fields whose meaning depends on the kind; they are
  // reached through the accessors below.
  uint8_t Kind = 0;
  float X = 0;  // position (pad, text), centre (circle)
  float Y = 0;
  uint8_t Selected = 0;
  uint8_t Layer = 0;
  uint16_t Component = 0;
  uint8_t Mark = 0;        // scratch mark of algorithms
  uint8_t Reserved39 = 0;  // carried over from old records
  int32_t Clearance = 0;   // distance kept by the ground plane
  uint8_t Routed = 0;      // track made by the autorouter
  uint8_t Cutout = 0;      // cut-out area of the ground plane (copper layers only)
  uint8_t ThroughPlated = 0;
  uint8_t SolderMask = 0;
  uint32_t ThermalMarker = 0;
  uint8_t MaskCutout = 0;  // zone on C1/C2 that is a solder-mask cut-out

  // ---- Tracks and zones (and the lines of old documents) ----
  int32_t LineWidth() const { return block_.IntA; }
  void SetLineWidth(int32_t width) { block_.IntA = width; }
  // Track ends: a flat end stops at the end point, a round one reaches half the
  // width beyond it. Read with IsFlatStart and IsFlatEnd.
  void SetFlatEnds(bool start, bool end) { block_.Form = static_cast<uint8_t>((start ? 1 : 0) | (end ? 2 : 0)); }
  // A hatched zone is filled with lines HatchWidth apart, or twice the line
  // width apart when the hatch width is automatic.
  bool Hatched() const { return block_.FlagB != 0; }
  void SetHatched(bool hatched) { block_.FlagB = hatched ? 1 : 0; }
  bool AutomaticHatchWidth() const { return block_.FlagC != 0; }
  void SetAutomaticHatchWidth(bool automatic) { block_.FlagC = automatic ? 1 : 0; }
  int32_t HatchWidth() const { return block_.IntC; }
  void SetHatchWidth(int32_t width) { block_.IntC = width; }

  // ---- Pads (through-hole) and circles ----
  float OuterRadius() const { return block_.SizeA; }
  void SetOuterRadius(float radius) { block_.SizeA = radius; }
  float DrillRadius() const { return block_.SizeB; }  // pads; 0 for none
  void SetDrillRadius(float radius) { block_.SizeB = radius; }
  uint8_t Shape() const { return block_.Form; }  // pads: a PadShape, 1..9
  void SetShape(int shape) { block_.Form = static_cast<uint8_t>(shape); }

  // ---- SMD pads: the full size along the pad's own axes ----
  float SmdSizeX() const { return block_.SizeA; }
  void SetSmdSizeX(float size) { block_.SizeA = size; }
  float SmdSizeY() const { return block_.SizeB; }
  void SetSmdSizeY(float size) { block_.SizeB = size; }

  // ---- Thermal connection of pads and SMD pads to the ground plane ----
  bool Thermal() const { return block_.FlagB != 0; }
  void SetThermal(bool thermal) { block_.FlagB = thermal ? 1 : 0; }
  // Spoke masks: bit i is a spoke at i × 45° (bit 0 up, bit 2 right). A pad
  // has one 8-bit mask per copper layer (ThermalMaskOf); an SMD pad uses the
  // low byte only and carries the rest.
  int32_t SpokeMasks() const { return block_.IntB; }
  void SetSpokeMasks(int32_t masks) { block_.IntB = masks; }
  uint8_t SmdSpokeMask() const { return static_cast<uint8_t>(block_.IntB & 0xFF); }
  void SetSmdSpokeMask(uint8_t mask) { block_.IntB = (block_.IntB & ~0xFF) | mask; }
  // Pads: each copper layer has its own spokes; otherwise every layer takes
  // the top layer's mask when a document is read.
  bool SpokesPerLayer() const { return block_.FlagA != 0; }
  void SetSpokesPerLayer(bool perLayer) { block_.FlagA = perLayer ? 1 : 0; }
  // Spoke width in percent of a third of the pad's size.
  int32_t SpokeWidthPercent() const { return block_.IntC; }
  void SetSpokeWidthPercent(int32_t percent) { block_.IntC = percent; }

  // ---- Circles and arcs: a ring from InnerRadius to OuterRadius ----
  float InnerRadius() const { return block_.SizeB; }
  void SetInnerRadius(float radius) { block_.SizeB = radius; }
  // Angles in 1/1000°, counter-clockwise from the positive x axis; equal
  // angles make a full circle.
  int32_t StartAngle() const { return block_.IntB; }
  void SetStartAngle(int32_t angle) { block_.IntB = angle; }
  int32_t EndAngle() const { return block_.IntA; }
  void SetEndAngle(int32_t angle) { block_.IntA = angle; }
  bool Filled() const { return block_.FlagA != 0; }
  void SetFilled(bool filled) { block_.FlagA = filled ? 1 : 0; }

  // ---- Stroke-font texts ----
  float TextHeight() const { return block_.SizeA; }
  void SetTextHeight(float height) { block_.SizeA = height; }
  float TextWeight() const { return block_.SizeB; }  // 0 thin, 1 normal, 2 bold
  void SetTextWeight(float weight) { block_.SizeB = weight; }
  int32_t TextStyle() const { return block_.IntA; }  // 0 narrow, 1 normal, 2 wide
  void SetTextStyle(int32_t style) { block_.IntA = style; }
  int32_t TextRotation() const { return block_.IntC; }  // clockwise, 1/1000°
  void SetTextRotation(int32_t rotation) { block_.IntC = rotation; }
  bool MirroredHorizontally() const { return block_.FlagB != 0; }
  void SetMirroredHorizontally(bool mirrored) { block_.FlagB = mirrored ? 1 : 0; }
  bool MirroredVertically() const { return block_.FlagC != 0; }
  void SetMirroredVertically(bool mirrored) { block_.FlagC = mirrored ? 1 : 0; }
  // ID and value texts can be hidden (see IsHiddenText); other texts are always shown.
  bool TextVisible() const { return block_.FlagA != 0; }
  void SetTextVisible(bool visible) { block_.FlagA = visible ? 1 : 0; }
  // The role byte holds nothing else; IsIdText and IsValueText test one role each.
  TextRole Role() const { return static_cast<TextRole>(block_.Form); }
  void SetRole(TextRole role) { block_.Form = role; }

  // ---- Elements of old documents ----
  // A line (it becomes a track) runs from (X, Y) to its end.
  PointF LegacyLineEnd() const { return {block_.SizeA, block_.SizeB}; }
  void SetLegacyLineEnd(PointF end) {
    block_.SizeA = end.x;
    block_.SizeB = end.y;
  }
  // A system-font label: height in units (negative in some files), a corner
  // point turned along with it, and a rotation in whole degrees (quarter turns).
  int32_t LegacyTextHeight() const { return block_.IntA; }
  void SetLegacyTextHeight(int32_t height) { block_.IntA = height; }
  PointF LegacyTextCorner() const { return {block_.SizeA, block_.SizeB}; }
  void SetLegacyTextCorner(PointF corner) {
    block_.SizeA = corner.x;
    block_.SizeB = corner.y;
  }
  int32_t LegacyTextRotation() const { return block_.IntB; }
  void SetLegacyTextRotation(int32_t degrees) { block_.IntB = degrees; }

  // ---- Variable parts, owned by the element ----
  std::vector<PointF> Points;         // kinds 2, 4, 6, 8
  std::vector<int32_t> Groups;        // innermost first, outermost last
  std::vector<Element*> Connections;  // pads and SMD pads: rubber-band partners in the same list
  ElementList Strokes;                // texts: track elements made by the stroke font
  std::string Text;                   // UTF-8 in memory, Windows-1252 in files
  std::string Name;

  // ---- Component data, held by a component's ID text ----
  float PickPlaceOffsetX = 0;
  float PickPlaceOffsetY = 0;
  uint8_t PickPlaceCentre = 0;   // 0 copper, 1 silkscreen, 2 both
  double PickPlaceRotation = 0;  // degrees
  std::string Package;
  std::string Comment;
  uint8_t UsePickPlace = 0;

  // ---- Transient state, never written to documents ----
  int32_t PartnerIndex = -1;  // partner pad while an old document is upgraded
  uint8_t CopiedMark = 0;
  Element* RoutedFrom = nullptr;  // routed track: the two pads it joins
  Element* RoutedTo = nullptr;
  std::vector<Element*> DrcPartners;  // for the coming design rule check: the elements this one collides with
  uint8_t Drawn = 1;
  float PadMargin = 0;  // the margin last used to build a pad's outline

 private:
  // The fields of the persistent block whose meaning depends on the kind,
  // named after their place in the block. Only the accessors above and the
  // file codec, which stores them by position, use these names.
  struct KindFields {
    float SizeA = 0;
    float SizeB = 0;
    int32_t IntA = 0;
    uint8_t Form = 0;
    int32_t IntB = 0;
    uint8_t FlagA = 0;
    uint8_t FlagB = 0;
    uint8_t FlagC = 0;
    int32_t IntC = 0;
  };
  KindFields block_;

  friend struct ElementBlockLayout;
  friend void ReadVersion0to2Block(const uint8_t* record, Element& e);
  friend void ReadVersion3to4Block(const uint8_t* record, int version, Element& e);
  friend void ScaleOldUnits(Element& e);
  friend bool BlockIsFinite(const Element& e);
  friend void CopyObject(Element& source, Element& target);
  friend bool IsFlatStart(const Element& e);
  friend bool IsFlatEnd(const Element& e);
};

// ---- Construction ----
ElementPtr NewObject();
ElementPtr NewTrack(int32_t width, int layer);
ElementPtr NewZone(int32_t lineWidth, int layer);
ElementPtr NewCircle(PointF centre, float outerRadius, float innerRadius, int layer);
ElementPtr NewText(PointF position, const std::string& text, float height, float weight, int32_t style,
                   bool mirrorHorizontally, bool mirrorVertically, int32_t rotation, int layer);

// Frees the element and everything it owns; references to it held by other
// elements stay (callers remove them, e.g. with RemoveObjects).
void DisposeObject(ElementPtr& element);
void ClearObjectList(ElementList& list);
void AddPoint(Element& element, PointF point);
void AddGroup(Element& element, int32_t number);

// ---- Copying ----
// Deep copy of source into target; marks the source as copied (CopiedMark).
void CopyObject(Element& source, Element& target);
// Disposes target's elements, then appends a copy of every source element with
// references re-linked among the copies.
void CopyObjectList(ElementList& target, ElementList& source);
// Appends copies of the source elements for which `take` is true to the end of
// target, re-linking references among the copies (references to elements not
// copied are dropped). Returns the index of the first copy.
template <typename Pred>
size_t AppendCopies(ElementList& target, ElementList& source, Pred take);
// Rewrites the references of target[first..] that point into source, following
// the copied marks of the source elements.
void RelinkCopies(ElementList& target, size_t first, const ElementList& source);

// ---- Queries ----
inline bool IsIdText(const Element& e) { return e.Kind == KindText && (e.Role() & TextRoleId) != 0; }
inline bool IsValueText(const Element& e) { return e.Kind == KindText && (e.Role() & TextRoleValue) != 0; }
bool IsBareHole(const Element& e);
// Layer membership, one rule for the view, picking, rubber bands and output:
// an element is on its own layer; a through-plated pad on a copper layer is
// also on C1 and C2, and on I1 and I2 of a multilayer board.
bool IsOnLayer(const Element& e, int layer, bool multilayerBoard);
uint8_t ThermalMaskOf(const Element& e, int layer);
void SetThermalMask(Element& e, uint8_t mask, int layer);
inline bool IsFlatStart(const Element& e) { return (e.block_.Form & 1) != 0; }
inline bool IsFlatEnd(const Element& e) { return (e.block_.Form & 2) != 0; }
inline bool HasPoints(int kind) {
  return kind == KindPad || kind == KindZone || kind == KindTrack || kind == KindSmdPad;
}
inline bool IsAnyPad(const Element& e) { return e.Kind == KindPad || e.Kind == KindSmdPad; }
// ID and value texts can be hidden; every other element is shown.
inline bool IsHiddenText(const Element& e) { return (IsIdText(e) || IsValueText(e)) && !e.TextVisible(); }

// The element together with every other element that selects and moves with it:
// same non-zero component number, or same positive outermost group number.
std::vector<Element*> ElementUnit(const ElementList& list, const Element& element);

// ---- List maintenance ----
int IndexOf(const ElementList& list, const Element* element);
// Removes (and frees) the elements for which `remove` is true, and drops every
// reference to them held by the remaining elements. `remove` is asked exactly
// once per element, in list order.
template <typename Pred>
size_t RemoveObjects(ElementList& list, Pred remove);
// Drops references (connections, routed pads) to elements for which `gone` is true.
void DropReferences(ElementList& list, const std::vector<const Element*>& gone);

// Thermal normalisation after a document was read.
void NormaliseAfterReading(ElementList& list);

// ---- Template implementations ----
template <typename Pred>
size_t AppendCopies(ElementList& target, ElementList& source, Pred take) {
  for (auto& e : source) e->CopiedMark = 0;
  const size_t first = target.size();
  for (auto& e : source) {
    if (!take(*e)) continue;
    auto copy = NewObject();
    CopyObject(*e, *copy);
    copy->Selected = 0;
    for (auto& s : copy->Strokes) s->Selected = 0;
    target.push_back(std::move(copy));
  }
  RelinkCopies(target, first, source);
  return first;
}

template <typename Pred>
size_t RemoveObjects(ElementList& list, Pred remove) {
  std::vector<char> doomed(list.size(), 0);
  std::vector<const Element*> gone;
  for (size_t i = 0; i < list.size(); ++i)
    if (remove(*list[i])) {
      doomed[i] = 1;
      gone.push_back(list[i].get());
    }
  if (gone.empty()) return 0;
  DropReferences(list, gone);
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (doomed[i]) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
  return gone.size();
}

}  // namespace lumvek
