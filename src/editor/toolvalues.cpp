/*
 * Keeps the values of new elements and applies each change to the selected elements of the active
 * board. A state holds Current values and the Remembered ones the user set; ChangeToolValue
 * updates both, then calls the matching Apply function, which walks the selected elements through
 * ForSelected and returns how many changed. Undo is recorded by the callers beforehand
 * (BackupBeforeChange, RecordWhenSelected) and only when a selected element is affected; a count
 * above zero marks the document modified.
 */
#include "editor/toolvalues.h"

#include <algorithm>

#include "editor/layerrules.h"
#include "geometry/padshapes.h"
#include "model/undo.h"

namespace lumvek {

namespace {

bool TakesWidth(const TObjekt& e) { return e.Kind == KindTrack || e.Kind == KindZone || e.Kind == KindCircle; }

bool MatchesField(const TObjekt& e, TToolField field) {
  switch (field) {
    case TToolField::TrackWidth: return TakesWidth(e);
    case TToolField::PadOuter:
    case TToolField::PadDrill: return e.Kind == KindPad;
    case TToolField::SmdX:
    case TToolField::SmdY: return e.Kind == KindSmdPad;
    // Clearance applies to every kind of element.
    case TToolField::Clearance: return true;
  }
  return false;
}

template <typename Change>
int ForSelected(ObjektList& list, bool (*matches)(const TObjekt&), Change change) {
  int count = 0;
  for (auto& e : list)
    if (e->Selected && matches(*e)) {
      change(*e);
      ++count;
    }
  return count;
}

bool IsPad(const TObjekt& e) { return e.Kind == KindPad; }
bool IsSmd(const TObjekt& e) { return e.Kind == KindSmdPad; }
bool IsCopperPad(const TObjekt& e) { return e.Kind == KindPad && IsCopperLayer(e.Layer); }
bool AnyKind(const TObjekt&) { return true; }

// Records at most one undo step, and none when no selected element matches or there is no board.
void RecordWhenSelected(TLayoutDocument& doc, int undoDepth, bool (*matches)(const TObjekt&)) {
  const TBoard* board = doc.Active();
  if (!board) return;
  for (const auto& e : board->Objects)
    if (e->Selected && matches(*e)) {
      RecordUndo(doc, undoDepth);
      return;
    }
}

}  // namespace

int32_t FieldValue(const TToolValues& v, TToolField field) {
  switch (field) {
    case TToolField::TrackWidth: return v.TrackWidth;
    case TToolField::PadOuter: return v.PadOuter;
    case TToolField::PadDrill: return v.PadDrill;
    case TToolField::SmdX: return v.SmdX;
    case TToolField::SmdY: return v.SmdY;
    case TToolField::Clearance: return v.Clearance;
  }
  return 0;
}

void SetFieldValue(TToolValues& v, TToolField field, int32_t value) {
  switch (field) {
    case TToolField::TrackWidth: v.TrackWidth = value; break;
    case TToolField::PadOuter: v.PadOuter = value; break;
    case TToolField::PadDrill: v.PadDrill = value; break;
    case TToolField::SmdX: v.SmdX = value; break;
    case TToolField::SmdY: v.SmdY = value; break;
    case TToolField::Clearance: v.Clearance = value; break;
  }
}

bool AffectsSelection(const ObjektList& list, TToolField field) {
  return std::any_of(list.begin(), list.end(), [&](const ObjektPtr& e) { return e->Selected && MatchesField(*e, field); });
}

bool BackupBeforeChange(TLayoutDocument& doc, int undoDepth, TToolField field) {
  TBoard* board = doc.Active();
  if (!board || !AffectsSelection(board->Objects, field)) return false;
  RecordUndo(doc, undoDepth);
  return true;
}

int ChangeToolValue(TLayoutDocument& doc, TToolState& state, TToolField field, int32_t value, bool byUser) {
  // Negative input becomes 0.
  value = std::max<int32_t>(0, value);
  TToolValues& v = state.Current;
  SetFieldValue(v, field, value);
  // The drill never exceeds the outer diameter; the other field follows.
  if (field == TToolField::PadOuter && v.PadDrill > v.PadOuter) v.PadDrill = v.PadOuter;
  if (field == TToolField::PadDrill && v.PadOuter < v.PadDrill) v.PadOuter = v.PadDrill;
  if (byUser) {
    SetFieldValue(state.Remembered, field, value);
    // Both pad values are remembered, since one of them may have been moved by the coupling above.
    if (field == TToolField::PadOuter || field == TToolField::PadDrill) {
      state.Remembered.PadOuter = v.PadOuter;
      state.Remembered.PadDrill = v.PadDrill;
    }
  }
  TBoard* board = doc.Active();
  // The values change even without a board; only the applying is skipped.
  if (!board) return 0;
  ObjektList& list = board->Objects;
  int changed = 0;
  switch (field) {
    case TToolField::TrackWidth: changed = ApplyTrackWidth(list, value); break;
    case TToolField::PadOuter: changed = ApplyPadOuter(list, value); break;
    case TToolField::PadDrill: changed = ApplyPadDrill(list, value); break;
    case TToolField::SmdX:
    // Both SMD sizes are applied together, taken from the current values.
    case TToolField::SmdY: changed = ApplySmdSize(list, v.SmdX, v.SmdY); break;
    case TToolField::Clearance: changed = ApplyClearance(list, value); break;
  }
  if (changed > 0) doc.Modified = true;
  return changed;
}

int ApplyTrackWidth(ObjektList& list, int32_t width) {
  return ForSelected(list, TakesWidth, [&](TObjekt& e) {
    if (e.Kind == KindCircle) {
      // Circles keep their mid radius and the new width spreads around it: SizeA 50, SizeB 30,
      // width 10 gives mid 40, inner 35, outer 45. When the width exceeds twice the mid radius the
      // inner radius stops at 0 and the outer equals the width.
      const double mid = (double(e.SizeA) + e.SizeB) / 2;
      const double inner = std::max(0.0, mid - width / 2.0);
      e.SizeB = static_cast<float>(inner);
      e.SizeA = static_cast<float>(inner + width);
    } else {
      e.IntA = width;
    }
    e.ShapeChanged = 1;
  });
}

int ApplyPadOuter(ObjektList& list, int32_t outer) {
  return ForSelected(list, IsPad, [&](TObjekt& e) {
    e.SizeA = static_cast<float>(outer / 2.0);
    // The drill radius is clamped to the new outer radius before the pad is rebuilt.
    if (e.SizeB > e.SizeA) e.SizeB = e.SizeA;
    RebuildPad(e, 0, e.PadMargin);
  });
}

int ApplyPadDrill(ObjektList& list, int32_t drill) {
  return ForSelected(list, IsPad, [&](TObjekt& e) {
    e.SizeB = static_cast<float>(drill / 2.0);
    if (e.SizeA < e.SizeB) e.SizeA = e.SizeB;
    RebuildPad(e, 0, e.PadMargin);
  });
}

int ApplySmdSize(ObjektList& list, int32_t width, int32_t height) {
  return ForSelected(list, IsSmd, [&](TObjekt& e) {
    const TPointF centre = SmdCentre(e);
    const double angle = SmdAngle(e);
    // Centre and angle are read before the corners are replaced, so the pad keeps its place and
    // rotation.
    e.Points = SmdCorners(centre, width, height);
    RotatePoints(e.Points, centre, -angle);  // SmdAngle is clockwise, RotatePoints counter-clockwise
    e.X = centre.x;
    e.Y = centre.y;
    e.SizeA = static_cast<float>(width);
    e.SizeB = static_cast<float>(height);
    e.ShapeChanged = 1;
  });
}

int ApplyClearance(ObjektList& list, int32_t clearance) {
  return ForSelected(list, AnyKind, [&](TObjekt& e) { e.Clearance = clearance; });
}

int ApplyPadForm(ObjektList& list, int form) {
  return ForSelected(list, IsPad, [&](TObjekt& e) { RebuildPad(e, form, e.PadMargin); });
}

int ApplyVia(ObjektList& list, bool on) {
  return ForSelected(list, IsCopperPad, [&](TObjekt& e) { e.ThroughPlated = on ? 1 : 0; });
}

void ChoosePadForm(TLayoutDocument& doc, int undoDepth, TToolState& state, int form) {
  // Forms outside FormRound..FormRectV are ignored without changing the state.
  if (form < FormRound || form > FormRectV) return;
  state.PadForm = form;
  RecordWhenSelected(doc, undoDepth, IsPad);
  if (TBoard* board = doc.Active(); board && ApplyPadForm(board->Objects, form) > 0) doc.Modified = true;
}

// True with no selection, or when the selection holds a copper pad; false when something is
// selected but no copper pad.
bool ViaSwitchApplies(const ObjektList& list) {
  bool anySelected = false;
  for (const auto& e : list) {
    if (!e->Selected) continue;
    anySelected = true;
    if (IsCopperPad(*e)) return true;
  }
  return !anySelected;
}

bool ToggleNewPadsAreVias(TLayoutDocument& doc, int undoDepth, TToolState& state) {
  TBoard* board = doc.Active();
  // Without a board the switch still toggles.
  if (board && !ViaSwitchApplies(board->Objects)) return false;
  RecordWhenSelected(doc, undoDepth, IsCopperPad);
  state.NewPadsAreVias = !state.NewPadsAreVias;
  // Each selected copper pad gets the new state, not its own toggled one.
  if (board && ApplyVia(board->Objects, state.NewPadsAreVias) > 0) doc.Modified = true;
  return true;
}

void FlipSmdSize(TLayoutDocument& doc, int undoDepth, TToolState& state) {
  RecordWhenSelected(doc, undoDepth, IsSmd);
  // Remembered follows the swap, so the flip counts as the user's choice.
  std::swap(state.Current.SmdX, state.Current.SmdY);
  state.Remembered.SmdX = state.Current.SmdX;
  state.Remembered.SmdY = state.Current.SmdY;
  if (TBoard* board = doc.Active(); board && ApplySmdSize(board->Objects, state.Current.SmdX, state.Current.SmdY) > 0)
    doc.Modified = true;
}

void ChooseTrackFavourite(TLayoutDocument& doc, int undoDepth, TToolState& state, int32_t width) {
  BackupBeforeChange(doc, undoDepth, TToolField::TrackWidth);
  ChangeToolValue(doc, state, TToolField::TrackWidth, width, true);
}

void ChoosePadFavourite(TLayoutDocument& doc, int undoDepth, TToolState& state, int32_t outer, int32_t drill) {
  // One backup covers both fields: PadOuter and PadDrill match the same selected pads, so the undo
  // step restores both.
  BackupBeforeChange(doc, undoDepth, TToolField::PadOuter);
  // Outer first, then drill: with outer 30 and drill 50 the drill's coupling raises the outer to
  // 50.
  ChangeToolValue(doc, state, TToolField::PadOuter, outer, true);
  ChangeToolValue(doc, state, TToolField::PadDrill, drill, true);
}

void ChooseSmdFavourite(TLayoutDocument& doc, int undoDepth, TToolState& state, int32_t width, int32_t height) {
  // SmdX stands for both SMD sizes here, since both match SMD pads.
  BackupBeforeChange(doc, undoDepth, TToolField::SmdX);
  ChangeToolValue(doc, state, TToolField::SmdX, width, true);
  ChangeToolValue(doc, state, TToolField::SmdY, height, true);
}

}  // namespace lumvek
