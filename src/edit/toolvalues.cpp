/*
 * Keeps the tool panel's values (track width, pad outer and drill diameters, SMD size, clearance)
 * and applies a change to the matching selected elements of the active board. ChangeToolValue
 * updates the current values, keeps drill and outer diameter consistent, copies user changes into
 * the remembered set, and then dispatches to one Apply function per field. Undo is recorded before
 * a change by BackupBeforeChange or RecordWhenSelected, and only when some selected element is
 * affected. Any Apply that changes an element marks the document modified.
 */
#include "edit/toolvalues.h"

#include <algorithm>

#include "edit/layerrules.h"
#include "geometry/padshapes.h"
#include "model/undo.h"

namespace lumvek {

namespace {

// Tracks, zones and circles take the track-width field.
bool TakesWidth(const Element& e) { return e.Kind == KindTrack || e.Kind == KindZone || e.Kind == KindCircle; }

bool MatchesField(const Element& e, ToolField field) {
  switch (field) {
    case ToolField::TrackWidth: return TakesWidth(e);
    case ToolField::PadOuter:
    case ToolField::PadDrill: return e.Kind == KindPad;
    case ToolField::SmdX:
    case ToolField::SmdY: return e.Kind == KindSmdPad;
    // Clearance applies to every element kind.
    case ToolField::Clearance: return true;
  }
  // Reached only for a value outside the enumerators.
  return false;
}

// Applies the change to each selected element the predicate accepts and returns how many were
// changed; that count decides whether the document is marked modified.
template <typename Change>
int ForSelected(ElementList& list, bool (*matches)(const Element&), Change change) {
  int count = 0;
  for (auto& e : list)
    if (e->Selected && matches(*e)) {
      change(*e);
      ++count;
    }
  return count;
}

bool IsPad(const Element& e) { return e.Kind == KindPad; }
bool IsSmd(const Element& e) { return e.Kind == KindSmdPad; }
bool IsCopperPad(const Element& e) { return e.Kind == KindPad && IsCopperLayer(e.Layer); }
bool AnyKind(const Element&) { return true; }

// Records at most one undo step, and only when at least one selected element matches, so pressing
// a tool button with nothing relevant selected leaves the undo history alone.
void RecordWhenSelected(LayoutDocument& doc, int undoDepth, bool (*matches)(const Element&)) {
  const Board* board = doc.Active();
  if (!board) return;
  for (const auto& e : board->Objects)
    if (e->Selected && matches(*e)) {
      RecordUndo(doc, undoDepth);
      return;
    }
}

}  // namespace

int32_t FieldValue(const ToolFieldValues& v, ToolField field) {
  switch (field) {
    case ToolField::TrackWidth: return v.TrackWidth;
    case ToolField::PadOuter: return v.PadOuter;
    case ToolField::PadDrill: return v.PadDrill;
    case ToolField::SmdX: return v.SmdX;
    case ToolField::SmdY: return v.SmdY;
    case ToolField::Clearance: return v.Clearance;
  }
  return 0;
}

void SetFieldValue(ToolFieldValues& v, ToolField field, int32_t value) {
  switch (field) {
    case ToolField::TrackWidth: v.TrackWidth = value; break;
    case ToolField::PadOuter: v.PadOuter = value; break;
    case ToolField::PadDrill: v.PadDrill = value; break;
    case ToolField::SmdX: v.SmdX = value; break;
    case ToolField::SmdY: v.SmdY = value; break;
    case ToolField::Clearance: v.Clearance = value; break;
  }
}

bool AffectsSelection(const ElementList& list, ToolField field) {
  return std::any_of(list.begin(), list.end(),
                     [&](const ElementPtr& e) { return e->Selected && MatchesField(*e, field); });
}

bool BackupBeforeChange(LayoutDocument& doc, int undoDepth, ToolField field) {
  Board* board = doc.Active();
  // Without an active board, or with no matching selected element, no undo step is recorded and
  // false is returned.
  if (!board || !AffectsSelection(board->Objects, field)) return false;
  RecordUndo(doc, undoDepth);
  return true;
}

int ChangeToolValue(LayoutDocument& doc, ToolState& state, ToolField field, int32_t value, bool byUser) {
  // Negative values are clamped to 0 before anything is stored or applied.
  value = std::max<int32_t>(0, value);
  ToolFieldValues& v = state.Current;
  SetFieldValue(v, field, value);
  // The drill never exceeds the outer diameter; the other field follows.
  if (field == ToolField::PadOuter && v.PadDrill > v.PadOuter) v.PadDrill = v.PadOuter;
  if (field == ToolField::PadDrill && v.PadOuter < v.PadDrill) v.PadOuter = v.PadDrill;
  // Programmatic changes leave the remembered values alone; for pads both diameters are
  // remembered, since the other one may just have been adjusted.
  if (byUser) {
    SetFieldValue(state.Remembered, field, value);
    if (field == ToolField::PadOuter || field == ToolField::PadDrill) {
      state.Remembered.PadOuter = v.PadOuter;
      state.Remembered.PadDrill = v.PadDrill;
    }
  }
  Board* board = doc.Active();
  // The tool values are already updated even when no board is active; only the application to
  // elements is skipped.
  if (!board) return 0;
  ElementList& list = board->Objects;
  int changed = 0;
  switch (field) {
    case ToolField::TrackWidth: changed = ApplyTrackWidth(list, value); break;
    case ToolField::PadOuter: changed = ApplyPadOuter(list, value); break;
    case ToolField::PadDrill: changed = ApplyPadDrill(list, value); break;
    case ToolField::SmdX:
    // Either SMD field applies both sides from the current pair.
    case ToolField::SmdY: changed = ApplySmdSize(list, v.SmdX, v.SmdY); break;
    case ToolField::Clearance: changed = ApplyClearance(list, value); break;
  }
  if (changed > 0) doc.Modified = true;
  return changed;
}

int ApplyTrackWidth(ElementList& list, int32_t width) {
  return ForSelected(list, TakesWidth, [&](Element& e) {
    if (e.Kind == KindCircle) {
      // The ring keeps its mid radius: outer 5000 and inner 3000 give mid 4000, and width 1000
      // gives inner 3500 and outer 4500; a width above twice the mid radius clamps the inner
      // radius to 0, so the outer radius equals the width.
      const double mid = (double(e.OuterRadius()) + e.InnerRadius()) / 2;
      const double inner = std::max(0.0, mid - width / 2.0);
      e.SetInnerRadius(static_cast<float>(inner));
      e.SetOuterRadius(static_cast<float>(inner + width));
    } else {
      e.SetLineWidth(width);
    }
  });
}

int ApplyPadOuter(ElementList& list, int32_t outer) {
  return ForSelected(list, IsPad, [&](Element& e) {
    e.SetOuterRadius(static_cast<float>(outer / 2.0));
    // The drill radius is capped at the new outer radius before the pad shape is rebuilt with its
    // current margin.
    if (e.DrillRadius() > e.OuterRadius()) e.SetDrillRadius(e.OuterRadius());
    RebuildPad(e, 0, e.PadMargin);
  });
}

int ApplyPadDrill(ElementList& list, int32_t drill) {
  return ForSelected(list, IsPad, [&](Element& e) {
    e.SetDrillRadius(static_cast<float>(drill / 2.0));
    if (e.OuterRadius() < e.DrillRadius()) e.SetOuterRadius(e.DrillRadius());
    RebuildPad(e, 0, e.PadMargin);
  });
}

int ApplySmdSize(ElementList& list, int32_t width, int32_t height) {
  return ForSelected(list, IsSmd, [&](Element& e) {
    // The corners are rebuilt unrotated around the old centre and then turned back by the pad's
    // angle, so a rotated pad keeps its centre and orientation.
    const PointF centre = SmdCentre(e);
    const double angle = SmdAngle(e);
    e.Points = SmdCorners(centre, width, height);
    RotatePoints(e.Points, centre, -angle);  // SmdAngle is clockwise, RotatePoints counter-clockwise
    e.X = centre.x;
    e.Y = centre.y;
    e.SetSmdSizeX(static_cast<float>(width));
    e.SetSmdSizeY(static_cast<float>(height));
  });
}

int ApplyClearance(ElementList& list, int32_t clearance) {
  return ForSelected(list, AnyKind, [&](Element& e) { e.Clearance = clearance; });
}

int ApplyPadForm(ElementList& list, int form) {
  return ForSelected(list, IsPad, [&](Element& e) { RebuildPad(e, form, e.PadMargin); });
}

int ApplyVia(ElementList& list, bool on) {
  return ForSelected(list, IsCopperPad, [&](Element& e) { e.ThroughPlated = on ? 1 : 0; });
}

void ChoosePadForm(LayoutDocument& doc, int undoDepth, ToolState& state, int form) {
  // Form codes outside FormRound..FormRectV are ignored and change nothing, not even the stored
  // form.
  if (form < FormRound || form > FormRectV) return;
  state.PadForm = form;
  RecordWhenSelected(doc, undoDepth, IsPad);
  if (Board* board = doc.Active(); board && ApplyPadForm(board->Objects, form) > 0) doc.Modified = true;
}

// The switch applies when nothing is selected or when the selection contains at least one pad on a
// copper layer.
bool ViaSwitchApplies(const ElementList& list) {
  bool anySelected = false;
  for (const auto& e : list) {
    if (!e->Selected) continue;
    anySelected = true;
    if (IsCopperPad(*e)) return true;
  }
  return !anySelected;
}

bool ToggleNewPadsAreVias(LayoutDocument& doc, int undoDepth, ToolState& state) {
  Board* board = doc.Active();
  // A selection without copper pads refuses the toggle and leaves the setting unchanged.
  if (board && !ViaSwitchApplies(board->Objects)) return false;
  RecordWhenSelected(doc, undoDepth, IsCopperPad);
  state.NewPadsAreVias = !state.NewPadsAreVias;
  if (board && ApplyVia(board->Objects, state.NewPadsAreVias) > 0) doc.Modified = true;
  return true;
}

void FlipSmdSize(LayoutDocument& doc, int undoDepth, ToolState& state) {
  RecordWhenSelected(doc, undoDepth, IsSmd);
  // Swapping width and height also updates the remembered pair, as a user change would.
  std::swap(state.Current.SmdX, state.Current.SmdY);
  state.Remembered.SmdX = state.Current.SmdX;
  state.Remembered.SmdY = state.Current.SmdY;
  if (Board* board = doc.Active(); board && ApplySmdSize(board->Objects, state.Current.SmdX, state.Current.SmdY) > 0)
    doc.Modified = true;
}

void ChooseTrackFavourite(LayoutDocument& doc, int undoDepth, ToolState& state, int32_t width) {
  // The backup happens first, so the undo step holds the widths from before the change.
  BackupBeforeChange(doc, undoDepth, ToolField::TrackWidth);
  ChangeToolValue(doc, state, ToolField::TrackWidth, width, true);
}

void ChoosePadFavourite(LayoutDocument& doc, int undoDepth, ToolState& state, int32_t outer, int32_t drill) {
  BackupBeforeChange(doc, undoDepth, ToolField::PadOuter);
  // Outer is set before drill: if the new drill exceeds the new outer, the drill step raises the
  // outer again, so the pair always ends consistent.
  ChangeToolValue(doc, state, ToolField::PadOuter, outer, true);
  ChangeToolValue(doc, state, ToolField::PadDrill, drill, true);
}

void ChooseSmdFavourite(LayoutDocument& doc, int undoDepth, ToolState& state, int32_t width, int32_t height) {
  BackupBeforeChange(doc, undoDepth, ToolField::SmdX);
  ChangeToolValue(doc, state, ToolField::SmdX, width, true);
  ChangeToolValue(doc, state, ToolField::SmdY, height, true);
}

}  // namespace lumvek
