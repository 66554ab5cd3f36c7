/*
 * Links the tool panel's value edits, pad-form and favourite signals, and the through-pad menu
 * action, to the tool-value commands, and brings the panel back in line after them. Commands that
 * replace values wholesale end in AfterCommand, which rewrites every field, the pad form and the
 * through-pad check, and tells the host the elements changed. Typing goes the other way.
 * FieldBackup runs first so the change can be undone. FieldChanged then reads that edit, hands the
 * value to ChangeToolValue and rewrites only the partner pad field. Favourites are edited in the
 * settings and the panel's lists rebuilt.
 */
#include "editor/window/toolvaluefields.h"

#include <QAction>
#include <QToolButton>
#include <utility>

#include "edit/favourites.h"
#include "edit/toolvalues.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/statuspanel.h"
#include "editor/bars/toolpanel.h"
#include "editor/view/boardview.h"
#include "editor/window/commandenabling.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"

namespace lumvek {

void ToolValueFields::Connect(QObject* context) {
  ToolPanel* panel = parts_.Tools;
  LayoutDocument& doc = parts_.Doc;
  EditorSettings& settings = parts_.Settings;
  ToolState& tools = parts_.State.Tools;
  // The lambdas hold references into parts_, so context must not outlive the WindowParts record.
  QObject::connect(panel->FlipSmdButton, &QToolButton::clicked, context, [this, &doc, &settings, &tools] {
    // settings.UndoDepth is read at each click, so a depth changed in the options applies to later
    // commands.
    FlipSmdSize(doc, settings.UndoDepth, tools);
    AfterCommand();
  });
  QObject::connect(panel, &ToolPanel::PadFormChosen, context, [this, &doc, &settings, &tools](int form) {
    ChoosePadForm(doc, settings.UndoDepth, tools, form);
    AfterCommand();
  });
  QObject::connect(panel, &ToolPanel::TrackFavouriteChosen, context, [this, &doc, &settings, &tools](int32_t width) {
    ChooseTrackFavourite(doc, settings.UndoDepth, tools, width);
    AfterCommand();
  });
  QObject::connect(panel, &ToolPanel::PadFavouriteChosen, context,
                   [this, &doc, &settings, &tools](int32_t outer, int32_t drill) {
                     ChoosePadFavourite(doc, settings.UndoDepth, tools, outer, drill);
                     AfterCommand();
                   });
  QObject::connect(panel, &ToolPanel::SmdFavouriteChosen, context,
                   [this, &doc, &settings, &tools](int32_t width, int32_t height) {
                     ChooseSmdFavourite(doc, settings.UndoDepth, tools, width, height);
                     AfterCommand();
                   });
  QObject::connect(panel, &ToolPanel::FavouriteAddRequested, context,
                   [this](FavouriteList list) { FavouriteAdd(list); });
  QObject::connect(panel, &ToolPanel::FavouriteRemoveRequested, context,
                   [this](FavouriteList list, int index) { FavouriteRemove(list, index); });
  QObject::connect(parts_.Menu.ThroughPadAction, &QAction::triggered, context, [this, &doc, &settings, &tools] {
    ToggleNewPadsAreVias(doc, settings.UndoDepth, tools);
    AfterCommand();
  });

  // One table ties each edit to its ToolField, so the callbacks below need only the field tag. The
  // clearance edit lives in the status panel, not the tool panel.
  const std::pair<UnitSpinEdit*, ToolField> fields[] = {
      {panel->WidthEdit, ToolField::TrackWidth},  {panel->PadOuterEdit, ToolField::PadOuter},
      {panel->PadDrillEdit, ToolField::PadDrill}, {panel->SmdWidthEdit, ToolField::SmdX},
      {panel->SmdHeightEdit, ToolField::SmdY},    {parts_.Status->ClearanceEdit, ToolField::Clearance}};
  for (const auto& [field, which] : fields) {
    // A named copy is captured because a structured binding cannot be captured by a lambda in
    // C++17.
    const ToolField f = which;
    field->OnBackup = [this, f] { FieldBackup(f); };
    field->OnEditChange = [this, f] { FieldChanged(f); };
    // Return hands the keyboard back to the drawing area, where the tool keys work.
    field->OnReturn = [this] { parts_.View().Canvas()->setFocus(Qt::OtherFocusReason); };
  }
}

void ToolValueFields::Show() {
  const ToolFieldValues& v = parts_.State.Tools.Current;
  ToolPanel* panel = parts_.Tools;
  panel->WidthEdit->SetWorldUnits(v.TrackWidth);
  panel->PadOuterEdit->SetWorldUnits(v.PadOuter);
  panel->PadDrillEdit->SetWorldUnits(v.PadDrill);
  panel->SmdWidthEdit->SetWorldUnits(v.SmdX);
  panel->SmdHeightEdit->SetWorldUnits(v.SmdY);
  parts_.Status->ClearanceEdit->SetWorldUnits(v.Clearance);
}

void ToolValueFields::FieldBackup(ToolField field) {
  if (BackupBeforeChange(parts_.Doc, parts_.Settings.UndoDepth, field)) parts_.Commands->Update();
}

// Maps the field back to its edit, mirroring the table in Connect. Every ToolField there needs a
// case here, since source is dereferenced below.
void ToolValueFields::FieldChanged(ToolField field) {
  ToolPanel* panel = parts_.Tools;
  UnitSpinEdit* source = nullptr;
  switch (field) {
    case ToolField::TrackWidth: source = panel->WidthEdit; break;
    case ToolField::PadOuter: source = panel->PadOuterEdit; break;
    case ToolField::PadDrill: source = panel->PadDrillEdit; break;
    case ToolField::SmdX: source = panel->SmdWidthEdit; break;
    case ToolField::SmdY: source = panel->SmdHeightEdit; break;
    case ToolField::Clearance: source = parts_.Status->ClearanceEdit; break;
  }
  ToolState& tools = parts_.State.Tools;
  // ChangeToolValue returns how many elements it altered; only a positive count makes the host
  // take in the change.
  const int changed = ChangeToolValue(parts_.Doc, tools, field, source->GetWorldUnits(), true);
  // Only the partner pad field may need to follow; the edited field keeps its text.
  if (field == ToolField::PadOuter) panel->PadDrillEdit->SetWorldUnits(tools.Current.PadDrill);
  if (field == ToolField::PadDrill) panel->PadOuterEdit->SetWorldUnits(tools.Current.PadOuter);
  if (changed > 0) parts_.Host->ElementsChanged();
}

void ToolValueFields::AfterCommand() {
  const ToolState& tools = parts_.State.Tools;
  // Unlike FieldChanged, every field is rewritten, since a favourite or the SMD flip can change
  // several values at once.
  Show();
  parts_.Tools->ShowPadForm(tools.PadForm, tools.NewPadsAreVias);
  parts_.Menu.ThroughPadAction->setChecked(tools.NewPadsAreVias);
  parts_.Host->ElementsChanged();
}

void ToolValueFields::FavouriteAdd(FavouriteList list) {
  const ToolFieldValues& v = parts_.State.Tools.Current;
  EditorSettings& s = parts_.Settings;
  switch (list) {
    case FavouriteList::Tracks: InsertTrackFavourite(s.TrackFavourites, v.TrackWidth); break;
    // Track favourites take the width alone; pad and SMD favourites take the pair of current
    // sizes.
    case FavouriteList::Pads: AddPadFavourite(s.PadFavourites, {v.PadOuter, v.PadDrill}); break;
    case FavouriteList::Smd: AddSmdFavourite(s.SmdFavourites, {v.SmdX, v.SmdY}); break;
  }
  // The lists are rebuilt from the settings in the current unit, so their captions match the
  // fields.
  parts_.Tools->RebuildFavourites(s, parts_.Unit.Mil());
}

void ToolValueFields::FavouriteRemove(FavouriteList list, int index) {
  EditorSettings& s = parts_.Settings;
  switch (list) {
    case FavouriteList::Tracks: RemoveFavourite(s.TrackFavourites, index); break;
    case FavouriteList::Pads: RemoveFavourite(s.PadFavourites, index); break;
    // The index comes straight from the panel's request, as a position in the chosen list.
    case FavouriteList::Smd: RemoveFavourite(s.SmdFavourites, index); break;
  }
  parts_.Tools->RebuildFavourites(s, parts_.Unit.Mil());
}

}  // namespace lumvek
