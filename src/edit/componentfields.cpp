/*
 * Moves the component dialog's values between the element list and ComponentFields.
 * ReadComponentFields fills every field from the component's ID text and value text; ChangedFields
 * keeps only what the user altered; ApplyComponentFields writes the set fields back, so untouched
 * fields leave the elements as they were. Height, style and weight are shared by both texts.
 * OtherSelectedComponents lists the other selected components that have both texts.
 */
#include "edit/componentfields.h"

#include <set>

#include "geometry/strokefont.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

template <typename T>
std::optional<T> Changed(const std::optional<T>& before, const std::optional<T>& after) {
  // An empty after is never a change, so a field shown empty and left empty keeps the texts'
  // differing values; an after equal to before also gives nothing.
  return after && after != before ? after : std::nullopt;
}

template <typename T>
std::optional<T> Common(T a, T b) {
  // Gives the shared value or an empty field; for example, heights 100 and 120 leave Height empty.
  return a == b ? std::optional<T>(a) : std::nullopt;
}

}  // namespace

ComponentFields ReadComponentFields(const ElementList& list, uint16_t component) {
  ComponentFields f;
  const Element* id = ComponentHead(list, component);
  const Element* value = ComponentValueText(list, component);
  // If either text is missing, every field stays empty.
  if (!id || !value) return f;
  f.Id = id->Text;
  f.Value = value->Text;
  f.IdLayer = id->Layer;
  f.ValueLayer = value->Layer;
  f.IdVisible = id->TextVisible();
  f.ValueVisible = value->TextVisible();
  // Height and weight are compared after rounding half to even, so 99.5 and 100.4 both become 100
  // and count as common.
  f.Height = Common(RoundHalfEven(id->TextHeight()), RoundHalfEven(value->TextHeight()));
  f.Style = Common(id->TextStyle(), value->TextStyle());
  f.Weight = Common(int(RoundHalfEven(id->TextWeight())), int(RoundHalfEven(value->TextWeight())));
  f.Comment = id->Comment;
  f.Package = id->Package;
  f.Rotation = id->PickPlaceRotation;
  f.Centre = id->PickPlaceCentre;
  // The offsets are stored as floats and shown as whole units, rounded half to even.
  f.OffsetX = RoundHalfEven(id->PickPlaceOffsetX);
  f.OffsetY = RoundHalfEven(id->PickPlaceOffsetY);
  f.UsePickPlace = id->UsePickPlace != 0;
  return f;
}

ComponentFields ChangedFields(const ComponentFields& b, const ComponentFields& a) {
  ComponentFields c;
  c.Id = Changed(b.Id, a.Id);
  c.Value = Changed(b.Value, a.Value);
  c.IdLayer = Changed(b.IdLayer, a.IdLayer);
  c.ValueLayer = Changed(b.ValueLayer, a.ValueLayer);
  c.IdVisible = Changed(b.IdVisible, a.IdVisible);
  c.ValueVisible = Changed(b.ValueVisible, a.ValueVisible);
  c.Height = Changed(b.Height, a.Height);
  c.Style = Changed(b.Style, a.Style);
  c.Weight = Changed(b.Weight, a.Weight);
  c.Comment = Changed(b.Comment, a.Comment);
  c.Package = Changed(b.Package, a.Package);
  c.Rotation = Changed(b.Rotation, a.Rotation);
  c.Centre = Changed(b.Centre, a.Centre);
  c.OffsetX = Changed(b.OffsetX, a.OffsetX);
  c.OffsetY = Changed(b.OffsetY, a.OffsetY);
  c.UsePickPlace = Changed(b.UsePickPlace, a.UsePickPlace);
  return c;
}

bool ApplyComponentFields(ElementList& list, uint16_t component, const ComponentFields& f) {
  Element* id = ComponentHead(list, component);
  Element* value = ComponentValueText(list, component);
  if (!id || !value) return false;
  auto applyText = [&f](Element& text, const std::optional<std::string>& string, const std::optional<int>& layer,
                        const std::optional<bool>& visible) {
    if (string) text.Text = *string;
    if (layer) {
      text.Layer = uint8_t(*layer);
      // A layer change also sets mirroring from the new layer, on for C2 and S2 and off for any
      // other, and moves every stroke to that layer.
      text.SetMirroredHorizontally(*layer == LayerC2 || *layer == LayerS2);
      for (auto& stroke : text.Strokes) stroke->Layer = text.Layer;
    }
    if (visible) text.SetTextVisible(*visible);
    // Height, style and weight come from the shared fields, so both texts receive the same values.
    if (f.Height) text.SetTextHeight(float(*f.Height));
    if (f.Style) text.SetTextStyle(*f.Style);
    if (f.Weight) text.SetTextWeight(float(*f.Weight));
    // LayoutText runs last so it sees every changed property; it is passed whether the text
    // already has strokes.
    LayoutText(text, !text.Strokes.empty());
  };
  applyText(*id, f.Id, f.IdLayer, f.IdVisible);
  applyText(*value, f.Value, f.ValueLayer, f.ValueVisible);
  if (f.Comment) id->Comment = *f.Comment;
  if (f.Package) id->Package = *f.Package;
  if (f.Rotation) id->PickPlaceRotation = *f.Rotation;
  if (f.Centre) id->PickPlaceCentre = uint8_t(*f.Centre);
  if (f.OffsetX) id->PickPlaceOffsetX = float(*f.OffsetX);
  if (f.OffsetY) id->PickPlaceOffsetY = float(*f.OffsetY);
  if (f.UsePickPlace) id->UsePickPlace = *f.UsePickPlace ? 1 : 0;
  return true;
}

std::vector<uint16_t> OtherSelectedComponents(const ElementList& list, uint16_t component) {
  // The set sorts the numbers and drops duplicates. Component 0 and the given component are left
  // out, and a component missing either text is skipped below.
  std::set<uint16_t> found;
  for (const auto& e : list)
    if (e->Selected && e->Component != 0 && e->Component != component) found.insert(e->Component);
  std::vector<uint16_t> result;
  for (uint16_t c : found)
    if (ComponentHead(list, c) && ComponentValueText(list, c)) result.push_back(c);
  return result;
}

}  // namespace lumvek
