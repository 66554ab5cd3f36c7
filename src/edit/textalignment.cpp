/*
 * Places a component's ID and value texts beside the bounding box of its other elements. The box
 * decides between above (wider than high) and to the right (otherwise), and the larger of the two
 * text heights sets the gap. Each text is then moved and its strokes are rebuilt.
 * MakeComponentWithAlignedTexts runs this alignment right after a component is created.
 */
#include "edit/textalignment.h"

#include <algorithm>

#include "geometry/queries.h"
#include "geometry/strokefont.h"
#include "model/components.h"

namespace lumvek {

bool AlignComponentTexts(ElementList& list, uint16_t component, bool hiddenCountZero) {
  Element* id = ComponentHead(list, component);
  Element* value = ComponentValueText(list, component);
  if (!id || !value) return false;
  RectI body;
  for (Element* e : ComponentElements(list, component))
    if (e != id && e != value) body.Unite(BoundingBox(*e));
  if (body.IsEmpty()) return false;

  // The box grows upwards: MaxY is the top edge and MinY the bottom one.
  const double left = body.MinX, right = body.MaxX, top = body.MaxY, bottom = body.MinY;
  auto height = [&](const Element& t) { return (hiddenCountZero && !t.TextVisible()) ? 0.0 : double(t.TextHeight()); };
  const double hId = height(*id), hValue = height(*value);
  // Half the taller text height is the gap used around the texts; for hId 8 and hValue 10, f is 5.
  const double f = std::max(hId, hValue) / 2;
  const bool wide = right - left > top - bottom;

  PointF idTarget, valueTarget;
  if (wide) {
    valueTarget = {float(left), float(top + f)};
    // With hValue 10 and f 5 the ID sits at top + 20, one value height plus a gap above the value;
    // a value of height 0 leaves its place to the ID.
    idTarget = {float(left), float(hValue == 0 ? top + f : top + 2 * f + hValue)};
  } else {
    idTarget = {float(right + f), float(top - hId)};
    // With hId 8, hValue 10 and f 5 the ID goes to top − 8 and the value to top − 23; an ID of
    // height 0 lets the value take the ID's place.
    valueTarget = {float(right + f), float(hId == 0 ? top - hValue : top - hValue - f - hId)};
  }
  auto place = [&](Element& text, PointF target) {
    // Above the component the start moves to the right edge; beside it, x becomes right + f −
    // width − 2f, which is left − f.
    if (text.Layer == LayerC2 || text.Layer == LayerS2) {
      // Mirrored texts run from their position to the left.
      target.x = static_cast<float>(target.x + (wide ? right - left : left - right - 2 * f));
    }
    text.X = target.x;
    text.Y = target.y;
    LayoutText(text, false);
  };
  place(*id, idTarget);
  place(*value, valueTarget);
  return true;
}

uint16_t MakeComponentWithAlignedTexts(ElementList& list, const ComponentTextStyle& style) {
  const uint16_t number = MakeComponent(list, style, BuildTextStrokes);
  if (number != 0) AlignComponentTexts(list, number, false);
  return number;
}

}  // namespace lumvek
